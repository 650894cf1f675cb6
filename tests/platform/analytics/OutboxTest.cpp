// The stand-ins' outbox: what goes in comes out, in order, from the file, and as JSON lines.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/sim/analytics/Outbox.h"
#include "platform/sim/analytics/OutboxExport.h"
#include "tests/engine/prefs/PrefsTestSupport.h"

namespace {

using plat::Outbox;
using plat::OutboxService;
using Json = nlohmann::json;

// Takes milliseconds since the Unix epoch, so At(0) is 1970-01-01T00:00:00Z.
std::chrono::system_clock::time_point At(long long ms) {
    return std::chrono::system_clock::time_point(std::chrono::milliseconds(ms));
}

// Five rows go in through one outbox, which the inner scope closes, and a sixth through a second
// one on the same folder, so the first five must come back from the file.
TEST(Outbox, RowsOfEveryServiceComeBackFromTheFileInArrivalOrder) {
    prefs_test::TempFolder folder;
    long long now = 1767225600000;  // 2026-01-01T00:00:00Z
    {
        auto box = Outbox::Open(folder.Path());
        ASSERT_FALSE(box->InMemory());
        // Each reading moves the clock on by 250 ms, so the first row is stamped 00:00:00.250.
        box->SetClock([&] { return At(now += 250); });
        EXPECT_TRUE(box->Add(OutboxService::GameAnalytics, "progression", R"({"status":"start"})"));
        EXPECT_TRUE(box->Add(OutboxService::EventAnalytics, "Level_Start", R"({"Level":1})"));
        EXPECT_TRUE(box->Add(OutboxService::AppMetrics, "GameData", R"({"Level_1":"Start"})"));
        EXPECT_TRUE(box->Add(OutboxService::Attribution, "ad_revenue", R"({"amount":0.5})", "odd"));
        EXPECT_TRUE(box->Add(OutboxService::EventAnalytics, "Level_End", R"({"Level":1})"));
    }
    // A later process carries on numbering after the rows already there.
    auto box = Outbox::Open(folder.Path());
    // The clock belongs to the outbox object, so the reopened one needs it set again.
    box->SetClock([&] { return At(now += 250); });
    box->Add(OutboxService::AppMetrics, "Extras", "{}");

    const auto rows = box->Rows();
    ASSERT_EQ(rows.size(), 6u);
    // Reading service by service would put both event analytics rows side by side; this order,
    // with seq 1 to 6, shows one numbering shared by the services.
    const char* events[] = {"progression", "Level_Start", "GameData", "ad_revenue", "Level_End", "Extras"};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].seq, static_cast<long long>(i + 1));
        EXPECT_EQ(rows[i].event, events[i]);
    }
    EXPECT_EQ(rows[0].service, OutboxService::GameAnalytics);
    EXPECT_EQ(rows[0].time, "2026-01-01T00:00:00.250Z");
    EXPECT_EQ(rows[3].warning, "odd");
    EXPECT_EQ(rows[3].payload, R"({"amount":0.5})");

    const auto events_only = box->Rows(OutboxService::EventAnalytics);
    ASSERT_EQ(events_only.size(), 2u);
    EXPECT_EQ(events_only[1].event, "Level_End");
}

// What is stored is bound as values: text that would break a statement built by hand is
// kept verbatim, and every table still works afterwards.
TEST(Outbox, HostileTextIsStoredVerbatim) {
    prefs_test::TempFolder folder;
    auto box = Outbox::Open(folder.Path());
    const std::string nasty = "x'); DROP TABLE event_analytics; --";
    // The length is needed: built from the literal alone, the string would end at the NUL and hold
    // just `a`.
    const std::string withNul("a\0b", 3);
    ASSERT_TRUE(box->Add(OutboxService::EventAnalytics, nasty, nasty, nasty));
    ASSERT_TRUE(box->Add(OutboxService::AppMetrics, withNul, withNul));
    // Goes to the table that the hostile text names, to show that it is still there.
    ASSERT_TRUE(box->Add(OutboxService::EventAnalytics, "after", "{}"));
    const auto rows = box->Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].event, nasty);
    EXPECT_EQ(rows[0].payload, nasty);
    EXPECT_EQ(rows[0].warning, nasty);
    EXPECT_EQ(rows[1].payload, withNul);
}

