// The idle area (game/idle) over a saved profile: the input is the "GameData" text the store
// holds at launch. Whatever prices, counts and cash it holds, a visit that pays on every pad
// and leaves must not fail, must never give cash back, and must keep the stored list's entries
// past the scene's items as they were.
#include <cstdint>
#include <string>
#include <vector>

#include "content/idle/IdleScene.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/World.h"
#include "engine/scenes/SceneManager.h"
#include "fuzz/FuzzSupport.h"
#include "game/idle/IdleManager.h"
#include "game/idle/ItemIdle.h"
#include "game/idle/CharacterMovement.h"
#include "game/state/GameConstants.h"
#include "game/state/PrefKeys.h"
#include "game/state/SaveDataProgress.h"

namespace {

void Frames(eng::World& world, int n) {
    for (int i = 0; i < n; ++i) world.Frame(1.0f / 60.0f);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using glz::fuzz::Check;
    glz::fuzz::QuietLog();
    eng::MemoryPreferenceStore store;
    eng::PlayerPrefs::SetStore(&store);
    store.SetString(PrefKeys::GameData, glz::fuzz::Text(data, size));
    SaveDataProgress::ResetForTests();
    GameConstants::ResetProcessValues();
    IdleManager::Instance = nullptr;
    SaveDataProgress::LoadData();
    const std::vector<int> stored = GameConstants::Instance().UnlockedItems;
    {
        eng::World world;
        world.Scenes().Register(IdleManager::kRestartLoaderScene, "Restart", [](eng::World&) {});
        content::RegisterIdleScene(world.Scenes());
        world.Scenes().LoadScene(IdleManager::kIdleScene);
        Frames(world, 2);
        IdleManager* manager = IdleManager::Instance.Get();
        Check(manager != nullptr, "the idle area opens");
        const std::size_t items = manager->AllItems.size();
        long long cash = GameConstants::Instance().totalCash;
        eng::GameObject walker = manager->character->gameObject();
        for (std::size_t k = 0; k < items; ++k) {
            walker.SetPosition(manager->AllItems[k]->gameObject().Position());
            Frames(world, 45);
            const long long now = GameConstants::Instance().totalCash;
            Check(now <= cash, "paying never gives cash back");
            cash = now;
        }
        const std::vector<int>& after = GameConstants::Instance().UnlockedItems;
        Check(after.size() >= items, "the saved list holds an entry per item");
        for (std::size_t k = items; k < stored.size(); ++k)
            Check(after[k] == stored[k], "entries past the scene's items stay as stored");
        manager->ExitIdle();
        Frames(world, 2);
    }
    IdleManager::Instance = nullptr;
    SaveDataProgress::ResetForTests();
    GameConstants::ResetProcessValues();
    eng::PlayerPrefs::SetStore(nullptr);
    return 0;
}
