/*
 * Checks a level as a whole, after its fields have been read one by one: whether things stand on
 * the floor, whether the run and the truck road can end, and whether neighbours leave each other
 * enough room. The checks run one after another over the same unchanged level and add to one
 * problem list, so a designer sees many mistakes at once. Where an element is missing or doubled,
 * one check reports it and the others skip it or go by the first. The public functions put these
 * problems after those from reading. Several limits mirror how the builder and the bar place
 * things, so a change there needs one here.
 */
#include "content/levels/LevelChecker.h"

#include <algorithm>
#include <cmath>

#include "content/levels/FieldReader.h"
#include "content/levels/LevelBar.h"
#include "content/prefabs/KidPrefabs.h"

namespace content::levels {
namespace {

// The player starts at z = 0 with the starting cone 1.5 m ahead inside its volume.
constexpr float kNearestZ = 3;
// A part still inside one gate's volume is not served by the next (its gate flag is cleared
// only when it leaves a gate), so gates must leave a part's length between their volumes.
constexpr float kGateSpacing = 3;
// Half of a gate's 10 m, so a floor narrower than 10 m cannot take a gate at all.
constexpr float kGateHalfWidth = 5;
// A gate set to one side hangs over the edge; at least this much of its half stays on the
// floor, so that it still stands across most of the track.
constexpr float kGateMinOnTrack = 2;
// Must agree with the sweep the level builder centres on the element's x.
constexpr float kSweepHalfWidth = 5;  // moving pickups sweep 5 m either side of their x
constexpr int kUnicornBonusParts = 4;
// A station's landing point lies within reach of its character, who stands 7.5 m to the side.
constexpr float kStationReach = 10;
// A station takes one part: the next part must be in the hand before the next pad comes.
constexpr float kStationSpacing = 4;
// The bar's raised stretch must leave room for its coins, 2 m in from each end.
constexpr float kShortestRaisedBar = 4;

// The gates that serve the parts passing through them. They share the spacing rule and may hang
// partly over the edge; an ending gate is not among them.
bool IsGate(Kind k) {
    return k == Kind::JuiceGate || k == Kind::ToppingGate || k == Kind::FreezeGate || k == Kind::FanGate ||
           k == Kind::PackGate;
}

// Good for one Run: it holds a reference to the level, and its problem list is moved out at the
// end.
class Checker {
public:
    explicit Checker(const LevelTemplate& level) : level_(level) {}

    // The order here is the order in which the problems are reported. No check needs an earlier
    // one to have passed, so each must cope with empty lists, missing paths and misplaced elements
    // by itself.
    Problems Run() {
        for (const Element& e : level_.elements) CheckPlace(e);
        CheckFinish();
        CheckTruckRoad();
        CheckBar();
        CheckGates();
        CheckFinishThings();
        CheckStationSpacing();
        CheckKidVolumes();
        return std::move(out_);
    }

private:
    // For problems that belong to one element. Something missing from the level has no element to
    // name, so those checks write to out_ themselves with the section's name as the label.
    void Fail(const Element& e, std::string field, std::string message) {
        out_.push_back({ElementLabel(e), std::move(field), std::move(message)});
    }
    // The floor is laid from kFloorStart, not from z 0, so its length counts from there.
    float FloorEnd() const { return level_.floorLength + kFloorStart; }
    float HalfTrack() const { return level_.floorWidth / 2; }
    // Kinds that reach across the track, for which being x metres off the middle and half a width
    // wide means nothing. Gates are listed too, but CheckPlace gives them a rule of their own
    // first.
    static bool Spans(Kind k) {
        return k == Kind::JuiceGate || k == Kind::ToppingGate || k == Kind::FreezeGate || k == Kind::FanGate ||
               k == Kind::PackGate || k == Kind::EndingGate || k == Kind::LevelEnd || k == Kind::EndLine ||
               k == Kind::EndTruck || k == Kind::Bar;
    }
    // Half the room a thing needs across the track, its movement included. A moving part needs 5.5
    // m, so on a floor 12 m wide its x must stay within 0.5 of the middle.
    static float HalfWidth(const Element& e) {
        switch (e.kind) {
            case Kind::Part: return e.moving ? kSweepHalfWidth + 0.5f : 0.5f;
            case Kind::Magnet: return e.moving ? kSweepHalfWidth + 0.6f : 0.6f;
            case Kind::Cash: return 0.6f;
            case Kind::Obstacle: return 2.0f;
            case Kind::Cube: return 2.25f;  // it slides 1 m either side
            case Kind::Drop: return e.width / 2;
            case Kind::Character: return 3.0f;
            case Kind::FinishStation: return 1.0f;
            case Kind::SellPoint: case Kind::Thief: return 1.5f;  // their volumes are 3 m wide
            case Kind::Truck: case Kind::Kid: return 1.5f;
            default: return 0.5f;
        }
    }
    // The small slack keeps a thing that exactly touches the edge from failing through float
    // rounding.
    bool OnTrack(float x, float z, float half) const {
        return std::fabs(x) + half <= HalfTrack() + 1e-4f && z >= kNearestZ && z <= FloorEnd();
    }
    std::string TrackText() const {
        return "the floor runs from z " + ShowNumber(kNearestZ) + " to " + ShowNumber(FloorEnd()) + " and x " +
               ShowNumber(-HalfTrack()) + " to " + ShowNumber(HalfTrack());
    }

