// A count kept for one connection: a newer connection starts it afresh, a count for an older one changes
// nothing, and a limit keeps it from passing what it may count (answers past the queries outstanding).
#include "device/protocol/connectioncounter.h"

#include <gtest/gtest.h>

namespace {

TEST(ConnectionCounterTest, CountsForTheNewestConnectionOnlyAndNeverPastItsLimit) {
    device::ConnectionCounter c;
    c.Start(2);
    EXPECT_TRUE(c.Count(2));
    EXPECT_TRUE(c.Count(2));
    EXPECT_EQ(c.In(2), 2u);
    EXPECT_EQ(c.In(1), 0u) << "another connection's count reads 0";

    // A thread held up across the start of connection 3 counts for 2 late: 3's count stays its own.
    c.Start(3);
    EXPECT_FALSE(c.Count(2));
    EXPECT_EQ(c.In(3), 0u);
    EXPECT_EQ(c.In(2), 0u);

    // A count for a connection newer than the one started begins it.
    EXPECT_TRUE(c.Count(4));
    EXPECT_EQ(c.In(4), 1u);
    EXPECT_EQ(c.In(3), 0u);

    EXPECT_FALSE(c.Count(4, 1)) << "at its limit";
    EXPECT_TRUE(c.Count(4, 2));
    EXPECT_EQ(c.In(4), 2u);
    EXPECT_FALSE(c.Count(5, 0)) << "a limit of 0 starts nothing";
    EXPECT_EQ(c.In(4), 2u);

    // Wrapping past 2^32 connections is still newer.
    c.Start(0xFFFFFFFFu);
    EXPECT_TRUE(c.Count(0u));
    EXPECT_EQ(c.In(0u), 1u);
}

}  // namespace
