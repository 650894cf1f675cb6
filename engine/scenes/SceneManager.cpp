/*
 * Turns scene requests into at most one scene change per call of ApplyPendingLoads. LoadScene only
 * notes an index, and LoadSceneAsync adds a shared state to the in-flight list, which Update
 * advances. ApplyPendingLoads then picks one request, swaps the scene through Activate and ends
 * the background operations. Callers hold the same state through AsyncOperation, so progress,
 * permission to activate and the outcome pass through it.
 */
#include "engine/scenes/SceneManager.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace eng {

void SceneManager::Register(int buildIndex, std::string name, Builder build) {
    // The first entry not below the new index is either the one to replace or the place to insert:
    // with 0 and 2 listed, 1 goes before 2, which keeps the list sorted.
    auto it = std::find_if(list_.begin(), list_.end(),
                           [&](const Entry& e) { return e.buildIndex >= buildIndex; });
    if (it != list_.end() && it->buildIndex == buildIndex) {
        Log::Warning("SceneManager: scene " + std::to_string(buildIndex) + " \"" + it->name +
                     "\" registered again as \"" + name + "\"; the new builder replaces it");
        *it = {buildIndex, std::move(name), std::move(build)};
        return;
    }
    list_.insert(it, {buildIndex, std::move(name), std::move(build)});
}

int SceneManager::BuildIndexOf(std::string_view name) const {
    for (const Entry& e : list_)
        if (e.name == name) return e.buildIndex;
    return -1;
}

const SceneManager::Entry* SceneManager::Find(int buildIndex) const {
    for (const Entry& e : list_)
        if (e.buildIndex == buildIndex) return &e;
    return nullptr;
}

void SceneManager::ReportUnknown(const std::string& what) const {
    std::string valid;
    for (const Entry& e : list_) {
        if (!valid.empty()) valid += ", ";
        valid += std::to_string(e.buildIndex) + " \"" + e.name + "\"";
    }
    if (valid.empty()) valid = "nothing yet; register scenes with SceneManager::Register";
    Log::Error("SceneManager: no scene " + what + "; the build list has " + valid);
}

void SceneManager::LoadScene(int buildIndex) {
    if (!Find(buildIndex)) return ReportUnknown("with build index " + std::to_string(buildIndex));
    pendingNow_ = buildIndex;
}

void SceneManager::LoadScene(std::string_view name) {
    const int index = BuildIndexOf(name);
    if (index < 0) return ReportUnknown("named \"" + std::string(name) + "\"");
    pendingNow_ = index;
}

AsyncOperation SceneManager::LoadSceneAsync(int buildIndex) {
    if (!Find(buildIndex)) ReportUnknown("with build index " + std::to_string(buildIndex));
    return Start(buildIndex);
}

AsyncOperation SceneManager::LoadSceneAsync(std::string_view name) {
    const int index = BuildIndexOf(name);
    if (index < 0) ReportUnknown("named \"" + std::string(name) + "\"");
    return Start(index);
}

AsyncOperation SceneManager::Start(int buildIndex) {
    auto s = std::make_shared<AsyncOperation::State>();
    s->buildIndex = buildIndex;
    if (!Find(buildIndex)) {
        s->status = LoadStatus::Failed;  // done at once, so nobody polls it forever
        return AsyncOperation(s);
    }
    inFlight_.push_back(s);
    return AsyncOperation(s);
}

int SceneManager::ActiveSceneBuildIndex() const { return world_.SceneBuildIndex(world_.ActiveScene()); }

const std::string& SceneManager::ActiveSceneName() const { return world_.SceneName(world_.ActiveScene()); }

void SceneManager::Update() {
    for (const OpState& s : inFlight_) {
        // With 3 load frames progress goes 0.3, 0.6, 0.9; after that the state stays as it is
        // until a scene change takes it off the list.
        if (s->framesLoaded >= loadFrames_) continue;
        ++s->framesLoaded;
        // The last step is exactly 0.9 so "progress / 0.9" reads exactly 1.
        s->progress = s->framesLoaded >= loadFrames_
                          ? 0.9f
                          : 0.9f * static_cast<float>(s->framesLoaded) / static_cast<float>(loadFrames_);
    }
}

SceneManager::OpState SceneManager::TakeReady() {
    for (auto it = inFlight_.begin(); it != inFlight_.end(); ++it) {
        // The oldest ready load wins, but one held back does not block a later one that is
        // allowed.
        if ((*it)->framesLoaded >= loadFrames_ && (*it)->allowActivation) {
            // Copied before the erase, which destroys the list's own pointer.
            OpState s = *it;
            inFlight_.erase(it);
            return s;
        }
    }
    return nullptr;
}

void SceneManager::ApplyPendingLoads() {
    // An immediate load wins over a background one that became ready in the same frame.
    OpState ready = pendingNow_ ? nullptr : TakeReady();
    if (!pendingNow_ && !ready) return;
    const int target = ready ? ready->buildIndex : *pendingNow_;
    pendingNow_.reset();
    // One scene at a time: background loads still in flight are overtaken by this one.
    // Requests made while the new scene is built land in the fresh lists, for the next frame.
    auto overtaken = std::move(inFlight_);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly before a builder
    // can add to it.
    inFlight_.clear();
    // The scene is built before any of these operations ends, so their completion callbacks run
    // after the swap.
    Activate(target);
    if (ready) AsyncOperation::Finish(ready, LoadStatus::Done);
    // When an immediate load won, this includes background loads already waiting at 0.9.
    for (const OpState& s : overtaken) {
        Log::Warning("SceneManager: the background load of scene " + std::to_string(s->buildIndex) +
                     " was cancelled because scene " + std::to_string(target) + " was loaded first");
        AsyncOperation::Finish(s, LoadStatus::Cancelled);
    }
}

void SceneManager::Activate(int buildIndex) {
    const Entry* found = Find(buildIndex);
    if (!found) return;
    const Entry entry = *found;  // a builder may register scenes; keep our own copy
    const SceneHandle old = world_.ActiveScene();
    // The persistent scene, and any handle below it, is not unloaded here.
    if (old > kPersistentScene) world_.UnloadScene(old);
    const SceneHandle scene = world_.NewScene(entry.buildIndex, entry.name);
    // Made active before the builder runs, so a builder that asks for the active scene gets the
    // new one.
    world_.SetActiveScene(scene);
    if (entry.build) {
        try {
            entry.build(world_);
        } catch (const std::exception& e) {
            Log::Error("SceneManager: the builder of scene " + std::to_string(entry.buildIndex) +
                       " \"" + entry.name + "\" failed: " + e.what() + "; the scene is left as built so far");
        }
    }
    // Reached even when the builder is empty or threw a std::exception; listeners run before the
    // operation's completion callbacks.
    sceneLoaded_.Raise(entry.buildIndex);
}

}  // namespace eng
