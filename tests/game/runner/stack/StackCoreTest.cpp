// The stack: trailing, adding and knocking off parts, throwing them ahead, the cash label,
// the price popups, the growth punch and the level reset.
#include "StackFixture.h"

namespace stack_test {

// Tests the stack from both ends: what a single call does to the BodyParts list, the cash, the
// popups and the magnet box, and how the parts then move over time. Grow feeds new parts through
// the stack, RemoveBodyPart and RemoveBodyParts take them off, and FixedUpdate trails the rest
// along PositionsHistory. Cash starts at 1, so expected sums are 1 plus the prices held. Destroyed
// objects linger until a frame has run and popups take about a second to return to their pool, so
// many tests wait before they act or count.
TEST_F(StackTest, SinglePartIsHeldInTheHandAndTheTrailingLeavesItAlone) {
    GameObject part = Grow(1).front();
    GameConstants::IsPlayerMoving = true;
    player.SetPosition({1, 0, 0});
    snake->firstPartOffset = {0, 0, 2};
    Frames(1);
    // The frame step places part 0 at the player's x and z plus the offset, keeping its height.
    Vec3 p = part.Position();
    EXPECT_FLOAT_EQ(p.x, 1);
    // The player's z is read after the frame, not assumed to be 0, because that frame can carry
    // the player forward.
    EXPECT_NEAR(p.z, player.Position().z + 2, 1e-4f);
    EXPECT_FLOAT_EQ(hand.Position().x, 1.1f);
    EXPECT_NEAR(hand.Position().z, p.z - 1.65f, 1e-4f);
    EXPECT_NEAR(hand.Position().y, p.y + 0.45f, 1e-4f);
}

TEST_F(StackTest, EmptyStackPutsTheHandBackOnItsParent) {
    GameConstants::IsPlayerMoving = true;
    // Moves the hand away from its resting place first; a hand already at zero would pass without
    // the code doing anything.
    hand.SetLocalPosition({3, 3, 3});
    Frames(1);
    EXPECT_EQ(hand.LocalPosition(), Vec3::Zero());
}

// With 3 parts, Gap 10 and only 5 history entries, parts 1 and 2 both read the oldest entry.
TEST_F(StackTest, TrailingClampsTheHistoryIndexToTheOldestEntry) {
    std::vector<GameObject> parts = Grow(3);
    // Each entry goes in at the front, so -4 is pushed first and ends up oldest. Once FixedUpdate
    // pushes the player's place, indices 0 to 4 hold z 0, -1, -2, -3 and -4.
    for (float z : {-4.0f, -3.0f, -2.0f, -1.0f}) snake->PositionsHistory.PushFront({0, 0, z});
    player.SetPosition({0, 0, 0});
    parts[1].SetPosition({2, 0, -5});
    parts[2].SetPosition({4, 0, -8});
    parts[0].SetPosition({0, 0, 0});
    GameConstants::IsPlayerMoving = true;
    move->bodySpeed = 15;
    move->steerSensitivity = 20;

    // Called directly instead of running a frame, so the player stays at the origin and the
    // results come from one trailing step.
    snake->FixedUpdate();

    ASSERT_EQ(snake->PositionsHistory.Count(), 5u);
    EXPECT_EQ(snake->PositionsHistory[0], Vec3::Zero());  // the newest is the player now
    // One step covers f = 0.3 of the way along the track and t = 0.4 of the way sideways. Part 2
    // goes from z -8 by (4 + 5) x 0.3 to -5.3, and part 1 from -5 by (1 + 2.5) x 0.3 to -3.95. The
    // 2.5 per index is the gap added to the history point.
    const float f = 15 * kDt, t = 20 * kDt;
    // Entry 4 is the oldest (z = -4) for both parts.
    EXPECT_NEAR(parts[2].Position().z, -8 + (-4 - -8 + 2.5f * 2) * f, 1e-4f);
    EXPECT_NEAR(parts[1].Position().z, -5 + (-4 - -5 + 2.5f * 1) * f, 1e-4f);
    // Part 2 steers towards part 1's x as it was before part 1 moved; part 1 towards part 0.
    EXPECT_NEAR(parts[2].Position().x, 4 + (2 - 4) * t, 1e-4f);
    // Part 1 ends at x 1.2. Had it moved before part 2 looked at it, part 2 would land at 2.88
    // instead of 3.2, so the step has to work from the tail forwards or from saved positions.
    EXPECT_NEAR(parts[1].Position().x, 2 + (0 - 2) * t, 1e-4f);
}

// With history to spare, part i reads exactly the entry i x Gap steps back.
TEST_F(StackTest, TrailingReadsTheEntryGapStepsBackPerPart) {
    struct Case { int gap; int parts; };
    for (Case c : {Case{10, 3}, Case{3, 4}, Case{1, 3}}) {
        SCOPED_TRACE("Gap " + std::to_string(c.gap));
        // List and history live on the one controller shared by the cases, so both start afresh
        // here; old entries would shift the index each part reads.
        snake->BodyParts.clear();
        snake->PositionsHistory = PositionHistory();
        snake->Gap = c.gap;
        std::vector<GameObject> parts = Grow(c.parts);
        // Entry k, once the player's own place is pushed in front, lies at z = -10k.
        for (int k = 40; k >= 1; --k) snake->PositionsHistory.PushFront({0, 0, -10.0f * static_cast<float>(k)});
        player.SetPosition({0, 0, 0});
        // Starting far behind makes the pull large and known. With Gap 10, part 2 reads entry 20
        // at z -200 and moves to -1000 + (800 + 5) x 0.3 = -758.5.
        for (GameObject p : parts) p.SetPosition({0, 0, -1000});
        GameConstants::IsPlayerMoving = true;
        move->bodySpeed = 15;

        snake->FixedUpdate();

        const float f = 15 * kDt;
        for (int i = 1; i < c.parts; ++i) {
            // Neighbouring entries lie 10 apart, so reading one entry too early or too late shifts
            // the result by 3, far outside the tolerance of 0.01.
            float h = -10.0f * static_cast<float>(i * c.gap);
            EXPECT_NEAR(parts[static_cast<std::size_t>(i)].Position().z, -1000 + (h + 1000 + 2.5f * i) * f, 1e-2f)
                << "part " << i;
        }
        // The list is cleared at the top of the loop, but that does not destroy the objects. Left
        // alive, these parts would still be in the world during the next case.
        for (GameObject p : parts) world.Destroy(p);
        Frames(1);
    }
}

TEST_F(StackTest, TrailingOnABarSteersEveryPartToThePlayer) {
    std::vector<GameObject> parts = Grow(3);
    player.SetPosition({3, 0, 0});
    parts[1].SetPosition({0, 0, -3});
    parts[2].SetPosition({0, 0, -6});
    GameConstants::IsPlayerMoving = true;
    GameConstants::onBar = true;
    snake->FixedUpdate();
    EXPECT_NEAR(parts[1].Position().x, 3 * 0.4f, 1e-4f);
    // Part 1 was at x 0, so a part 2 that steered after its neighbour, as it does off the bar,
    // would have stayed at 0. Moving to 1.2 shows that it aims at the player's x 3.
    EXPECT_NEAR(parts[2].Position().x, 3 * 0.4f, 1e-4f);
}

TEST_F(StackTest, TrailingTurnsEachBodyTowardsThePlayersHeading) {
    std::vector<GameObject> parts = Grow(2);
    player.SetRotation(eng::Quat::Euler(0, 90, 0));
    GameConstants::IsPlayerMoving = true;
    snake->FixedUpdate();
    // The expected turn comes from the same kind of blend. Nlerp at 0.4 towards 90 degrees gives
    // about 35.5 degrees, not 36, so a plain fraction of the angle would miss the tolerance.
    eng::Quat expected = eng::Nlerp(eng::Quat::Identity(), player.Rotation(), 0.4f);
    EXPECT_NEAR(eng::Angle(parts[1].Child(0).Rotation(), expected), 0, 0.01f);
    EXPECT_EQ(parts[0].Child(0).Rotation(), eng::Quat::Identity());  // part 0 is the frame step's
}

TEST_F(StackTest, TrailingSkipsDestroyedEntriesAndStopsInTruckMode) {
    std::vector<GameObject> parts = Grow(3);
    parts[1].SetPosition({2, 0, -3});
    parts[2].SetPosition({4, 0, -6});
    world.Destroy(parts[1]);
    // The frame completes the destruction. The entry stays in BodyParts as an empty handle, which
    // is the state the trailing has to cope with.
    Frames(1);
    ASSERT_FALSE(snake->BodyParts[1]);
    GameConstants::IsPlayerMoving = true;
    snake->FixedUpdate();
    // Part 2 steers past the empty entry to the live part ahead of it.
    EXPECT_NEAR(parts[2].Position().x, 4 + (parts[0].Position().x - 4) * 0.4f, 1e-3f);

    // Truck mode stops the recording as well as the movement, so the history must not grow while
    // the parts stand still.
    GameConstants::isTrucking = true;
    std::size_t before = snake->PositionsHistory.Count();
    Vec3 at = parts[2].Position();
    snake->FixedUpdate();
    EXPECT_EQ(snake->PositionsHistory.Count(), before);
    EXPECT_EQ(parts[2].Position(), at);
}

TEST_F(StackTest, GrowingAddsCashParentsThePartAndMovesTheMagnetBox) {
    // Placed at x 50, away from the player's trigger, so that the direct GrowSnake call is what
    // collects it. The price of 3 takes the cash from 1 to 4.
    GameObject part = MakePart({50, 0, 0}, 3, "Untagged");
    part.SetRotation(eng::Quat::Euler(0, 45, 0));
    snake->GrowSnake(part, false);
    EXPECT_EQ(snake->BodyParts.size(), 1u);
    EXPECT_TRUE(part.GetComponent<SnakeBody>()->is_attached);
    EXPECT_FALSE(part.GetComponent<eng::Rigidbody>()->useGravity);
    EXPECT_EQ(SnakeController::m_cash, 4);
    EXPECT_EQ(LabelText(), "$4");
    EXPECT_EQ(part.Parent(), holder);
    EXPECT_EQ(part.Rotation(), eng::Quat::Identity());
    EXPECT_EQ(Haptic(plat::HapticType::MediumImpact), 1);
    ASSERT_EQ(ActivePopups().size(), 1u);
    EXPECT_EQ(PopupText(ActivePopups()[0]), "+$3");

    // Nine more make ten parts, and at 1.5 per part the box centre moves from 6 to 21.
    Grow(9);
    EXPECT_FLOAT_EQ(MagnetBoxZ(), 6 + 15);  // 10 parts, 1.5 each
}

TEST_F(StackTest, KnockingOffOutOfRangeOnlyPlaysTheHaptic) {
    Grow(5);
    int cash = SnakeController::m_cash;
    int haptic = Haptic(plat::HapticType::MediumImpact);
    // Five parts have indices 0 to 4, so 5 is the first one past the end and -1 the last one
    // before the start. Each call still gives one haptic pulse, which makes two.
    snake->RemoveBodyPart(5, false, false);
    snake->RemoveBodyPart(-1, false, false);
    EXPECT_EQ(Haptic(plat::HapticType::MediumImpact), haptic + 2);
    EXPECT_EQ(snake->BodyParts.size(), 5u);
    EXPECT_EQ(SnakeController::m_cash, cash);
}

TEST_F(StackTest, KnockingOffAPartThrowsItUpAndDestroysItSoon) {
    std::vector<GameObject> parts = Grow(3, 2);
    Seconds(1.2f);  // the growth popups are gone
    float box = MagnetBoxZ();
    // Takes the middle part, so the check on BodyParts[1] shows the tail closing up without
    // leaving a gap.
    snake->RemoveBodyPart(1, false, false);
    EXPECT_EQ(snake->BodyParts.size(), 2u);
    EXPECT_EQ(snake->BodyParts[1], parts[2]);
    EXPECT_FALSE(parts[1].Parent());
    EXPECT_FALSE(parts[1].GetComponent<eng::Rigidbody>()->isKinematic);
    EXPECT_GT(parts[1].GetComponent<eng::Rigidbody>()->velocity.y, 0);
    // With its collider off, the part flying away can no longer set off a trigger or be collected
    // again before it is destroyed.
    EXPECT_FALSE(parts[1].GetComponent<eng::Collider>()->Enabled());
    // Three parts at 2 brought the cash to 7, and the part knocked off takes its own price of 2
    // with it.
    EXPECT_EQ(SnakeController::m_cash, 1 + 6 - 2);
    EXPECT_EQ(LabelText(), "$5");
    ASSERT_EQ(ActivePopups().size(), 1u);
    EXPECT_EQ(PopupText(ActivePopups()[0]), "-$2");
    EXPECT_EQ(PopupColor(ActivePopups()[0]), (eng::Color{1, 0, 0, 1}));
    EXPECT_FLOAT_EQ(MagnetBoxZ(), box - 1.5f);
    Seconds(0.1f);
    EXPECT_TRUE(parts[1]);
    // Together with the 0.1 seconds before it, this places the destruction between 0.1 and 0.3
    // seconds after the knock.
    Seconds(0.2f);
    EXPECT_FALSE(parts[1]);
}

// Knocking off an entry whose part is already gone only takes the entry out of the list;
// after either kind of knock-off no empty entry is left behind.
TEST_F(StackTest, KnockingOffLeavesNoEmptyEntry) {
    struct Case { const char* name; bool destroyedFirst; int cashLost; float boxMoved; };
    // An empty entry has no price to take off and leaves the magnet box alone. A live one costs
    // its price of 2 and pulls the box back by 1.5.
    for (Case c : {Case{"a destroyed part", true, 0, 0}, Case{"a live part", false, 2, -1.5f}}) {
        SCOPED_TRACE(c.name);
        snake->BodyParts.clear();
        std::vector<GameObject> parts = Grow(3, 2);
        if (c.destroyedFirst) world.Destroy(parts[1]);
        Frames(1);
        // Cash is read anew in each case because it carries over from the case before; only the
        // difference is compared.
        int cash = SnakeController::m_cash;
        float box = MagnetBoxZ();
        snake->RemoveBodyPart(1, false, false);
        EXPECT_EQ(snake->BodyParts, (std::vector<GameObject>{parts[0], parts[2]}));
        EXPECT_EQ(SnakeController::m_cash, cash - c.cashLost);
        EXPECT_FLOAT_EQ(MagnetBoxZ(), box + c.boxMoved);
        for (GameObject p : parts)
            if (p) world.Destroy(p);
        // Lets the popups return to the pool, so the next case starts with the same free copies.
        Seconds(1.2f);
    }
}

TEST_F(StackTest, KnockingOffTheFanWayPushesLeftAndTheDropWayDoesNotPush) {
    std::vector<GameObject> parts = Grow(2);
    // The last argument selects the fan's sideways push and the middle one the plain drop, as the
    // two calls and their velocities show.
    snake->RemoveBodyPart(1, false, true);
    eng::Vec3 v = parts[1].GetComponent<eng::Rigidbody>()->velocity;
    EXPECT_LT(v.x, 0);
    EXPECT_GT(v.y, 0);
    snake->RemoveBodyPart(0, true, false);
    EXPECT_EQ(parts[0].GetComponent<eng::Rigidbody>()->velocity, Vec3::Zero());
}

TEST_F(StackTest, ThrowingMorePartsThanTheStackHoldsThrowsThemAllAhead) {
    std::vector<GameObject> parts = Grow(2, 3);
    Seconds(1.2f);
    player.SetPosition({1, 0, 10});
    int warning = Haptic(plat::HapticType::Warning);
    // Asks for four with two held. The request is cut down to what exists: 2 x 3 = 6 comes off a
    // cash of 7, leaving 1.
    snake->RemoveBodyParts(4);
    EXPECT_EQ(Haptic(plat::HapticType::Warning), warning + 1);
    EXPECT_TRUE(snake->BodyParts.empty());
    EXPECT_EQ(SnakeController::m_cash, 1);
    ASSERT_EQ(ActivePopups().size(), 1u);
    EXPECT_EQ(PopupText(ActivePopups()[0]), "-$6");
    // Throwing draws the box back by 0.3 a part, where a knock-off takes 1.5, so two parts leave
    // it at 6 + 3 - 0.6 = 8.4.
    EXPECT_FLOAT_EQ(MagnetBoxZ(), 6 + 2 * 1.5f - 2 * 0.3f);
    Seconds(0.7f);
    for (GameObject p : parts) {
        ASSERT_TRUE(p);  // thrown parts stay on the track as loose parts
        EXPECT_FLOAT_EQ(p.Position().x, 1);
        EXPECT_FLOAT_EQ(p.Position().y, 0.4f);
        // Landing places are spread between 20 and 24 ahead of the player, hence a range here,
        // while x is the player's own and the height is fixed at 0.4.
        EXPECT_GE(p.Position().z, 10 + 20);
        EXPECT_LE(p.Position().z, 10 + 24);
        EXPECT_FALSE(p.GetComponent<SnakeBody>()->is_attached);
        EXPECT_TRUE(p.GetComponent<eng::Rigidbody>()->isKinematic);
        EXPECT_TRUE(p.GetComponent<eng::Collider>()->Enabled());
        EXPECT_EQ(p.Tag(), "Untagged");  // not taken back from under the player
    }
}

TEST_F(StackTest, ThrowingNothingShowsAGreenZeroAndShowsTheCountOnTheTruck) {
    Grow(3);
    Seconds(1.2f);
    GameObject truck = world.CreateObject("Truck");
    // The count text is looked up as the truck's second child, so Body has to be created first.
    world.CreateObject("Body", truck);
    GameObject count = world.CreateObject("Count", truck);
    count.AddComponent<eng::Text3D>();
    snake->m_Truck = truck;
    // A throw of nothing still runs the whole routine: the haptic, a popup and a fresh truck
    // count, with the list left as it was.
    snake->RemoveBodyParts(0);
    EXPECT_EQ(Haptic(plat::HapticType::Warning), 1);
    EXPECT_EQ(snake->BodyParts.size(), 3u);
    ASSERT_EQ(ActivePopups().size(), 1u);
    EXPECT_EQ(PopupText(ActivePopups()[0]), "+$0");
    EXPECT_EQ(PopupColor(ActivePopups()[0]), (eng::Color{0, 1, 0.0509f, 1}));
    EXPECT_EQ(count.GetComponent<eng::Text3D>()->text, "3");
    snake->RemoveBodyParts(1);
    EXPECT_EQ(count.GetComponent<eng::Text3D>()->text, "2");
}

// Destroyed entries cost no throw: throwing a parts ahead throws the last a live parts (or
// all there are), and the truck counts only live parts.
TEST_F(StackTest, ThrowingAheadSkipsEmptyEntriesAndTheTruckCountsLiveParts) {
    struct Case {
        const char* name;
        std::vector<int> destroyed;  // of 5 parts, priced 1 to 5
        int throws;
        std::vector<int> kept, thrown;
    };
    // Indices count from 0 and prices from 1. In the first case the two empty entries are passed
    // over and parts 1 and 2 go, costing 2 + 3 = 5. In the second, parts 2 and 4 go for 3 + 5 = 8.
    // The third asks for four but finds three live parts, costing 3 + 4 + 5 = 12.
    const Case cases[] = {
        {"two holes at the tail", {3, 4}, 2, {0}, {1, 2}},
        {"a hole between the thrown", {3}, 2, {0, 1}, {2, 4}},
        {"only holes left to throw", {0, 1}, 4, {}, {2, 3, 4}},
        {"no holes", {}, 2, {0, 1, 2}, {3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        snake->BodyParts.clear();
        std::vector<GameObject> parts;
        // Grown one at a time to give each part its own price, so the cash and the popup depend on
        // which parts were thrown and not just on how many.
        for (int price = 1; price <= 5; ++price) parts.push_back(Grow(1, price).front());
        GameObject truck = world.CreateObject("Truck");
        world.CreateObject("Body", truck);
        GameObject count = world.CreateObject("Count", truck);
        count.AddComponent<eng::Text3D>();
        snake->m_Truck = truck;
        for (int i : c.destroyed) world.Destroy(parts[static_cast<std::size_t>(i)]);
        Seconds(1.2f);  // the growth popups are gone
        int cash = SnakeController::m_cash;

        snake->RemoveBodyParts(c.throws);

        std::vector<GameObject> kept;
        for (int i : c.kept) kept.push_back(parts[static_cast<std::size_t>(i)]);
        // Compares the whole list, so the empty entries passed over on the way must be gone too,
        // and the kept parts must keep their order.
        EXPECT_EQ(snake->BodyParts, kept);
        int sum = 0;
        for (int i : c.thrown) {
            EXPECT_FALSE(parts[static_cast<std::size_t>(i)].GetComponent<SnakeBody>()->is_attached) << i;
            // Part i was grown with price i + 1.
            sum += i + 1;
        }
        EXPECT_EQ(SnakeController::m_cash, cash - sum);
        ASSERT_EQ(ActivePopups().size(), 1u);
        EXPECT_EQ(PopupText(ActivePopups()[0]), (sum ? "-$" : "+$") + std::to_string(sum));
        EXPECT_EQ(count.GetComponent<eng::Text3D>()->text, std::to_string(c.kept.size()));
        for (GameObject p : parts)
            if (p) world.Destroy(p);
        world.Destroy(truck);
        // The next case expects exactly one active popup after its own throw, so this case's popup
        // has to be back in the pool first.
        Seconds(1.2f);
    }
}

// The truck shows how many parts the stack holds, not how many entries its list has.
TEST_F(StackTest, TheTruckCountLeavesDestroyedEntriesOut) {
    std::vector<GameObject> parts = Grow(4);
    GameObject truck = world.CreateObject("Truck");
    world.CreateObject("Body", truck);
    GameObject count = world.CreateObject("Count", truck);
    count.AddComponent<eng::Text3D>();
    snake->m_Truck = truck;
    world.Destroy(parts[1]);
    Frames(1);
    ASSERT_EQ(snake->BodyParts.size(), 4u);
    // Throwing zero parts is used here only to refresh the truck text. The list keeps four
    // entries, one of them empty, and the text must say 3.
    snake->RemoveBodyParts(0);
    EXPECT_EQ(count.GetComponent<eng::Text3D>()->text, "3");
    EXPECT_EQ(snake->LivePartCount(), 3);
}

TEST_F(StackTest, CashLabelShowsDollarsAndZeroBelowZero) {
    struct Case { int cash; const char* text; };
    for (Case c : {Case{-3, "$0"}, Case{0, "$0"}, Case{7, "$7"}, Case{1234, "$1234"}}) {
        // A negative amount is shown as $0, and large amounts get no thousands separator.
        snake->UpdateScore(c.cash);
        EXPECT_EQ(LabelText(), c.text) << c.cash;
    }
    EXPECT_TRUE(world.Tweens().IsTweening(label));  // the label punches
}

TEST_F(StackTest, PopupsComeFromThePoolRiseAndGoBack) {
    snake->ItemPricePopup(5);
    ASSERT_EQ(ActivePopups().size(), 1u);
    GameObject popup = ActivePopups()[0];
    EXPECT_EQ(popup.Parent(), canvas);
    Vec3 start = popup.Position();
    EXPECT_EQ(start, popupAnchor.Position());
    // Stops just short of the popup's life of about a second, when the rise is nearly complete but
    // the object is still active. The rise varies from popup to popup, so a range from 2 to 6 is
    // accepted.
    Seconds(0.98f);
    float rise = popup.Position().y - start.y;
    EXPECT_GE(rise, 2 - 1e-3f);
    EXPECT_LE(rise, 6 + 1e-3f);
    Seconds(0.1f);
    EXPECT_TRUE(ActivePopups().empty());
    // A live handle here means the popup was switched off and can be handed out again.
    EXPECT_TRUE(popup);  // back in the pool, not destroyed
}

TEST_F(StackTest, AnExhaustedPoolSkipsThePopupButCashStillChanges) {
    for (int i = 0; i < 3; ++i) snake->ItemPricePopup(1);
    ASSERT_EQ(ActivePopups().size(), 3u);
    // The fixture's pool holds three copies and all are showing, so this request finds none free
    // and is dropped without changing a popup already on screen.
    snake->ItemPricePopup(9);
    EXPECT_EQ(ActivePopups().size(), 3u);
    for (GameObject p : ActivePopups()) EXPECT_NE(PopupText(p), "+$9");
    Grow(1, 4);
    // 1 plus the new part's 4. The four popup calls before it added nothing, since a popup only
    // displays an amount.
    EXPECT_EQ(SnakeController::m_cash, 5);
}

TEST_F(StackTest, ASecondPoolDestroysItselfAndTheFirstStaysInUse) {
    GameObject second = world.CreateObject("ObjectPool2");
    // Adding the second pool must not replace the shared instance, even for the frame before it
    // destroys itself, or later popups would ask a dead pool.
    second.AddComponent<ObjectPool>();
    Frames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(ObjectPool::SharedInstance.Get(), pool);
}

// One growth punch runs at a time, from the tail down; a part added meanwhile is not punched.
TEST_F(StackTest, GrowthPunchIsGuardedAndSkipsPartsAddedMeanwhile) {
    Grow(3);
    // Growing three parts starts a punch of its own. It must finish first, or the guard would
    // still be closed and part d would never be punched.
    Seconds(1.5f);
    ASSERT_TRUE(snake->tweenCompleted);
    GameObject d = Grow(1).front();
    EXPECT_FALSE(snake->tweenCompleted);
    EXPECT_TRUE(world.Tweens().IsTweening(d));
    // Added while the guard is closed, so this call starts no second punch, and the one already
    // running works on the parts that were there when it began.
    GameObject e = Grow(1).front();
    bool everPunched = false;
    // The limit of 20 frames, 0.4 seconds, keeps the loop from running forever if the guard never
    // opens again; the check after it then fails.
    for (int i = 0; i < 20 && !snake->tweenCompleted; ++i) {
        Frames(1);
        everPunched = everPunched || world.Tweens().IsTweening(e);
    }
    EXPECT_TRUE(snake->tweenCompleted);
    EXPECT_FALSE(everPunched);
    EXPECT_TRUE(world.Tweens().IsTweening(player));  // the player's punch closes it
    // Once the guard is open, the next part is punched again, so the block lasts for one run and
    // no longer.
    GameObject f = Grow(1).front();
    EXPECT_FALSE(snake->tweenCompleted);
    EXPECT_TRUE(world.Tweens().IsTweening(f));
}

// The punch runs down the stack to part 1: the part in the hand is never punched.
TEST_F(StackTest, GrowthPunchLeavesThePartInTheHandAlone) {
    std::vector<GameObject> parts = Grow(3);
    Seconds(1.5f);
    ASSERT_TRUE(snake->tweenCompleted);
    parts.push_back(Grow(1).front());  // starts a punch over four parts
    std::vector<bool> punched(parts.size(), false);
    for (int i = 0; i < 40; ++i) {
        // Looks before stepping, because the tail's punch starts in the same call that adds the
        // part. The flags are gathered over all the frames since each part's tween is short and
        // they do not all overlap.
        for (std::size_t k = 0; k < parts.size(); ++k)
            punched[k] = punched[k] || world.Tweens().IsTweening(parts[k]);
        Frames(1);
    }
    EXPECT_EQ(punched, (std::vector<bool>{false, true, true, true}));
}

// A new pool replaces the old copies: they are destroyed, and only fresh ones are handed out.
TEST_F(StackTest, PoolingAgainDestroysTheOldCopies) {
    std::vector<GameObject> old = pool->pooledObjects;
    ASSERT_EQ(old.size(), 3u);
    // A copy still on screen must go as well. If it were spared, it could end up outside the new
    // pool's list and never be handed back.
    old[0].SetActive(true);  // one in use when the level restarts
    pool->PoolObjects();
    Frames(1);
    for (GameObject o : old) EXPECT_FALSE(o);
    ASSERT_EQ(pool->pooledObjects.size(), 3u);
    for (GameObject o : pool->pooledObjects) {
        ASSERT_TRUE(o);
        EXPECT_FALSE(o.ActiveSelf());
        // Compares handles with the old list, so a pool that merely switched its copies off and
        // kept them would fail.
        EXPECT_EQ(std::count(old.begin(), old.end(), o), 0);
    }
    // Three popups at once show that all the new copies can be handed out.
    for (int i = 0; i < 3; ++i) snake->ItemPricePopup(1);
    EXPECT_EQ(ActivePopups().size(), 3u);
}

TEST_F(StackTest, BetterShapeReplacesEveryLivePartAtTheEndOfTheFrame) {
    // The shape carries the "Coin" tag of a loose part. The copies put into the stack must lose
    // it, or the triggers could take them for parts still to be collected.
    GameObject shape = MakePart({}, 1, "Coin", eng::kTemplateScene);
    snake->changeTemplates = {shape};
    std::vector<GameObject> parts = Grow(2);
    // Moved well away from part 0, so that the copy's z of -30 shows it took over the place of the
    // part it replaces.
    parts[1].SetPosition({50, 0, -30});
    snake->GetBetterShape(0);
    // The swap waits for the end of the frame, so code running later in the same frame still finds
    // the old parts in the list.
    EXPECT_EQ(snake->BodyParts[0], parts[0]);  // nothing before the end of the frame
    Frames(1);
    ASSERT_EQ(snake->BodyParts.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        GameObject copy = snake->BodyParts[i];
        ASSERT_TRUE(copy);
        EXPECT_FALSE(parts[i]);
        EXPECT_EQ(copy.Tag(), "Untagged");
        EXPECT_EQ(copy.Parent(), holder);
        EXPECT_TRUE(copy.GetComponent<SnakeBody>()->is_attached);
    }
    EXPECT_FLOAT_EQ(snake->BodyParts[1].Position().z, -30);
}

TEST_F(StackTest, SpeedHelpersSetTheSpeedAndResetSpeedRaisesTheTarget) {
    snake->SlowSpeed(12);
    EXPECT_FLOAT_EQ(move->playerSpeed, 12);
    snake->NormalSpeed(35);
    EXPECT_FLOAT_EQ(move->playerSpeed, 35);
    // Sets the target along with the speed. With the target left at 15, the easing would take the
    // speed of 30 down again by 2 a frame.
    snake->ResetSpeed();
    EXPECT_FLOAT_EQ(move->playerSpeed, 30);
    EXPECT_FLOAT_EQ(GameConstants::maxPlayerSpeed, 30);
}

TEST_F(StackTest, HandLookComesFromTheStoredHandIndex) {
    // The parent gets a renderer as well, and the checks read the hand's own, so a material that
    // landed on the parent would be noticed.
    handParent.AddComponent<eng::MeshRenderer>();
    auto* handMesh = hand.AddComponent<eng::MeshRenderer>();
    GameObject back = world.CreateObject("HandBack");
    auto* backMesh = back.AddComponent<eng::MeshRenderer>();
    auto* trail = back.AddComponent<eng::TrailRenderer>();
    snake->handBack = back;
    // Six looks, indices 0 to 5, are needed because the fallback index of 5 must exist in all
    // three lists.
    for (int i = 0; i < 6; ++i) {
        snake->handMaterial.push_back(eng::Material::Make("hand" + std::to_string(i), {}));
        snake->handBackMaterial.push_back(eng::Material::Make("back" + std::to_string(i), {}));
        snake->handTrailMaterial.push_back(eng::Material::Make("trail" + std::to_string(i), {}));
    }
    snake->ChangePlayerHand();  // "Hand" absent reads 5
    EXPECT_EQ(handMesh->material()->name, "hand5");
    EXPECT_EQ(backMesh->material()->name, "back5");
    EXPECT_EQ(trail->material->name, "trail5");
    eng::PlayerPrefs::SetInt("Hand", 2);
    snake->ChangePlayerHand();
    EXPECT_EQ(handMesh->material()->name, "hand2");
    // Stored preferences are not part of the world the fixture builds, so a key left behind could
    // give a later test hand 2 instead of the fallback.
    eng::PlayerPrefs::DeleteKey("Hand");
}

}  // namespace stack_test
