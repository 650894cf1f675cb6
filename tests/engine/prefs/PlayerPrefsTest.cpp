// The static facade goes to whichever store is current.
#include <gtest/gtest.h>

#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {

using eng::PlayerPrefs;

class PlayerPrefsTest : public ::testing::Test {
protected:
    // The facade's current store is static, so it outlasts each test. SetStore(nullptr) has to
    // come first: DeleteAll then empties the built-in store instead of reaching a store that was
    // local to the test body and is already destroyed. Without the DeleteAll, "policy" from one
    // test would still be there in the next.
    void TearDown() override {
        PlayerPrefs::SetStore(nullptr);
        PlayerPrefs::DeleteAll();
    }
};

TEST_F(PlayerPrefsTest, WithoutAStoreUsesTheBuiltInMemoryStore) {
    PlayerPrefs::SetStore(nullptr);
    EXPECT_FALSE(PlayerPrefs::Store().IsPersistent());
    PlayerPrefs::SetInt("policy", 1);
    EXPECT_EQ(PlayerPrefs::GetInt("policy", 0), 1);
    PlayerPrefs::Save();  // nothing to flush, and nothing breaks
}

TEST_F(PlayerPrefsTest, CallsGoToTheStoreThatIsSet) {
    eng::MemoryPreferenceStore mine;
    PlayerPrefs::SetStore(&mine);
    PlayerPrefs::SetInt("Restart", 3);
    PlayerPrefs::SetFloat("Render", 0.5f);
    PlayerPrefs::SetString("Hands", "010000");
    EXPECT_EQ(mine.GetInt("Restart", -1), 3);
    EXPECT_EQ(mine.GetFloat("Render", 1.0f), 0.5f);
    EXPECT_EQ(mine.GetString("Hands"), "010000");
    EXPECT_TRUE(PlayerPrefs::HasKey("Restart"));
    PlayerPrefs::DeleteKey("Restart");
    EXPECT_FALSE(mine.HasKey("Restart"));

    PlayerPrefs::SetStore(nullptr);
    // "Hands" was written only to `mine`. Switching stores neither copies values across nor clears
    // the store that is left.
    EXPECT_FALSE(PlayerPrefs::HasKey("Hands"));
    EXPECT_TRUE(mine.HasKey("Hands"));
}

TEST_F(PlayerPrefsTest, AnOwnedStoreLivesUntilReplaced) {
    auto owned = std::make_unique<eng::MemoryPreferenceStore>();
    eng::PreferenceStore* raw = owned.get();
    PlayerPrefs::UseStore(std::move(owned));
    EXPECT_EQ(&PlayerPrefs::Store(), raw);
    PlayerPrefs::SetInt("Hand", 2);
    EXPECT_EQ(PlayerPrefs::GetInt("Hand", 5), 2);
    PlayerPrefs::SetStore(nullptr);
    // From here `raw` is only compared as an address and not dereferenced, because the replaced
    // store need not exist any more.
    EXPECT_NE(&PlayerPrefs::Store(), raw);
    EXPECT_EQ(PlayerPrefs::GetInt("Hand", 5), 5);
}

}  // namespace