    void CheckPlace(const Element& e) {
        // The z of the row's last piece; for a count of 1 it is the element's own z.
        const float lastZ = e.z + static_cast<float>(e.count - 1) * e.gap;
        if (e.z < kNearestZ) {
            Fail(e, "z", ShowNumber(e.z) + " is too near the start; the player starts at 0, so put it at " +
                             ShowNumber(kNearestZ) + " or further");
        } else if (lastZ > FloorEnd()) {
            Fail(e, "z", (e.count > 1 ? "the row ends at " + ShowNumber(lastZ) : ShowNumber(e.z)) +
                             ", past the end of the floor (" + ShowNumber(FloorEnd()) + "); lengthen the floor");
        }
        // With a floor 10 m wide, x may go up to 3 either way: at 3 the gate reaches from -2 to 8,
        // and 2 m of its outer half still stand on the floor, which ends at 5. If the floor is too
        // narrow, x is not judged as well.
        if (IsGate(e.kind)) {
            if (kGateHalfWidth > HalfTrack())
                Fail(e, "", "a gate is 10 m wide and the floor only " + ShowNumber(level_.floorWidth));
            else if (std::fabs(e.x) > HalfTrack() - kGateMinOnTrack)
                Fail(e, "x", ShowNumber(e.x) + " hangs the gate off the track; keep x within " +
                                 ShowNumber(HalfTrack() - kGateMinOnTrack) + " of the middle");
        } else if (!Spans(e.kind) && std::fabs(e.x) + HalfWidth(e) > HalfTrack() + 1e-4f) {
            // Held at 0 so that a thing wider than the floor does not get a negative limit in its
            // message.
            Fail(e, "x", ShowNumber(e.x) + " puts it off the track; keep x within " +
                             ShowNumber(std::max(0.0f, HalfTrack() - HalfWidth(e))) + " of the middle");
        }
        // Points count as 0.5 m to either side, so on a floor 10 m wide their x must lie within
        // 4.5.
        for (std::size_t i = 0; i < e.path.size(); ++i)
            if (!OnTrack(e.path[i].x, e.path[i].z, 0.5f))
                Fail(e, "path[" + std::to_string(i) + "]", "is off the track; " + TrackText());
        for (std::size_t i = 0; i < e.targets.size(); ++i)
            if (!OnTrack(e.targets[i].x, e.targets[i].z, 0.5f))
                Fail(e, "targets[" + std::to_string(i) + "]", "is off the track; " + TrackText());
    }

