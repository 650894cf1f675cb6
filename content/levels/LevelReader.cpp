/*
 * Turns level JSON into a LevelTemplate and a list of problems. ReadLevelFile loads the bytes and
 * hands them to ReadLevelText, which parses them and passes the document to ReadLevel. That reads
 * the header, the floor and the three sections into one shared result. Faults are appended to the
 * problem list and reading goes on where it can, so one pass may report several; the level may
 * then be only partly filled, and callers should test Ok() before using it.
 */
#include "content/levels/LevelReader.h"

#include <fstream>
#include <new>
#include <system_error>

#include <nlohmann/json.hpp>

#include "content/levels/ElementReader.h"
#include "content/levels/FieldReader.h"

namespace content::levels {
namespace {

using Json = nlohmann::ordered_json;

// Far beyond any real level; keeps every coordinate a float can hold exactly enough.
constexpr double kMaxFloorLength = 5000;

// A missing floor, or one that is not an object, gives one problem and leaves the template's
// default size in place.
void ReadFloor(const Json& doc, LevelTemplate& level, Problems& out) {
    auto it = doc.find("floor");
    if (it == doc.end()) {
        out.push_back({"floor", "", "missing; a level needs \"floor\": {\"length\": ...}"});
        return;
    }
    if (!it->is_object()) {
        out.push_back({"floor", "", "must be an object with \"length\" and, if not 12, \"width\""});
        return;
    }
    FieldReader f(*it, "floor", out);
    f.RejectUnknown({"length", "width"});
    // The progress bar measures the run against the floor's length less 60, so a floor much
    // shorter than 80 m leaves no run to show.
    f.Number("length", level.floorLength, 80, kMaxFloorLength, true);
    f.Number("width", level.floorWidth, 6, 30);
}

void ReadSection(const Json& doc, Section section, LevelTemplate& level, Problems& out) {
    const std::string name(SectionName(section));
    auto it = doc.find(name);
    if (it == doc.end()) return;  // an empty section may be left out
    if (!it->is_array()) {
        out.push_back({name, "", "must be a list of elements"});
        return;
    }
    // Checked before any element is read, so an oversized list costs one message instead of
    // thousands. A list of exactly 2000 still passes.
    if (it->size() > kMaxElementsPerSection) {
        out.push_back({name, "", "holds " + std::to_string(it->size()) + " elements; a section holds at most " +
                                     std::to_string(kMaxElementsPerSection)});
        return;
    }
    for (std::size_t i = 0; i < it->size(); ++i) {
        Element e;
        e.section = section;
        // The index is the place in the file's list, not in level.elements. If the middle one of
        // three elements is refused, the stored ones keep 0 and 2, and messages still point at the
        // right entry.
        e.index = static_cast<int>(i);
        if (ReadElement((*it)[i], e, out)) level.elements.push_back(std::move(e));
    }
}

void ReadHeader(const Json& doc, LevelTemplate& level, Problems& out) {
    FieldReader f(doc, "level", out);
    // The section names are listed here although ReadSection reads them. A new top-level key must
    // be added to this list too, or it will be refused as unknown.
    f.RejectUnknown({"format", "version", "name", "floor", "track", "endWithoutTruck", "endWithTruck"});
    std::string format;
    if (f.String("format", format, 40, true) && format != kFormatName)
        f.Fail("format", "\"" + format + "\" is not a level file; level files say \"format\": \"" +
                             std::string(kFormatName) + "\"");
    int version = kFormatVersion;
    // The accepted range is far wider than the one known version, so that a file with version 2
    // gets the message about versions below and not one about a range.
    if (f.Int("version", version, 0, 1000000, true) && version != kFormatVersion)
        f.Fail("version", "version " + std::to_string(version) + " is not known; this game reads version " +
                              std::to_string(kFormatVersion));
    f.String("name", level.name, 80);
}

std::string ShortReason(const std::exception& e) {
    // nlohmann's messages start with "[json.exception.parse_error.101] ".
    std::string what = e.what();
    if (auto close = what.find("] "); what.rfind("[json.exception.", 0) == 0 && close != std::string::npos)
        what = what.substr(close + 2);
    return what;
}

}  // namespace

ReadResult ReadLevel(const Json& doc) {
    ReadResult r;
    try {
        if (!doc.is_object()) {
            r.problems.push_back({"level", "", "the file must hold one JSON object, not " + std::string(doc.type_name())});
            return r;
        }
        // A wrong format or version does not stop the reading; the floor and sections are still
        // checked. If something throws, the handlers below add to the problems already found.
        // bad_alloc is caught first because the std::exception handler would also match it.
        ReadHeader(doc, r.level, r.problems);
        ReadFloor(doc, r.level, r.problems);
        for (Section s : {Section::Track, Section::EndWithoutTruck, Section::EndWithTruck})
            ReadSection(doc, s, r.level, r.problems);
    } catch (const std::bad_alloc&) {
        r.problems.push_back({"level", "", "ran out of memory while reading"});
    } catch (const std::exception& e) {
        r.problems.push_back({"level", "", "cannot be read: " + ShortReason(e)});
    }
    return r;
}

ReadResult ReadLevelText(std::string_view text) {
    if (text.size() > kMaxLevelFileBytes) {
        ReadResult r;
        r.problems.push_back({"file", "", "is " + std::to_string(text.size()) + " bytes; a level file holds at most " +
                                              std::to_string(kMaxLevelFileBytes)});
        return r;
    }
    Json doc;
    try {
        doc = Json::parse(text.begin(), text.end());
    } catch (const std::bad_alloc&) {
        ReadResult r;
        r.problems.push_back({"file", "", "ran out of memory while parsing"});
        return r;
    } catch (const std::exception& e) {
        ReadResult r;
        r.problems.push_back({"file", "", "is not valid JSON: " + ShortReason(e)});
        return r;
    }
    return ReadLevel(doc);
}

ReadResult ReadLevelFile(const std::filesystem::path& path) {
    // The error_code overloads report failure through ec instead of throwing. When file_size fails
    // its result is meaningless, so ec is tested before size is used.
    std::error_code ec;
    const bool exists = std::filesystem::exists(path, ec);
    const auto size = exists ? std::filesystem::file_size(path, ec) : 0;
    std::ifstream in(path, std::ios::binary);
    if (!exists || ec || !in) {
        ReadResult r;
        r.problems.push_back({"file", "", exists ? "cannot be read; check its permissions" : "does not exist; check the path"});
        return r;
    }
    // Tested here as well as in ReadLevelText, so that a huge file is turned down before memory is
    // set aside for it.
    if (size > kMaxLevelFileBytes) {
        ReadResult r;
        r.problems.push_back({"file", "", "is " + std::to_string(size) + " bytes; a level file holds at most " +
                                              std::to_string(kMaxLevelFileBytes)});
        return r;
    }
    std::string text(static_cast<std::size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // Trims the buffer to the bytes really read. If the file shrank after it was measured, the
    // parser would otherwise see trailing zero bytes.
    text.resize(static_cast<std::size_t>(in.gcount()));
    return ReadLevelText(text);
}

}  // namespace content::levels
