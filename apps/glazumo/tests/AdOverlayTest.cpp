// The test-ad overlay of the desktop game: what is drawn for each ad the stand-ins show.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/glazumo/AdOverlay.h"
#include "platform/ads/MediationAds.h"
#include "platform/sim/ads/SimAdNetworks.h"

namespace {

using plat::ads::MediationFormat;

// Collects the text items in draw order. Each one is a slice of the shared chars, so index 1 in a
// result means the second text drawn.
std::vector<std::string> Texts(const plat::DrawList& list) {
    std::vector<std::string> out;
    for (const plat::UiItem& i : list.ui)
        if (i.kind == plat::UiItem::Kind::Text) out.push_back(list.chars.substr(i.textFirst, i.textCount));
    return out;
}

class Overlay : public ::testing::Test {
protected:
    // Zero latency lets a Pump(0) finish a load, and with autoClose off the ad stays up until a
    // test closes it. The reward at 5 s is what the countdown below is measured against.
    plat::sim::SimAdNetworks nets{[] {
        plat::sim::AdSimSettings s;
        s.autoClose = false;
        s.mediation.latency = 0;
        s.mediation.reward = 5;
        return s;
    }()};
    plat::DrawList list;
    void SetUp() override {
        list.screenWidth = 540;
        list.screenHeight = 960;
        nets.Mediation().Initialize();
        nets.Pump(0);
    }
    void Show(MediationFormat f) {
        nets.Mediation().Load(f, "u");
        nets.Pump(0);
        ASSERT_EQ(nets.Mediation().Show(f, "u"), "");
    }
};

TEST_F(Overlay, ARewardedAdCountsDownToItsRewardUnderACloseButton) {
    Show(MediationFormat::Rewarded);
    nets.Pump(1.2);
    // At 1.2 s there are 3.8 s left of the 5, which the overlay shows rounded up as 4.
    glz::ScreenRect close = glz::AddAdOverlay(list, nets, 1.2);
    const std::vector<std::string> texts = Texts(list);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Test Ad"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Reward in 4 s"), texts.end());
    // The screen is 540 by 960 with y up, so this point lies 30 pixels in from the right and top
    // edges.
    EXPECT_TRUE(close.Contains(510, 930)) << "top right";
    EXPECT_FALSE(close.Contains(270, 480));
    nets.Pump(5.5);
    // Without clearing, the texts of the first drawing would still be in the list and index 1
    // would read an old one.
    list.Clear();
    glz::AddAdOverlay(list, nets, 5.5);
    EXPECT_EQ(Texts(list)[1], "Reward earned - close the ad");
    nets.CloseScreenAd();
    list.Clear();
    close = glz::AddAdOverlay(list, nets, 6);
    EXPECT_TRUE(list.ui.empty()) << "nothing once closed";
    EXPECT_FALSE(close.Contains(510, 930));
}

TEST_F(Overlay, AnInterstitialCountsDownItsLength) {
    Show(MediationFormat::Interstitial);  // plays for the default 6 s
    // The time passed in drives the countdown, with no Pump in between: 6 - 2.5 leaves 3.5 s,
    // shown as 4.
    glz::AddAdOverlay(list, nets, 2.5);
    EXPECT_EQ(Texts(list)[1], "Ad ends in 4 s");
    list.Clear();
    glz::AddAdOverlay(list, nets, 6.5);
    EXPECT_EQ(Texts(list)[1], "Ad over - close the ad");
}

TEST_F(Overlay, BannersSitAtTheBottomAndTheMrecInTheMiddle) {
    nets.Mediation().CreateBanner("b", plat::ads::ScreenPosition::BottomCenter);
    nets.Mediation().CreateMrec("m", plat::ads::ScreenPosition::Centered);
    nets.Pump(0.1);
    nets.Mediation().ShowBanner("b");
    nets.Mediation().ShowMrec("m");
    glz::AddAdOverlay(list, nets, 0.1);
    // The comparison fixes the order too: the MREC is drawn first, which is why the last quad
    // found below belongs to the banner.
    EXPECT_EQ(Texts(list), (std::vector<std::string>{"Test MREC 300x250", "Test Banner"}));
    const plat::UiItem* banner = nullptr;
    for (const plat::UiItem& i : list.ui)
        if (i.kind == plat::UiItem::Kind::Quad) banner = &i;  // the last quad drawn
    ASSERT_NE(banner, nullptr);
    EXPECT_FLOAT_EQ(banner->corners[0].y, 0) << "on the bottom edge";
    // 50 points giving 75 pixels is a scale of 1.5, so the 540 pixels stand for 360 points.
    EXPECT_FLOAT_EQ(banner->corners[2].y, 75) << "50 points high on a 540-pixel-wide screen";
    // Left and right edges that add up to the screen width are equally far from its sides,
    // whatever the banner's width: 30 and 510, say.
    EXPECT_FLOAT_EQ(banner->corners[0].x + banner->corners[2].x, 540) << "centred";
}

}  // namespace
