#pragma once

namespace plat {

class AppMetrics;
class Attribution;
class EventAnalytics;
class GameAnalytics;

// The four analytics services the process reports to. Until a backend installs its own (and
// in tests that install none), quiet ones answer that keep nothing: events go nowhere, the
// dependency check never answers and the game-analytics configuration is never ready.
// Passing nullptr puts the quiet one back. The caller keeps an installed service alive.
struct AnalyticsServices {
    static EventAnalytics& Events();
    static void SetEvents(EventAnalytics* service);
    static GameAnalytics& Game();
    static void SetGame(GameAnalytics* service);
    static AppMetrics& Metrics();
    static void SetMetrics(AppMetrics* service);
    static plat::Attribution& AttributionService();
    static void SetAttribution(plat::Attribution* service);
};

}  // namespace plat
