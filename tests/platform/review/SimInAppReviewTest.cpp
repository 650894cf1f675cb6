// The in-app review stand-in: each step answers as configured, on a later call, and a flow
// that was never handed out cannot be launched.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/review/InAppReview.h"
#include "platform/sim/review/SimInAppReview.h"

namespace {

// What the callbacks reported. The starting launchError differs from the empty string, which
// stands for success, so a launch that never answered cannot pass for a good one.
struct Outcome {
    bool requested = false, launched = false;
    plat::ReviewFlowInfo info;
    std::string launchError = "(not launched)";
};

// Plays both steps as a game would, running the completions after each one since no answer comes
// inside the call. A failed request ends it early, leaving launched false and launchError at its
// starting text.
Outcome RequestThenLaunch(plat::InAppReview& review) {
    Outcome o;
    review.RequestReviewFlow([&](const plat::ReviewFlowInfo& info) {
        o.requested = true;
        o.info = info;
    });
    review.RunCompletions();
    if (!o.info.ok) return o;
    review.LaunchReviewFlow(o.info, [&](const std::string& error) {
        o.launched = true;
        o.launchError = error;
    });
    review.RunCompletions();
    return o;
}

// launched means that the launch callback ran, not that it went well: in the "quota" case it is
// true and the error carries the failure.
TEST(SimInAppReview, EachStepSucceedsOrFailsAsSet) {
    struct Case {
        const char* name;
        const char* requestError;
        const char* launchError;
        bool requestOk, launched;
        const char* launchResult;
    };
    for (Case c : {Case{"both ok", "", "", true, true, ""}, Case{"request fails", "offline", "", false, false, "(not launched)"},
                   Case{"launch fails", "", "quota", true, true, "quota"}}) {
        SCOPED_TRACE(c.name);
        plat::SimInAppReview review;
        // The errors are set before the request is made; an empty one means that step succeeds.
        review.requestError = c.requestError;
        review.launchError = c.launchError;
        const Outcome o = RequestThenLaunch(review);
        EXPECT_TRUE(o.requested);
        EXPECT_EQ(o.info.ok, c.requestOk);
        EXPECT_EQ(o.info.error, c.requestError);
        EXPECT_EQ(o.launched, c.launched);
        EXPECT_EQ(o.launchError, c.launchResult);
    }
}

TEST(SimInAppReview, AnswersWaitForTheMainThread) {
    plat::SimInAppReview review;
    bool answered = false;
    review.RequestReviewFlow([&](const plat::ReviewFlowInfo&) { answered = true; });
    EXPECT_FALSE(answered) << "never inside the call";
    // Waiting is true while an answer is queued and false again once RunCompletions has delivered
    // it.
    EXPECT_TRUE(review.Waiting());
    review.RunCompletions();
    EXPECT_TRUE(answered);
    EXPECT_FALSE(review.Waiting());
}

TEST(SimInAppReview, AFlowNeverHandedOutCannotBeLaunched) {
    plat::SimInAppReview review;
    // No request is made on this review, so no flow is valid. The second entry looks good, with ok
    // true and no error, and must be refused for its number 42 alone.
    for (plat::ReviewFlowInfo bad : {plat::ReviewFlowInfo{}, plat::ReviewFlowInfo{true, 42, ""},
                                     plat::ReviewFlowInfo{false, 1, "failed"}}) {
        // Declared inside the loop so that the message from one case cannot satisfy the next.
        std::string error;
        review.LaunchReviewFlow(bad, [&](const std::string& e) { error = e; });
        review.RunCompletions();
        EXPECT_EQ(error, "no such review flow") << bad.flow;
    }
}

TEST(ReviewServices, WithoutABackendTheRequestFailsQuietly) {
    // With null set, Review() must still give an object that answers: the callback runs with ok
    // false and a reason, and the helper then skips the launch.
    plat::ReviewServices::SetReview(nullptr);
    const Outcome o = RequestThenLaunch(plat::ReviewServices::Review());
    EXPECT_TRUE(o.requested);
    EXPECT_FALSE(o.info.ok);
    EXPECT_FALSE(o.info.error.empty());
    EXPECT_FALSE(o.launched);
}

}  // namespace
