#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "device/model/devicemodel.h"
#include "device/protocol/commandbuilders.h"
#include "device/protocol/commands.h"
#include "files/firmwarefile.h"
#include "mainwnd/linkmessages.h"
#include "platform/ui/dialogs/filedialogresponder.h"
#include "windowfixture.h"

namespace {

using namespace std::chrono_literals;

constexpr int kModel = 4;

class FirmwareWindowTest : public WindowE2eTest {
  protected:
    void SetUp() override {
        WindowE2eTest::SetUp();
        folder = std::filesystem::temp_directory_path() / ("firmware-e2e-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        WindowE2eTest::TearDown();
        std::filesystem::remove_all(folder);
    }

    // 1121 bytes: 1120 of data and their 8-bit sum.
    static std::vector<std::uint8_t> FirmwareBytes(bool goodSum = true) {
        std::vector<std::uint8_t> file(1121);
        for (int i = 0; i < 1120; ++i)
            file[i] = std::uint8_t(i * 29 + 3) == 0xFF ? 2 : std::uint8_t(i * 29 + 3);
        file[1120] = std::uint8_t(device::Checksum8(file.data(), 1120) + (goodSum ? 0 : 1));
        return file;
    }
    std::string WriteFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        const std::filesystem::path path = folder / name;
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return path.string();
    }
    static std::string ModelFileName() { return std::string(files::FirmwareNamesForModel(kModel)[0]); }
    static std::string LoadedPath() {
        std::lock_guard lock(g_FirmwareMutex);
        return g_FirmwarePath;
    }

    // The device starts in its upgrade mode, as after an interrupted upgrade.
    void StartUpgradeDevice() {
        stand = std::make_unique<standin::DeviceStandIn>();
        usb = std::make_unique<standin::StandInUsb>(*stand, hid);
        usb->Plug(standin::kProductUpgrade);
        MakeWindow({&hid, "", 0});
    }

    // The settings dialog's file choice with a good file for the model: the device is asked into its
    // upgrade mode. The stand-in pauses on the block that ends the data (the third of 512 bytes).
    void ChooseFilePausingOnTheLastBlock() {
        standin::Faults f;
        f.pauseOnCode = CMD_UPGRADE_BLOCK;
        f.pauseOnNth = 3;
        stand->SetFaults(f);
        files.QueueAnswer(WriteFile(ModelFileName(), FirmwareBytes()));
        dlg->LoadUpgradeFile();
    }

    std::filesystem::path folder;
    ui::FileDialogRecorder files{app};
};

TEST_F(FirmwareWindowTest, UpgradeDeviceAsksForAFileAndGetsItTransferred) {
    g_DeviceModel = kModel;
    const std::vector<std::uint8_t> file = FirmwareBytes();
    files.QueueAnswer(WriteFile(ModelFileName(), file));
    StartUpgradeDevice();
    ASSERT_TRUE(RunUntil([&] { return stand->UpgradesCompleted() == 1; }, 20s));
    EXPECT_TRUE(stand->FirmwareVerified());
    EXPECT_EQ(stand->ReceivedFirmware(), std::vector<std::uint8_t>(file.begin(), file.end() - 1));
    ASSERT_FALSE(boxes.Boxes().empty());
    EXPECT_EQ(boxes.Boxes()[0].text, "Please import the upgrade file.");
    EXPECT_EQ(boxes.Boxes()[0].flags, unsigned(ui::MB_OK));
    ASSERT_EQ(files.Dialogs().size(), 1u);
    EXPECT_TRUE(files.Dialogs()[0].open);
    EXPECT_EQ(files.Dialogs()[0].filter, "(*.img)|*.img|(*.*)|*.*||");
    // The device was in upgrade mode already: no request to enter it went out.
    EXPECT_EQ(stand->CountReceived(CMD_ENTER_UPGRADE), 0);
    EXPECT_EQ(stand->CountReceived(CMD_UPGRADE_START), 1);
    ASSERT_TRUE(RunUntil([&] { return g_UpgradeRunning.load() == 0 && LoadedPath().empty(); }));
    EXPECT_TRUE(dlg->Link().Running());
}

TEST_F(FirmwareWindowTest, UpgradeStartAcceptsAnotherModelsFile) {
    g_DeviceModel = kModel;
    files.QueueAnswer(WriteFile(std::string(files::FirmwareNamesForModel(7)[0]), FirmwareBytes()));
    StartUpgradeDevice();
    ASSERT_TRUE(RunUntil([&] { return stand->UpgradesCompleted() == 1; }, 20s));
    EXPECT_TRUE(stand->FirmwareVerified());
}

TEST_F(FirmwareWindowTest, CancelledFileChoiceClosesTheProgram) {
    StartUpgradeDevice();  // the recorder answers Cancel
    ASSERT_TRUE(RunUntil([&] { return !dlg->Link().Running(); }));
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    EXPECT_EQ(boxes.Boxes()[0].text, "Please import the upgrade file.");
    EXPECT_EQ(files.Dialogs().size(), 1u);
    EXPECT_EQ(stand->CountReceived(CMD_UPGRADE_START), 0);
    EXPECT_EQ(g_UpgradeRunning, 0);
}

TEST_F(FirmwareWindowTest, RefusedFileAtTheUpgradeStartClosesTheProgram) {
    files.QueueAnswer(WriteFile("notes.img", FirmwareBytes()));
    StartUpgradeDevice();
    ASSERT_TRUE(RunUntil([&] { return !dlg->Link().Running(); }));
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[1].text, "Error file, upgrade failed!");
    EXPECT_EQ(stand->CountReceived(CMD_UPGRADE_START), 0);
}