// A payload that parses is embedded as JSON, under `parameters` for event analytics and `payload`
// for app metrics; one that does not parse becomes a JSON string, so the line as a whole stays
// valid.
TEST(Outbox, ExportGivesOneJsonObjectPerRow) {
    prefs_test::TempFolder folder;
    auto box = Outbox::Open(folder.Path());
    box->SetClock([] { return At(0); });
    box->Add(OutboxService::EventAnalytics, "Level_Start", R"({"Level":3})");
    box->Add(OutboxService::AppMetrics, "GameData", "{\"broken", "the payload is not valid JSON");
    const auto rows = box->Rows();

    const Json first = Json::parse(plat::OutboxRowJson(rows[0]));
    // Comparing whole objects ignores key order but fails on an extra key.
    EXPECT_EQ(first, Json::parse(R"({"seq":1,"service":"event_analytics","time":"1970-01-01T00:00:00.000Z",
                                     "event":"Level_Start","parameters":{"Level":3}})"));
    const Json second = Json::parse(plat::OutboxRowJson(rows[1]));
    EXPECT_EQ(second["service"], "app_metrics");
    EXPECT_EQ(second["payload"], "{\"broken");  // kept as the text it was
    EXPECT_EQ(second["warning"], "the payload is not valid JSON");
    EXPECT_FALSE(first.contains("warning"));
    EXPECT_NE(plat::OutboxRowText(rows[1]).find("[warning: the payload is not valid JSON]"), std::string::npos);
}

// Opening for reading gives null and a reason, both for a missing file and for one that is no
// database, and does not create an outbox as Open does.
TEST(Outbox, ReadingNeedsAnOutboxThere) {
    prefs_test::TempFolder folder;
    std::string reason;
    EXPECT_EQ(Outbox::OpenForReading(folder.Path(), reason), nullptr);
    EXPECT_NE(reason.find("there is no analytics outbox at"), std::string::npos) << reason;

    prefs_test::WriteFile(folder / Outbox::kFileName, "not a database at all, just words");
    EXPECT_EQ(Outbox::OpenForReading(folder.Path(), reason), nullptr);
    EXPECT_NE(reason.find("is not an analytics outbox"), std::string::npos) << reason;

    std::filesystem::remove(folder / Outbox::kFileName);
    // The temporary outbox is gone at the end of this statement, before the reader opens the file.
    Outbox::Open(folder.Path())->Add(OutboxService::Attribution, "ad_revenue", "{}");
    auto reader = Outbox::OpenForReading(folder.Path(), reason);
    ASSERT_NE(reader, nullptr) << reason;
    EXPECT_EQ(reader->Rows().size(), 1u);
}

TEST(Outbox, AFolderThatCannotHoldTheFileGivesAnOutboxInMemory) {
    prefs_test::TempFolder folder;
    // A plain file in the folder's place fails for every user, while a permission bit would not
    // stop an administrator.
    prefs_test::WriteFile(folder / "file", "a file where the folder should be");
    std::vector<std::string> lines;
    auto box = Outbox::Open(folder / "file", [&](std::string_view l) { lines.emplace_back(l); });
    EXPECT_TRUE(box->InMemory());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("keeps its events in memory only"), std::string::npos);
    // Adding and reading work as usual in memory, so callers need no separate path for this case.
    EXPECT_TRUE(box->Add(OutboxService::EventAnalytics, "Level_Start", "{}"));
    EXPECT_EQ(box->Rows().size(), 1u);
}

}  // namespace
