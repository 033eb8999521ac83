#include "device-stand-in/standin.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "device-stand-in/statefile.h"
#include "device-stand-in/tcpserver.h"
#include "device-stand-in/usbplayer.h"
#include "device/model/devicemodel.h"
#include "device/protocol/commands.h"
#include "device/protocol/frames.h"

namespace {

using namespace std::chrono_literals;
using standin::DeviceStandIn;
using standin::Via;

// Keeps only the payload of each message, in order, so a test can compare bytes and counts without
// the other fields of a message.
std::vector<std::vector<std::uint8_t>> Payloads(const standin::Outcome& out) {
    std::vector<std::vector<std::uint8_t>> p;
    for (const auto& m : out.messages) p.push_back(m.payload);
    return p;
}

// Takes the payload by value so a brace list can be passed, and hands Handle its pointer and size;
// the transport is TCP unless one is named.
standin::Outcome Ask(DeviceStandIn& d, std::vector<std::uint8_t> payload, Via via = Via::Tcp) {
    return d.Handle(via, payload.data(), int(payload.size()));
}

TEST(StandIn, StatusCarriesTheChosenVersion) {
    DeviceStandIn d({"0NC", 190820, "MEDIA"});
    // A status query is answered with two messages: the status itself, then the media version.
    const auto out = Payloads(Ask(d, {CMD_QUERY_STATUS, kStatusSubCode}));
    ASSERT_EQ(out.size(), 2u);
    ASSERT_EQ(out[0].size(), 20u);
    // Bytes 3 to 16 of the 20-byte status payload hold the 14-character version text: the code,
    // then _V1, then the date 190820, then 00.
    const std::string version(out[0].begin() + 3, out[0].begin() + 17);
    EXPECT_EQ(version, "0NC_V119082000");
    // Reading that text back with the same helpers gives model 9 for the code 0NC and the date
    // that was given.
    EXPECT_EQ(device::ModelFromVersion(version.c_str(), 14, 4), 9);
    EXPECT_EQ(device::FirmwareDateFromVersion(version.c_str(), 14), 190820);
    EXPECT_EQ(out[1][0], RSP_MEDIA_VERSION);
    EXPECT_EQ(out[1].size(), 14u);
}

TEST(StandIn, ImageReadsByModel) {
    const struct {
        int model, date, blocks, lastLen;
    } cases[] = {{9, 221130, 99, 27}, {1, 190820, 50, 11}, {1, 190821, 99, 27}};
    for (const auto& c : cases) {
        DeviceStandIn d({device::ModelCodeFor(c.model), c.date});
        // The third byte picks what is read: kSettingsInUse here, a slot number in the recall
        // below.
        const auto out = Payloads(Ask(d, {CMD_READ_MODE, kDeviceImageBlocks, kSettingsInUse}));
        ASSERT_EQ(int(out.size()), c.blocks);
        // Each block payload carries two bytes before its data, the second being the block number,
        // so the last block is 2 + lastLen long and numbered blocks - 1.
        EXPECT_EQ(int(out.back().size()), 2 + c.lastLen);
        EXPECT_EQ(out.back()[1], c.blocks - 1);
    }
    DeviceStandIn d;
    // The routing image comes as 8 blocks, the last one 15 bytes long, and the names as 20
    // messages.
    const auto routing = Payloads(Ask(d, {CMD_REQUEST_ROUTING_IMAGE}));
    ASSERT_EQ(routing.size(), 8u);
    EXPECT_EQ(routing[7].size(), 15u);
    EXPECT_EQ(Payloads(Ask(d, {CMD_REQUEST_NAMES})).size(), 20u);
}

TEST(StandIn, BlockFaults) {
    DeviceStandIn d;
    standin::Faults f;
    // Block 50 is left out on one read only; block 3 is sent twice and block 10 comes after 11.
    f.missingBlock = 50;
    f.missingBlockReads = 1;
    f.repeatedBlock = 3;
    f.reorderedBlock = 10;
    d.SetFaults(f);
    auto blocks = [&] {
        std::vector<int> b;
        for (const auto& p : Payloads(Ask(d, {CMD_READ_MODE, kDeviceImageBlocks, kSettingsInUse})))
            b.push_back(p[1]);
        return b;
    };
    const auto first = blocks();
    EXPECT_EQ(first.size(), 99u);  // 50 left out, 3 twice
    EXPECT_EQ(std::count(first.begin(), first.end(), 50), 0);
    EXPECT_EQ(std::count(first.begin(), first.end(), 3), 2);
    EXPECT_EQ(first[11], 11);  // 0,1,2,3,3,4..9 then 11 before 10
    EXPECT_EQ(first[12], 10);
    const auto second = blocks();
    EXPECT_EQ(std::count(second.begin(), second.end(), 50), 1);  // only one read lost it
}

TEST(StandIn, WritesStoreAndRecall) {
    DeviceStandIn d;
    // The two bytes after the code are the offset, high byte first (0x0C45 = 3141), then a count
    // and that many data bytes.
    Ask(d, {CMD_WRITE_DEVICE_IMAGE, 0x0C, 0x45, 3, 7, 8, 9});      // offset 3141
    Ask(d, {CMD_WRITE_DEVICE_IMAGE, 0x0C, 0x5A, 3, 1, 1, 1});      // 3162..3164: past the end, refused
    Ask(d, {CMD_WRITE_ROUTING_IMAGE, 0x01, 0x92, 2, 0xAA, 0xBB});  // 402
    EXPECT_EQ(d.MainImage()[3141], 7);
    EXPECT_EQ(d.MainImage()[3143], 9);
    // Byte 3162 lies inside the image yet keeps its value: a write that runs past the end is
    // refused whole, not cut short at the end.
    EXPECT_NE(d.MainImage()[3162], 1);
    EXPECT_EQ(d.RoutingImage()[403], 0xBB);
    // Storing to slot 3 is answered with a single RSP_SAVE_DONE and copies the main image into
    // that slot.
    EXPECT_EQ(Payloads(Ask(d, {CMD_STORE_MODE, 3})),
              (std::vector<std::vector<std::uint8_t>>{{RSP_SAVE_DONE}}));
    EXPECT_EQ(d.SlotMainImage(3), d.MainImage());
    // A factory reset changes the main image but leaves the stored slot as it was.
    Ask(d, {CMD_FACTORY_RESET});
    EXPECT_NE(d.MainImage(), d.SlotMainImage(3));
    // Reading with a slot number in place of kSettingsInUse recalls that slot into the main image
    // and makes it the current slot.
    Ask(d, {CMD_READ_MODE, kDeviceImageBlocks, 3});
    EXPECT_EQ(d.MainImage(), d.SlotMainImage(3));
    EXPECT_EQ(d.CurrentSlot(), 3);
    Ask(d, {CMD_SET_HL_NOSIGNAL_MUTE, 1});
    Ask(d, {CMD_SET_INPUT_SOURCE, 5});
    EXPECT_EQ(d.Flags(), 1);
    EXPECT_EQ(d.InputSource(), 5);
    // Both writes count, the refused one too: the count is of commands received, not of commands
    // taken.
    EXPECT_EQ(d.CountReceived(CMD_WRITE_DEVICE_IMAGE), 2);
}

TEST(StandIn, LogKeepsTheLastCommandsAndCountsThemAll) {
    DeviceStandIn d;
    standin::Faults f;
    f.silent = true;  // no answers to build: only the log is exercised
    d.SetFaults(f);
    // Three times the log's length and then some, so the log wraps more than once; odd i send
    // QUERY_STATUS and even i REQUEST_NAMES, which gives n / 2 of the first and n - n / 2 of the
    // second.
    const int n = int(standin::CommandLog::kKept) * 3 + 5;
    for (int i = 0; i < n; ++i)
        Ask(d, {std::uint8_t(i % 2 ? CMD_QUERY_STATUS : CMD_REQUEST_NAMES), std::uint8_t(i)});
    EXPECT_EQ(d.ReceivedTotal(), std::uint64_t(n));
    EXPECT_EQ(d.CountReceived(CMD_QUERY_STATUS), n / 2);
    EXPECT_EQ(d.CountReceived(CMD_REQUEST_NAMES), n - n / 2);
    const auto log = d.Log();
    ASSERT_EQ(log.size(), standin::CommandLog::kKept);
    // Sequence numbers start at 0 and keep counting past what the log drops, so the oldest entry
    // kept is n - kKept and the newest is n - 1.
    EXPECT_EQ(log.front().seq, std::uint64_t(n) - standin::CommandLog::kKept);
    EXPECT_EQ(log.back().seq, std::uint64_t(n - 1));
    EXPECT_EQ(log.back().payload, (std::vector<std::uint8_t>{CMD_REQUEST_NAMES, std::uint8_t(n - 1)}));
    // ClearLog resets the total and the per-command counts along with the entries.
    d.ClearLog();
    EXPECT_EQ(d.ReceivedTotal(), 0u);
    EXPECT_EQ(d.CountReceived(CMD_QUERY_STATUS), 0);
    EXPECT_TRUE(d.Log().empty());
}

TEST(StandIn, FirmwareConversationOverTcp) {
    DeviceStandIn d;
    // Entering upgrade mode over TCP is answered with RSP_UPGRADE_READY alone.
    EXPECT_EQ(Payloads(Ask(d, {CMD_ENTER_UPGRADE})),
              (std::vector<std::vector<std::uint8_t>>{{RSP_UPGRADE_READY}}));
    // Each answer from here on asks for a block: the first byte, then the block number high byte
    // first; the start asks for block 0.
    EXPECT_EQ(Payloads(Ask(d, {CMD_UPGRADE_START}))[0], (std::vector<std::uint8_t>{0xFF, 0, 0}));
    // A block is the code, its number 0 as two bytes, then 512 bytes: 100 data bytes followed by
    // 0xFF fill.
    std::vector<std::uint8_t> block = {CMD_UPGRADE_BLOCK, 0, 0};
    for (int i = 0; i < 512; ++i) block.push_back(i < 100 ? std::uint8_t(i) : 0xFF);
    EXPECT_EQ(Payloads(Ask(d, block))[0], (std::vector<std::uint8_t>{0xFF, 0, 1}));
    // The sum sent covers only the 100 data bytes: 0 + 1 + ... + 99 = 4950, which is 86 mod 256;
    // with the fill counted it would be 186, and 86 is what gets the firmware verified.
    std::uint8_t sum = 0;
    for (int i = 0; i < 100; ++i) sum = std::uint8_t(sum + i);
    // The answer names block FF FF, the end of the transfer.
    EXPECT_EQ(Payloads(Ask(d, {CMD_UPGRADE_CHECKSUM, sum}))[0],
              (std::vector<std::uint8_t>{0xFF, 0xFF, 0xFF}));
    EXPECT_TRUE(d.FirmwareVerified());
    // Ending the upgrade asks the transport to disconnect and counts one completed upgrade.
    EXPECT_TRUE(Ask(d, {CMD_UPGRADE_END}).disconnect);
    EXPECT_EQ(d.UpgradesCompleted(), 1);
    // Over USB the same request asks for a restart as the upgrade device.
    EXPECT_EQ(Ask(d, {CMD_ENTER_UPGRADE}, Via::Usb).restart, standin::Outcome::Restart::AsUpgradeDevice);
}

// Paused (by hand or on the cue of a command), the device logs what arrives and answers nothing; resumed, it
// answers what it held in order, and a command arriving before the transport collected those answers comes
// after them.
TEST(StandIn, PauseHoldsAnswersUntilResumed) {
    DeviceStandIn d;
    standin::Faults f;
    // The second SET_INPUT_SOURCE is the cue to pause, not the first.
    f.pauseOnCode = CMD_SET_INPUT_SOURCE;
    f.pauseOnNth = 2;
    d.SetFaults(f);
    // Setting the source gets no answer even when the device is not paused, so an empty result
    // says nothing about pausing; Paused does.
    EXPECT_TRUE(Ask(d, {CMD_SET_INPUT_SOURCE, 3}).messages.empty());
    EXPECT_FALSE(d.Paused());
    EXPECT_TRUE(Ask(d, {CMD_SET_INPUT_SOURCE, 5}).messages.empty());  // the cue: held too
    EXPECT_TRUE(d.Paused());
    // While paused, commands that do have answers get none back.
    EXPECT_TRUE(Ask(d, {CMD_QUERY_STATUS, kStatusSubCode}).messages.empty());
    EXPECT_TRUE(Ask(d, {CMD_STORE_MODE, 4}).messages.empty());
    EXPECT_EQ(d.CountReceived(CMD_STORE_MODE), 1) << "logged as it arrived";
    EXPECT_EQ(d.SaveSlot(), 0) << "but not taken";
    // Nothing is handed out while paused.
    EXPECT_TRUE(d.TakeHeldAnswers().messages.empty());

    d.Resume();
    // Resumed, the held commands are taken in the order they came, and their answers go out ahead
    // of the answer to the first new command: 2 for the status, 1 for the store, 1 for the upgrade
    // start.
    const auto late = Payloads(Ask(d, {CMD_UPGRADE_START}));
    ASSERT_EQ(late.size(), 4u);
    EXPECT_EQ(late[0][0], RSP_STATUS);
    EXPECT_EQ(late[0][17], 5) << "the source set while paused came first";
    EXPECT_EQ(late[1][0], RSP_MEDIA_VERSION);
    EXPECT_EQ(late[2], (std::vector<std::uint8_t>{RSP_SAVE_DONE}));
    EXPECT_EQ(late[3], (std::vector<std::uint8_t>{RSP_UPGRADE_BLOCK_REQUEST, 0, 0}));
    EXPECT_EQ(d.SaveSlot(), 4);
    EXPECT_TRUE(d.TakeHeldAnswers().messages.empty());

    // With no new command after the resume, the held answers wait for TakeHeldAnswers; here they
    // are the status's two messages.
    d.Pause();
    Ask(d, {CMD_QUERY_STATUS, kStatusSubCode});
    d.Resume();
    EXPECT_EQ(Payloads(d.TakeHeldAnswers()).size(), 2u);
    // A restart forgets what was held.
    d.Pause();
    Ask(d, {CMD_QUERY_STATUS, kStatusSubCode});
    // Resume(false) resumes as after a restart, so the held status is dropped and the next query
    // is answered on its own.
    d.Resume(false);
    EXPECT_TRUE(d.TakeHeldAnswers().messages.empty());
    EXPECT_EQ(Payloads(Ask(d, {CMD_QUERY_STATUS, kStatusSubCode})).size(), 2u);
}

// A cut answer sends its first messages and the rest just before the next answer; when the device pauses on
// the next command, the rest waits for the resume, ahead of the answers held. Only one answer is cut, and a
// restart forgets the rest.
TEST(StandIn, ACutAnswerEndsBeforeTheNextOne) {
    DeviceStandIn d;
    standin::Faults f;
    f.cutAnswerCode = CMD_REQUEST_ROUTING_IMAGE;
    // The first routing-image answer is cut after 3 of its 8 blocks.
    f.cutAnswerAfter = 3;
    d.SetFaults(f);
    // Lists the block numbers of routing-image messages in a range of out, -1 for any other
    // message, stopping at the end of out.
    const auto blocks = [](const std::vector<std::vector<std::uint8_t>>& out, std::size_t from,
                           std::size_t n) {
        std::vector<int> b;
        for (std::size_t i = from; i < from + n && i < out.size(); ++i)
            b.push_back(out[i][0] == RSP_ROUTING_IMAGE_BLOCK ? out[i][1] : -1);
        return b;
    };
    EXPECT_EQ(blocks(Payloads(Ask(d, {CMD_REQUEST_ROUTING_IMAGE})), 0, 8), (std::vector<int>{0, 1, 2}));
    // The next answer begins with the 5 blocks left, 3 to 7, then the 2 status messages: 7 in all.
    const auto next = Payloads(Ask(d, {CMD_QUERY_STATUS, kStatusSubCode}));
    ASSERT_EQ(next.size(), 7u);
    EXPECT_EQ(blocks(next, 0, 5), (std::vector<int>{3, 4, 5, 6, 7}));
    EXPECT_EQ(next[5][0], RSP_STATUS);
    EXPECT_EQ(Payloads(Ask(d, {CMD_REQUEST_ROUTING_IMAGE})).size(), 8u) << "one answer cut";

    // A fresh SetFaults arms the cut again, this time with a pause on the first REQUEST_NAMES.
    f.pauseOnCode = CMD_REQUEST_NAMES;
    d.SetFaults(f);
    EXPECT_EQ(Payloads(Ask(d, {CMD_REQUEST_ROUTING_IMAGE})).size(), 3u);
    EXPECT_TRUE(Ask(d, {CMD_REQUEST_NAMES}).messages.empty());
    // The rest of the cut answer is held with the paused command, not handed out.
    EXPECT_TRUE(d.TakeHeldAnswers().messages.empty());
    d.Resume();
    // Resumed, the rest of the cut answer comes first, then the 20 names.
    const auto late = Payloads(d.TakeHeldAnswers());
    ASSERT_EQ(late.size(), 5u + 20u);
    EXPECT_EQ(blocks(late, 0, 5), (std::vector<int>{3, 4, 5, 6, 7}));
    EXPECT_EQ(late[5][0], RSP_MODE_NAME);

    d.SetFaults(f);
    EXPECT_EQ(Payloads(Ask(d, {CMD_REQUEST_ROUTING_IMAGE})).size(), 3u);
    Ask(d, {CMD_REQUEST_NAMES});
    // A restart drops both the held command and the rest of the cut answer, so the status arrives
    // alone.
    d.Resume(false);
    EXPECT_EQ(Payloads(Ask(d, {CMD_QUERY_STATUS, kStatusSubCode})).size(), 2u);
}

TEST(StandIn, WithoutUpgradeModeTheRequestIsIgnored) {
    DeviceStandIn d;
    standin::Faults f;
    // With no upgrade mode, entering it gets neither an answer nor a restart on either transport.
    f.noUpgradeMode = true;
    d.SetFaults(f);
    for (Via via : {Via::Tcp, Via::Usb}) {
        const standin::Outcome out = Ask(d, {CMD_ENTER_UPGRADE}, via);
        EXPECT_TRUE(out.messages.empty());
        EXPECT_EQ(out.restart, standin::Outcome::Restart::None);
    }
}

TEST(StandInTcp, RefusesAnythingButLoopback) {
    DeviceStandIn d;
    standin::StandInTcpServer server(d);
    std::string error;
    // Only a loopback address is accepted; any other address fails and fills the error.
    EXPECT_FALSE(server.Start("0.0.0.0", 0, &error));
    EXPECT_FALSE(server.Start("192.168.4.1", 0, &error));
    EXPECT_FALSE(error.empty());
}

TEST(StandInTcp, AnswersFramesOnLoopback) {
    DeviceStandIn d;
    standin::StandInTcpServer server(d);
    // Port 0 leaves the choice of port to the system; Port() gives the one bound.
    ASSERT_TRUE(server.Start("127.0.0.1", 0));
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(server.Port());
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
    // Bytes sent to the device: a noise byte, a frame whose sum is wrong (0x01 + 0x13 = 0x14, not
    // 0x15), then the same frame with the right sum.
    const std::uint8_t query[] = {0x00, 0x5A, 0x02, 0x01, 0x13, 0x15,
                                  0x5A, 0x02, 0x01, 0x13, 0x14};  // bad, good
    ASSERT_EQ(::send(fd, query, sizeof query, MSG_NOSIGNAL), ssize_t(sizeof query));
    std::vector<std::uint8_t> got;
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    // Reads without blocking until two framed answers have come or 5 seconds pass: the 20-byte
    // status framed with head, length and sum is 23 bytes, and the 14-byte media version is 17.
    while (got.size() < 23 + 17 && std::chrono::steady_clock::now() < deadline) {
        std::uint8_t buf[256];
        const ssize_t n = ::recv(fd, buf, sizeof buf, MSG_DONTWAIT);
        if (n > 0)
            got.insert(got.end(), buf, buf + n);
        else
            std::this_thread::sleep_for(2ms);
    }
    ::close(fd);
    ASSERT_EQ(got.size(), 23u + 17u);
    EXPECT_EQ(got[0], FRAME_HEAD_RX);
    EXPECT_EQ(got[1], 20);
    // The sum covers the payload only, not the head or the length byte.
    EXPECT_EQ(got[22], device::Checksum8(got.data() + 2, 20));
    EXPECT_EQ(d.CountReceived(CMD_QUERY_STATUS), 1);
}

TEST(StandInUsb, RestartsAsTheUpgradeDevice) {
    hid::LoopbackBackend backend;
    DeviceStandIn d;
    standin::StandInUsb usb(d, backend);
    usb.Plug();
    auto host = backend.Open(backend.Enumerate(standin::kVendorId, standin::kProductNormal).at(0).path);
    ASSERT_TRUE(host);
    hid::Report r{};
    const std::uint8_t enter[] = {CMD_ENTER_UPGRADE};
    UsbReport framed{};
    // Frames the single-byte enter-upgrade command as report 1; the framed report's 65 bytes are
    // copied into the HID report.
    device::FrameUsbReport(1, enter, framed);
    std::copy(framed.bytes, framed.bytes + 65, r.begin());
    ASSERT_TRUE(host->Write(r));
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    // The restart happens apart from the write, so the product id is polled for up to 5 seconds.
    while (usb.ProductId() != standin::kProductUpgrade && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(2ms);
    EXPECT_EQ(usb.ProductId(), standin::kProductUpgrade);
    // The handle opened to the normal device now reads as gone, and the vendor lists a single
    // device.
    EXPECT_EQ(host->Read(r, 10ms), hid::ReadResult::kGone);
    EXPECT_EQ(backend.Enumerate(standin::kVendorId).size(), 1u);
}

// A folder of the test's own for state files.
class StandInState : public ::testing::Test {
  protected:
    // mkdtemp fills in the X's in place, so pattern then names the new folder; each test gets a
    // folder of its own.
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "standin-state-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        path = (dir / "stand-in.state").string();
    }
    // Removes the folder with whatever the test left in it.
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string FileBytes() const {
        // A missing file reads as an empty string.
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::vector<std::string> FolderEntries() const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename());
        return names;
    }
    std::filesystem::path dir;
    std::string path;
};

