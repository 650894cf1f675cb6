/*
 * Picks the font that text is drawn with. Candidate files are listed in order of preference, and
 * the first that exists and builds wins; otherwise the built-in pixel font is used, so the caller
 * gets a font in either case. Reasons gathered along the way end up in one note for the user.
 */
#include "platform/text/FontLoad.h"

#include <cstdio>
#include <memory>

#include "platform/text/FontBuild.h"

namespace plat::text {

namespace {

constexpr long kMaxFontBytes = 32L << 20;  // font files of a few letters are far smaller

bool Exists(const std::string& path) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(path.c_str(), "rb"), &std::fclose);
    return f != nullptr;
}

// Measures the file by seeking to its end, so the size limit applies before any memory is taken.
// An empty file counts as read, and CheckFont later refuses it as too short.
bool ReadAll(const std::string& path, std::vector<std::uint8_t>& bytes, std::string& error) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!f) return error = "cannot be opened", false;
    if (std::fseek(f.get(), 0, SEEK_END) != 0) return error = "cannot be read", false;
    long size = std::ftell(f.get());
    if (size < 0) return error = "cannot be read", false;
    if (size > kMaxFontBytes) return error = "is too large for a font file", false;
    std::rewind(f.get());
    bytes.resize(static_cast<std::size_t>(size));
    if (size > 0 && std::fread(bytes.data(), 1, bytes.size(), f.get()) != bytes.size())
        return error = "cannot be read", false;
    return true;
}

std::string BoldBeside(const std::string& regular) {
    std::size_t slash = regular.find_last_of('/');
    // Searching from the last slash leaves folder names alone: "/Regular/A-Regular.ttf" becomes
    // "/Regular/A-Bold.ttf".
    std::size_t at = regular.find("Regular", slash == std::string::npos ? 0 : slash);
    if (at == std::string::npos) return {};
    std::string bold = regular;
    bold.replace(at, 7, "Bold");
    return Exists(bold) ? bold : std::string();
}

// False with the reason when the candidate's files are there but unusable.
bool TryCandidate(const FontFiles& c, Font& out, std::string& why) {
    std::vector<std::uint8_t> regular, bold;
    std::string error;
    if (!ReadAll(c.regular, regular, error)) return why = c.regular + " " + error, false;
    bool haveBold = !c.bold.empty() && Exists(c.bold);
    if (haveBold && !ReadAll(c.bold, bold, error)) return why = c.bold + " " + error, false;
    if (haveBold) {
        if (BuildFont(regular, &bold, out, error)) return out.source = c.regular + " and " + c.bold, true;
        // A damaged bold face alone still leaves the regular one, drawn heavier for bold.
        why = c.bold + " is not a usable font: " + error;
    }
    // If the regular face was what failed above, it fails again here and its reason replaces the
    // one that blamed the bold file. On success why keeps the bold file's reason, so a true result
    // can still carry one.
    if (!BuildFont(regular, nullptr, out, error)) return why = c.regular + " is not a usable font: " + error, false;
    out.source = c.regular;
    return true;
}

}  // namespace

std::vector<FontFiles> FontCandidates(const char* setting, const char* home) {
    std::vector<FontFiles> list;
    // Marked as named so that LoadFont reports it when it is missing; the standard places below
    // are passed over silently.
    if (setting && *setting) list.push_back({setting, BoldBeside(setting), true});
    const std::string name = "Comfortaa-";
    std::vector<std::string> folders = {"/usr/share/fonts/truetype/comfortaa/", "/usr/local/share/fonts/truetype/comfortaa/"};
    if (home && *home) folders.push_back(std::string(home) + "/.local/share/fonts/");
    for (const std::string& dir : folders) list.push_back({dir + name + "Regular.ttf", dir + name + "Bold.ttf"});
    return list;
}

Font LoadFont(const std::vector<FontFiles>& candidates, std::string& note) {
    note.clear();
    std::string problems;
    for (const FontFiles& c : candidates) {
        if (!Exists(c.regular)) {
            if (c.named) problems += c.regular + " cannot be opened; ";
            continue;
        }
        Font f;
        std::string why;
        bool ok = TryCandidate(c, f, why);
        if (!why.empty()) problems += why + "; ";
        if (ok) {
            // The note stays empty when nothing went wrong before this font. Each problem ends in
            // "; ", so the closing words can follow directly.
            if (!problems.empty()) note = problems + "text uses " + f.source;
            return f;
        }
    }
    Font f = BuiltInFont();
    // The install hint appears only when no candidate file existed and none was named; otherwise
    // the collected problems explain the fallback.
    note = (problems.empty() ? std::string("no Comfortaa font file found (install fonts-comfortaa, or set GLAZUMO_FONT to a "
                                           ".ttf file); ")
                             : problems) +
           "text uses the built-in pixel font";
    return f;
}

}  // namespace plat::text