    // The normal finish: the end line and the character who eats the stack.
    void CheckFinish() {
        // Wrong sections are reported here, but such an element still counts in the searches
        // below, so a misplaced end line is not reported as missing too.
        for (const Element& e : level_.elements) {
            const bool finishKind = e.kind == Kind::Character || e.kind == Kind::EndLine;
            if (finishKind && e.section != Section::EndWithoutTruck)
                Fail(e, "", "belongs to the normal finish; move it to endWithoutTruck");
        }
        const auto lines = level_.Of(Kind::EndLine);
        const auto characters = level_.Of(Kind::Character);
        if (lines.empty())
            out_.push_back({"endWithoutTruck", "", "has no endLine; without one the run never ends"});
        if (characters.empty())
            out_.push_back({"endWithoutTruck", "", "has no character; the stack needs someone to hand the finish to"});
        // Starts at 1: the first one counts as the level's own and each further one is the
        // mistake.
        for (std::size_t i = 1; i < lines.size(); ++i) Fail(*lines[i], "", "a level has one end line");
        for (std::size_t i = 1; i < characters.size(); ++i) Fail(*characters[i], "", "a level has one finish character");
        // The remaining rules measure from the end line, so without one there is nothing to
        // compare.
        if (lines.empty()) return;
        const float endZ = lines[0]->z;
        if (!characters.empty() && characters[0]->z < endZ + 5)
            Fail(*characters[0], "z", "stands at " + ShowNumber(characters[0]->z) +
                                          "; put the character at least 5 m past the end line (" + ShowNumber(endZ) + ")");
        for (const Element& e : level_.elements) {
            if (e.section != Section::Track) continue;
            const float lastZ = e.z + static_cast<float>(e.count - 1) * e.gap;
            // Judged by the last piece, so a row that starts before the line but runs over it
            // fails, as does a piece exactly on it. Only the track section is held to this, since
            // the finish set-ups lie beyond.
            if (lastZ >= endZ) Fail(e, "z", "is past the end line (" + ShowNumber(endZ) + "), where the run stops");
        }
    }

    void CheckTruckRoad() {
        for (const Element& e : level_.elements) {
            if ((e.kind == Kind::Kid || e.kind == Kind::EndTruck) && e.section != Section::EndWithTruck)
                Fail(e, "", "belongs to the truck road; move it to endWithTruck");
            if ((e.kind == Kind::Truck || e.kind == Kind::Bar) && e.section != Section::Track)
                Fail(e, "", "belongs on the run; move it to track");
        }
        const auto trucks = level_.Of(Kind::Truck);
        const auto road = level_.In(Section::EndWithTruck);
        // Without a truck the road's contents are one mistake, reported once for the section. The
        // rules below measure from the truck, so they are skipped.
        if (trucks.empty()) {
            if (!road.empty())
                out_.push_back({"endWithTruck", "", "is never shown: the level has no truck; add one to track"});
            return;
        }
        for (std::size_t i = 1; i < trucks.size(); ++i) Fail(*trucks[i], "", "a level has one truck");
        const Element& truck = *trucks[0];
        // Gathered from the road section only, so a kid or end truck put elsewhere does not
        // satisfy the needs of a truck level.
        std::vector<const Element*> kids, ends;
        for (const Element* e : road) {
            if (e->kind == Kind::Kid) kids.push_back(e);
            if (e->kind == Kind::EndTruck) ends.push_back(e);
        }
        if (kids.empty()) Fail(truck, "", "a truck level needs kids on endWithTruck to drive the cones to");
        if (ends.empty()) Fail(truck, "", "a truck level needs an endTruck on endWithTruck; the truck road never ends");
        for (std::size_t i = 1; i < ends.size(); ++i) Fail(*ends[i], "", "a truck road has one endTruck");
        const auto lines = level_.Of(Kind::EndLine);
        if (!lines.empty() && truck.z >= lines[0]->z)
            Fail(truck, "z", "is past the end line (" + ShowNumber(lines[0]->z) + "); the run stops before it");
        // An element level with the truck counts as behind it.
        for (const Element* e : road)
            if (e->z <= truck.z) Fail(*e, "z", "is behind the truck (" + ShowNumber(truck.z) + "); the truck road starts there");
        if (!ends.empty())
            for (const Element* kid : kids)
                if (kid->z >= ends[0]->z)
                    Fail(*kid, "z", "is past the endTruck (" + ShowNumber(ends[0]->z) + "); the truck never reaches it");
    }

