// The authoring rule that fills a level template's LevelData from its own objects.
#include "engine/components/Animator.h"
#include "engine/components/Path.h"
#include "engine/physics/BoxCollider.h"
#include "tests/game/flow/GameplayScene.h"

namespace flow_test {
namespace {

// Checks how LevelData collects references to the objects of its own level. The first test
// furnishes a bare template by hand, calls AddRef, compares each reference with the object it
// should find, then repeats the call after a removal and empties everything with ClearRef. The
// second plays a level through the scene, where AddRef has run on the template before the copy is
// made, and looks at the copy's references.
class LevelDataRule : public GameplayScene {};

TEST_F(LevelDataRule, AddRefFindsTheTemplatesObjectsByTagAndNameAndClearRefForgetsThem) {
    eng::GameObject root = content::BuildBareLevelTemplate(world);
    content::TrackBuilder track(world, root);
    eng::GameObject cones[] = {track.Cone({0, 0, 10}), track.PackedCone({1, 0, 12})};
    eng::GameObject truck = world.CreateObject("Truck", root);
    truck.SetTag("Truck");
    eng::GameObject start = world.CreateObject("StartPath", root);
    eng::GameObject end = world.CreateObject("EndPath", root);
    eng::GameObject bar = world.CreateObject("Bar", root);
    auto* path = bar.AddComponent<eng::Path>();
    auto* data = root.GetComponent<LevelData>();
    data->AddRef();

    ASSERT_TRUE(data->face);
    EXPECT_TRUE(data->face.CompareTag("Face"));
    EXPECT_EQ(data->characterAnimator.Get(), data->face.Parent().GetComponent<eng::Animator>());
    // The comparison above would also hold if both sides were null, so this one demands a real
    // animator.
    EXPECT_TRUE(data->characterAnimator);
    EXPECT_EQ(data->layoutGroup.Name(), "LayoutGroup");
    EXPECT_EQ(data->mouth.Name(), "TestCube");
    ASSERT_TRUE(data->floorCollider);
    EXPECT_EQ(data->floorCollider->gameObject().Name(), "Floor");
    EXPECT_EQ(data->truck, truck);
    EXPECT_EQ(data->startPathPoint, start);
    EXPECT_EQ(data->endPathPoint, end);
    EXPECT_EQ(data->path.Get(), path);
    // Vector equality checks order and count too: the plain cone first, then the packed one,
    // neither listed twice.
    EXPECT_EQ(data->allItems, (std::vector<eng::GameObject>{cones[0], cones[1]}));

    // Run again after the template changed, it lists what is there now, once each.
    world.Destroy(cones[1]);
    Frames(1);
    data->AddRef();
    // A list that was appended to instead of rebuilt would hold the first cone twice here.
    EXPECT_EQ(data->allItems, (std::vector<eng::GameObject>{cones[0]}));

    data->ClearRef();
    // One reference left set is enough to make the whole expression true and fail the check.
    EXPECT_FALSE(data->face || data->truck || data->mouth || data->layoutGroup || data->startPathPoint ||
                 data->endPathPoint);
    EXPECT_FALSE(data->floorCollider || data->path || data->characterAnimator);
    EXPECT_TRUE(data->allItems.empty());
}

// The references point into the copy that is played, not at the template.
TEST_F(LevelDataRule, ThePlayedCopysReferencesPointIntoTheCopy) {
    StartGame();
    auto* played = GameManager::spawnedLevel.GetComponent<LevelData>();
    ASSERT_TRUE(played);
    EXPECT_TRUE(played->face.IsChildOf(GameManager::spawnedLevel));
    EXPECT_TRUE(played->floorCollider->gameObject().IsChildOf(GameManager::spawnedLevel));
    // The stack must hold the face of this same copy, not one of its own finding.
    EXPECT_EQ(rig.snake->m_Face, played->face);
}

}  // namespace
}  // namespace flow_test
