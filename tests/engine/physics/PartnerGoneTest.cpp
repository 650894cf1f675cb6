/*
 * Checks what the contact callbacks say when one side of a pair is disabled, deactivated or
 * destroyed, either between steps or from inside a handler. The tests build overlapping boxes with
 * MakeBox, let ContactLog write enter and exit lines into a shared log, and compare that log line
 * by line, so the order of calls is part of what is tested. A pair lost this way ends silently,
 * and a partner that returns is met as new. Most handlers are set through onEnter, which runs in
 * the middle of a step's callbacks.
 */
#include <gtest/gtest.h>

#include "tests/engine/physics/PhysicsTestKit.h"

namespace physics_test {
namespace {

using Lines = std::vector<std::string>;

// Ways to take the partner out of the physics world. The first three can be undone; Destroy
// cannot.
enum class Gone { DisableCollider, Deactivate, DeactivateParent, Destroy };

struct GoneCase {
    const char* name;
    Gone how;
};
// Test lists and failures name the case, not its bytes.
void PrintTo(const GoneCase& c, std::ostream* os) { *os << c.name; }

class PartnerGone : public testing::TestWithParam<GoneCase> {};

// A partner that leaves while inside reports no exit; once back it is a new contact.
TEST_P(PartnerGone, ReportsNoExitAndANewEnterWhenBack) {
    World w;
    Lines log;
    GameObject parent = w.CreateObject("Parent");
    GameObject player = MakeBox(w, {"Player", {0, 0, 0}, Vec3::One(), true, BoxSetup::Kinematic}, &log);
    GameObject part = MakeBox(w, {"Part", {0, 0, 0.5f}}, &log);
    // Gives the DeactivateParent case an ancestor through which to switch Part off.
    part.SetParent(parent);
    Steps(w, 1);
    // One line per side. The assert ends the case here if the boxes never met, since the silence
    // checked below would then prove nothing.
    ASSERT_EQ(log.size(), 2u);
    log.clear();

    auto* box = part.GetComponent<BoxCollider>();
    switch (GetParam().how) {
        case Gone::DisableCollider: box->SetEnabled(false); break;
        case Gone::Deactivate: part.SetActive(false); break;
        case Gone::DeactivateParent: parent.SetActive(false); break;
        case Gone::Destroy: w.Destroy(part); break;
    }
    Steps(w, 3);
    EXPECT_TRUE(log.empty());
    // The pair itself must be gone, not just kept quiet; a leftover pair would swallow the enter
    // expected on return.
    EXPECT_EQ(w.Physics().ContactCount(), 0u);

    switch (GetParam().how) {
        case Gone::DisableCollider: box->SetEnabled(true); break;
        case Gone::Deactivate: part.SetActive(true); break;
        case Gone::DeactivateParent: parent.SetActive(true); break;
        // Nothing can be switched back on, so the case ends here with the handle testing false.
        case Gone::Destroy: EXPECT_FALSE(part); return;
    }
    Steps(w, 1);
    EXPECT_EQ(log, (Lines{"Player enter Part", "Part enter Player"}));
    log.clear();
    // The renewed contact must behave like an ordinary one: moving away now does report the exit
    // on both sides.
    player.SetPosition({0, 0, 10});
    Steps(w, 1);
    EXPECT_EQ(log, (Lines{"Player exit Part", "Part exit Player"}));
}

INSTANTIATE_TEST_SUITE_P(Cases, PartnerGone,
                         testing::Values(GoneCase{"DisableCollider", Gone::DisableCollider},
                                         GoneCase{"Deactivate", Gone::Deactivate},
                                         GoneCase{"DeactivateParent", Gone::DeactivateParent},
                                         GoneCase{"Destroy", Gone::Destroy}),
                         [](const testing::TestParamInfo<GoneCase>& i) { return i.param.name; });

TEST(PartnerGone, DisabledAndEnabledBetweenStepsIsANewContact) {
    World w;
    Lines log;
    MakeBox(w, {"Player", {0, 0, 0}, Vec3::One(), true, BoxSetup::Kinematic}, &log);
    GameObject part = MakeBox(w, {"Part", {0, 0, 0.5f}}, &log);
    Steps(w, 1);
    log.clear();
    // No step runs while the volume is off, so comparing overlaps from step to step would see no
    // change. The new enter shows that disabling itself ends the contact.
    part.GetComponent<BoxCollider>()->SetEnabled(false);
    part.GetComponent<BoxCollider>()->SetEnabled(true);
    Steps(w, 1);
    EXPECT_EQ(log, (Lines{"Player enter Part", "Part enter Player"}));
}

TEST(PartnerGone, PartnerDisabledByAnEarlierHandlerGetsNoCall) {
    World w;
    Lines log;
    // First and Second overlap from the start but log nothing between them, as neither has a body.
    GameObject first = MakeBox(w, {"First", {0, 0, 0}}, &log);
    GameObject second = MakeBox(w, {"Second", {0, 0, 0}}, &log);
    GameObject player = MakeBox(w, {"Player", {0, 0, 10}, Vec3::One(), false, BoxSetup::Kinematic}, &log);
    // First's contact goes out first (older); its handler turns Second's volume off.
    first.GetComponent<ContactLog>()->onEnter = [&](Collider&) {
        second.GetComponent<BoxCollider>()->SetEnabled(false);
    };
    // Player is still at z = 10 in this step. Moving it afterwards makes both contacts begin in
    // the same step, so First's handler runs while Second's calls are still waiting.
    Steps(w, 1);
    player.SetPosition({0, 0, 0});
    Steps(w, 1);
    EXPECT_EQ(log, (Lines{"First enter Player", "Player enter First"}));
}

// Destroying a component is deferred, so the collider stays registered until the frame's end;
// it must still get no call once its destruction is queued, on either side of its pairs.
TEST(PartnerGone, PartnerColliderQueuedForDestructionByAnEarlierHandlerGetsNoCall) {
    World w;
    Lines log;
    GameObject first = MakeBox(w, {"First", {0, 0, 0}}, &log);
    GameObject second = MakeBox(w, {"Second", {0, 0, 0}}, &log);
    GameObject player = MakeBox(w, {"Player", {0, 0, 10}, Vec3::One(), false, BoxSetup::Kinematic}, &log);
    first.GetComponent<ContactLog>()->onEnter = [&](Collider&) {
        w.DestroyComponent(second.GetComponent<BoxCollider>());
    };
    Steps(w, 1);
    player.SetPosition({0, 0, 0});
    Steps(w, 1);
    // Both directions are missing: Second hears nothing about Player, and Player hears nothing
    // about Second.
    EXPECT_EQ(log, (Lines{"First enter Player", "Player enter First"}));
    Steps(w, 2);
    EXPECT_EQ(log.size(), 2u);
    // The queued collider is gone by now, leaving those of First and Player.
    EXPECT_EQ(w.Physics().ColliderCount(), 2u);
}

TEST(PartnerGone, HandlerThatDestroysTheOtherObject) {
    World w;
    Lines log;
    GameObject coin = MakeBox(w, {"Coin", {0, 0, 0}}, &log);
    GameObject player = MakeBox(w, {"Player", {0, 0, 10}, Vec3::One(), false, BoxSetup::Kinematic}, &log);
    // The coin is older and hears first; destroying the player is deferred to the frame's
    // end, so the player still hears this contact, and nothing after it.
    coin.GetComponent<ContactLog>()->onEnter = [&](Collider& other) { w.Destroy(other.gameObject()); };
    // MakeBox already gave Player a ContactLog that writes lines. This second one has no `lines`
    // and just runs the action, so Player's enter is logged once. Player destroys Coin in turn, so
    // both objects are queued within one step.
    player.AddComponent<ContactLog>()->onEnter = [&](Collider& other) { w.Destroy(other.gameObject()); };
    Steps(w, 1);
    player.SetPosition({0, 0, 0});
    Steps(w, 1);
    EXPECT_EQ(log, (Lines{"Coin enter Player", "Player enter Coin"}));
    EXPECT_FALSE(player);
    EXPECT_FALSE(coin);
    Steps(w, 2);
    EXPECT_EQ(log.size(), 2u);
    EXPECT_EQ(w.Physics().ColliderCount(), 0u);
    EXPECT_EQ(w.Physics().ContactCount(), 0u);
}

TEST(PartnerGone, HandlerMayCreateVolumesThatReportFromTheNextStep) {
    World w;
    Lines log;
    GameObject player = MakeBox(w, {"Player", {0, 0, 10}, Vec3::One(), true, BoxSetup::Kinematic}, &log);
    GameObject gate = MakeBox(w, {"Gate", {0, 0, 0}}, &log);
    gate.GetComponent<ContactLog>()->onEnter = [&](Collider&) {
        // The name check keeps a further enter from spawning a second box.
        if (!w.Find("Spawned")) MakeBox(w, {"Spawned", {0, 0, 0}}, &log);
    };
    Steps(w, 1);
    player.SetPosition({0, 0, 0});
    Steps(w, 1);
    // Spawned already overlaps Player but was created during the callbacks, so it has to wait for
    // the next step.
    EXPECT_EQ(log, (Lines{"Player enter Gate", "Gate enter Player"}));
    Steps(w, 1);
    // The log was not cleared, so this also shows that the first contact is not reported again.
    // Gate and Spawned overlap too, but without a body on either side they stay silent.
    EXPECT_EQ(log, (Lines{"Player enter Gate", "Gate enter Player", "Player enter Spawned", "Spawned enter Player"}));
}

}  // namespace
}  // namespace physics_test
