#pragma once
#include <functional>
#include <string>

namespace plat {

// What a review-flow request hands back: the flow to launch, or why there is none.
struct ReviewFlowInfo {
    bool ok = false;
    int flow = 0;       // the service's own handle of the flow
    std::string error;  // empty when ok
};

// The store's in-app review sheet. Asking for it takes two steps, either of which can fail:
// request a flow, then launch it. Completions run on the main thread, never inside the call.
class InAppReview {
public:
    virtual ~InAppReview() = default;

    virtual void RequestReviewFlow(std::function<void(const ReviewFlowInfo&)> done) = 0;
    // `done` gets an empty text when the sheet was shown and closed, else the error.
    virtual void LaunchReviewFlow(const ReviewFlowInfo& info, std::function<void(const std::string& error)> done) = 0;
    // Runs the completions waiting for the main thread; the frame loop calls it.
    virtual void RunCompletions() {}
};

// The review service the process uses. Until a backend installs one, a stand-in answers
// whose request fails ("no review service"), after logging once. nullptr puts it back.
struct ReviewServices {
    static InAppReview& Review();
    static void SetReview(InAppReview* service);
};

}  // namespace plat
