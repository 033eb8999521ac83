/*
 * Tests the MCU export: the C-array text built from the device and routing images, the name-file
 * bytes, and the files that ExportImageFiles, ExportNameFile and ExportModeNameFile write beside
 * the chosen path. The device text goes to the chosen path, and the routing text goes to that path
 * with 2 appended. Name files are numbered Name1.c, Name2.c and so on in the chosen folder, and
 * the number grows with each call. A refused write stops the export at that file and reports its
 * path. Each test here observes the numbering starting at Name1.c after the fixture's reset.
 */
#include "files/mcuexport.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <vector>

#include "device/model/channelmodel.h"
#include "device/model/names.h"
#include "device/protocol/deviceimage.h"
#include "device/protocol/images.h"
#include "device/protocol/routingimage.h"
#include "files/modename.h"
#include "testsupport.h"

namespace {

// Every export line ends in CR LF, and the last two characters of the whole text are checked
// before the split.
std::vector<std::string> Lines(const std::string& text) {
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    return files_test::SplitLines(text);
}

// Byte i is (i*7 + 3) mod 256, so every position's value is known. For example, byte 3160 gives
// 22123 mod 256 = 0x6b.
std::vector<std::uint8_t> Pattern(std::size_t n) {
    std::vector<std::uint8_t> bytes(n);
    for (std::size_t i = 0; i < n; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
    return bytes;
}

class McuExportTest : public ::testing::Test {
  protected:
    void SetUp() override { files_test::ResetModel(); }
    files_test::ScratchDir dir_;
};

// The image passed in is 3168 bytes, but only 3163 are written. They form 316 rows of ten "0xNN, "
// entries, each row 60 characters, plus a last row of three with no trailing comma. A three-line
// header comes first and the closing "};" comes last.
TEST_F(McuExportTest, DeviceImageText) {
    const auto image = Pattern(3168);
    const auto lines = Lines(files::BuildDeviceImageExportText(image));
    ASSERT_EQ(lines.size(), 3u + 317u + 1u);
    EXPECT_EQ(lines[0], "//#define EQ_USER_PARA_NUM                 3163");
    EXPECT_EQ(lines[1], "const unsigned char EqUser[EQ_USER_PARA_NUM] =");
    EXPECT_EQ(lines[2], "{");
    EXPECT_EQ(lines[3], "0x03, 0x0a, 0x11, 0x18, 0x1f, 0x26, 0x2d, 0x34, 0x3b, 0x42, ");
    for (int row = 0; row < 316; ++row) EXPECT_EQ(lines[3 + row].size(), 60u) << row;
    // bytes 3160..3162: (i * 7 + 3) mod 256
    EXPECT_EQ(lines[319], "0x6b, 0x72, 0x79");
    EXPECT_EQ(lines[320], "};");
}

// 405 bytes make 40 full rows plus a last row of five. Byte 400 is 2803 mod 256 = 0xf3.
TEST_F(McuExportTest, RoutingImageText) {
    const auto image = Pattern(405);
    const auto lines = Lines(files::BuildRoutingImageExportText(image));
    ASSERT_EQ(lines.size(), 3u + 41u + 1u);
    EXPECT_EQ(lines[0], "//#define SAVE_PARA_2_END                 405");
    EXPECT_EQ(lines[1], "const unsigned char EqUser2[SAVE_PARA_2_END] =");
    for (int row = 0; row < 40; ++row) EXPECT_EQ(lines[3 + row].size(), 60u) << row;
    EXPECT_EQ(lines[43], "0xf3, 0xfa, 0x01, 0x08, 0x0f");  // bytes 400..404
    EXPECT_EQ(lines[44], "};");
}

// Each character of the hex list is followed by a zero byte. The loop checks that zero and keeps
// only the first byte of each pair. All 20 name bytes are listed, including 0xC4 and the zeros
// after the name.
TEST_F(McuExportTest, NameFileBytes) {
    std::array<std::uint8_t, 20> name{'C', 'l', 'u', 'b'};
    name[4] = 0xC4;
    const std::string bytes = files::BuildNameExportBytes(name);
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        ASSERT_EQ(bytes[i + 1], '\0');
        text += bytes[i];
    }
    EXPECT_EQ(
        text,
        "{0x43, 0x6c, 0x75, 0x62, 0xc4, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, "
        "0x00, 0x00, 0x00, 0x00}");
}

// The name export into a missing folder fails but still uses up number 2, so the next good call
// writes Name3.c.
TEST_F(McuExportTest, WritesThreeFilesAndCountsNameFiles) {
    const std::string chosen = dir_.Path("UserEq.c");
    const auto dev = Pattern(3163);
    const auto rout = Pattern(405);
    const files::ExportResult r = files::ExportImageFiles(chosen, dev, rout);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(files_test::ReadAll(chosen), files::BuildDeviceImageExportText(dev));
    EXPECT_EQ(files_test::ReadAll(dir_.Path("UserEq.c2")), files::BuildRoutingImageExportText(rout));

    std::array<std::uint8_t, 20> name{'A'};
    EXPECT_TRUE(files::ExportNameFile(chosen, name).ok);
    EXPECT_EQ(files_test::ReadAll(dir_.Path("Name1.c")), files::BuildNameExportBytes(name));
    // A name file that cannot be written is reported, and the number is used up all the same.
    const files::ExportResult failed = files::ExportNameFile(dir_.Path("gone/UserEq.c"), name);
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(failed.failedPath, dir_.Path("gone/Name2.c"));
    EXPECT_TRUE(files::ExportNameFile(chosen, name).ok);
    EXPECT_EQ(files_test::ReadAll(dir_.Path("Name3.c")), files::BuildNameExportBytes(name));
    EXPECT_EQ(files::NameExportPath("UserEq.c", 4), "Name4.c");  // no folder: beside the chosen file
}

// When the first file cannot be created, failedPath is the chosen path itself and error carries
// the reason.
TEST_F(McuExportTest, FailedImageFileStopsTheExport) {
    const std::string chosen = dir_.Path("missing/UserEq.c");
    const files::ExportResult r = files::ExportImageFiles(chosen, Pattern(3163), Pattern(405));
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.failedPath, chosen);
    EXPECT_FALSE(r.error.empty());
}

