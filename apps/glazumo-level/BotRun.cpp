/*
 * Plays one level in a world of its own at a fixed step and returns what the run came to. The
 * scene is built first and the level loaded into it; then the bot is hooked to the start of each
 * frame, and the watcher samples the world after it. The loop stops when the watcher reports an
 * end or the frame limit is reached. Game flags and the ad backend are process-wide, so the
 * process state is reset both before the world is made and after it is gone.
 */
#include "apps/glazumo-level/BotRun.h"

#include "apps/glazumo-sim/SimBot.h"
#include "apps/glazumo-sim/StackTrain.h"
#include "content/audio/GameClips.h"
#include "content/audio/SoundManagerPrefab.h"
#include "content/camera/CameraRigPrefab.h"
#include "content/levels/LevelBuilder.h"
#include "content/prefabs/GameManagerPrefab.h"
#include "content/prefabs/PlayerPrefab.h"
#include "content/track/ProcessState.h"
#include "content/track/TestTrack.h"
#include "engine/core/Random.h"
#include "engine/scene/World.h"
#include "game/camera/FollowCamera.h"
#include "game/monetization/MaxAdsManager.h"
#include "game/runner/PlayerMovement.h"
#include "game/state/GameConstants.h"

namespace glz {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
// 180 s of 60 frames, 10800 in all; a run still going then comes back with its end as Running.
constexpr int kFrameLimit = 180 * 60;

// The gameplay scene as the level flow leaves it once a template is in: the sound manager,
// the camera on the player, the player's rig and the manager.
content::PlayerRig BuildScene(eng::World& world) {
    const content::GameClips& clips = content::SharedGameClips();
    content::BuildSoundManager(world, clips);
    const eng::GameObject camera = content::BuildCameraRig(world);
    content::PlayerRig player = content::BuildPlayer(world);
    content::BuildGameManager(world, player, clips);
    if (auto* follow = camera.GetComponent<FollowCamera>()) {
        const eng::GameObject target = player.player.Child(0);
        follow->targets = {target, target};
        follow->minDistance = 6;
        follow->generalOffset = {0, 11, -9};
    }
    return player;
}

// A player who always watches the ad to the end: the reward, then the ad closes, and the
// next ad is ready at once.
void GrantAtOnce(std::string_view) {
    MaxAdsManager* ads = MaxAdsManager::Instance();
    if (!ads) return;
    ads->OnRewardedAdReceivedReward();
    ads->OnRewardedAdHidden();
    // Set last, so the flag ends up true whatever the two callbacks did to it.
    GameConstants::isMaxRewardedAdReady = true;
}

}  // namespace

BotRun RunBotOn(const content::levels::LevelTemplate& level, unsigned long long seed, bool adsReady) {
    content::ResetProcessState();
    BotRun out;
    {
        eng::World world;
        // Seeded before the scene and level are built, so draws made while building come from the
        // seed too.
        world.Rng() = eng::Random(seed);
        const content::PlayerRig player = BuildScene(world);
        content::LoadLevel(world, content::levels::BuildLevel(world, level), *player.snake);
        // Set after the level is loaded, so loading cannot overwrite it.
        player.movement->playerSpeed = 15;

        if (adsReady) {
            GameConstants::isMaxInitialized = GameConstants::isMaxRewardedAdReady = true;
            MaxAdsManager::SetRewardedBackend(GrantAtOnce);
        }

        BotSettings settings;
        settings.trainLength = StackTrainLength(player.player);
        // A function, not a value: the bot sees the flag as it is when it asks, not as it was at
        // setup.
        settings.holdPress = [] { return GameConstants::isTrucking; };
        SimBot bot(player.player, settings);
        // The hook holds `bot` by reference, so frames may run only while the bot is alive; the
        // loop below is inside its scope.
        world.AddFrameStartHook([&] { bot.Drive(world); });
        RunWatch watch(world, player.player, RunGoal::LevelEnd);
        float nextZ = 0;
        for (int f = 0; f < kFrameLimit && watch.End() == RunEnd::Running; ++f) {
            world.Frame(kFrame);
            watch.Sample(world);
            // Latched on each frame, since the flag may have dropped again before the run ends.
            out.rodeBar = out.rodeBar || GameConstants::onBar;
            const eng::Vec3 at = watch.Now().at;
            // Thins the path to points at least a metre apart in z. A player seen at 0.2 is stored
            // and nextZ becomes 1.2, so the next point is the first one at 1.2 or beyond. Places
            // before z 0, and moves backwards, add nothing.
            if (at.z >= nextZ) {
                out.path.push_back({at.x, at.z});
                nextZ = at.z + 1;
            }
        }
        // The results are copied out while the world and the watcher still exist, ahead of the
        // closing reset.
        out.end = watch.End();
        out.endText = watch.EndText();
        out.stack = watch.Now().stack;
        out.finishStack = watch.FinishStack();
        out.cash = watch.Now().cash;
        out.trucked = watch.Trucked();
        out.barCoins = GameConstants::addBarCone;
        out.lost = watch.Lost();
        out.sold = watch.Sold();
        out.stolen = watch.Stolen();
        out.handedOver = watch.HandedOver();
        out.time = watch.Now().time;
    }
    content::ResetProcessState();
    return out;
}

}  // namespace glz
