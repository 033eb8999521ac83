#pragma once
// The case name of a test run over both links: its parameter is true over USB, false over TCP.
#include <gtest/gtest.h>

#include <string>

inline std::string LinkName(const ::testing::TestParamInfo<bool>& info) {
    return info.param ? "Usb" : "Tcp";
}
