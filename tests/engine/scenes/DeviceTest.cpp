/*
 * Checks the headless device and haptics, which keep state, counts and log lines in memory, and
 * how Services hands out a device. The first two tests drive a local object and read its state
 * back; the last installs one and takes it out again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Services.h"
#include "platform/headless/HeadlessDevice.h"
#include "platform/headless/LoggingHaptics.h"

namespace plat {
namespace {

TEST(LoggingHaptics, CountsPlaysPerTypeOnlyWhileSwitchedOn) {
    LoggingHaptics h;
    std::vector<std::string> lines;
    h.SetLogger([&](std::string_view l) { lines.emplace_back(l); });
    h.Play(HapticType::MediumImpact);
    h.Play(HapticType::MediumImpact);
    h.Play(HapticType::RigidImpact);
    h.SetEnabled(false);  // the settings toggle
    h.Play(HapticType::Success);
    h.SetEnabled(true);
    h.Play(HapticType::Failure);
    EXPECT_EQ(h.Count(HapticType::MediumImpact), 2);
    EXPECT_EQ(h.Count(HapticType::RigidImpact), 1);
    EXPECT_EQ(h.Count(HapticType::Success), 0);
    // Two medium, one rigid and one failure make 4; the success was played while switched off and
    // is not counted.
    EXPECT_EQ(h.Total(), 4);
    EXPECT_EQ(lines.back(), "[haptics] Failure");
}

TEST(HeadlessDevice, SettableFactsAndLoggedWebAddresses) {
    HeadlessDevice d;
    std::vector<std::string> lines;
    d.SetLogger([&](std::string_view l) { lines.emplace_back(l); });
    EXPECT_GT(d.SystemMemoryMB(), 0);
    EXPECT_NE(d.InternetReachability(), Reachability::NotReachable) << "online unless told otherwise";
    d.SetReachability(Reachability::NotReachable);
    EXPECT_EQ(d.InternetReachability(), Reachability::NotReachable);
    // Quality levels are clamped to 0..3: 9 becomes 3 and -1 becomes 0.
    d.SetQualityLevel(9);
    EXPECT_EQ(d.QualityLevel(), 3);
    d.SetQualityLevel(-1);
    EXPECT_EQ(d.QualityLevel(), 0);
    EXPECT_TRUE(d.OpenURL("https://example.org/privacy"));
    EXPECT_EQ(d.OpenedURLs(), (std::vector<std::string>{"https://example.org/privacy"}));
    EXPECT_EQ(lines.back(), "[device] open https://example.org/privacy");
    d.SetSharedPref("IABTCF_gdprApplies", 1);
    EXPECT_EQ(d.SharedPrefInt("IABTCF_gdprApplies", 0), 1);
    // No string was stored under this name, so the caller's default comes back.
    EXPECT_EQ(d.SharedPrefString("IABTCF_TCString", "none"), "none");
}

TEST(Services, HeadlessUntilABackendIsInstalled) {
    HeadlessDevice mine;
    mine.SetLogger({});
    mine.SetSystemMemoryMB(512);
    Services::SetDevice(&mine);
    EXPECT_EQ(Services::GetDevice().SystemMemoryMB(), 512);
    // Null takes mine out again. It is a local, so it must not stay installed past this test.
    Services::SetDevice(nullptr);
    EXPECT_NE(&Services::GetDevice(), &mine);
    EXPECT_TRUE(Services::GetHaptics().Enabled());
}

}  // namespace
}  // namespace plat
