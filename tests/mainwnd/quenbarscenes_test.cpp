// The main window's scene commands with the file-dialog and message-box responders: the scene slots, the PC
// scene file, the C-source export and the firmware file choice. The link is not started.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>

#include "device/model/eqmodel.h"
#include "device/model/firmwarestate.h"
#include "device/model/names.h"
#include "dialogs/modeslotdialog.h"
#include "dialogs/sidestrings.h"
#include "files/mcuexport.h"
#include "mainwnd/linkmessages.h"
#include "mainwnd/linkstrings.h"
#include "quenbarfixture.h"

namespace {

namespace fs = std::filesystem;

class QuenbarScenesTest : public QuenbarWindowTest {
  protected:
    // Registers the link and side-dialog string tables so the texts the tests compare are known.
    // The per-test directory name carries the process id and the test name, so two runs or two
    // tests never share one. Anything left at that path is removed before the directory is made.
    QuenbarScenesTest() {
        mainwnd::RegisterLinkStrings();
        dialogs::RegisterSideDialogStrings();
        scenes.run = true;
        dir = fs::temp_directory_path() / ("scenes-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        // Names and the name-file counter start from their reset state, so the export test's first
        // name file is Name1.c and its counter count of 3 holds.
        device::ResetNames();
        files::ResetNameFileCounter();
    }
    // Tests switch the UI language, so English is restored here; otherwise a later test would
    // compare English texts against Chinese ones.
    ~QuenbarScenesTest() override {
        fs::remove_all(dir);
        device::ResetNames();
        device::ResetFirmware();
        ui::SetUiLanguage(sys::kLangEnglish);
    }
    ui::HeadlessBackend& hl() { return *app.Headless(); }
    std::string Path(const std::string& name) const { return (dir / name).string(); }
    // The texts of every message box shown so far, in the order shown, so a test can check the
    // whole sequence or only the last one.
    std::vector<std::string> BoxTexts() const {
        std::vector<std::string> out;
        for (const auto& b : boxes.Boxes()) out.push_back(b.text);
        return out;
    }
    // Answers the next slot dialog with a name typed over the shown one (nullopt: Cancel).
    void AnswerSlotDialog(std::optional<std::string> name, int pick = -1) {
        // Installed as the handler for the next modal window. It does nothing for any window other
        // than the slot dialog, and it does nothing when the name is nullopt, so the dialog is
        // left to be cancelled.
        onModal = [this, name, pick](ui::Window& w) {
            auto* slots = dynamic_cast<CModeSlotDialog*>(&w);
            if (!slots || !name) return;
            // A pick also sends CBN_SELCHANGE, so the dialog handles the new slot as a user's
            // choice before the name is typed.
            if (pick >= 0) {
                slots->SlotList().SetCurSel(pick);
                slots->SendMessage(ui::WM_COMMAND, ui::MAKEWPARAM(IDC_SLOT_LIST, ui::CBN_SELCHANGE),
                                   ui::LPARAM(&slots->SlotList()));
            }
            hl().RunPending();
            slots->NameEdit().SetFocus();
            // Selecting the whole text makes the typed name replace the one shown instead of being
            // added to it.
            slots->NameEdit().SetSel(0, -1);
            hl().Type(*name);
            hl().KeyPress(ui::VK_RETURN);
            hl().RunPending();
        };
    }
    // The mode names are shared, so they are read under g_NameMutex.
    std::string SlotName(int slot) {
        std::lock_guard lock(g_NameMutex);
        return std::string(g_ModeNames[slot]);
    }

    // The per-test directory; each path a test uses is built by Path() inside it.
    fs::path dir;
};

// Each of the four file commands must open exactly one dialog with the given settings. The
// export's default extension is "txt" even though its filter lists *.c.
TEST_F(QuenbarScenesTest, EachFileCommandAsksWithItsModeFilterTitleNameAndExtension) {
    struct Case {
        const char* name;
        std::function<void()> run;
        bool open;
        std::string filter, title, fileName, ext;
    } cases[] = {
        {"save scene", [this] { dlg->SendMessage(WM_SCENE_COMMAND, 3); }, false,
         "Text(*.txt)|*.txt|All(*.*)|*.*||", "Save", "CarModel_Data", "txt"},
        {"load scene", [this] { dlg->SendMessage(WM_SCENE_COMMAND, 2); }, true, "(*.txt)|*.txt|(*.*)|*.*||",
         "Open", "", "txt"},
        {"export", [this] { Click(IDC_EXPORT_MCU); }, false, "文本文件(*.c)|*.c|所有文件(*.*)|*.*||", "导出",
         "UserEq", "txt"},
        {"firmware", [this] { dlg->SendMessage(WM_SETUP_COMMAND, 0); }, true, "(*.img)|*.img|(*.*)|*.*||",
         "Open", "", "img"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t before = files.Dialogs().size();
        // A nullopt answer cancels the dialog, so no file is read or written.
        files.QueueAnswer(std::nullopt);
        c.run();
        // Exactly one new dialog per command; ASSERT stops the case before back() is read on a
        // shorter list.
        ASSERT_EQ(files.Dialogs().size(), before + 1);
        const ui::FileDialogRecord& r = files.Dialogs().back();
        EXPECT_EQ(r.open, c.open);
        EXPECT_EQ(r.filter, c.filter);
        EXPECT_EQ(r.title, c.title);
        EXPECT_EQ(r.file_name, c.fileName);
        EXPECT_EQ(r.default_ext, c.ext);
    }
    EXPECT_TRUE(boxes.Boxes().empty()) << "Cancel changes nothing";
}

TEST_F(QuenbarScenesTest, ASavedSceneLoadsBackIntoTheModelAndTheControls) {
    // Values spread over gain, phase, master, EQ, delay and names, so one round trip covers each
    // kind.
    g_ChannelGain[1] = 600;
    g_PhaseMask = 0x1;
    g_MasterVolume = 12;
    g_EqGain[0][4] = 10;
    g_ChannelDelay[2] = 48;
    {
        std::lock_guard lock(g_NameMutex);
        std::strcpy(g_ChannelNames[0], "Front");
    }
    // The typed "round" is saved as "round.txt".
    files.QueueAnswer(Path("round"));  // the extension is added
    dlg->SendMessage(WM_SCENE_COMMAND, 3);
    ASSERT_TRUE(fs::exists(Path("round.txt")));
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Save the data successfully!"});

    // Everything back to its start, then the file.
    dlg->Reset().ResetAllControls();
    device::ResetNames();
    // After the reset the CH2 gain edit shows "0.0dB", so the "OFF" checked later can only come
    // from the file.
    ASSERT_EQ(dlg->GetDlgItemText(g_ChannelGainEditIds[1]), "0.0dB");
    files.QueueAnswer(Path("round.txt"));
    dlg->SendMessage(WM_SCENE_COMMAND, 2);
    // Still one box, the save's message: loading a clean file adds none.
    EXPECT_EQ(BoxTexts().size(), 1u) << "no message for a clean file";
    EXPECT_EQ(g_ChannelGain[1], 600);
    EXPECT_EQ(g_EqGain[0][4], 10);
    EXPECT_EQ(g_ChannelDelay[2], 48);
    EXPECT_EQ(std::string(g_ChannelNames[0]), "Front");
    // A gain of 600 shows as "OFF", and the CH2 mute button shows its muted text.
    EXPECT_EQ(dlg->GetDlgItemText(g_ChannelGainEditIds[1]), "OFF");
    EXPECT_EQ(dlg->GetDlgItemText(g_MuteButtonIds[1]), "静音");
    EXPECT_EQ(dlg->GetDlgItemText(g_MuteButtonIds[0]), "非静音");
    // Phase mask 0x1 is CH1's bit, so only CH1 shows 180 degrees.
    EXPECT_EQ(dlg->GetDlgItemText(g_PhaseButtonIds[0]), " 180°");
    EXPECT_EQ(dlg->GetDlgItemText(g_PhaseButtonIds[1]), "  0°");
    EXPECT_EQ(dlg->GetDlgItemText(IDC_MASTER_EDIT), "-12dB");
    EXPECT_EQ(dynamic_cast<ui::TrackBar*>(dlg->GetDlgItem(IDC_MASTER_SLIDER))->GetPos(), 12);
    // Delay 48 shows as "1.000"; the delay edits show 48 per unit (240 shows "5.000" in the strip
    // tests).
    EXPECT_EQ(dlg->GetDlgItemText(g_DelayEditIds[2]), "1.000");
}

TEST_F(QuenbarScenesTest, AFailedWriteShowsItsReasonAndNoSuccess) {
    // A path under /proc cannot be written, so the save fails there.
    files.QueueAnswer("/proc/scene.txt");
    dlg->SendMessage(WM_SCENE_COMMAND, 3);
    ASSERT_EQ(boxes.Boxes().size(), 1u);
    // The failure text names the path.
    EXPECT_NE(boxes.Boxes()[0].text.find("/proc/"), std::string::npos) << boxes.Boxes()[0].text;
    EXPECT_NE(boxes.Boxes()[0].text, "Save the data successfully!");
}

// A chosen path that names a FIFO (which would have blocked the window, or been replaced by a file) is
// refused by every file command, with a message in the UI language; the FIFO stays.
TEST_F(QuenbarScenesTest, EachFileCommandRefusesAFifoInTheUiLanguage) {
    // Model 4 is the model for which system_K41F_9.img is accepted in the firmware test.
    g_DeviceModel = 4;
    const std::string fifo = Path("fifo.txt"), firmware = Path("system_K41F_9.img");
    for (const std::string& p : {fifo, firmware}) ASSERT_EQ(mkfifo(p.c_str(), 0600), 0);
    const std::string written =
        "Nothing was written to " + fifo + ": it is a FIFO (named pipe), not a regular file.";
    const std::string writtenZh = "未写入 " + fifo + "：它是命名管道（FIFO），不是普通文件。";
    struct Case {
        const char* name;
        std::function<void()> run;
        std::string path;
        bool asksToReplace;
        std::string english, chinese;
    } cases[] = {
        {"save scene", [this] { dlg->SendMessage(WM_SCENE_COMMAND, 3); }, fifo, true, written, writtenZh},
        {"export", [this] { Click(IDC_EXPORT_MCU); }, fifo, true, written, writtenZh},
        {"load scene", [this] { dlg->SendMessage(WM_SCENE_COMMAND, 2); }, fifo, false,
         fifo + " was not read: it is a FIFO (named pipe), not a regular file.",
         "未读取 " + fifo + "：它是命名管道（FIFO），不是普通文件。"},
        {"firmware", [this] { dlg->SendMessage(WM_SETUP_COMMAND, 0); }, firmware, false,
         firmware + " was not read: it is a FIFO (named pipe), not a regular file.",
         "未读取 " + firmware + "：它是命名管道（FIFO），不是普通文件。"},
    };
    for (sys::LangId lang : {sys::kLangEnglish, sys::kLangChinese}) {
        ui::SetUiLanguage(lang);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (lang == sys::kLangEnglish ? " in English" : " in Chinese"));
            files.QueueAnswer(c.path);
            // Save and export find the FIFO already present and ask to replace it. Yes is
            // answered, so those cases show two boxes: the question, then the refusal.
            if (c.asksToReplace) boxes.QueueAnswer(ui::IDYES);
            const size_t before = boxes.Boxes().size();
            c.run();
            ASSERT_EQ(boxes.Boxes().size(), before + (c.asksToReplace ? 2 : 1));
            EXPECT_EQ(boxes.Boxes().back().text, lang == sys::kLangEnglish ? c.english : c.chinese);
            // The FIFO is still there after each attempt.
            EXPECT_TRUE(fs::is_fifo(c.path));
        }
    }
    // Only the two FIFOs remain in the directory: no command created a file beside them.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2)
        << "nothing beside them";
}

TEST_F(QuenbarScenesTest, ARefusedOrRepairedFileShowsItsMessage) {
    // A clean file first, then a copy with a broken first line and one with a delay out of range.
    files.QueueAnswer(Path("clean.txt"));
    dlg->SendMessage(WM_SCENE_COMMAND, 3);
    // The saved bytes are the base of both damaged copies.
    std::ifstream in(Path("clean.txt"), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    std::string refused = bytes;
    refused[2] = '8';  // "18"
    std::ofstream(Path("refused.txt"), std::ios::binary) << refused;
    std::string repaired = bytes;
    // Line 1, CH1's delay, starts after "19" CR LF (8 bytes): "-" is no number, so it becomes 0 with 242.
    repaired.replace(8, 2, std::string("-\0", 2));
    std::ofstream(Path("repaired.txt"), std::ios::binary) << repaired;

    // The master value and edit text are set so that a load touching either is seen.
    g_MasterVolume = 7;
    dlg->SetDlgItemText(IDC_MASTER_EDIT, "untouched");
    files.QueueAnswer(Path("refused.txt"));
    dlg->SendMessage(WM_SCENE_COMMAND, 2);
    // A refused file changes neither the model nor the controls.
    EXPECT_EQ(BoxTexts().back(), "Failure. File damage or model mismatch!");
    EXPECT_EQ(g_MasterVolume, 7);
    EXPECT_EQ(dlg->GetDlgItemText(IDC_MASTER_EDIT), "untouched");

    files.QueueAnswer(Path("repaired.txt"));
    dlg->SendMessage(WM_SCENE_COMMAND, 2);
    // A repaired file loads with "File error", and the controls are refreshed from it. The master
    // edit shows the 0 dB saved in clean.txt, not 7.
    EXPECT_EQ(BoxTexts().back(), "File error");
    EXPECT_EQ(dlg->GetDlgItemText(IDC_MASTER_EDIT), "0dB");
}

// Out of step with the device a store is refused before any dialog, in the UI language; in step the slot is
// kept and the store asked, and the name waits to go out with it.
TEST_F(QuenbarScenesTest, SavingToASlotIsRefusedOutOfStepAndKeepsTheSlotInStep) {
    // Slot 7 is preset; the dialog must come back with it unchanged.
    g_CurrentModeSlot = 7;
    AnswerSlotDialog("Club");
    for (const sys::LangId lang : {sys::kLangEnglish, sys::kLangChinese}) {
        ui::SetUiLanguage(lang);
        const size_t before = opened.size();
        // Command 1 stores to a slot. Out of step, no window opens and no store is requested.
        dlg->SendMessage(WM_SCENE_COMMAND, 1);
        EXPECT_EQ(opened.size(), before) << "no dialog";
        EXPECT_EQ(BoxTexts().back(), lang == sys::kLangChinese
                                         ? "未与设备同步：场景未保存"
                                         : "Not in step with the device: the scene was not saved");
        EXPECT_EQ(g_StoreModeRequest.load(), 0);
    }
    ui::SetUiLanguage(sys::kLangEnglish);

    // This message puts the status in step, as after a read.
    dlg->SendMessage(WM_ROUTING_IMAGE_LOADED);  // as after a completed read
    ASSERT_TRUE(dlg->Status().InStep());
    dlg->SendMessage(WM_SCENE_COMMAND, 1);
    EXPECT_EQ(g_CurrentModeSlot.load(), 7) << "slot 7 untouched comes back";
    EXPECT_EQ(g_StoreModeRequest.load(), 1);
    // The name typed in the dialog is not yet in g_ModeNames.
    EXPECT_EQ(SlotName(7), "") << "the name goes out with the store, not before";

    // The flag is cleared so the Cancel check below can see a new request.
    g_StoreModeRequest = 0;
    AnswerSlotDialog(std::nullopt);
    dlg->SendMessage(WM_SCENE_COMMAND, 1);
    EXPECT_EQ(g_StoreModeRequest.load(), 0) << "Cancel stores nothing";

    // The master volume off refuses before any dialog.
    g_MasterVolume = 60;
    const size_t shown = opened.size();
    dlg->SendMessage(WM_SCENE_COMMAND, 1);
    EXPECT_EQ(opened.size(), shown);
    EXPECT_EQ(g_StoreModeRequest.load(), 0);
}

TEST_F(QuenbarScenesTest, TheExportWritesTwoFilesThenTheNameFileOfTheChosenSlot) {
    // A cancelled slot dialog still leaves the two export files written, but no name file and no
    // box.
    AnswerSlotDialog(std::nullopt);
    files.QueueAnswer(Path("UserEq.c"));
    Click(IDC_EXPORT_MCU);
    EXPECT_TRUE(fs::exists(Path("UserEq.c")));
    EXPECT_TRUE(fs::exists(Path("UserEq.c2")));
    EXPECT_FALSE(fs::exists(Path("Name1.c"))) << "Cancel in the slot dialog";
    EXPECT_TRUE(boxes.Boxes().empty());

    AnswerSlotDialog("Car", 2);
    files.QueueAnswer(Path("UserEq.c"));
    // UserEq.c exists from the first export, so the overwrite question comes first.
    boxes.QueueAnswer(ui::IDYES);  // replace the first export
    Click(IDC_EXPORT_MCU);
    // The second export writes Name1.c, stores "Car" in slot 2 and makes slot 2 current.
    EXPECT_TRUE(fs::exists(Path("Name1.c")));
    EXPECT_EQ(SlotName(2), "Car");
    EXPECT_EQ(g_CurrentModeSlot.load(), 2);

    // A name file that cannot be written is reported (the counter has grown all the same).
    fs::create_directories(dir / "Name2.c" / "inside");
    AnswerSlotDialog("Car", 2);
    files.QueueAnswer(Path("UserEq.c"));
    boxes.QueueAnswer(ui::IDYES);
    const size_t before = boxes.Boxes().size();
    Click(IDC_EXPORT_MCU);
    ASSERT_EQ(boxes.Boxes().size(), before + 2);  // the overwrite question, then the failure
    EXPECT_NE(boxes.Boxes().back().text.find("Name2.c"), std::string::npos) << boxes.Boxes().back().text;
    // The counter went from 1 to 3 over two name files (Name1.c, Name2.c), the second failing.
    EXPECT_EQ(files::g_NameFileCounter, 3);
}

TEST_F(QuenbarScenesTest, AFirmwareNameTypedWithoutExtensionGetsImgAndTheMessagesAreChinese) {
    g_DeviceModel = 4;
    // The file exists under its full name; the answer below omits ".img".
    std::ofstream(Path("system_K41F_9.img"), std::ios::binary) << std::string("\x01\x02\x03\x06", 4);
    files.QueueAnswer(Path("system_K41F_9"));
    dlg->SendMessage(WM_SETUP_COMMAND, 0);
    {
        std::lock_guard lock(g_FirmwareMutex);
        // The chosen firmware path is shared, so it is read under g_FirmwareMutex.
        EXPECT_EQ(g_FirmwarePath, Path("system_K41F_9.img"));
    }
    EXPECT_TRUE(boxes.Boxes().empty());

    ui::SetUiLanguage(sys::kLangChinese);
    // A file with another name, and the accepted name with different content.
    std::ofstream(Path("system_K41H.img"), std::ios::binary) << std::string("\x01\x02\x03\x06", 4);
    std::ofstream(Path("system_K41F_9.img"), std::ios::binary) << std::string("\x01\x02\x03\x07", 4);
    files.QueueAnswer(Path("system_K41H.img"));
    dlg->SendMessage(WM_SETUP_COMMAND, 0);
    files.QueueAnswer(Path("system_K41F_9.img"));
    dlg->SendMessage(WM_SETUP_COMMAND, 0);
    // The first is refused as the wrong file, the second for its checksum, each in Chinese.
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"错误文件，升级失败！", "错误校验和，升级失败！"}));
}

}  // namespace
