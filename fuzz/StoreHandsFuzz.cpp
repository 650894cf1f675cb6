// The store's saved values (game/meta): the first line of the input is the "Hands" text, the
// next four lines "ShapePrice", "SelectedHand" and "UnlockHandIndex" as whole numbers and
// "Render" as a number. The real store and shape-unlock panels open on them, a purchase is
// made, and the shape unlock runs its fill: nothing may crash, and what is saved is sound.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "content/panels/StorePanel.h"
#include "content/panels/UnlockShapePanel.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "fuzz/FuzzSupport.h"
#include "game/meta/HandSlots.h"
#include "game/meta/MetaCalls.h"
#include "game/meta/Store.h"
#include "game/meta/UnlockShape.h"
#include "game/state/GameConstants.h"
#include "game/state/PrefKeys.h"

namespace {
std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines(5);
    std::size_t i = 0;
    for (char c : text) {
        if (c == '\n' && i + 1 < lines.size()) ++i;
        else lines[i] += c;
    }
    return lines;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using glz::fuzz::Check;
    glz::fuzz::QuietLog();
    const std::vector<std::string> in = Lines(glz::fuzz::Text(data, size));
    eng::MemoryPreferenceStore prefs;
    eng::PlayerPrefs::SetStore(&prefs);
    GameConstants::ClearInstance();
    MetaCalls::Reset();
    PrefKeys::Set(PrefKeys::Hands, in[0]);
    PrefKeys::Set(PrefKeys::ShapePrice, static_cast<int>(std::strtol(in[1].c_str(), nullptr, 10)));
    PrefKeys::Set(PrefKeys::SelectedHand, static_cast<int>(std::strtol(in[2].c_str(), nullptr, 10)));
    PrefKeys::Set(PrefKeys::UnlockHandIndexInStore, static_cast<int>(std::strtol(in[3].c_str(), nullptr, 10)));
    PrefKeys::Set(PrefKeys::Render, std::strtof(in[4].c_str(), nullptr));
    GameConstants::Instance().totalCash = 1'000'000;
    {
        eng::World world;
        eng::GameObject ui = world.CreateObject("UI");
        ui.AddComponent<eng::Canvas>();
        ui.AddComponent<eng::RectTransform>()->SetSizeDelta({1080, 1920});
        auto store = content::panels::BuildStorePanel(world, ui);
        auto unlock = content::panels::BuildUnlockShapePanel(world, ui, store.store);
        unlock.root.SetActive(true);
        unlock.panel->SetButton();
        for (int i = 0; i < 100; ++i) world.Frame(0.05f);
        store.root.SetActive(true);
        store.store->UnlockWithCash(0);
        const bool bought = store.store->Pressed();  // nothing is bought when all are owned
        store.store->UseDonut();
        const std::string hands = PrefKeys::Get(PrefKeys::Hands);
        // Nothing is saved when nothing is bought: the stored text stays as it was.
        Check(!bought || (hands.size() == 6 && HandSlots::IsClean(hands)), "a purchase saves six clean digits");
        Check(bought || hands == in[0], "the saved hands change only with a purchase");
        const int price = PrefKeys::Get(PrefKeys::ShapePrice);
        Check(!bought || (price >= 1 && price <= Store::kTopPriceIndex), "a purchase saves a price index of the table");
        const int hand = PrefKeys::Get(PrefKeys::Hand);
        Check(hand >= 0 && hand <= 5, "the hand worn is one of the six");
        const int selected = PrefKeys::Get(PrefKeys::SelectedHand);
        Check(HandSlots::Parse(hands)[static_cast<std::size_t>(selected)] == selected, "the hand worn is owned");
    }
    MetaCalls::Reset();
    GameConstants::ClearInstance();
    eng::PlayerPrefs::SetStore(nullptr);
    return 0;
}
