/*
 * Turns asset keys into template objects and hands them over through completions. A request
 * becomes a ticket, settled at once for an unknown or cached key and otherwise left open for a
 * file read or a code builder. A dispatch absorbs finished reads, runs code builders and only then
 * calls completions, so a template can be delivered by the dispatch that built it. Successful
 * builds go into the cache, and one outcome settles all open tickets of its key.
 */
#include "engine/scenes/AssetLoader.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/scenes/FileReader.h"

namespace eng {

AssetLoader::AssetLoader(World& world) : world_(world), reader_(std::make_unique<FileReader>()) {}

// Defined here because the header only forward-declares FileReader, and unique_ptr needs the full
// type to delete it.
AssetLoader::~AssetLoader() = default;  // the reader joins its thread

void AssetLoader::RegisterFile(std::string key, std::filesystem::path path, FileBuilder build) {
    // An empty path also marks a builder-only key, so such an entry is never read and its requests
    // end in NoTemplate.
    if (path.empty()) Log::Error("AssetLoader: key \"" + key + "\" registered with an empty path");
    catalogue_[std::move(key)] = {std::move(path), std::move(build), {}};
}

void AssetLoader::RegisterBuilder(std::string key, CodeBuilder build) {
    catalogue_[std::move(key)] = {{}, {}, std::move(build)};
}

GameObject AssetLoader::Cached(const std::string& key) const {
    auto it = cache_.find(key);
    // A handle whose object is gone tests false, so the key counts as not loaded and is built
    // again.
    return it != cache_.end() && it->second ? it->second : GameObject{};
}

void AssetLoader::ClearCache() {
    for (auto& [key, tmpl] : cache_)
        if (tmpl) world_.Destroy(tmpl);
    cache_.clear();
}

void AssetLoader::LoadTemplate(std::string key, Completion done) {
    Ticket t;
    t.key = key;
    t.done = std::move(done);
    // Asked at count 7, a ticket may complete in the dispatch that raises the count to 8; asked
    // during dispatch 8, it waits for 9.
    t.askedAt = dispatches_;
    auto entry = catalogue_.find(key);
    if (entry == catalogue_.end()) {
        t.resolved = true;
        t.status = AssetStatus::UnknownKey;
        t.error = "the key is not in the asset catalogue; register it with RegisterFile or RegisterBuilder";
    } else if (GameObject cached = Cached(key)) {
        t.resolved = true;
        t.result = cached;
    } else if (!entry->second.path.empty()) {
        bool alreadyReading = false;
        // Requests for a key whose read is still listed share that job, so the file is read and
        // built once for all of them.
        for (auto& [job, k] : reading_) alreadyReading = alreadyReading || k == key;
        if (!alreadyReading) {
            std::filesystem::path path = entry->second.path;
            if (path.is_relative() && !root_.empty()) path = root_ / path;
            reading_[reader_->Read(path)] = key;
        }
    }
    tickets_.push_back(std::move(t));
}

void AssetLoader::DispatchCompletions() {
    ++dispatches_;
    AbsorbReads();
    BuildCodeTemplates();
    // Completions may ask for more templates; those wait for a later frame.
    auto batch = std::exchange(tickets_, {});
    std::vector<Ticket> waiting;
    for (Ticket& t : batch) {
        if (t.resolved && t.askedAt < dispatches_) {
            Complete(t);
        } else {
            waiting.push_back(std::move(t));
        }
    }
    for (Ticket& t : tickets_) waiting.push_back(std::move(t));
    tickets_ = std::move(waiting);
}

// Only the reading is finished on return; building and completions still need DispatchCompletions.
void AssetLoader::WaitForReads() { reader_->WaitIdle(); }

void AssetLoader::AbsorbReads() {
    for (FileReader::Result& r : reader_->TakeFinished()) {
        auto job = reading_.find(r.job);
        if (job == reading_.end()) continue;
        // Copied because erasing the job destroys the string it refers to.
        const std::string key = job->second;
        reading_.erase(job);
        auto entry = catalogue_.find(key);
        if (entry == catalogue_.end()) continue;
        Outcome o = r.status == AssetStatus::Succeeded ? Build(key, entry->second, &r.document)
                                                       : Outcome{r.status, r.error, {}};
        Resolve(key, o);
    }
}

void AssetLoader::BuildCodeTemplates() {
    // Walks by index because a builder may request more templates, which can reallocate tickets_
    // and leave t dangling.
    for (std::size_t i = 0; i < tickets_.size(); ++i) {
        Ticket& t = tickets_[i];
        if (t.resolved || t.askedAt >= dispatches_) continue;
        auto entry = catalogue_.find(t.key);
        if (entry == catalogue_.end() || !entry->second.path.empty()) continue;
        const std::string key = t.key;  // Resolve touches every ticket of the key
        Resolve(key, Build(key, entry->second, nullptr));
    }
}

AssetLoader::Outcome AssetLoader::Build(const std::string& key, const Entry& entry, const Json* document) {
    Outcome o;
    try {
        if (document && entry.fromFile) o.result = entry.fromFile(world_, *document);
        if (!document && entry.fromCode) o.result = entry.fromCode(world_);
    } catch (const std::exception& e) {
        // Typically a member of the wrong type in the file: the builder read it with at().
        return {AssetStatus::BadData, std::string("the builder rejected the data: ") + e.what(), {}};
    }
    if (!o.result) return {AssetStatus::NoTemplate, "the builder made no template object", {}};
    if (o.result.Scene() != kTemplateScene)
        Log::Warning("AssetLoader: the template of \"" + key +
                     "\" is not in the template scene and will run; make it with "
                     "World::CreateObjectIn(kTemplateScene, name)");
    // Reached only on success, so a failed build leaves no cache entry.
    cache_[key] = o.result;
    return o;
}

void AssetLoader::Resolve(const std::string& key, const Outcome& outcome) {
    for (Ticket& t : tickets_) {
        if (t.resolved || t.key != key) continue;
        t.resolved = true;
        t.status = outcome.status;
        t.error = outcome.error;
        t.result = outcome.result;
    }
}

void AssetLoader::Complete(Ticket& t) {
    // A ticket holds just a handle, so ClearCache between request and completion can leave it
    // empty; the load then fails instead of reporting success without an object.
    if (Succeeded(t.status) && !t.result) {
        t.status = AssetStatus::NoTemplate;
        t.error = "the template was destroyed before the load completed";
    }
    if (!Succeeded(t.status))
        Log::Error("AssetLoader: loading \"" + t.key + "\" failed (" +
                   std::string(AssetStatusName(t.status)) + "): " + t.error);
    if (t.done) t.done(t.status, Succeeded(t.status) ? t.result : GameObject{});
}

}  // namespace eng