// What the device keeps goes to the file after a change and comes back in the next run: images, scenes,
// names, source, slots, flags. A missing file is made at once; a write leaves nothing else in the folder.
TEST_F(StandInState, TheSettingsComeBackInTheNextRun) {
    // Holds the first run's kept state, to compare with the second run after loading.
    std::vector<std::uint8_t> kept;
    {
        DeviceStandIn d;
        standin::StateFile file(d, path);
        std::string why;
        // A missing file is not an error: Load says kMissing and leaves the factory settings, and
        // Keep then writes them at once.
        ASSERT_EQ(file.Load(why), standin::StateLoad::kMissing);
        ASSERT_TRUE(file.Keep(why)) << why;
        ASSERT_TRUE(std::filesystem::is_regular_file(path)) << "made with the factory settings";
        const std::string factory = FileBytes();
        Ask(d, {CMD_WRITE_DEVICE_IMAGE, 0x0C, 0x45, 3, 7, 8, 9});
        Ask(d, {CMD_WRITE_ROUTING_IMAGE, 0x01, 0x92, 2, 0xAA, 0xBB});
        Ask(d, {CMD_STORE_MODE, 3});
        // A name payload is the code, a slot or channel number and a 20-byte field, zeros after
        // the text.
        std::vector<std::uint8_t> name = {CMD_SET_MODE_NAME, 3, 'L', 'o', 'u', 'd'};
        name.resize(2 + 20);
        Ask(d, name);
        // The comma operator reuses the same buffer as a name for channel 11.
        name[0] = CMD_SET_CHANNEL_NAME, name[1] = 11;
        Ask(d, name);
        Ask(d, {CMD_SET_INPUT_SOURCE, 5});
        Ask(d, {CMD_SET_HL_NOSIGNAL_MUTE, 1});
        ASSERT_TRUE(file.SaveIfChanged(why)) << why;
        EXPECT_NE(FileBytes(), factory);
        kept = d.KeptState();
    }
    DeviceStandIn d;
    ASSERT_NE(d.KeptState(), kept);
    standin::StateFile file(d, path);
    std::string why;
    ASSERT_EQ(file.Load(why), standin::StateLoad::kTaken) << why;
    ASSERT_TRUE(file.Keep(why)) << why;
    EXPECT_EQ(d.KeptState(), kept);
    EXPECT_EQ(d.MainImage()[3143], 9);
    EXPECT_EQ(d.RoutingImage()[403], 0xBB);
    EXPECT_EQ(d.SlotMainImage(3), d.MainImage());
    EXPECT_EQ(d.ModeName(3), "Loud");
    EXPECT_EQ(d.ChannelName(11), "Loud");
    EXPECT_EQ(d.InputSource(), 5);
    EXPECT_EQ(d.SaveSlot(), 3);
    EXPECT_EQ(d.CurrentSlot(), 3);
    EXPECT_EQ(d.Flags(), 1);
    // Saving leaves only the state file in the folder, with no other file beside it.
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"stand-in.state"});
}

