// The order in which the data folder is chosen, and reading --data-dir from the command line.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/DataFolder.h"

namespace {

using plat::DataFolderSources;
using Opt = std::optional<std::string>;

// The sources are filled by position: flag, environment, XDG data home, home.
struct ChoiceCase {
    const char* name;
    DataFolderSources sources;
    const char* expected;
};
// Test lists and failures name the case, not its bytes.
void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }

class DataFolderChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(DataFolderChoice, TakesTheFirstSourceThatIsSet) {
    EXPECT_EQ(plat::ChooseDataFolder(GetParam().sources), std::filesystem::path(GetParam().expected));
}

// The flag and the environment value name the folder itself and are used as given, even when
// relative, as "saves" shows. The XDG and home paths are only bases, so a subfolder is appended:
// "/xdg" becomes "/xdg/glazumo". A relative XDG path is passed over and the choice falls to home.
// With nothing set, the result is a folder under the working one.
INSTANTIATE_TEST_SUITE_P(
    Order, DataFolderChoice,
    ::testing::Values(
        ChoiceCase{"FlagFirst", {Opt("/flag"), Opt("/env"), Opt("/xdg"), Opt("/home/u")}, "/flag"},
        ChoiceCase{"ThenEnvironment", {Opt(), Opt("/env"), Opt("/xdg"), Opt("/home/u")}, "/env"},
        ChoiceCase{"ThenXdgDataHome", {Opt(), Opt(), Opt("/xdg"), Opt("/home/u")}, "/xdg/glazumo"},
        ChoiceCase{"ThenHome", {Opt(), Opt(), Opt(), Opt("/home/u")}, "/home/u/.local/share/glazumo"},
        ChoiceCase{"ThenWorkingFolder", {Opt(), Opt(), Opt(), Opt()}, "./glazumo-data"},
        ChoiceCase{"EmptyCountsAsUnset", {Opt(""), Opt(""), Opt(""), Opt("/home/u")}, "/home/u/.local/share/glazumo"},
        ChoiceCase{
            "RelativeXdgIsIgnored", {Opt(), Opt(), Opt("rel/xdg"), Opt("/home/u")}, "/home/u/.local/share/glazumo"},
        ChoiceCase{"RelativeOverridesAreKept", {Opt(), Opt("saves"), Opt(), Opt()}, "saves"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

// The arguments leave out the program name, which the test puts in front. An empty expected value
// means that no folder was given.
struct FlagCase {
    const char* name;
    std::vector<const char*> args;
    Opt expected;
};
// Test lists and failures name the case, not its bytes.
void PrintTo(const FlagCase& c, std::ostream* os) { *os << c.name; }

class DataDirFlag : public ::testing::TestWithParam<FlagCase> {};

TEST_P(DataDirFlag, ReadsTheValueAfterTheFlag) {
    std::vector<const char*> argv = {"glazumo"};
    argv.insert(argv.end(), GetParam().args.begin(), GetParam().args.end());
    // The vector has no closing null pointer, unlike the argv of main, so the reader must stop at
    // the count. MissingValueIsIgnored depends on this: the flag is the last of two entries and
    // nothing may be read after it.
    EXPECT_EQ(plat::DataDirFlag(static_cast<int>(argv.size()), argv.data()), GetParam().expected);
}

// Both spellings feed the same result, so a later "--data-dir=/b" replaces an earlier separate
// "/a". "--data-directory" starts with the flag's own text, so matching on the prefix alone would
// wrongly accept it.
INSTANTIATE_TEST_SUITE_P(Forms, DataDirFlag,
                         ::testing::Values(FlagCase{"Absent", {"--seed", "4"}, Opt()},
                                           FlagCase{"Separate", {"--seed", "4", "--data-dir", "/tmp/g"}, Opt("/tmp/g")},
                                           FlagCase{"WithEquals", {"--data-dir=/tmp/g"}, Opt("/tmp/g")},
                                           FlagCase{"LastWins", {"--data-dir", "/a", "--data-dir=/b"}, Opt("/b")},
                                           FlagCase{"MissingValueIsIgnored", {"--data-dir"}, Opt()},
                                           FlagCase{"EmptyValueIsIgnored", {"--data-dir="}, Opt()},
                                           FlagCase{"SimilarFlagIsNotIt", {"--data-directory", "/x"}, Opt()},
                                           FlagCase{"ProgramNameIsSkipped", {}, Opt()}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// Runs the whole lookup rather than one half of it. The test sets no variables, so the flag's path
// must come back whatever the process has inherited.
TEST(DataFolder, TheFlagBeatsTheEnvironment) {
    const char* argv[] = {"glazumo", "--data-dir", "/from/flag"};
    EXPECT_EQ(plat::DataFolder(3, argv), std::filesystem::path("/from/flag"));
}

}  // namespace
