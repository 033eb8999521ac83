// Scenes against the stand-in: a scene saved to a device slot under a name, a recall, a scene file loaded
// into both images, the firmware upgrade from the settings dialog, and the settings dialog's commands.
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "device/model/devicemodel.h"
#include "device/model/eqmodel.h"
#include "device/protocol/commandbuilders.h"
#include "device/protocol/commands.h"
#include "device/protocol/frames.h"
#include "dialogs/dialogfile.h"
#include "dialogs/dialogsetup.h"
#include "dialogs/modeslotdialog.h"
#include "files/firmwarefile.h"
#include "mainwnd/quenbarids.h"
#include "platform/ui/core/uilanguage.h"
#include "platform/ui/dialogs/filedialogresponder.h"
#include "shell/shellmessages.h"
#include "windowfixture.h"

namespace {

using namespace std::chrono_literals;

class ScenesE2eTest : public WindowE2eTest {
  protected:
    void SetUp() override {
        WindowE2eTest::SetUp();
        folder = std::filesystem::temp_directory_path() / ("scenes-e2e-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        WindowE2eTest::TearDown();
        std::filesystem::remove_all(folder);
        ui::SetUiLanguage(sys::kLangEnglish);
    }
    std::filesystem::path folder;
    ui::FileDialogRecorder files{app};
};

class ScenesBothLinks : public ScenesE2eTest, public ::testing::WithParamInterface<bool> {};

INSTANTIATE_TEST_SUITE_P(Link, ScenesBothLinks, ::testing::Values(true, false), LinkName);

// The device goes silent during a recall: "Import failed" comes 7.1 s after the recall was asked, on the
// application's clock (held still, so the moment is exact), and from then on nothing is written to the
// device: an edit made after the message waits. When the device answers, it runs the held recall; the
// console reads it again, the screen shows the recalled slot, and the edit then reaches the device.
TEST_P(ScenesBothLinks, ARecallThatGaveUpWritesNothingUntilTheDeviceIsReadAgain) {
    Start(GetParam());
    Synchronise();
    // Slot 3 holds CH3 at 123; the settings in use then move on to 400.
    g_ChannelGain[2] = 123;
    SaveToSlot(3, "Road");
    const std::vector<std::uint8_t> saved = stand->MainImage();
    g_ChannelGain[2] = 400;
    ASSERT_TRUE(RunUntil([&] { return ScreenIsDevice() && stand->MainImage() != saved; }));

    stand->Pause();
    stand->ClearLog();
    app.Headless()->HoldClock(true);
    Recall(3);
    ASSERT_TRUE(RunUntil([&] { return stand->CountReceived(CMD_READ_MODE) == 1; }));
    app.Headless()->AdvanceClock(7090);
    EXPECT_EQ(BoxesSaying("Import failed"), 0);
    app.Headless()->AdvanceClock(10);
    EXPECT_EQ(BoxesSaying("Import failed"), 1);
    app.Headless()->HoldClock(false);
    ASSERT_TRUE(RunUntil([&] { return stand->CountReceived(CMD_READ_MODE) == 4; }));

    // An edit after the message waits for the device.
    const int edited = g_PhaseMask ^ 0x2;
    ClickPhase(1);
    ASSERT_EQ(g_PhaseMask, edited);
    AwaitStatusPolls(3);
    EXPECT_EQ(stand->CountReceived(CMD_WRITE_DEVICE_IMAGE), 0);

    // The device runs the held recall; the console reads it and then sends the edit.
    stand->Resume();
    ASSERT_TRUE(
        RunUntil([&] { return Synced() && ScreenIsDevice() && (stand->MainImage()[13] & 0x80) != 0; }));
    EXPECT_EQ(g_ChannelGain[2], 123);
    EXPECT_EQ(g_PhaseMask, edited);
    EXPECT_EQ(stand->CurrentSlot(), 3);
    EXPECT_EQ(BoxesSaying("Import failed"), 1);
}

TEST_F(ScenesE2eTest, ASceneSavedToSlotThreeHoldsTheWholeSceneAndTheName) {
    StartTcp();
    Synchronise();
    g_ChannelGain[2] = 123;
    g_EqFreq[0][5] = 777;
    AnswerSlotDialogs(3, "Road");
    dlg->SendMessage(WM_SCENE_COMMAND, 1);
    ASSERT_TRUE(RunUntil([&] { return BoxesSaying("Save the data successfully!") == 1; }));
    EXPECT_EQ(stand->ModeName(3), "Road");
    EXPECT_EQ(stand->SaveSlot(), 3);
    EXPECT_EQ(stand->SlotMainImage(3), stand->MainImage());
    EXPECT_EQ(stand->SlotRoutingImage(3), stand->RoutingImage());
    EXPECT_TRUE(ScreenIsDevice()) << "the store followed every changed chunk";
    // A few status replies later the message is still there once.
    AwaitStatusPolls(2);
    EXPECT_EQ(BoxesSaying("Save the data successfully!"), 1);
    EXPECT_EQ(stand->CountReceived(CMD_STORE_MODE), 1);
}

TEST_F(ScenesE2eTest, ASaveAskedBeforeTheDeviceIsFoundStoresNothing) {
    stand = std::make_unique<standin::DeviceStandIn>();
    server = std::make_unique<standin::StandInTcpServer>(*stand);
    dlg = std::make_unique<StartedDlg>(&app);
    ASSERT_TRUE(dlg->CreateTopLevel(gfx::RectFromSize(0, 0, 640, 400), "console", ui::WS_VISIBLE));
    app.SetMainWindow(dlg.get());
    AnswerSlotDialogs(2, "Early");
    dlg->SendMessage(WM_SCENE_COMMAND, 1);
    // Only now the device can be reached.
    ASSERT_TRUE(server->Start("127.0.0.1", 0));
    dlg->SetLinkConfig({nullptr, "127.0.0.1", server->Port()});
    dlg->StartLink();
    Synchronise();
    AwaitStatusPolls(2);
    EXPECT_EQ(stand->CountReceived(CMD_STORE_MODE), 0);
    EXPECT_EQ(BoxesSaying("Save the data successfully!"), 0);
}

TEST_F(ScenesE2eTest, ARecallBringsTheSlotBackAndThePushWaitsForTheRoutingImage) {
    StartTcp();
    Synchronise();
    g_ChannelGain[2] = 123;
    AnswerSlotDialogs(3, "Road");
    dlg->SendMessage(WM_SCENE_COMMAND, 1);
    ASSERT_TRUE(RunUntil([&] { return stand->CountReceived(CMD_STORE_MODE) == 1; }));
    // An edit after the save, sent to the device.
    g_ChannelGain[2] = 400;
    ASSERT_TRUE(RunUntil([&] { return ScreenIsDevice(); }));
    stand->ClearLog();
    AnswerSlotDialogs(3, "");
    dlg->SendMessage(WM_SCENE_COMMAND, 0);
    ASSERT_TRUE(RunUntil([&] { return g_ChannelGain[2] == 123 && Synced() && ScreenIsDevice(); }));
    const int read = LogIndex(CMD_READ_MODE);
    ASSERT_GE(read, 0);
    EXPECT_EQ(stand->Log()[read].payload, (std::vector<std::uint8_t>{CMD_READ_MODE, 0x63, 3}));
    const int routing = LogIndex(CMD_REQUEST_ROUTING_IMAGE, read);
    ASSERT_GT(routing, read);
    for (std::uint8_t write : {CMD_WRITE_DEVICE_IMAGE, CMD_WRITE_ROUTING_IMAGE}) {
        const int first = LogIndex(write, read);
        EXPECT_TRUE(first < 0 || first > routing) << "no chunk before the routing image";
    }
    EXPECT_EQ(progressShown.load(), 1) << "only the connection's full read shows progress";
}

// A store to a device that went silent: "Save failed" in the UI language once the recall's watchdog would
// give up (7.1 s on the application's clock), the push goes on, and the device's late answer is told too.
TEST_F(ScenesE2eTest, AStoreToASilentDeviceSaysSaveFailedAndTheEditsGoOn) {
    ui::SetUiLanguage(sys::kLangChinese);
    StartTcp();
    Synchronise();
    stand->Pause();
    stand->ClearLog();
    AnswerSlotDialogs(2, "Hall");
    // The clock stands still but for the test's steps: the store goes out at the next push tick, within
    // 100 ms, and is given up on the first status tick past 7.1 s after it (every 300 ms).
    app.Headless()->HoldClock(true);
    dlg->SendMessage(WM_SCENE_COMMAND, 1);
    app.Headless()->AdvanceClock(100);
    ASSERT_TRUE(RunUntil([&] { return stand->CountReceived(CMD_STORE_MODE) == 1; }));
    app.Headless()->AdvanceClock(7000);
    EXPECT_EQ(BoxesSaying("保存失败"), 0);
    app.Headless()->AdvanceClock(400);
    EXPECT_EQ(BoxesSaying("保存失败"), 1);
    app.Headless()->HoldClock(false);

    const std::vector<std::uint8_t> before = stand->MainImage();
    g_EqGain[4][9] = 222;
    ASSERT_TRUE(RunUntil([&] { return stand->CountReceived(CMD_WRITE_DEVICE_IMAGE) == 1; }));
    stand->Resume();
    ASSERT_TRUE(RunUntil([&] { return ScreenIsDevice() && stand->MainImage() != before; }));
    ASSERT_TRUE(RunUntil([&] { return BoxesSaying("恭喜，保存数据成功！") == 1; }));
    EXPECT_EQ(stand->ModeName(2), "Hall");
    EXPECT_EQ(stand->SaveSlot(), 2);
    AwaitStatusPolls(2);
    EXPECT_EQ(BoxesSaying("保存失败"), 1);
}

// Cancel in the recall dialog asks the device for nothing and leaves the push running.
TEST_F(ScenesE2eTest, ACancelledRecallLeavesThePushRunning) {
    StartTcp();
    Synchronise();
    stand->ClearLog();
    Observe([](ui::Window& w) {
        if (dynamic_cast<CImportModeDsp*>(&w))
            w.PostMessage(ui::WM_COMMAND, ui::MAKEWPARAM(ui::IDCANCEL, ui::BN_CLICKED));
    });
    dlg->SendMessage(WM_SCENE_COMMAND, 0);
    const std::vector<std::uint8_t> before = stand->MainImage();
    g_HighPassFreq[6] = 345;
    ASSERT_TRUE(RunUntil([&] { return ScreenIsDevice() && stand->MainImage() != before; }));
    EXPECT_EQ(stand->CountReceived(CMD_READ_MODE), 0);
    EXPECT_TRUE(boxes.Boxes().empty());
}

// Slot 0 ("Default") and slot 7 (which the list cannot show, taken when the dialog opens on it and the list
// is left alone): the name and then the store command carry the slot.
TEST_F(ScenesE2eTest, StoresToSlotsZeroAndSevenCarryTheirSlot) {
    StartTcp();
    Synchronise();
    const auto name = [](std::uint8_t slot, const char* text) {
        std::vector<std::uint8_t> p = {CMD_SET_MODE_NAME, slot};
        p.resize(22, 0);
        std::memcpy(p.data() + 2, text, std::strlen(text));
        return p;
    };
    using Payloads = std::vector<std::vector<std::uint8_t>>;
    stand->ClearLog();
    SaveToSlot(0, "Base");
    EXPECT_EQ(Received(CMD_SET_MODE_NAME), (Payloads{name(0, "Base")}));
    EXPECT_EQ(Received(CMD_STORE_MODE), (Payloads{{CMD_STORE_MODE, 0}}));
    EXPECT_LT(LogIndex(CMD_SET_MODE_NAME), LogIndex(CMD_STORE_MODE));

    // The device reports slot 7 in use after a recall of it.
    dlg->Status().StartRecallRead(7);
    ASSERT_TRUE(RunUntil([&] { return Synced() && stand->CurrentSlot() == 7; }));
    AwaitStatusPolls(2);
    AwaitAnswers();
    ASSERT_EQ(g_CurrentModeSlot, 7);
    stand->ClearLog();
    Observe([](ui::Window& w) {
        auto* save = dynamic_cast<CSaveModeToDsp*>(&w);
        if (!save) return;
        save->NameEdit().SetWindowText("Club");
        save->PostMessage(ui::WM_COMMAND, ui::MAKEWPARAM(ui::IDOK, ui::BN_CLICKED));
    });
    dlg->SendMessage(WM_SCENE_COMMAND, 1);
    ASSERT_TRUE(RunUntil([&] { return BoxesSaying("Save the data successfully!") == 2; }));
    EXPECT_EQ(Received(CMD_SET_MODE_NAME), (Payloads{name(7, "Club")}));
    EXPECT_EQ(Received(CMD_STORE_MODE), (Payloads{{CMD_STORE_MODE, 7}}));
    EXPECT_EQ(stand->ModeName(7), "Club");
    EXPECT_EQ(stand->SlotMainImage(7), stand->MainImage());
}

TEST_F(ScenesE2eTest, ALoadedSceneFileReachesBothImagesAndTheTwelveNames) {
    StartTcp();
    Synchronise();
    // The device's names have arrived before ours are set.
    AwaitStatusPolls(2);
    AwaitAnswers();
    const std::vector<std::uint8_t> factoryMain = stand->MainImage();
    g_ChannelGain[4] = 250;
    g_EqGain[7][3] = 40;
    g_RoutingMask[1] = 0x541;
    {
        std::lock_guard lock(g_NameMutex);
        std::snprintf(g_ChannelNames[5], kNameLen + 1, "%s", "Woofer");
    }
    ASSERT_TRUE(RunUntil([&] { return ScreenIsDevice() && stand->MainImage() != factoryMain; }));
    const std::string path = (folder / "scene.txt").string();
    files.QueueAnswer(path);
    dlg->SendMessage(WM_SCENE_COMMAND, 3);
    const std::vector<std::uint8_t> savedMain = stand->MainImage(), savedRouting = stand->RoutingImage();

    // Other values on the device, then the file.
    g_ChannelGain[4] = 0;
    g_EqGain[7][3] = 150;
    g_RoutingMask[1] = 0x2;
    ASSERT_TRUE(RunUntil([&] { return ScreenIsDevice() && stand->MainImage() != savedMain; }));
    stand->ClearLog();
    files.QueueAnswer(path);
    dlg->SendMessage(WM_SCENE_COMMAND, 2);
    ASSERT_TRUE(RunUntil([&] {
        return stand->CountReceived(CMD_SET_CHANNEL_NAME) == 12 && stand->MainImage() == savedMain &&
               stand->RoutingImage() == savedRouting;
    }));
    EXPECT_TRUE(ScreenIsDevice());
    EXPECT_EQ(stand->ChannelName(5), "Woofer");
}

TEST_F(ScenesE2eTest, TheSettingsDialogsUpgradeTransfersTheFileAndTheProgressClosesAtTheEnd) {
    constexpr int kModel = 4;
    StartTcp({device::ModelCodeFor(kModel), 221130, "MEDIA"});
    Synchronise();
    std::vector<std::uint8_t> file(1121);
    for (int i = 0; i < 1120; ++i) file[i] = std::uint8_t(i * 29 + 3) == 0xFF ? 2 : std::uint8_t(i * 29 + 3);
    file[1120] = device::Checksum8(file.data(), 1120);
    const auto path = folder / std::string(files::FirmwareNamesForModel(kModel)[0]);
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(file.data()), 1121);
    files.QueueAnswer((folder / path.stem()).string());  // typed without its extension
    Observe([](ui::Window& w) {
        if (dynamic_cast<CDialogSetup*>(&w))
            w.PostMessage(ui::WM_COMMAND, ui::MAKEWPARAM(IDC_SETUP_UPGRADE, ui::BN_CLICKED));
    });
    dlg->SendMessage(ui::WM_COMMAND, ui::MAKEWPARAM(IDC_SETUP, ui::BN_CLICKED));
    ASSERT_TRUE(RunUntil([&] { return stand->UpgradesCompleted() == 1 && g_Progress.load() == 1000; }, 20s));
    EXPECT_TRUE(stand->FirmwareVerified());
    EXPECT_EQ(stand->ReceivedFirmware(), std::vector<std::uint8_t>(file.begin(), file.end() - 1));
    EXPECT_EQ(progressShown.load(), 2) << "the full read's and the upgrade's";
    app.RunUntilIdle();
}

TEST_F(ScenesE2eTest, TheSettingsDialogsResetAndMuteSwitchReachTheDeviceAndTheLabelFollows) {
    ui::SetUiLanguage(sys::kLangChinese);
    StartTcp();
    Synchronise();
    stand->ClearLog();
    const std::uint8_t before = g_HlNoSignalMute.load();
    boxes.QueueAnswer(ui::IDYES);
    bool labelFollowed = false;
    Observe([&](ui::Window& w) {
        auto* setup = dynamic_cast<CDialogSetup*>(&w);
        if (!setup) return;
        setup->SendMessage(ui::WM_COMMAND, ui::MAKEWPARAM(IDC_SETUP_NOSIGNAL_MUTE, ui::BN_CLICKED));
        EXPECT_EQ(setup->ShownMuteState(), before) << "the label waits for the device";
        // The dialog's own loop runs while the device answers.
        labelFollowed = RunUntil([&] { return setup->ShownMuteState() != before; });
        setup->PostMessage(ui::WM_COMMAND, ui::MAKEWPARAM(IDC_SETUP_FACTORY_RESET, ui::BN_CLICKED));
    });
    dlg->SendMessage(ui::WM_COMMAND, ui::MAKEWPARAM(IDC_SETUP, ui::BN_CLICKED));
    EXPECT_TRUE(labelFollowed);
    ASSERT_TRUE(RunUntil([&] { return stand->CountReceived(CMD_FACTORY_RESET) == 1; }));
    EXPECT_EQ(stand->CountReceived(CMD_SET_HL_NOSIGNAL_MUTE), 1);
}

}  // namespace
