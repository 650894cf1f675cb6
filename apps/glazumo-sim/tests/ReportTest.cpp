// The --report files: levels.csv, a row per try, and the chart of total cash and stack size.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// The chart is read back with stb_image, a decoder apart from the plotting library.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

#include "apps/glazumo-sim/BotPolicy.h"
#include "apps/glazumo-sim/Report.h"
#include "engine/core/Random.h"

namespace {

using glz::LevelTry;

LevelTry Try(int level, const std::string& name, bool won, int cash, int earned, int total, int stack,
             const std::string& bought) {
    LevelTry t;
    t.level = level;
    t.templateIndex = level - 1;
    t.templateName = name;
    t.won = won;
    t.cash = cash;
    t.earned = earned;
    t.totalCash = total;
    t.stackAtFinish = stack;
    t.bought = bought;
    return t;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(LevelsCsv, AHeaderThenARowPerTryInOrderWithAwkwardNamesQuoted) {
    const std::vector<LevelTry> tries = {Try(1, "First Scoops", true, 1084, 1084, 1184, 15, "multiplier"),
                                         Try(2, "Donut Lane", false, 40, 0, 1184, 3, ""),
                                         Try(2, "Donut Lane", true, 1226, 1106, 2290, 19, "speed shield revive"),
                                         Try(3, "Cones, \"Big\"", true, 9, 9, 2299, 2, "")};
    const std::vector<std::string> lines = Lines(glz::LevelsCsv(tries));
    const std::vector<std::string> want = {
        "level,template,won,run_cash,earned,total_cash,stack_at_finish,bought",
        "1,0 First Scoops,1,1084,1084,1184,15,multiplier",
        "2,1 Donut Lane,0,40,0,1184,3,",
        "2,1 Donut Lane,1,1226,1106,2290,19,speed shield revive",
        "3,\"2 Cones, \"\"Big\"\"\",1,9,9,2299,2,",
    };
    EXPECT_EQ(lines, want);
}

class ReportFiles : public ::testing::Test {
protected:
    // A folder of each test's own: the tests run side by side.
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("glz-report-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    void SetUp() override { std::filesystem::remove_all(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }
};

// The chart is a real picture: it decodes, is of a useful size and holds the two curves'
// colours among others (a blank or one-colour page would be a failed plot).
TEST_F(ReportFiles, TheChartDecodesAsAColourPngAndTheCsvSitsBesideIt) {
    std::vector<LevelTry> tries;
    for (int i = 1; i <= 8; ++i) tries.push_back(Try(i, "L", i % 3 != 0, 100 * i, 90 * i, 300 * i, 5 + (i * 7) % 11, ""));
    std::string error;
    ASSERT_TRUE(glz::WriteReport((dir / "nested").string(), tries, error)) << error;
    std::ifstream csv(dir / "nested" / "levels.csv");
    std::stringstream text;
    text << csv.rdbuf();
    EXPECT_EQ(Lines(text.str()).size(), tries.size() + 1);

    int w = 0, h = 0, n = 0;
    unsigned char* pixels = stbi_load((dir / "nested" / "levels.png").string().c_str(), &w, &h, &n, 3);
    ASSERT_NE(pixels, nullptr) << stbi_failure_reason();
    EXPECT_GE(w, 640);
    EXPECT_GE(h, 400);
    std::set<unsigned> colours;
    bool cashColour = false, stackColour = false;
    for (int i = 0; i < w * h; ++i) {
        const unsigned char* p = pixels + 3 * i;
        colours.insert(p[0] << 16 | p[1] << 8 | p[2]);
        cashColour = cashColour || (p[0] == 200 && p[1] == 120 && p[2] == 20);
        stackColour = stackColour || (p[0] == 30 && p[1] == 90 && p[2] == 200);
    }
    stbi_image_free(pixels);
    EXPECT_GT(colours.size(), 8u);
    EXPECT_TRUE(cashColour) << "the total cash curve is drawn";
    EXPECT_TRUE(stackColour) << "the stack curve is drawn";
}

// A file that cannot be written is an error naming it, and the program goes on to say so
// (the plotting library would otherwise end the process).
TEST_F(ReportFiles, AFileThatCannotBeWrittenIsReported) {
    std::filesystem::create_directories(dir / "out" / "levels.png");  // a folder where the chart goes
    std::ofstream(dir / "file") << "x";
    const struct {
        std::filesystem::path folder;
        const char* named;
    } cases[] = {{dir / "file" / "sub", "levels.csv"}, {dir / "out", "levels.png"}};
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(glz::WriteReport(c.folder.string(), {}, error)) << c.folder;
        EXPECT_NE(error.find(c.named), std::string::npos) << error;
    }
}

TEST(BotPolicy, NamesReadBackAndOnlyTheRandomOneDraws) {
    for (glz::BotPolicy p : {glz::BotPolicy::Frugal, glz::BotPolicy::Greedy, glz::BotPolicy::Random})
        EXPECT_EQ(glz::ParseBotPolicy(glz::BotPolicyName(p)), p);
    EXPECT_FALSE(glz::ParseBotPolicy("cheap").has_value());
    eng::Random a(5), b(5);
    int taken = 0;
    for (int i = 0; i < 64; ++i) {
        EXPECT_FALSE(glz::TakesOffer(glz::BotPolicy::Frugal, a));
        EXPECT_TRUE(glz::TakesOffer(glz::BotPolicy::Greedy, a));
    }
    EXPECT_EQ(a.NextU32(), b.NextU32()) << "frugal and greedy leave the seeded source alone";
    for (int i = 0; i < 64; ++i) taken += glz::TakesOffer(glz::BotPolicy::Random, a) ? 1 : 0;
    EXPECT_GT(taken, 10);
    EXPECT_LT(taken, 54);
}

}  // namespace
