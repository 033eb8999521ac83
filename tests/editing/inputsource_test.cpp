#include "editing/inputsource.h"

#include <gtest/gtest.h>

namespace {

using namespace editing;

// Each input by its name, and the source that feeds it.
TEST(InputSource, EachInputBelongsToOneSource) {
    const int expected[20] = {1, 1, 1, 1, 1, 1,  // Hi.1..Hi.6
                              2, 2,              // AUX-1/2
                              5, 5,              // optical L/R
                              3, 3,              // BT L/R
                              1, 1,              // Hi.7/8
                              2, 2,              // AUX-3/4
                              1, 1, 1, 1};       // Hi.9..Hi.12
    for (int j = 0; j < 20; ++j) {
        EXPECT_EQ(SourceOfInput(j), expected[j]) << j;
        EXPECT_NE(SourceInputs(expected[j]) & 1 << j, 0) << "the source it names feeds it: " << j;
    }
    for (int bad : {-1, 20, 31, 32}) EXPECT_EQ(SourceOfInput(bad), 0) << bad;
}

// USB feeds Bluetooth's two inputs; a code that names no source feeds none, and no group.
TEST(InputSource, SourcesFeedTheirGroupsOnly) {
    const struct {
        int source, inputs;
    } cases[] = {
        {kSourceHighLevel, 0xF303F},
        {kSourceAux, 0xC0C0},
        {kSourceBluetooth, 0xC00},
        {kSourceOptical, 0x300},
        {kSourceUsb, 0xC00},
        {0, 0},
        {4, 0},
        {6, 0},
        {10, 0},
        {-1, 0},
    };
    int all = 0;
    for (const auto& c : cases) {
        EXPECT_EQ(SourceInputs(c.source), c.inputs) << c.source;
        all |= c.inputs;
    }
    EXPECT_EQ(all, (1 << 20) - 1) << "every input has a source";

    const int groups[] = {kSourceHighLevel, kSourceAux, kSourceBluetooth, kSourceOptical, 10};
    for (const auto& c : cases) {
        for (int group : groups) {
            const bool same = c.source == group || (c.source == kSourceUsb && group == kSourceBluetooth);
            EXPECT_EQ(SourceFeeds(c.source, group), same && group != 10) << c.source << " " << group;
        }
    }
}

}  // namespace