// The file choice of the settings dialog: checks against the model, and the way into upgrade mode over TCP.
TEST_F(FirmwareWindowTest, FileChoiceChecksNameAndSumThenStartsTheUpgrade) {
    StartTcp({device::ModelCodeFor(kModel), 221130, "MEDIA"});
    Synchronise();
    ASSERT_EQ(g_DeviceModel, kModel);
    struct Case {
        std::string name;
        bool goodSum;
        std::string box;  // empty: accepted
    };
    const Case cases[] = {
        {std::string(files::FirmwareNamesForModel(7)[0]), true, "Error file, upgrade failed!"},
        {ModelFileName(), false, "Error checksum, upgrade failed!"},
        {ModelFileName(), true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t before = boxes.Boxes().size();
        files.QueueAnswer(WriteFile(c.name, FirmwareBytes(c.goodSum)));
        dlg->LoadUpgradeFile();
        if (c.box.empty()) continue;
        ASSERT_EQ(boxes.Boxes().size(), before + 1);
        EXPECT_EQ(boxes.Boxes().back().text, c.box);
        EXPECT_EQ(boxes.Boxes().back().flags, unsigned(ui::MB_OK | ui::MB_ICONWARNING));
        EXPECT_TRUE(LoadedPath().empty());
        EXPECT_EQ(stand->CountReceived(CMD_ENTER_UPGRADE), 0);
    }
    ASSERT_TRUE(RunUntil([&] { return stand->UpgradesCompleted() == 1; }, 20s));
    EXPECT_EQ(stand->CountReceived(CMD_ENTER_UPGRADE), 1);
    EXPECT_TRUE(stand->FirmwareVerified());
    const std::vector<std::uint8_t> file = FirmwareBytes();
    EXPECT_EQ(stand->ReceivedFirmware(), std::vector<std::uint8_t>(file.begin(), file.end() - 1));
}

// An accepted file stops the push until the device answers; a device that never enters its upgrade mode is
// given up after 10 s on the application's clock, and the edits made meanwhile then reach it.
TEST_F(FirmwareWindowTest, AnAcceptedFileTheDeviceNeverTakesUpGivesUpAndTheEditsGoOn) {
    StartTcp({device::ModelCodeFor(kModel), 221130, "MEDIA"});
    Synchronise();
    standin::Faults f;
    f.noUpgradeMode = true;
    stand->SetFaults(f);
    stand->ClearLog();
    files.QueueAnswer(WriteFile(ModelFileName(), FirmwareBytes()));
    // Asked at this moment of the held clock; the status tick (every 300 ms) gives up past 10 s.
    app.Headless()->HoldClock(true);
    dlg->LoadUpgradeFile();
    ASSERT_TRUE(RunUntil([&] { return stand->CountReceived(CMD_ENTER_UPGRADE) == 1; }));
    const std::vector<std::uint8_t> before = stand->MainImage();
    g_EqFreq[1][2] = 4321;
    app.Headless()->AdvanceClock(10000);
    EXPECT_TRUE(boxes.Boxes().empty());
    AwaitStatusPolls(0);  // what the window queued in those 10 s has reached the device; the clock stands
    EXPECT_EQ(stand->CountReceived(CMD_WRITE_DEVICE_IMAGE), 0) << "no push while the device may switch";
    app.Headless()->AdvanceClock(300);
    EXPECT_EQ(BoxesSaying("Upgrade failed!"), 1);
    app.Headless()->HoldClock(false);
    ASSERT_TRUE(RunUntil([&] { return ScreenIsDevice() && stand->MainImage() != before; }));
    EXPECT_EQ(g_UpgradeRunning, 0);
    EXPECT_FALSE(LoadedPath().empty()) << "kept for a device that comes back in upgrade mode";
    EXPECT_EQ(boxes.Boxes().size(), 1u);
}

// The connection's read gives up on a silent device; the user then chooses a firmware file, and the device
// is asked into its upgrade mode. Only then does the device answer the reads it held: those late blocks
// start no read, no progress dialog and no "Import failed" in the middle of the upgrade. When the device
// never takes the upgrade up, the console reads it then.
TEST_F(FirmwareWindowTest, ALateBlockDuringAnUpgradeStartsNoRead) {
    stand =
        std::make_unique<standin::DeviceStandIn>(standin::Options{device::ModelCodeFor(kModel), 221130, "M"});
    standin::Faults f;
    f.pauseOnCode = CMD_READ_MODE;
    f.noUpgradeMode = true;  // it stays in its settings: the console waits for its upgrade mode for 10 s
    stand->SetFaults(f);
    bool gaveUp = false;
    const std::jthread giveUp = When([&] { return stand->Paused(); },
                                     [&] {
                                         app.Post([&] {
                                             app.Headless()->AdvanceClock(7200);
                                             gaveUp = true;
                                         });
                                     });
    Serve(false);
    ASSERT_TRUE(RunUntil([&] { return gaveUp && BoxesSaying("Import failed") == 1; }));
    const int progress = progressShown.load();
    files.QueueAnswer(WriteFile(ModelFileName(), FirmwareBytes()));
    dlg->LoadUpgradeFile();
    ASSERT_TRUE(RunUntil([&] { return stand->CountReceived(CMD_ENTER_UPGRADE) == 1; }));
    const int reads = stand->CountReceived(CMD_READ_MODE);
    stand->Resume();  // the held reads' blocks, then the request for the upgrade mode
    AwaitStatusPolls(3);
    EXPECT_EQ(stand->CountReceived(CMD_READ_MODE), reads);
    EXPECT_EQ(progressShown.load(), progress);
    EXPECT_EQ(BoxesSaying("Import failed"), 1);
    // The device never goes into its upgrade mode: past 10 s the transfer ends, and the device that answered
    // meanwhile is read, so the console is in step with it again.
    app.Headless()->AdvanceClock(10300);
    ASSERT_TRUE(RunUntil([&] { return BoxesSaying("Upgrade failed!") == 1; }));
    ASSERT_TRUE(RunUntil([&] { return stand->CountReceived(CMD_READ_MODE) == reads + 1 && Synced(); }));
    ASSERT_TRUE(RunUntil([&] { return dlg->Status().InStep(); }));
    EXPECT_EQ(BoxesSaying("Import failed"), 1);
}

// The device goes quiet after the last block: past the 10 s of the transfer's silence rule it still has a
// minute to end, and ending then is an ordinary success; the device is read again when it comes back.
TEST_F(FirmwareWindowTest, ADeviceThatEndsLateWithinAMinuteIsUpgraded) {
    StartTcp({device::ModelCodeFor(kModel), 221130, "MEDIA"});
    Synchronise();
    int boxesAt50s = -1, runningAt50s = -1;
    auto late = When([&] { return stand->Paused(); },
                     [&] {
                         app.Post([&] {
                             app.Headless()->AdvanceClock(50000);
                             boxesAt50s = int(boxes.Boxes().size());
                             runningAt50s = g_UpgradeRunning.load();
                             stand->Resume();
                         });
                     });
    ChooseFilePausingOnTheLastBlock();
    ASSERT_TRUE(RunUntil([&] { return stand->UpgradesCompleted() == 1 && g_Progress.load() == 1000; }, 20s));
    EXPECT_EQ(boxesAt50s, 0);
    EXPECT_EQ(runningAt50s, 1);
    EXPECT_TRUE(stand->FirmwareVerified());
    ASSERT_TRUE(RunUntil([&] { return stand->CountReceived(CMD_READ_MODE) == 2 && Synced(); }, 20s));
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_TRUE(LoadedPath().empty());
}

// Past the minute "Upgrade failed!" is shown; the device took blocks, so the console writes nothing to it
// until it has read it again. When the device then ends the transfer after all (its checksum is still
// answered), it is reported as upgraded, read again when it returns, and only then takes the edit.
TEST_F(FirmwareWindowTest, ADeviceThatEndsAfterTheFailureMessageIsReportedUpgraded) {
    StartTcp({device::ModelCodeFor(kModel), 221130, "MEDIA"});
    Synchronise();
    int boxesAt59s = -1, boxesAt61s = -1;
    auto late = When([&] { return stand->Paused(); },
                     [&] {
                         app.Post([&] {
                             app.Headless()->AdvanceClock(59000);
                             boxesAt59s = int(boxes.Boxes().size());
                             app.Headless()->AdvanceClock(2000);
                             boxesAt61s = int(boxes.Boxes().size());
                         });
                     });
    ChooseFilePausingOnTheLastBlock();
    ASSERT_TRUE(RunUntil([&] { return boxesAt61s >= 0; }, 20s));
    EXPECT_EQ(boxesAt59s, 0);
    ASSERT_EQ(boxesAt61s, 1);
    EXPECT_EQ(boxes.Boxes()[0].text, "Upgrade failed!");
    EXPECT_EQ(g_UpgradeRunning, 0);
    EXPECT_EQ(g_Progress, 1000u);
    const std::vector<std::uint8_t> before = stand->MainImage();
    g_EqGain[0][0] = 250;
    AwaitStatusPolls(3);
    EXPECT_EQ(stand->CountReceived(CMD_WRITE_DEVICE_IMAGE), 0) << "nothing during the device's upgrade";

    stand->Resume();
    ASSERT_TRUE(RunUntil([&] { return BoxesSaying("Updated") == 1; }, 20s));
    EXPECT_EQ(stand->UpgradesCompleted(), 1);
    EXPECT_TRUE(stand->FirmwareVerified());
    const std::vector<std::uint8_t> file = FirmwareBytes();
    EXPECT_EQ(stand->ReceivedFirmware(), std::vector<std::uint8_t>(file.begin(), file.end() - 1));
    ASSERT_TRUE(RunUntil([&] { return stand->CountReceived(CMD_READ_MODE) == 2 && Synced(); }, 20s));
    const int read = LogIndex(CMD_READ_MODE, LogIndex(CMD_READ_MODE) + 1);  // the second
    ASSERT_TRUE(RunUntil([&] { return ScreenIsDevice() && stand->MainImage() != before; }));
    EXPECT_GT(LogIndex(CMD_WRITE_DEVICE_IMAGE), read) << "the first write follows the device's read";
    EXPECT_EQ(boxes.Boxes().size(), 2u);
}

// A second upgrade request while a transfer runs (the device, or its upgrade-mode USB device, asking again)
// changes nothing: one start, one progress dialog, one transfer.
TEST_F(FirmwareWindowTest, ASecondUpgradeRequestWhileOneRunsIsIgnored) {
    StartTcp({device::ModelCodeFor(kModel), 221130, "MEDIA"});
    Synchronise();
    standin::Faults f;
    f.pauseOnCode = CMD_UPGRADE_BLOCK;
    f.pauseOnNth = 2;
    stand->SetFaults(f);
    bool askedAgain = false;
    auto again = When([&] { return stand->Paused(); },
                      [&] {
                          app.Post([&] {
                              dlg->SendMessage(WM_UPGRADE_REQUEST);
                              askedAgain = true;
                              stand->Resume();
                          });
                      });
    const std::vector<std::uint8_t> file = FirmwareBytes();
    files.QueueAnswer(WriteFile(ModelFileName(), file));
    dlg->LoadUpgradeFile();
    ASSERT_TRUE(RunUntil([&] { return stand->UpgradesCompleted() == 1 && g_Progress.load() == 1000; }, 20s));
    EXPECT_TRUE(askedAgain);
    EXPECT_EQ(stand->CountReceived(CMD_UPGRADE_START), 1);
    EXPECT_EQ(progressShown.load(), 2) << "the full read's and the upgrade's";
    EXPECT_TRUE(stand->FirmwareVerified());
    EXPECT_EQ(stand->ReceivedFirmware(), std::vector<std::uint8_t>(file.begin(), file.end() - 1));
    EXPECT_EQ(files.Dialogs().size(), 1u) << "no second file choice";
    EXPECT_TRUE(boxes.Boxes().empty());
}

// Over USB the device leaves after its last block without ending the transfer (it restarts): the transfer
// is over at once, and the device has a minute to come back before "Upgrade failed!".
class FirmwareRestartTest : public FirmwareWindowTest, public ::testing::WithParamInterface<bool> {};

INSTANTIATE_TEST_SUITE_P(Device, FirmwareRestartTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "ComesBack" : "StaysAway"; });

