/*
 * Tests the saved switch at enable time and deactivates the placeholder's whole object.
 */
#include "game/monetization/InGameAds.h"

#include "game/state/PrefKeys.h"

void InGameAds::OnEnable() {
    if (PrefKeys::Get(PrefKeys::InGameAd) == 0 && !isFixed) gameObject().SetActive(false);
}
