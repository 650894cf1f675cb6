#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scenes/AsyncOperation.h"

namespace eng {

class World;

// Scenes by build index and name, each made by a builder that content registers. One scene is
// loaded at a time: loading one unloads the active scene (objects marked to survive stay).
//
// When loads happen: every load is carried out at the end of a frame, after the destroy
// flush, never in the middle of game code. LoadScene is "at once" as the game sees it: the
// new scene is there from the next frame on, and the calling code finishes its frame in the
// old one. A background load rises 0 to 0.9 over a few frame starts, waits at 0.9 while its
// activation is held back, and is built at the end of the first frame in which it is both
// at 0.9 and allowed. Loads asked for during a load (from a builder, a new object's Awake or
// a completion) happen at the end of the next frame.
class SceneManager {
public:
    using Builder = std::function<void(World&)>;

    explicit SceneManager(World& world) : world_(world) {}

    // Adds a scene to the build list (a later registration of the same index replaces it).
    void Register(int buildIndex, std::string name, Builder build);
    int SceneCount() const { return static_cast<int>(list_.size()); }
    // -1 when no scene has that name.
    int BuildIndexOf(std::string_view name) const;

    // Replaces the active scene at the end of this frame. An unknown scene logs an error
    // naming the valid ones and changes nothing. A later request in the same frame wins.
    void LoadScene(int buildIndex);
    void LoadScene(std::string_view name);
    // Starts a background load. An unknown scene gives an operation that is already done
    // with an error (and the same log line), so a poller never waits on it forever.
    AsyncOperation LoadSceneAsync(int buildIndex);
    AsyncOperation LoadSceneAsync(std::string_view name);

    // The active scene's build index (-1 before any load) and name.
    int ActiveSceneBuildIndex() const;
    const std::string& ActiveSceneName() const;

    // Frame starts a background load takes to reach 0.9 (3 by default, at least 1).
    void SetBackgroundLoadFrames(int frames) { loadFrames_ = frames < 1 ? 1 : frames; }

    // Raised right after a scene is built, with its build index.
    Event<int>& SceneLoaded() { return sceneLoaded_; }

    // Start of frame: advance background loads.
    void Update();
    // End of frame: carry out at most one scene change requested during the frame.
    void ApplyPendingLoads();

private:
    struct Entry {
        int buildIndex;
        std::string name;
        Builder build;
    };
    using OpState = std::shared_ptr<AsyncOperation::State>;

    const Entry* Find(int buildIndex) const;
    void ReportUnknown(const std::string& what) const;
    AsyncOperation Start(int buildIndex);
    void Activate(int buildIndex);
    OpState TakeReady();

    World& world_;
    std::vector<Entry> list_;  // sorted by build index
    std::optional<int> pendingNow_;
    std::vector<OpState> inFlight_;  // in request order
    int loadFrames_ = 3;
    Event<int> sceneLoaded_;
};

}  // namespace eng
