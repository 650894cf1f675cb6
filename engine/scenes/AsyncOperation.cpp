/*
 * Stores completion callbacks in the state that copies share, until Finish runs them.
 */
#include "engine/scenes/AsyncOperation.h"

namespace eng {

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation)> done) {
    if (!state_ || !done) return;
    if (IsDone()) {
        done(*this);
        return;
    }
    state_->completed.push_back(std::move(done));
}

void AsyncOperation::Finish(const std::shared_ptr<State>& s, LoadStatus status) {
    s->status = status;
    if (status == LoadStatus::Done) s->progress = 1;
    // Moved to a local so callbacks capturing their own operation do not keep the state alive.
    auto callbacks = std::move(s->completed);
    s->completed.clear();
    for (auto& cb : callbacks) cb(AsyncOperation(s));
}

}  // namespace eng
