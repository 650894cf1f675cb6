#pragma once

namespace plat::ads {

class MediationAds;
class SecondAds;
class AdRevenueSink;
class AdEventSink;

// The ad SDKs and report sinks the process is using. Until a backend installs its own (the
// stand-in networks, a real SDK on a phone) a quiet one answers: the SDKs never initialise
// and the sinks drop what they get. Passing nullptr puts the quiet one back.
struct AdServices {
    static MediationAds& Mediation();
    static void SetMediation(MediationAds* sdk);
    static SecondAds& Second();
    static void SetSecond(SecondAds* sdk);
    static AdRevenueSink& Revenue();
    static void SetRevenue(AdRevenueSink* sink);
    static AdEventSink& Events();
    static void SetEvents(AdEventSink* sink);
};

}  // namespace plat::ads