    // Checks the first bar's path and then its number of stands. Further bars are only reported as
    // too many, because the stack follows a single path.
    void CheckBar() {
        const auto bars = level_.Of(Kind::Bar);
        for (std::size_t i = 1; i < bars.size(); ++i)
            Fail(*bars[i], "", "a level has one bar; the stack knows a single bar path");
        if (bars.empty()) return;
        const Element& bar = *bars[0];
        if (!bar.path.empty() && bar.path.front().z < bar.z)
            Fail(bar, "path[0]", "starts behind the bar's entry (z " + ShowNumber(bar.z) + "); the stack flies forward to it");
        // z must grow from each point to the next; two points at the same z fail as well.
        for (std::size_t i = 1; i < bar.path.size(); ++i)
            if (bar.path[i].z <= bar.path[i - 1].z)
                Fail(bar, "path[" + std::to_string(i) + "]", "goes back along the track; the stands ride forward");
        if (bar.path.size() >= 2) {
            const std::vector<eng::Vec3> points = BarPathPoints(bar);
            // The first and last points lie on the track, so the raised stretch runs from the
            // second to the second last. A path of two points gets its own raised ones: over 12 m
            // they lie 4 m in from each end and leave exactly 4 m, while over 9 m they lie 3 m in
            // and leave 3, which is too short. A path with one inner point has a raised stretch of
            // 0.
            const float raised = points[points.size() - 2].z - points[1].z;
            if (raised < kShortestRaisedBar)
                Fail(bar, "path", "its raised stretch (between the first and the last inner point) is " + ShowNumber(raised) +
                                      " m long; give it at least " + ShowNumber(kShortestRaisedBar));
        }
        if (bar.coins > 0 && bar.path.size() < 2) return;
        // Every second part of the stack lights a stand, and so does every second coin; the
        // camera follows the stand after the last lit one, so one must be left over.
        const int stack = LargestStackBefore(level_, bar.z);
        // The stack's half is rounded up and the coins' half down: a stack of 7 and 5 coins light
        // 4 + 2 = 6 stands, so the bar needs at least 7.
        const int lit = (stack + 1) / 2 + bar.coins / 2;
        if (bar.stands < lit + 1)
            Fail(bar, "stands", std::to_string(bar.stands) + " stands, but a stack of up to " + std::to_string(stack) +
                                    " parts and " + std::to_string(bar.coins) + " coins lights " + std::to_string(lit) +
                                    "; the camera follows the next one, so give at least " + std::to_string(lit + 1));
    }

    void CheckGates() {
        std::vector<const Element*> gates;
        for (const Element& e : level_.elements)
            if (IsGate(e.kind)) gates.push_back(&e);
        // Elements may be listed in any order, so neighbours are found by z. The stable sort keeps
        // gates at the same z in list order, so the later one gets the problem. Gates of every
        // section are compared together.
        std::stable_sort(gates.begin(), gates.end(), [](auto* a, auto* b) { return a->z < b->z; });
        // Compares centres, and exactly 3 m passes: gates at z 10 and 12 fail, at 10 and 13 they
        // do not.
        for (std::size_t i = 1; i < gates.size(); ++i)
            if (gates[i]->z - gates[i - 1]->z < kGateSpacing)
                Fail(*gates[i], "z", "overlaps " + ElementLabel(*gates[i - 1]) + " at z " + ShowNumber(gates[i - 1]->z) +
                                         "; a part inside one gate is not served by the other, so keep gates " +
                                         ShowNumber(kGateSpacing) + " m apart");
    }

    void CheckFinishThings() {
        for (const Element& e : level_.elements) {
            // The target is an offset from the station, and its height counts towards the
            // distance: [6.75, 2.2, 0] is about 7.1 m away, inside the limit of 10.
            if (e.kind == Kind::FinishStation) {
                if (!e.hasTarget)
                    Fail(e, "target", "missing; a \"Finish\" volume needs its landing point (its child 1), e.g. [6.75, 2.2, 0] beside a character on the right");
                else if (e.target.Magnitude() > kStationReach)
                    Fail(e, "target", "is " + ShowNumber(e.target.Magnitude()) + " m from the station; keep it within " +
                                          ShowNumber(kStationReach) + " (its character stands 7.5 m out)");
            }
            // A missing push and one that is nearly zero are separate mistakes, since a vector
            // that short gives no usable direction.
            if (e.kind == Kind::SellPoint) {
                if (!e.hasPush)
                    Fail(e, "push", "missing; a \"Sell\" object needs its child 0, the way a sold part is pushed, e.g. [3, 1]");
                else if (std::hypot(e.push.x, e.push.z) < 0.1f)
                    Fail(e, "push", "is too short to push a part; give a direction at least 0.1 m long");
            }
            // With one colour the finish would take a remainder by count - 1 = 0; two colours are
            // the fewest that make the divisor 1.
            if (e.kind == Kind::Character && e.blockColors.size() < 2)
                Fail(e, "blockColors", "gives only " + std::to_string(e.blockColors.size()) +
                                           "; the eating finish picks block i's colour from (i + 1) mod (count - 1), so give at least two");
        }
    }