TEST_P(FirmwareRestartTest, ADeviceGoneAfterItsLastBlockHasAMinuteToComeBack) {
    const bool comesBack = GetParam();
    confirmChooser = true;
    StartUsb({device::ModelCodeFor(kModel), 221130, "MEDIA"});
    Synchronise();
    standin::Faults f;
    f.pauseOnCode = CMD_UPGRADE_BLOCK;
    f.pauseOnNth = 20;  // the last of 56 bytes
    stand->SetFaults(f);
    int boxesAt50s = -1, runningAt50s = -1;
    auto restart = When([&] { return stand->Paused(); },
                        [&] {
                            app.Post([&] {
                                stand->Resume(false);
                                usb->Unplug();
                                ASSERT_TRUE(RunUntil([] { return g_UsbConnected.load() == 0; }));
                                app.Headless()->AdvanceClock(50000);
                                boxesAt50s = int(boxes.Boxes().size());
                                runningAt50s = g_UpgradeRunning.load();
                                if (comesBack) usb->Plug();
                            });
                        });
    files.QueueAnswer(WriteFile(ModelFileName(), FirmwareBytes()));
    dlg->LoadUpgradeFile();
    ASSERT_TRUE(RunUntil([&] { return boxesAt50s >= 0; }, 20s));
    EXPECT_EQ(boxesAt50s, 0);
    EXPECT_EQ(runningAt50s, 0) << "the transfer ended with the device's leaving";
    EXPECT_EQ(g_Progress, 1000u);
    if (comesBack) {
        ASSERT_TRUE(RunUntil([&] { return stand->CountReceived(CMD_READ_MODE) == 2 && Synced(); }));
    }
    app.Headless()->AdvanceClock(20000);
    app.RunUntilIdle();
    EXPECT_EQ(BoxesSaying("Upgrade failed!"), comesBack ? 0 : 1);
    EXPECT_EQ(stand->UpgradesCompleted(), 0);
}

