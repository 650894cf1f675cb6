// Every random draw of the run comes from the world's one seeded source: the same seed gives
// the same run, another seed another one.
#include "tests/game/scenario/RunScene.h"

#include "engine/components/AudioSource.h"
#include "engine/core/Random.h"

namespace scenario {
namespace {

// Shows that popups, thrown parts, camera shake and sound pitch take their randomness from the
// world's generator. Each helper sets off one kind of draw and returns its visible result as plain
// numbers. The test runs a helper with seeds 11, 11 and 12 and compares the lists exactly. All
// runs share one stack, popup pool and camera, so a helper has to leave them ready for its next
// call.
class Seeds : public RunScene {
public:  // the draws are named by member pointer in the test's table
    std::vector<eng::GameObject> ActivePopups() const {
        std::vector<eng::GameObject> out;
        // Empty pool slots are skipped, and so are popups that are waiting unused.
        for (eng::GameObject p : ObjectPool::SharedInstance->pooledObjects)
            if (p && p.ActiveInHierarchy()) out.push_back(p);
        return out;
    }
    std::vector<float> PopupRises() {
        for (int i = 0; i < 3; ++i) snake->ItemPricePopup(1);
        std::vector<eng::GameObject> popups = ActivePopups();
        // More than three would mean that an earlier popup is still showing and would be measured
        // too.
        EXPECT_EQ(popups.size(), 3u);
        std::vector<float> start;
        for (eng::GameObject p : popups) start.push_back(p.Position().y);
        // 48 frames, short enough that the popups are still out when their height is read.
        RunFor(0.96f);
        std::vector<float> rises;
        for (std::size_t i = 0; i < popups.size(); ++i) rises.push_back(popups[i].Position().y - start[i]);
        RunFor(0.2f);  // back in the pool
        return rises;
    }
    std::vector<float> ThrowDistances() {
        const float from = rig.player.Position().z;
        const std::size_t n = snake->BodyParts.size();
        // Copied before the removal takes them out of the stack, which must hold at least three
        // parts.
        std::vector<eng::GameObject> thrown(snake->BodyParts.end() - 3, snake->BodyParts.end());
        snake->RemoveBodyParts(3);
        EXPECT_EQ(snake->BodyParts.size(), n - 3);
        RunFor(0.7f);
        std::vector<float> d;
        for (eng::GameObject p : thrown) d.push_back(p.Position().z - from);
        return d;
    }
    std::vector<float> ShakeAngles() {
        // A rotation left by the previous call would carry into the angles and make equal seeds
        // look different.
        camera.SetRotation(eng::Quat::Identity());
        Shake()->Shake(1);
        std::vector<float> q;
        for (int i = 0; i < 3; ++i) {
            Shake()->ApplyShake();
            eng::Quat r = camera.Rotation();
            for (float v : {r.x, r.y, r.z, r.w}) q.push_back(v);
        }
        // Ends the shake, so that it does not carry on into later frames.
        Shake()->shakeMagnitude = 0;
        return q;
    }
    std::vector<float> Pitches() {
        SoundManager* sm = SoundManager::Instance.Get();
        const auto& clips = content::SharedGameClips();
        std::vector<float> p;
        for (int i = 0; i < 4; ++i) {
            sm->RandomSoundEffect({clips.s_pass, clips.s_freeze, clips.s_thief});
            // All the sounds play through one source, so the pitch is read before the next sound
            // replaces it.
            p.push_back(sm->EffectsSource->pitch);
        }
        return p;
    }
};

TEST_F(Seeds, EachDrawFollowsTheWorldsSeed) {
    // With the starting part this makes 13. The three throw runs take 3 each, 9 in all, and leave
    // 4.
    PlaceStartingStack(12);
    Load();
    ASSERT_EQ(StackSize(), 13);
    RunFor(1.2f);  // the popups of the collection are back in the pool
    struct Case { const char* name; std::vector<float> (Seeds::*draw)(); };
    for (Case c : {Case{"popup rise", &Seeds::PopupRises}, Case{"throw distance", &Seeds::ThrowDistances},
                   Case{"shake angles", &Seeds::ShakeAngles}, Case{"sound pitch", &Seeds::Pitches}}) {
        SCOPED_TRACE(c.name);
        // Seeding right before each run makes the result independent of how many numbers were
        // drawn earlier.
        world.Rng().Seed(11);
        std::vector<float> first = (this->*c.draw)();
        world.Rng().Seed(11);
        std::vector<float> again = (this->*c.draw)();
        world.Rng().Seed(12);
        std::vector<float> other = (this->*c.draw)();
        // Two empty lists would count as equal, so the comparison below needs real draws.
        ASSERT_FALSE(first.empty());
        EXPECT_EQ(first, again) << "the same seed, the same draws";
        EXPECT_NE(first, other) << "another seed, other draws";
    }
}

}  // namespace
}  // namespace scenario
