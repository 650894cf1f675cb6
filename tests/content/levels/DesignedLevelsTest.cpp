// The designed levels: each passes the check, and together they make the game's course:
// growing in length, gentle at first, every element somewhere, every finish more than once.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "content/levels/LevelCatalogue.h"
#include "content/levels/LevelChecker.h"

namespace {

using namespace content::levels;

// Checks the designed levels one by one and as a course. A parameterised suite takes each file
// through the checker, while the course tests load the whole set through ReadDesigned, which keeps
// just the level from each read and drops the rest of the result. The list is in level order,
// index 0 holding level 1. Its length is kDesignedLevels, so that constant has to match the
// folder, which a test of its own confirms.
std::vector<LevelTemplate> ReadDesigned() {
    std::vector<LevelTemplate> out;
    for (int i = 0; i < kDesignedLevels; ++i)
        out.push_back(ReadLevelFile(DesignedLevelsFolder() / LevelFileName(i)).level);
    return out;
}

class DesignedLevel : public ::testing::TestWithParam<int> {};

TEST_P(DesignedLevel, PassesTheCheck) {
    const std::filesystem::path file = DesignedLevelsFolder() / LevelFileName(GetParam());
    const auto r = ReadAndCheckLevelFile(file);
    EXPECT_TRUE(r.Ok()) << ::testing::PrintToString(ProblemLines(file.string(), r.problems));
    EXPECT_FALSE(r.level.name.empty());
}

// Range leaves out its upper end, so the indices run from 0 to kDesignedLevels - 1; the case names
// count from one, index 0 giving level1.
INSTANTIATE_TEST_SUITE_P(All, DesignedLevel, ::testing::Range(0, kDesignedLevels),
                         [](const ::testing::TestParamInfo<int>& param) {
                             return "level" + std::to_string(param.param + 1);
                         });

TEST(DesignedLevels, TheirNumberIsTheFilesInTheFolder) {
    int files = 0;
    // A match adds one through the bool's conversion to int. Entries without the "level" prefix or
    // the .json extension are passed over, so other files may share the folder.
    for (const auto& entry : std::filesystem::directory_iterator(DesignedLevelsFolder()))
        files += entry.path().extension() == ".json" && entry.path().stem().string().rfind("level", 0) == 0;
    EXPECT_EQ(files, kDesignedLevels);
    EXPECT_GE(kDesignedLevels, 10);
}

TEST(DesignedLevels, GrowLongerAndStartGently) {
    const auto levels = ReadDesigned();
    // The growth is strict: two neighbours of equal length fail too.
    for (std::size_t i = 1; i < levels.size(); ++i)
        EXPECT_GT(levels[i].floorLength, levels[i - 1].floorLength) << "level " << i + 1;
    for (std::size_t i = 0; i < 3; ++i) {
        const LevelTemplate& l = levels[i];
        // The sizes count entries in the file, not the pieces they build: a row of parts with
        // count 3 is one entry towards the four required below.
        const auto hazards = l.Of(Kind::Obstacle).size() + l.Of(Kind::Cube).size() + l.Of(Kind::Drop).size();
        EXPECT_LE(hazards, 2u) << "level " << i + 1 << " teaches steering, collecting and gates";
        EXPECT_GE(l.Of(Kind::Part).size(), 4u) << "level " << i + 1;
        EXPECT_GE(l.Of(Kind::JuiceGate).size() + l.Of(Kind::ToppingGate).size(), 2u) << "level " << i + 1;
        EXPECT_FALSE(l.Has(Kind::Thief) || l.Has(Kind::Bar) || l.Has(Kind::Truck)) << "level " << i + 1;
    }
}

TEST(DesignedLevels, TogetherUseEveryElementAndEveryFinish) {
    const auto levels = ReadDesigned();
    std::set<Kind> kinds;
    std::set<CharacterLook> looks;
    std::set<int> toppingGates;
    int trucks = 0, stationsAndSelling = 0, bars = 0, thieves = 0;
    bool donut = false, packed = false, dressed = false, movingPart = false, movingMagnet = false, solidWall = false;
    for (const LevelTemplate& l : levels) {
        for (const Element& e : l.elements) {
            kinds.insert(e.kind);
            if (e.kind == Kind::Character) looks.insert(e.look);
            if (e.kind == Kind::ToppingGate) toppingGates.insert(e.childIndex);
            donut = donut || (e.kind == Kind::Part && e.shape == PartShape::Donut);
            packed = packed || e.packed;
            dressed = dressed || !e.toppings.empty();
            movingPart = movingPart || (e.kind == Kind::Part && e.moving);
            movingMagnet = movingMagnet || (e.kind == Kind::Magnet && e.moving);
            solidWall = solidWall || (e.kind == Kind::Obstacle && e.pieces == 0);
        }
        // Starts afresh for each level, since a truck finish counts only when the truck, a kid on
        // its road and the end truck stand in the same file.
        bool kids = false;
        for (const Element* e : l.In(Section::EndWithTruck)) kids = kids || e->kind == Kind::Kid;
        trucks += l.Has(Kind::Truck) && kids && l.Has(Kind::EndTruck);
        stationsAndSelling += l.Has(Kind::FinishStation) && l.Has(Kind::SellPoint);
        // Has adds at most one per level, so a level with three bars still counts once and the
        // minimum of two below means two different levels.
        bars += l.Has(Kind::Bar);
        thieves += l.Has(Kind::Thief);
    }
    // Relies on the Kind values running from 0 to kKindCount - 1 without gaps.
    for (int k = 0; k < kKindCount; ++k) EXPECT_TRUE(kinds.count(static_cast<Kind>(k))) << KindName(static_cast<Kind>(k));
    EXPECT_EQ(looks.size(), 3u) << "plain, Poppy and Squid";
    // The sets must be equal, so a gate with an index outside 3 to 9 fails just as a missing one
    // does.
    EXPECT_EQ(toppingGates, (std::set<int>{3, 4, 5, 6, 7, 8, 9}));
    EXPECT_TRUE(donut && packed && dressed && movingPart && movingMagnet && solidWall);
    EXPECT_GE(trucks, 2);
    EXPECT_GE(stationsAndSelling, 2);
    EXPECT_GE(bars, 2);
    EXPECT_GE(thieves, 2);
}

}  // namespace
