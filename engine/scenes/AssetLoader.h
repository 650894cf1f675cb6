#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scenes/AssetStatus.h"

namespace eng {

class FileReader;
class World;

// Loads templates by key. Content fills a catalogue: a key names either a JSON file, read and
// parsed on a worker thread and turned into a template by a builder on the main thread, or a
// builder alone, for templates made in code. Builders make their root with
// World::CreateObjectIn(kTemplateScene, name), so templates never run.
//
// Completion timing: the completion always runs on the main thread, at the start of a frame
// (DispatchCompletions), and never before the frame after the request, whatever the key:
// a cached template, a builder-only key and an unknown key alike. A file load may take longer
// when the worker is slow. Failures log one line naming the key and the reason.
// A second request for a loaded key completes with the same template object; failures are
// not remembered, so a later request tries again.
class AssetLoader {
public:
    using Json = nlohmann::ordered_json;
    using FileBuilder = std::function<GameObject(World&, const Json&)>;
    using CodeBuilder = std::function<GameObject(World&)>;
    using Completion = std::function<void(AssetStatus, GameObject)>;

    explicit AssetLoader(World& world);
    AssetLoader(const AssetLoader&) = delete;
    AssetLoader& operator=(const AssetLoader&) = delete;
    // Joins the worker; completions still pending are dropped without being called.
    ~AssetLoader();

    // Relative file paths are read from here (default: the working folder).
    void SetRoot(std::filesystem::path root) { root_ = std::move(root); }
    void RegisterFile(std::string key, std::filesystem::path path, FileBuilder build);
    void RegisterBuilder(std::string key, CodeBuilder build);
    bool HasKey(const std::string& key) const { return catalogue_.contains(key); }

    void LoadTemplate(std::string key, Completion done);
    // The loaded template of a key, or none.
    GameObject Cached(const std::string& key) const;
    // Destroys the cached templates; the next request builds them again.
    void ClearCache();

    // Start of frame: run the completions of finished loads.
    void DispatchCompletions();
    // Blocks until the worker has read every queued file (tests, loading screens that must
    // not show a half-read level).
    void WaitForReads();

private:
    struct Entry {
        std::filesystem::path path;  // empty for builder-only keys
        FileBuilder fromFile;
        CodeBuilder fromCode;
    };
    struct Ticket {
        std::string key;
        Completion done;
        std::uint64_t askedAt = 0;
        bool resolved = false;
        AssetStatus status = AssetStatus::Succeeded;
        std::string error;
        GameObject result;
    };
    struct Outcome {
        AssetStatus status = AssetStatus::Succeeded;
        std::string error;
        GameObject result;
    };

    void AbsorbReads();
    void BuildCodeTemplates();
    Outcome Build(const std::string& key, const Entry& entry, const Json* document);
    void Resolve(const std::string& key, const Outcome& outcome);
    void Complete(Ticket& t);

    World& world_;
    std::unique_ptr<FileReader> reader_;
    std::filesystem::path root_;
    std::map<std::string, Entry, std::less<>> catalogue_;
    std::map<std::string, GameObject, std::less<>> cache_;
    std::map<std::uint64_t, std::string> reading_;  // worker job -> key
    std::vector<Ticket> tickets_;                    // in request order
    std::uint64_t dispatches_ = 0;
};

}  // namespace eng
