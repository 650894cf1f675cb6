/*
 * Imitates a store's review flow by queuing an answer for each step and delivering it in
 * RunCompletions.
 */
#include "platform/sim/review/SimInAppReview.h"

#include <cstdio>

namespace plat {

void SimInAppReview::RequestReviewFlow(std::function<void(const ReviewFlowInfo&)> done) {
    ReviewFlowInfo info;
    info.ok = requestError.empty();
    info.error = requestError;
    // Numbers start at 1 and grow only on success, which lets LaunchReviewFlow check a flow by its
    // range.
    if (info.ok) info.flow = ++nextFlow_;
    // The answer is fixed now; changing requestError later does not alter one already waiting.
    waiting_.push_back([this, info, done = std::move(done)] {
        log.push_back(info.ok ? "request ok" : "request failed: " + info.error);
        if (done) done(info);
    });
}

void SimInAppReview::LaunchReviewFlow(const ReviewFlowInfo& info, std::function<void(const std::string&)> done) {
    // A flow that was never handed out cannot be launched, whatever the settings say.
    const std::string error = !info.ok || info.flow <= 0 || info.flow > nextFlow_ ? "no such review flow" : launchError;
    waiting_.push_back([this, error, done = std::move(done)] {
        log.push_back(error.empty() ? "launch ok" : "launch failed: " + error);
        if (done) done(error);
    });
}

void SimInAppReview::RunCompletions() {
    std::vector<std::function<void()>> now;
    // Steps requested by a callback go into the emptied waiting_ and run on the next call, so the
    // loop's list never changes under it.
    now.swap(waiting_);
    for (auto& work : now) work();
}

}  // namespace plat
