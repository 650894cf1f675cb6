#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/review/InAppReview.h"

namespace plat {

// The review stand-in: no sheet, just the answers a store would give. Each step succeeds
// unless its error text is set. Answers wait until RunCompletions, as a store's arrive on a
// later frame; the log names every step once it is answered.
class SimInAppReview : public InAppReview {
public:
    std::string requestError;
    std::string launchError;
    // Every step as it was answered: "request ok", "request failed: ...", "launch ok", ...
    std::vector<std::string> log;

    void RequestReviewFlow(std::function<void(const ReviewFlowInfo&)> done) override;
    void LaunchReviewFlow(const ReviewFlowInfo& info, std::function<void(const std::string&)> done) override;
    void RunCompletions() override;
    bool Waiting() const { return !waiting_.empty(); }

private:
    std::vector<std::function<void()>> waiting_;
    int nextFlow_ = 0;
};

}  // namespace plat