// Each of the three files is written only over a regular file: a FIFO where the second or the name file
// goes stops the export there, says what it is, and stays a FIFO.
TEST_F(McuExportTest, AFileOfAnotherKindStopsTheExportAndStaysAsItWas) {
    const std::string chosen = dir_.Path("UserEq.c");
    for (const std::string& fifo : {dir_.Path("UserEq.c2"), dir_.Path("Name1.c")}) {
        ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    }
    // The FIFO at UserEq.c2 stops the image export, and both failedPath and refusal.path point at
    // it.
    const files::ExportResult images = files::ExportImageFiles(chosen, Pattern(3163), Pattern(405));
    EXPECT_FALSE(images.ok);
    EXPECT_EQ(images.failedPath, dir_.Path("UserEq.c2"));
    EXPECT_EQ(images.refusal.kind, sys::FileKind::kFifo);
    EXPECT_EQ(images.refusal.path, dir_.Path("UserEq.c2"));
    // The name export's first number lands on the FIFO at Name1.c and is refused the same way.
    const files::ExportResult name = files::ExportNameFile(chosen, std::array<std::uint8_t, 20>{'A'});
    EXPECT_FALSE(name.ok);
    EXPECT_EQ(name.refusal.kind, sys::FileKind::kFifo);
    EXPECT_EQ(name.failedPath, dir_.Path("Name1.c"));
    // The refused writes neither replace nor remove either FIFO.
    EXPECT_TRUE(std::filesystem::is_fifo(dir_.Path("UserEq.c2")));
    EXPECT_TRUE(std::filesystem::is_fifo(dir_.Path("Name1.c")));
}

}  // namespace

