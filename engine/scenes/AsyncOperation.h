#pragma once
#include <functional>
#include <memory>
#include <vector>

namespace eng {

class SceneManager;

enum class LoadStatus {
    Loading,    // progress rising, or held at 0.9 until activation is allowed
    Done,       // the scene is built and active
    Failed,     // there is no such scene; nothing was loaded
    Cancelled,  // another scene was loaded first; nothing was loaded
};

// A background scene load, shared between the scene manager and whoever polls it. Copies
// name the same load. A default-constructed operation is none: progress 0, never done.
class AsyncOperation {
public:
    AsyncOperation() = default;
    explicit operator bool() const { return state_ != nullptr; }

    // 0 to 0.9 while loading (and held at 0.9 while activation is held back), 1 once done.
    float Progress() const { return state_ ? state_->progress : 0.f; }
    bool IsDone() const { return state_ && state_->status != LoadStatus::Loading; }
    // Done without a scene: an unknown scene, or a load overtaken by another.
    bool HasError() const { return IsDone() && state_->status != LoadStatus::Done; }
    LoadStatus Status() const { return state_ ? state_->status : LoadStatus::Loading; }
    int BuildIndex() const { return state_ ? state_->buildIndex : -1; }

    // True by default; set it false right after starting the load to hold activation back.
    bool AllowSceneActivation() const { return state_ && state_->allowActivation; }
    void SetAllowSceneActivation(bool allow) {
        if (state_) state_->allowActivation = allow;
    }

    // Runs `done` on the main thread when the load ends, right after the new scene is built;
    // at once if it has already ended.
    void OnCompleted(std::function<void(AsyncOperation)> done);

private:
    friend class SceneManager;
    struct State {
        int buildIndex = -1;
        float progress = 0;
        int framesLoaded = 0;
        LoadStatus status = LoadStatus::Loading;
        bool allowActivation = true;
        std::vector<std::function<void(AsyncOperation)>> completed;
    };
    explicit AsyncOperation(std::shared_ptr<State> s) : state_(std::move(s)) {}
    // Ends the load and runs its completion callbacks.
    static void Finish(const std::shared_ptr<State>& s, LoadStatus status);

    std::shared_ptr<State> state_;
};

}  // namespace eng
