#pragma once
// The graph's overlay mask is the channel model's: each test starts from a clean model and leaves one.
#include <gtest/gtest.h>

#include "device/model/channelmodel.h"

class CleanChannelModelTest : public ::testing::Test {
  protected:
    void SetUp() override { device::ResetChannelModel(); }
    void TearDown() override { device::ResetChannelModel(); }
};