// Over USB the device restarts into its upgrade mode, a connection the console never read, and then asks for
// no block: the transfer is given up after 10 s, and the edit made meanwhile is not written to that device.
TEST_F(FirmwareWindowTest, AnUpgradeModeDeviceThatAsksForNoBlockIsNotWrittenAfterTheGiveUp) {
    confirmChooser = true;
    StartUsb({device::ModelCodeFor(kModel), 221130, "MEDIA"});
    Synchronise();
    standin::Faults f;
    f.pauseOnCode = CMD_ENTER_UPGRADE;
    stand->SetFaults(f);
    stand->ClearLog();
    // The device restarts as its upgrade-mode device and answers nothing there.
    auto restart = When([&] { return stand->Paused(); },
                        [&] {
                            standin::Faults silent;
                            silent.silent = true;
                            stand->SetFaults(silent);
                            stand->Resume(false);
                            usb->Plug(standin::kProductUpgrade);
                        });
    // Inside the transfer's progress dialog, once its start reached the device: past the 10 s of silence.
    auto giveUp = When([&] { return stand->CountReceived(CMD_UPGRADE_START) == 1; },
                       [&] { app.Post([&] { app.Headless()->AdvanceClock(10300); }); });
    files.QueueAnswer(WriteFile(ModelFileName(), FirmwareBytes()));
    dlg->LoadUpgradeFile();
    g_EqFreq[1][2] = 4321;
    ASSERT_TRUE(RunUntil([&] { return BoxesSaying("Upgrade failed!") == 1; }, 20s));
    AwaitStatusPolls(3);
    EXPECT_EQ(usb->ProductId(), standin::kProductUpgrade);
    EXPECT_EQ(stand->CountReceived(CMD_WRITE_DEVICE_IMAGE), 0) << "the upgrade-mode device was never read";
    EXPECT_FALSE(dlg->Status().InStep());
}

}  // namespace
