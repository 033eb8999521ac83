// The main window's skin registers every bitmap once, at the size its entry gives; the sizes themselves are
// checked where the window shows them (tests/mainwnd/skinfit_test.cpp).
#include <gtest/gtest.h>

#include <set>

#include "controls/bezier.h"
#include "platform/res/dpi.h"
#include "platform/res/skin.h"
#include "res/skin/programskin.h"

namespace res {
namespace {

TEST(ProgramSkin, RegistersWithoutCollisions) {
    for (int dpi : {96, 100, 120, 130, 144, 168, 192, 240}) {
        Skin skin;
        EXPECT_TRUE(RegisterProgramSkin(skin, dpi, &CBezier::ChannelColor)) << dpi;
        Skin again = skin;
        EXPECT_FALSE(RegisterProgramSkin(again, dpi, &CBezier::ChannelColor)) << "every id is taken already";
    }
}

TEST(ProgramSkin, EveryEntryIsRegisteredAtItsSize) {
    Skin skin;
    ASSERT_TRUE(RegisterProgramSkin(skin, 144, &CBezier::ChannelColor));
    std::set<int> ids;
    for (const SkinEntry& e : ProgramSkinEntries(144, &CBezier::ChannelColor)) {
        for (int b = 0; b < kDpiBands; ++b) {
            EXPECT_EQ(skin.SizeOf(e.ids[b]), e.sizes[b]) << e.name;
            ids.insert(e.ids[b]);
        }
    }
    EXPECT_EQ(ids.size(), 363u) << "every bitmap id of the main window, once";
}

}  // namespace
}  // namespace res