    // Works like the gate check, by z and between neighbours, but with the wider spacing a station
    // needs; exactly 4 m passes.
    void CheckStationSpacing() {
        auto stations = level_.Of(Kind::FinishStation);
        std::stable_sort(stations.begin(), stations.end(), [](auto* a, auto* b) { return a->z < b->z; });
        for (std::size_t i = 1; i < stations.size(); ++i)
            if (stations[i]->z - stations[i - 1]->z < kStationSpacing)
                Fail(*stations[i], "z", "is " + ShowNumber(stations[i]->z - stations[i - 1]->z) + " m after " +
                                            ElementLabel(*stations[i - 1]) + "; a station's pad spans the track and takes one part, so keep stations " +
                                            ShowNumber(kStationSpacing) + " m apart");
    }

    // A kid's volume spans the track and is deeper the more cones it wants (KidVolumeDepth);
    // two that overlap would serve each other's cones, and the end of the road must come after
    // the last one.
    void CheckKidVolumes() {
        std::vector<const Element*> kids = level_.Of(Kind::Kid);
        std::stable_sort(kids.begin(), kids.end(), [](auto* a, auto* b) { return a->z < b->z; });
        for (std::size_t i = 1; i < kids.size(); ++i) {
            // Volumes are centred on their kids, so two just touch at half of each depth: depths
            // of 4 and 6 need 5 m between the kids.
            const float need = (KidVolumeDepth(kids[i - 1]->cones) + KidVolumeDepth(kids[i]->cones)) / 2;
            if (kids[i]->z - kids[i - 1]->z < need)
                Fail(*kids[i], "z", "overlaps " + ElementLabel(*kids[i - 1]) + "; a kid wanting " + std::to_string(kids[i]->cones) +
                                        " after one wanting " + std::to_string(kids[i - 1]->cones) + " must stand at least " +
                                        ShowNumber(need) + " m further on");
        }
        const auto ends = level_.Of(Kind::EndTruck);
        if (kids.empty() || ends.empty()) return;
        const float reach = kids.back()->z + KidVolumeDepth(kids.back()->cones) / 2;
        // An end truck at or before the last kid is left to CheckTruckRoad, which compares the two
        // on a level with a truck; here only one inside the far half of the volume is reported.
        if (ends[0]->z < reach && ends[0]->z > kids.back()->z)
            Fail(*ends[0], "z", "cuts into the last kid's volume; put it at " + ShowNumber(reach) + " or further");
    }

    const LevelTemplate& level_;
    Problems out_;
};

}  // namespace

// The most parts the player can hold on reaching z. It assumes each part and unicorn bonus is
// collected and takes nothing off for obstacles, so a bar sized by it has enough stands for a
// perfect run.
int LargestStackBefore(const LevelTemplate& level, float z) {
    int stack = 1;  // the starting part
    for (const Element& e : level.elements) {
        // Parts in the finish set-ups are not on the run, so they cannot be in the stack yet.
        if (e.section != Section::Track) continue;
        if (e.kind == Kind::Part)
            for (int i = 0; i < e.count; ++i)
                if (e.z + static_cast<float>(i) * e.gap < z) ++stack;
        // A thing exactly at z does not count, for unicorns as for parts: a row from z 10 with gap
        // 2 and count 3 adds only two parts before z 14.
        if (e.kind == Kind::Unicorn && e.z < z) stack += kUnicornBonusParts;
    }
    return stack;
}

Problems CheckLevel(const LevelTemplate& level) { return Checker(level).Run(); }

namespace {
// A file that could not be read, parsed or taken as a level has nothing to check; its first
// problem says why, and a list of missing finish parts after it would only hide that.
ReadResult WithChecks(ReadResult r) {
    // Both conditions are needed. A level that read without problems but holds no elements still
    // goes on to the checks, which report its missing finish; one with some bad fields is checked
    // with those fields at their defaults.
    if (!r.problems.empty() && r.level.elements.empty()) return r;
    Problems more = CheckLevel(r.level);
    r.problems.insert(r.problems.end(), more.begin(), more.end());
    return r;
}
}  // namespace

ReadResult ReadAndCheckLevel(const nlohmann::ordered_json& document) { return WithChecks(ReadLevel(document)); }

ReadResult ReadAndCheckLevelFile(const std::filesystem::path& path) { return WithChecks(ReadLevelFile(path)); }

// Keeps the order of the list, so problems from reading come before those from checking.
std::vector<std::string> ProblemLines(const std::string& file, const Problems& problems) {
    std::vector<std::string> lines;
    for (const Problem& p : problems) lines.push_back(FormatProblem(file, p));
    return lines;
}

}  // namespace content::levels
