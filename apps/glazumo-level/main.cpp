// glazumo-level: checks level files and draws them from above.
//   glazumo-level check FILE...          one line per problem; exit 1 when any is found
//   glazumo-level show FILE --png OUT [--bot]
//                                        a top view of the level as a PNG, with the bot's run
#include <cstdio>
#include <string>
#include <vector>

#include "apps/glazumo-level/BotRun.h"
#include "apps/glazumo-level/TopView.h"
#include "content/levels/LevelChecker.h"

namespace {

constexpr const char* kUsage =
    "usage: glazumo-level check FILE...\n"
    "       glazumo-level show FILE --png OUT [--bot]\n"
    "check reads each level file and prints one line per problem (file, element, field);\n"
    "it exits with 1 when any file has a problem. show draws the level from above; with\n"
    "--bot it lets the bot play the level headless first and draws the way it went.\n";

// Returns 2, so a script can tell a wrong command line from the 1 of a level problem or a failed
// write. With a null `why` only the usage text is printed.
int Usage(const char* why) {
    if (why) std::fprintf(stderr, "glazumo-level: %s\n", why);
    std::fputs(kUsage, stderr);
    return 2;
}

// Goes through every file even after one has problems, and counts problems, not files. The lines
// go to stdout as the command's result, and the closing count is printed even when it is 0.
int Check(const std::vector<std::string>& files) {
    int problems = 0;
    for (const std::string& file : files) {
        auto r = content::levels::ReadAndCheckLevelFile(file);
        for (const std::string& line : content::levels::ProblemLines(file, r.problems)) std::puts(line.c_str());
        problems += static_cast<int>(r.problems.size());
    }
    std::printf("%zu file%s checked, %d problem%s\n", files.size(), files.size() == 1 ? "" : "s", problems,
                problems == 1 ? "" : "s");
    return problems > 0 ? 1 : 0;
}

int Show(const std::vector<std::string>& args) {
    std::string file, png;
    bool withBot = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--png") {
            // Checked before the step to the next argument, which would otherwise read past the
            // end when --png comes last.
            if (i + 1 >= args.size()) return Usage("--png needs a file to write");
            png = args[++i];
        } else if (args[i] == "--bot") {
            withBot = true;
        } else if (file.empty()) {
            file = args[i];
        } else {
            return Usage(("unexpected argument " + args[i]).c_str());
        }
    }
    if (file.empty() || png.empty()) return Usage("show needs a level file and --png OUT");
    auto r = content::levels::ReadAndCheckLevelFile(file);
    for (const std::string& line : content::levels::ProblemLines(file, r.problems)) std::fprintf(stderr, "%s\n", line.c_str());
    // Problems alone do not stop the drawing: a level with faults is still drawn from the elements
    // that were read. It gives up only when there are problems and no elements at all.
    if (!r.problems.empty() && r.level.elements.empty()) {
        std::fprintf(stderr, "glazumo-level: nothing to draw in %s\n", file.c_str());
        return 1;
    }
    std::vector<content::levels::Point> path;
    if (withBot) {
        // Stricter than drawing: the bot builds and plays the level, so a single problem is enough
        // to refuse.
        if (!r.Ok()) {
            std::fprintf(stderr, "glazumo-level: the bot plays only a level that passes the check\n");
            return 1;
        }
        // Runs with the default seed 1 and rewarded ads ready. How the run ended is only printed;
        // a bot that does not reach the end still gets its path drawn, and the exit code does not
        // change.
        const glz::BotRun run = glz::RunBotOn(r.level);
        std::printf("the bot %s\n", run.endText.c_str());
        path = run.path;
    }
    // Without --bot the path is empty, and the view then leaves out both the line and its legend
    // entry.
    if (!glz::WritePng(png, glz::DrawTopView(r.level, path))) {
        std::fprintf(stderr, "glazumo-level: cannot write %s; check that its folder exists\n", png.c_str());
        return 1;
    }
    std::printf("wrote %s\n", png.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Must come first: argv[1] is read next, and the range from argv + 2 is valid only with a
    // command present. With just a command the range is empty.
    if (argc < 2) return Usage(nullptr);
    const std::string command = argv[1];
    const std::vector<std::string> args(argv + 2, argv + argc);
    // An empty list is refused here, since Check would report 0 files and succeed; Show looks for
    // its missing arguments itself.
    if (command == "check") return args.empty() ? Usage("check needs at least one file") : Check(args);
    if (command == "show") return Show(args);
    // Help that was asked for goes to stdout with exit code 0, unlike the same text after a
    // mistake.
    if (command == "--help" || command == "-h" || command == "help") {
        std::fputs(kUsage, stdout);
        return 0;
    }
    return Usage(("unknown command " + command).c_str());
}