// A file of the stand-in's own that it cannot take (damaged) is said, naming it, and the factory settings
// are used; the file stays as it is until the settings change, and is then replaced by them.
TEST_F(StandInState, ADamagedFileIsSaidAndReplacedAtTheFirstChange) {
    std::string valid;
    {
        DeviceStandIn d;
        standin::StateFile file(d, path);
        std::string why;
        file.Load(why);
        ASSERT_TRUE(file.Keep(why)) << why;
        valid = FileBytes();
    }
    std::string noSource = valid;
    // Zeroing the fourth byte from the end makes the case below named a source of 0.
    noSource[noSource.size() - 4] = 0;
    const struct {
        const char* what;
        std::string bytes;
        const char* says;
    } cases[] = {
        {"cut short", valid.substr(0, valid.size() - 10), "is damaged"},
        {"a source of 0", noSource, "is damaged: its input source or slots are out of range"},
    };
    const std::vector<std::uint8_t> factory = DeviceStandIn().KeptState();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << c.bytes;
        DeviceStandIn d;
        standin::StateFile file(d, path);
        std::string why;
        EXPECT_EQ(file.Load(why), standin::StateLoad::kDamaged);
        // The reason names the file and says what is wrong with it.
        EXPECT_NE(why.find(path), std::string::npos) << why;
        EXPECT_NE(why.find(c.says), std::string::npos) << why;
        EXPECT_EQ(d.KeptState(), factory);
        ASSERT_TRUE(file.Keep(why)) << why;
        // With no change yet, SaveIfChanged succeeds without writing, so the damaged bytes stay.
        ASSERT_TRUE(file.SaveIfChanged(why));
        EXPECT_EQ(FileBytes(), c.bytes) << "left until a change";
        // The first change rewrites the file, and a new run takes it.
        Ask(d, {CMD_SET_INPUT_SOURCE, 2});
        ASSERT_TRUE(file.SaveIfChanged(why)) << why;
        DeviceStandIn next;
        standin::StateFile again(next, path);
        ASSERT_EQ(again.Load(why), standin::StateLoad::kTaken) << why;
        EXPECT_EQ(next.InputSource(), 2);
    }
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"stand-in.state"});
}