namespace {

// The files hold the model packed over the shared images (whose bytes the pack does not own stay), and the
// shared images themselves are left as they are: a read may be filling them.
TEST_F(McuExportTest, ExportPacksTheModelAndNamesTheSlot) {
    // Gain, routing mask, delay and overlay mask are set in the model so that their packed bytes
    // can be found in the files.
    g_ChannelGain[0] = 123;
    g_RoutingMask[2] = 0x541;
    g_ChannelDelay[0] = 77;
    g_OverlayMask = 0x3;
    constexpr int kNotOwnedDevice = 3000;  // past CH12's record
    constexpr int kNotOwnedRouting = 36;
    std::vector<std::uint8_t> deviceBefore, routingBefore;
    {
        std::lock_guard lock(g_ImageMutex);
        g_DeviceImage[kNotOwnedDevice] = 0x5A;
        g_RoutingImage[kNotOwnedRouting] = 0xA5;
        // The snapshots are taken under g_ImageMutex after a byte is planted in each image at an
        // offset that packing does not own.
        deviceBefore.assign(std::begin(g_DeviceImage), std::end(g_DeviceImage));
        routingBefore.assign(std::begin(g_RoutingImage), std::end(g_RoutingImage));
    }
    const std::string chosen = dir_.Path("UserEq.c");
    ASSERT_TRUE(files::ExportMcuImages(chosen).ok);

    // The expected images repeat the export's packing on copies of the snapshots.
    std::vector<std::uint8_t> device = deviceBefore, routing = routingBefore;
    device::PackDeviceImage(device::DeviceImageBytes(device.data(), EQ_USER_PARA_NUM));
    device::PackRoutingImage(device::RoutingImageBytes(routing.data(), SAVE_PARA_2_END));
    EXPECT_EQ(device[1], 77) << "CH1's delay, low byte";
    EXPECT_EQ(device[12], 123) << "CH1's gain, low bits";
    EXPECT_EQ(device[kNotOwnedDevice], 0x5A);
    // The overlay mask 0x3 appears at kRoutingOverlayMask + 1.
    EXPECT_EQ(routing[kRoutingOverlayMask + 1], 0x03);
    EXPECT_EQ(routing[kNotOwnedRouting], 0xA5);
    EXPECT_EQ(files_test::ReadAll(chosen), files::BuildDeviceImageExportText(device));
    EXPECT_EQ(files_test::ReadAll(dir_.Path("UserEq.c2")), files::BuildRoutingImageExportText(routing));
    {
        std::lock_guard lock(g_ImageMutex);
        // The shared images still equal the snapshots, so the export left them untouched.
        EXPECT_EQ(std::vector<std::uint8_t>(std::begin(g_DeviceImage), std::end(g_DeviceImage)),
                  deviceBefore);
        EXPECT_EQ(std::vector<std::uint8_t>(std::begin(g_RoutingImage), std::end(g_RoutingImage)),
                  routingBefore);
    }

    // Slot 7 is stored as Club and written as this test's first name file. Slot 8 is out of range,
    // so its export fails.
    ASSERT_TRUE(files::StoreModeName(7, "Club"));
    ASSERT_TRUE(files::ExportModeNameFile(chosen, 7).ok);
    std::array<std::uint8_t, 20> club{'C', 'l', 'u', 'b'};
    EXPECT_EQ(files_test::ReadAll(dir_.Path("Name1.c")), files::BuildNameExportBytes(club));
    EXPECT_FALSE(files::ExportModeNameFile(chosen, 8).ok);
}

// Each case first fills slot 3 with 'x', so any byte the store does not write shows up. The row is
// 20 bytes, padded with zeros, and byte 20 is always zero. Ten two-byte characters fill the row
// exactly. With a leading 'A', the tenth character would need bytes 19 and 20, so it is dropped
// and byte 19 is zero. Slots 8 and -1 are refused.
TEST(ModeNameTest, StoredAsGbkWithoutOverrun) {
    files_test::ResetModel();
    struct Case {
        const char* name;
        std::string bytes;  // the 20-byte row
    } cases[] = {
        {"Club", std::string("Club") + std::string(16, '\0')},
        {"", std::string(20, '\0')},
        {"\xE5\xBD\x93\xE5\x89\x8D",
         std::string("\xB5\xB1\xC7\xB0") + std::string(16, '\0')},  // two characters
        // ten two-byte characters fill the field
        {"\xE4\xB8\x80\xE4\xB8\x80\xE4\xB8\x80\xE4\xB8\x80\xE4\xB8\x80\xE4\xB8\x80\xE4\xB8\x80\xE4\xB8\x80"
         "\xE4\xB8\x80\xE4\xB8\x80",
         [] {
             std::string s;
             for (int i = 0; i < 10; ++i) s += "\xD2\xBB";
             return s;
         }()},
        // an eleventh is cut whole, never halved
        {"A\xE4\xB8\x80\xE4\xB8\x80\xE4\xB8\x80\xE4\xB8\x80\xE4\xB8\x80\xE4\xB8\x80\xE4\xB8\x80\xE4\xB8\x80"
         "\xE4\xB8\x80\xE4\xB8\x80",
         [] {
             std::string s = "A";
             for (int i = 0; i < 9; ++i) s += "\xD2\xBB";
             return s + '\0';
         }()},
    };
    for (const Case& c : cases) {
        {
            std::lock_guard lock(g_NameMutex);
            std::memset(g_ModeNames[3], 'x', sizeof g_ModeNames[3]);
        }
        ASSERT_TRUE(files::StoreModeName(3, c.name));
        std::lock_guard lock(g_NameMutex);
        EXPECT_EQ(std::string(g_ModeNames[3], 20), c.bytes) << c.name;
        EXPECT_EQ(g_ModeNames[3][20], '\0');
    }
    EXPECT_FALSE(files::StoreModeName(8, "x"));
    EXPECT_FALSE(files::StoreModeName(-1, "x"));
}

}  // namespace
