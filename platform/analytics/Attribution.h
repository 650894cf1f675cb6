#pragma once
#include <string>
#include <vector>

namespace plat {

// One ad-revenue record of the attribution service.
struct AttributionAdRevenue {
    std::string source;
    double amount = 0.0;
    std::string currency;
    std::string network;
    std::string unit;
    std::string placement;
};

// A data-sharing choice passed on to the attribution service's partners.
struct SharingOption {
    std::string partner;
    std::string key;
    std::string value;
};
struct SharingOptions {
    std::vector<SharingOption> granular;
};

// The attribution service: ad revenue, and the user's data-sharing choices.
class Attribution {
public:
    virtual ~Attribution() = default;

    virtual void TrackAdRevenue(const AttributionAdRevenue& record) = 0;
    virtual void TrackThirdPartySharing(const SharingOptions& options) = 0;
};

}  // namespace plat