// A file that is not the stand-in's (a scene file given by mistake), or one it cannot read, is said, naming
// it, and never written over: not at start, not after a change. The device has the factory settings.
TEST_F(StandInState, AFileNotItsOwnIsNeverWrittenOver) {
    // Another kind of text, an empty file, one byte over 64 KiB, and a folder at the path: each is
    // called foreign, not damaged.
    const struct {
        const char* what;
        std::string bytes;  // a folder where empty and folder
        bool folder;
        const char* says;
    } cases[] = {
        {"a scene file", "19\n1\n0\n", false, "holds no settings of the device stand-in"},
        {"an empty file", "", false, "holds no settings of the device stand-in"},
        {"larger than a state", std::string(64 * 1024 + 1, 'x'), false, "is larger than"},
        {"a folder", "", true, "not a regular file"},
    };
    const std::vector<std::uint8_t> factory = DeviceStandIn().KeptState();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // remove_all clears what the last case left, file or folder.
        std::filesystem::remove_all(path);
        if (c.folder)
            std::filesystem::create_directory(path);
        else
            std::ofstream(path, std::ios::binary | std::ios::trunc) << c.bytes;
        DeviceStandIn d;
        standin::StateFile file(d, path);
        std::string why;
        EXPECT_EQ(file.Load(why), standin::StateLoad::kForeign);
        EXPECT_NE(why.find(path), std::string::npos) << why;
        EXPECT_NE(why.find(c.says), std::string::npos) << why;
        EXPECT_EQ(d.KeptState(), factory);
        // Keep refuses and says the file is not written over.
        EXPECT_FALSE(file.Keep(why));
        EXPECT_NE(why.find("not written over"), std::string::npos) << why;
        Ask(d, {CMD_SET_INPUT_SOURCE, 2});
        // Even after a change nothing is written: the path keeps its bytes or stays a folder.
        EXPECT_FALSE(file.SaveIfChanged(why));
        EXPECT_EQ(std::filesystem::is_directory(path), c.folder);
        if (!c.folder) {
            EXPECT_EQ(FileBytes(), c.bytes);
        }
        EXPECT_EQ(FolderEntries(), std::vector<std::string>{"stand-in.state"});
    }
}

// Where the file cannot be made, the settings cannot be kept: Keep says so, naming the file and why, and so
// does each write after a change; the device runs on.
TEST_F(StandInState, SettingsThatCannotBeWrittenAreSaid) {
    // The folder named missing is never made, so no file can be written there.
    const std::string nowhere = (dir / "missing" / "stand-in.state").string();
    DeviceStandIn d;
    standin::StateFile file(d, nowhere);
    std::string why;
    EXPECT_EQ(file.Load(why), standin::StateLoad::kMissing);
    EXPECT_FALSE(file.Keep(why));
    // The reason is the path followed by the system's message for the failed write.
    EXPECT_EQ(why, "cannot write " + nowhere + ": No such file or directory");
    Ask(d, {CMD_SET_INPUT_SOURCE, 5});
    why.clear();
    EXPECT_FALSE(file.SaveIfChanged(why));
    EXPECT_EQ(why, "cannot write " + nowhere + ": No such file or directory");
    // The change is taken even though it cannot be kept.
    EXPECT_EQ(d.InputSource(), 5);
    // Nothing was made in the test's folder, not even the missing subfolder.
    EXPECT_TRUE(FolderEntries().empty());
}

}  // namespace
