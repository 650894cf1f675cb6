#include "apps/glazumo-sim/Report.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

#include <plplot/plplot.h>

namespace glz {
namespace {

// A field with a comma or a quote is quoted, its quotes doubled.
std::string CsvField(const std::string& s) {
    if (s.find_first_of(",\"\n") == std::string::npos) return s;
    std::string q = "\"";
    for (char c : s) q += c == '"' ? std::string("\"\"") : std::string(1, c);
    return q + "\"";
}

// Two curves over the tries, each on its own axis: total cash on the left, the stack on the right.
void Plot(const std::string& file, const std::vector<LevelTry>& tries) {
    const int n = static_cast<int>(tries.size());
    std::vector<PLFLT> x(n), cash(n), stack(n);
    PLFLT cashMax = 1, stackMax = 1;
    for (int i = 0; i < n; ++i) {
        x[i] = i + 1;
        cash[i] = tries[i].totalCash;
        stack[i] = tries[i].stackAtFinish;
        cashMax = std::max(cashMax, cash[i]);
        stackMax = std::max(stackMax, stack[i]);
    }
    const PLFLT xMax = std::max(2, n);
    plsdev("pngcairo");
    plsfnam(file.c_str());
    plspage(0, 0, 960, 600, 0, 0);
    plscolbg(255, 255, 255);
    plscol0(1, 0, 0, 0);        // axes and labels
    plscol0(2, 200, 120, 20);   // total cash
    plscol0(3, 30, 90, 200);    // stack
    plinit();
    pladv(0);
    plvpor(0.13, 0.86, 0.12, 0.9);
    plwind(1, xMax, 0, cashMax * 1.1);
    plcol0(1);
    plbox("bcnst", 0, 0, "bnstv", 0, 0);
    pllab("try", "", "Total cash and stack size over the tries");
    plcol0(2);
    plmtex("l", 5.5, 0.5, 0.5, "total cash ($)");
    plwidth(3);
    if (n > 0) plline(n, x.data(), cash.data());
    plpoin(n, x.data(), cash.data(), 17);
    plwidth(1);
    plwind(1, xMax, 0, stackMax * 1.1);
    plcol0(3);
    plbox("", 0, 0, "cmstv", 0, 0);
    plmtex("r", 3.5, 0.5, 0.5, "stack at the finish (parts)");
    plwidth(3);
    if (n > 0) plline(n, x.data(), stack.data());
    plpoin(n, x.data(), stack.data(), 4);
    plend();
}

}  // namespace

std::string LevelsCsv(const std::vector<LevelTry>& tries) {
    std::string csv = "level,template,won,run_cash,earned,total_cash,stack_at_finish,bought\n";
    for (const LevelTry& t : tries) {
        csv += std::to_string(t.level) + "," + CsvField(std::to_string(t.templateIndex) + " " + t.templateName) + "," +
               (t.won ? "1" : "0") + "," + std::to_string(t.cash) + "," + std::to_string(t.earned) + "," +
               std::to_string(t.totalCash) + "," + std::to_string(t.stackAtFinish) + "," + CsvField(t.bought) + "\n";
    }
    return csv;
}

bool WriteReport(const std::string& folder, const std::vector<LevelTry>& tries, std::string& error) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path dir(folder);
    std::ofstream csv(dir / "levels.csv", std::ios::binary);
    csv << LevelsCsv(tries);
    csv.close();
    if (!csv) {
        error = "cannot write " + (dir / "levels.csv").string() + "; check that the folder is writable";
        return false;
    }
    const std::string png = (dir / "levels.png").string();
    // PLplot asks on the terminal for another name, then ends the process, when it cannot
    // open its file: the file is opened here first, so a bad folder is an error like the CSV's.
    if (!std::ofstream(png, std::ios::binary)) {
        error = "cannot write " + png + "; check that the folder is writable";
        return false;
    }
    Plot(png, tries);
    if (!std::filesystem::exists(png, ec)) {
        error = "the plot " + png + " was not written (is PLplot's cairo driver, plplot-driver-cairo, installed?)";
        return false;
    }
    return true;
}

}  // namespace glz
