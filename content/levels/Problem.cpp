#include "content/levels/Problem.h"

namespace content::levels {
namespace {
// Keeps a problem on one line whatever bytes a file name or a field name brings.
void AppendPrintable(std::string& out, std::string_view s) {
    for (char c : s) out += static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? '?' : c;
}
}  // namespace

std::string FormatProblem(std::string_view file, const Problem& p) {
    std::string line;
    AppendPrintable(line, file);
    line += ": ";
    AppendPrintable(line, p.element);
    line += ": ";
    if (!p.field.empty()) {
        AppendPrintable(line, p.field);
        line += ": ";
    }
    AppendPrintable(line, p.message);
    return line;
}

}  // namespace content::levels
