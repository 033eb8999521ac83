/*
 * Checks how a device's version text yields its model number and firmware date, both through the
 * free decoding functions and through DecodeDeviceModel, which reads the shared version text under
 * g_VersionMutex and sets the model and date globals from it.
 */
#include "device/model/devicemodel.h"

#include <gtest/gtest.h>

#include <cstring>

#include "device/model/status.h"
#include "linktest.h"

namespace {

// Each case gives the version text, the model already held and the model expected; some codes keep
// the model held, so "X0C" gives 4 with 4 held and 7 with 7 held.
TEST(DeviceModelTest, ModelCodeTable) {
    const struct {
        const char* text;
        int current, model;
    } cases[] = {
        {"X4A", 1, 4}, {"X7A", 1, 7}, {"X0A", 1, 3}, {"XBA", 1, 3},  // family A
        {"X51", 4, 5}, {"X61", 4, 6}, {"931", 4, 6}, {"031", 4, 1},  // family B; P decides variant B3
        {"X01", 4, 6}, {"X81", 4, 6},                                // family B, other variants
        {"X8C", 4, 8}, {"X2C", 4, 2}, {"XNC", 4, 9},                 // family C
        {"X0C", 4, 4}, {"X0C", 7, 7},                                // family C, other: unchanged
        {"X4B", 4, 2}, {"", 4, 2},    {"X4", 4, 2},                  // no family mark: 2
    };
    for (const auto& c : cases) {
        EXPECT_EQ(device::ModelFromVersion(c.text, 14, c.current), c.model) << c.text;
    }
    // Round trip: for models 1 to 9, the code ModelCodeFor gives must decode back to that model,
    // with the model held at 0 so the code alone decides.
    for (int model = 1; model <= 9; ++model) {
        EXPECT_EQ(device::ModelFromVersion(device::ModelCodeFor(model).c_str(), 3, 0), model);
    }
}

TEST(DeviceModelTest, FirmwareDateTakesLeadingDigits) {
    const struct {
        const char* text;
        int date;
    } cases[] = {
        {"08C_V1221130AB", 221130},
        {"08C_V121111X00", 21111},
        {"08C_V1X21130", 0},
        {"08C_V1190", 190},
        {"08C", 0},
        {"08C_V12211309999", 221130},
    };
    // The date is the run of digits from the seventh character, at most six of them, and stops at
    // the first non-digit: "08C_V121111X00" gives 21111, and a letter right there gives 0.
    for (const auto& c : cases) EXPECT_EQ(device::FirmwareDateFromVersion(c.text, 14), c.date) << c.text;
    // Stops at the field's size even without a zero byte.
    const char unterminated[8] = {'0', '8', 'C', '_', 'V', '1', '2', '2'};
    EXPECT_EQ(device::FirmwareDateFromVersion(unterminated, 8), 22);
}

TEST_F(LinkTest, DecodeDeviceModelReadsTheVersion) {
    {
        // The decoder reads the version under this mutex, so the test writes it the same way.
        std::lock_guard lock(g_VersionMutex);
        std::strcpy(g_DeviceVersion, "0NC_V1230101");
    }
    // "0NC" decodes to model 9, as "XNC" does in the table, and "230101" to the date.
    device::DecodeDeviceModel();
    EXPECT_EQ(g_DeviceModel, 9);
    EXPECT_EQ(g_FirmwareDate, 230101);
}

}  // namespace
