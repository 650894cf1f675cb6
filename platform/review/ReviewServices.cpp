/*
 * Keeps an unowned pointer to the installed review service and, while it is null, answers with a
 * simulated one built on first use, its request error already set.
 */
#include "platform/review/InAppReview.h"

#include "platform/sim/review/SimInAppReview.h"

namespace plat {

namespace {
InAppReview*& Current() {
    static InAppReview* service = nullptr;
    return service;
}
SimInAppReview& Quiet() {
    static SimInAppReview quiet = [] {
        SimInAppReview r;
        r.requestError = "no review service on this platform";
        return r;
    }();
    return quiet;
}
}  // namespace

InAppReview& ReviewServices::Review() { return Current() ? *Current() : Quiet(); }
void ReviewServices::SetReview(InAppReview* service) { Current() = service; }

}  // namespace plat
