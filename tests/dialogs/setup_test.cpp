// The settings dialog: the volume keys and texts, the factory reset question, the language file and the
// no-signal mute switch.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "device/model/status.h"
#include "dialogs/dialogsetup.h"
#include "dialogs/languagefile.h"
#include "dialogs/sidestrings.h"
#include "platform/res/pngimages.h"
#include "platform/sys/language.h"
#include "res/skin/programimages.h"
#include "res/uilanguage.h"
#include "sidedialogfixture.h"

namespace {

namespace fs = std::filesystem;

class SetupTest : public SideDialogTest {
  protected:
    void TearDown() override { g_HlNoSignalMute = 0; }
    std::vector<ui::WPARAM> MixVolumesSent() const {
        std::vector<ui::WPARAM> out;
        for (const auto& r : main.Of(WM_MIX_VOLUME_CHANGED)) out.push_back(std::get<1>(r));
        return out;
    }
};

TEST_F(SetupTest, VolumeKeysAndTextsFollowTheirRules) {
    struct Case {
        int volume;
        ui::UINT message;  // WM_GAIN_STEPPED (wParam the key) or WM_GAIN_COMMIT (the text typed)
        ui::WPARAM key;
        const char* typed;
        std::vector<ui::WPARAM> sent;
        std::string shown;
    } cases[] = {
        {0, WM_GAIN_STEPPED, ui::VK_UP, nullptr, {}, "0dB"},
        {0, WM_GAIN_STEPPED, ui::VK_DOWN, nullptr, {1}, "-1dB"},
        {60, WM_GAIN_STEPPED, ui::VK_DOWN, nullptr, {}, "-60dB"},
        {60, WM_GAIN_STEPPED, ui::VK_UP, nullptr, {59}, "-59dB"},
        {10, WM_GAIN_COMMIT, 0, "-60", {60}, "-60dB"},
        {10, WM_GAIN_COMMIT, 0, "-61", {}, "-10dB"},
        {10, WM_GAIN_COMMIT, 0, "OFF", {60}, "-60dB"},
        {10, WM_GAIN_COMMIT, 0, "off", {60}, "-60dB"},
        {10, WM_GAIN_COMMIT, 0, "oFf", {60}, "-60dB"},
        {60, WM_GAIN_COMMIT, 0, "OFF", {}, "-60dB"},
        {10, WM_GAIN_COMMIT, 0, "-5d", {5}, "-5dB"},
        {10, WM_GAIN_COMMIT, 0, "-5dB", {10}, "-10dB"},  // four characters: not read, the volume sent again
        {10, WM_GAIN_COMMIT, 0, "-12dB", {10}, "-10dB"},
        {10, WM_GAIN_COMMIT, 0, "60", {}, "-10dB"},
        {10, WM_GAIN_COMMIT, 0, "5", {}, "-10dB"},
        {10, WM_GAIN_COMMIT, 0, "-a", {}, "-10dB"},
        {10, WM_GAIN_COMMIT, 0, "0", {0}, "0dB"},
        {0, WM_GAIN_COMMIT, 0, "0", {}, "0dB"},
        {10, WM_GAIN_COMMIT, 0, "-10", {}, "-10dB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.volume << " " << (c.typed ? c.typed : "key") << " " << c.key);
        main.requests.clear();
        CDialogSetup d(c.volume, nullptr, &app);
        OnModal([&](ui::Dialog& w) {
            EXPECT_EQ(d.VolumeEdit().GetWindowText(), CDialogSetup::FormatVolume(c.volume));
            if (c.typed) d.VolumeEdit().SetWindowText(c.typed);
            w.SendMessage(c.message, c.key);
            EXPECT_EQ(d.VolumeEdit().GetWindowText(), c.shown);
            hl.KeyPress(ui::VK_ESCAPE);
        });
        d.DoModal();
        EXPECT_EQ(MixVolumesSent(), c.sent);
    }
}

// The volume edit itself: its keys and a typed volume reach the main window through the dialog.
TEST_F(SetupTest, TheVolumeEditsKeysAndTypedTextReachTheMainWindow) {
    struct Case {
        int volume;
        const char* typed;  // nullptr: nothing typed
        unsigned key;
        std::vector<ui::WPARAM> sent;
        std::string shown;
        std::vector<ui::WPARAM> onClose;  // sent by the edit's commit when Esc takes its focus
    } cases[] = {
        {10, nullptr, ui::VK_DOWN, {11}, "-11dB", {11}}, {10, nullptr, ui::VK_UP, {9}, "-9dB", {9}},
        {0, nullptr, ui::VK_UP, {}, "0dB", {}},  // "0dB" reads as the volume it holds: no change
        {10, "-12", ui::VK_RETURN, {12}, "-12dB", {12}}, {10, "OFF", ui::VK_RETURN, {60}, "-60dB", {60}},
        {10, "-a", ui::VK_RETURN, {}, "-10dB", {10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.volume << " " << (c.typed ? c.typed : "key") << " " << c.key);
        main.requests.clear();
        CDialogSetup d(c.volume, nullptr, &app);
        OnModal([&](ui::Dialog&) {
            d.VolumeEdit().SetFocus();
            d.VolumeEdit().SetSel(0, -1);
            if (c.typed) hl.Type(c.typed);
            hl.KeyPress(c.key);
            hl.RunPending();
            EXPECT_EQ(d.VolumeEdit().GetWindowText(), c.shown);
            EXPECT_EQ(d.HighLevelMixVolume(), c.shown == "0dB" ? 0 : std::stoi(c.shown.substr(1)));
            EXPECT_EQ(MixVolumesSent(), c.sent);
            if (!d.IsEnded()) hl.KeyPress(ui::VK_ESCAPE);
        });
        d.DoModal();
        // Esc takes the focus from the edit, whose commit sends the volume it shows once more (a text longer
        // than three characters is not read: the volume is sent unchanged).
        std::vector<ui::WPARAM> sent = c.sent;
        sent.insert(sent.end(), c.onClose.begin(), c.onClose.end());
        EXPECT_EQ(MixVolumesSent(), sent);
    }
}

// A volume typed and left without Enter reaches the main window when the dialog closes by Esc or its close
// box: the edit loses the focus first and commits.
TEST_F(SetupTest, AVolumeTypedWithoutEnterIsKeptWhenTheDialogCloses) {
    for (const bool byEscape : {true, false}) {
        SCOPED_TRACE(byEscape ? "Esc" : "WM_CLOSE");
        main.requests.clear();
        CDialogSetup d(0, nullptr, &app);
        OnModal([&](ui::Dialog& w) {
            d.VolumeEdit().SetFocus();
            d.VolumeEdit().SetSel(0, -1);
            hl.Type("-12");
            hl.RunPending();
            EXPECT_TRUE(MixVolumesSent().empty());
            if (byEscape)
                hl.KeyPress(ui::VK_ESCAPE);
            else
                w.PostMessage(ui::WM_CLOSE);
        });
        EXPECT_EQ(d.DoModal(), ui::IDCANCEL);
        EXPECT_EQ(MixVolumesSent(), std::vector<ui::WPARAM>{12});
        EXPECT_EQ(d.HighLevelMixVolume(), 12);
    }
}

TEST_F(SetupTest, NoToTheFactoryResetKeepsTheDialogOpenAndSendsNothing) {
    CDialogSetup d(0, nullptr, &app);
    boxes.QueueAnswer(ui::IDNO);
    OnModal([&](ui::Dialog& w) {
        hl.ClickItem(w, IDC_SETUP_FACTORY_RESET);
        Settle();
        EXPECT_FALSE(w.IsEnded());
        ASSERT_EQ(boxes.Boxes().size(), 1u);
        EXPECT_EQ(boxes.Boxes()[0].flags & ui::MB_TYPEMASK, unsigned(ui::MB_YESNO));
        hl.KeyPress(ui::VK_ESCAPE);
    });
    EXPECT_EQ(d.DoModal(), ui::IDCANCEL);
    EXPECT_TRUE(main.Of(WM_SETUP_COMMAND).empty());
}

TEST_F(SetupTest, TheMuteSwitchAsksTheMainWindowAndItsLabelFollowsTheDevice) {
    ui::SetUiLanguage(sys::kLangChinese);
    g_HlNoSignalMute = 0;
    CDialogSetup d(0, nullptr, &app);
    OnModal([&](ui::Dialog& w) {
        ASSERT_TRUE(w.GetDlgItem(IDC_SETUP_NOSIGNAL_MUTE)->IsWindowVisible())
            << "the Chinese layout offers it";
        hl.ClickItem(w, IDC_SETUP_NOSIGNAL_MUTE);
        Settle();
        EXPECT_FALSE(w.IsEnded());
        EXPECT_EQ(d.ShownMuteState(), 0) << "the label waits for the device";
        // Nothing polls the device's state (no timer runs while the dialog is open): the dialog follows it
        // when told.
        EXPECT_FALSE(app.NextTimerDeadline());
        g_HlNoSignalMute = 1;
        hl.AdvanceClock(1000);
        EXPECT_EQ(d.ShownMuteState(), 0);
        d.NoSignalMuteChanged();
        EXPECT_EQ(d.ShownMuteState(), 1);
        hl.KeyPress(ui::VK_ESCAPE);
    });
    d.DoModal();
    EXPECT_EQ(main.Of(WM_SETUP_COMMAND), (std::vector<RequestWindow::Request>{{WM_SETUP_COMMAND, 3, 0}}));
}

TEST_F(SetupTest, TheEnglishLayoutHidesTheMuteSwitchAndTheLanguageListOpensOnItsSource) {
    for (int source : {0, 1, 2}) {
        g_LangSource = source;
        CDialogSetup d(0, nullptr, &app);
        OnModal([&](ui::Dialog& w) {
            EXPECT_FALSE(w.GetDlgItem(IDC_SETUP_NOSIGNAL_MUTE)->IsWindowVisible());
            EXPECT_FALSE(w.GetDlgItem(IDC_SETUP_MUTE_LABEL)->IsWindowVisible());
            EXPECT_EQ(d.LanguageList().GetCurSel(), source);
            EXPECT_EQ(d.LanguageList().GetLBText(0), "Auto");
            hl.KeyPress(ui::VK_ESCAPE);
        });
        d.DoModal();
    }
    g_LangSource = 0;
}

// The language list's arrow and field follow the DPI band; a band looks as at the DPI it is named after, so
// 158..167 DPI take 168's arrow and field.
TEST_F(SetupTest, TheLanguageListDrawsByTheScreensDpiBand) {
    const struct {
        int dpi, arrow, field;
    } cases[] = {{96, 202, 18},  {109, 202, 18}, {110, 316, 23}, {131, 316, 23}, {132, 690, 30},
                 {157, 690, 30}, {158, 689, 40}, {168, 689, 40}, {188, 689, 40}, {192, 689, 40}};
    // The arrow pictures, each as wide as the arrow box of its own band, so each shows by its width.
    ASSERT_TRUE(res::RegisterProgramImages(res::ProgramImages(), 96));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dpi);
        SideDialogEnv env(c.dpi);
        CDialogSetup d(0, nullptr, &env.app);
        env.OnModal([&](ui::Dialog&) {
            EXPECT_EQ(d.LanguageList().GetWindowRect().Height(), c.field + 6);
            EXPECT_EQ(d.LanguageList().ArrowWidth(), res::ProgramImages().Get(c.arrow).Width());
            env.hl.KeyPress(ui::VK_ESCAPE);
        });
        d.DoModal();
    }
    res::ProgramImages().Clear();
}

// A FIFO with a reader, so that a writer that opened it would not hang the test but leave its bytes in the
// pipe.
class ReadFifo {
  public:
    ~ReadFifo() { Close(); }
    void Make(const std::string& path) {
        ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
        reader = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        ASSERT_GE(reader, 0);
    }
    // Bytes a writer left in the FIFO; closes the reader.
    std::string TakeBytes() {
        char buf[16];
        const ssize_t n = reader >= 0 ? ::read(reader, buf, sizeof buf) : -1;
        Close();
        return n > 0 ? std::string(buf, std::size_t(n)) : std::string();
    }

  private:
    void Close() {
        if (reader >= 0) ::close(reader);
        reader = -1;
    }
    int reader = -1;
};

// The language file's places in a temporary folder: the user's configuration folder first, then the current
// directory's.
class LanguageFileTest : public ::testing::Test {
  public:
    LanguageFileTest() {
        root = fs::temp_directory_path() / ("langfile-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "cwd");
        places = {(root / "config" / "DspLanguage.ini").string(),
                  (root / "cwd" / "DspLanguage.ini").string()};
        dialogs::RegisterSideDialogStrings();
    }
    ~LanguageFileTest() override { fs::remove_all(root); }
    void Write(int place, std::string bytes) {
        fs::create_directories(fs::path(places[place]).parent_path());
        std::ofstream(places[place], std::ios::binary) << bytes;
    }
    // What a regular file there holds (through links), else nothing.
    std::optional<std::string> Read(int place) const {
        if (!fs::is_regular_file(places[place])) return std::nullopt;
        std::ifstream in(places[place], std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // A directory by the file's name, not empty: neither written nor deleted, whoever runs the test.
    void Block(int place) { fs::create_directories(fs::path(places[place]) / "inside"); }
    // A link by the file's name to `to` (relative to the place's folder).
    void Link(int place, const std::string& to) {
        fs::create_directories(fs::path(places[place]).parent_path());
        fs::create_symlink(to, places[place]);
    }
    // A FIFO by the file's name, with a reader (fifo).
    void Fifo(int place) {
        fs::create_directories(fs::path(places[place]).parent_path());
        fifo.Make(places[place]);
    }

    fs::path root;
    std::vector<std::string> places;
    ReadFifo fifo;
};

TEST_F(LanguageFileTest, AChoiceTakesEffectOrNamesThePlaceInTheWay) {
    const std::string zh("\x04\x08", 2), en("\x09\x04", 2);
    struct Case {
        const char* name;
        std::function<void(LanguageFileTest&)> before;
        std::optional<sys::LangId> choice;
        bool takesEffect;
        std::optional<std::string> first, second;
        const char* says = "";  // what the report says besides the place, when the choice fails
    } cases[] = {
        {"none, Chinese", [](auto&) {}, sys::kLangChinese, true, zh, std::nullopt},
        {"none, English", [](auto&) {}, sys::kLangEnglish, true, en, std::nullopt},
        {"none, Auto", [](auto&) {}, std::nullopt, true, std::nullopt, std::nullopt},
        {"one, Auto", [&](auto& t) { t.Write(1, en); }, std::nullopt, true, std::nullopt, std::nullopt},
        {"two, Auto deletes both", [&](auto& t) { t.Write(0, zh), t.Write(1, en); }, std::nullopt, true,
         std::nullopt, std::nullopt},
        {"two, English replaces the first only", [&](auto& t) { t.Write(0, zh), t.Write(1, zh); },
         sys::kLangEnglish, true, en, zh},
        // What is in the way is read first at the next start: nothing is written after it.
        {"first blocked, English is refused", [](auto& t) { t.Block(0); }, sys::kLangEnglish, false,
         std::nullopt, std::nullopt, "it is a folder, not a regular file"},
        {"first blocked, the second keeps its file", [&](auto& t) { t.Block(0), t.Write(1, zh); },
         sys::kLangEnglish, false, std::nullopt, zh, "it is a folder, not a regular file"},
        // Not a file to write: not opened (which would block until a reader came) and named in the report.
        {"first a FIFO, English", [](auto& t) { t.Fifo(0); }, sys::kLangEnglish, false, std::nullopt,
         std::nullopt, "it is a FIFO (named pipe), not a regular file"},
        // A place that is not there and cannot be made is passed over, as the next start passes it over.
        {"first's folder a file, Chinese goes to the second",
         [&](auto& t) { std::ofstream(fs::path(t.places[0]).parent_path()) << "x"; }, sys::kLangChinese, true,
         std::nullopt, zh},
        // Written nowhere: the first place's reason, in words of the UI.
        {"no place can be made",
         [&](auto& t) {
             std::ofstream(fs::path(t.places[0]).parent_path()) << "x";
             fs::remove_all(fs::path(t.places[1]).parent_path());
             std::ofstream(fs::path(t.places[1]).parent_path()) << "x";
         },
         sys::kLangChinese, false, std::nullopt, std::nullopt, "Nothing was written to"},
        {"first a link to a file, Chinese is written through the link",
         [&](auto& t) { t.Link(0, "real.ini"), t.Write(0, en); }, sys::kLangChinese, true, zh, std::nullopt},
        {"first a link to /dev/null, Chinese", [](auto& t) { t.Link(0, "/dev/null"); }, sys::kLangChinese,
         false, std::nullopt, std::nullopt, "/dev/null: it is a device"},
        // A link to nothing is no file to the reader either, so the next place decides.
        {"first a dangling link, Chinese", [](auto& t) { t.Link(0, "real.ini"); }, sys::kLangChinese, true,
         std::nullopt, zh},
        // What cannot be read counts as no file, which is what "Auto" asks for.
        {"first blocked, Auto", [](auto& t) { t.Block(0); }, std::nullopt, true, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(root / "config");
        fs::remove_all(root / "cwd");
        fs::create_directories(root / "cwd");
        c.before(*this);
        std::error_code ec;
        const fs::path link = fs::read_symlink(places[0], ec);
        const dialogs::LanguageChoiceResult result = dialogs::ApplyLanguageChoice(places, c.choice);
        EXPECT_EQ(result.takesEffect, c.takesEffect);
        if (!c.takesEffect) {
            // The place in the way: the file itself, or where its link leads.
            EXPECT_NE(result.report.find(link.empty() ? places[0] : link.string()), std::string::npos)
                << result.report;
            EXPECT_NE(result.report.find(c.says), std::string::npos) << result.report;
        }
        EXPECT_EQ(fifo.TakeBytes(), "");
        EXPECT_EQ(fs::read_symlink(places[0], ec), link);  // a link stays a link
        EXPECT_EQ(Read(0), c.first);
        EXPECT_EQ(Read(1), c.second);
        EXPECT_EQ(sys::ReadLanguageFile(places) == c.choice, c.takesEffect);
    }
    // "Auto" deletes files only: an empty folder by the file's name is the user's, and stays.
    fs::remove_all(root / "config");
    fs::create_directories(places[0]);
    EXPECT_TRUE(dialogs::ApplyLanguageChoice(places, std::nullopt).takesEffect);
    EXPECT_TRUE(fs::is_directory(places[0]));
    fs::remove_all(root / "config");
    // A missing configuration folder is created for the user alone.
    fs::remove_all(root / "config");
    EXPECT_TRUE(dialogs::ApplyLanguageChoice(places, sys::kLangChinese).takesEffect);
    EXPECT_EQ(fs::status(root / "config").permissions() & fs::perms::all, fs::perms::owner_all);
}

// The language file's one place in a temporary folder of the test's own.
class SetupLanguageTest : public SetupTest {
  protected:
    SetupLanguageTest() {
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    ~SetupLanguageTest() override { fs::remove_all(dir); }

    const fs::path dir =
        fs::temp_directory_path() / ("setuplang-" + std::to_string(::getpid()) + "-" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    const std::string place = (dir / "DspLanguage.ini").string();
};

TEST_F(SetupLanguageTest, EveryChoiceShowsTheRestartMessageOnceOrTheReasonItFailed) {
    const std::vector<std::string> places = {place};
    struct Case {
        int item;
        bool blocked;
        bool restartMessage;
    } cases[] = {{1, false, true}, {2, false, true}, {0, false, true}, {1, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        if (c.blocked) fs::create_directories(dir / "DspLanguage.ini" / "inside");
        CDialogSetup d(0, nullptr, &app);
        d.SetLanguageFileCandidates(places);
        OnModal([&](ui::Dialog& w) {
            d.LanguageList().SetCurSel(c.item);
            w.SendMessage(ui::WM_COMMAND, ui::MAKEWPARAM(IDC_SETUP_LANGUAGE, ui::CBN_SELCHANGE),
                          ui::LPARAM(&d.LanguageList()));
            hl.KeyPress(ui::VK_ESCAPE);
        });
        const size_t before = boxes.Boxes().size();
        d.DoModal();
        ASSERT_EQ(boxes.Boxes().size(), before + 1);
        const std::string& text = boxes.Boxes().back().text;
        if (c.restartMessage)
            EXPECT_EQ(text, res::LoadUiString(dialogs::IDS_RESTART_TO_APPLY));
        else
            EXPECT_NE(text.find(places[0]), std::string::npos) << text;
    }
}

// A FIFO or a folder where the language file goes, before another place: the choice neither waits for a
// reader nor writes into it, writes nothing at the later place (the next start would read the first), and the
// box names the first in the UI language.
TEST_F(SetupLanguageTest, WhatIsInTheWayIsNamedInTheUiLanguageAndNothingIsWrittenAfterIt) {
    const std::string later = (dir / "later" / "DspLanguage.ini").string();
    const struct {
        const char* what;
        const char* kind;
    } cases[] = {{"FIFO", "命名管道（FIFO）"}, {"folder", "文件夹"}};
    ui::SetUiLanguage(sys::kLangChinese);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(dir);
        fs::create_directories(dir);
        ReadFifo fifo;
        if (std::string(c.what) == "FIFO")
            ASSERT_NO_FATAL_FAILURE(fifo.Make(place));
        else
            fs::create_directories(fs::path(place) / "inside");
        CDialogSetup d(0, nullptr, &app);
        d.SetLanguageFileCandidates({place, later});
        OnModal([&](ui::Dialog& w) {
            d.LanguageList().SetCurSel(2);
            w.SendMessage(ui::WM_COMMAND, ui::MAKEWPARAM(IDC_SETUP_LANGUAGE, ui::CBN_SELCHANGE),
                          ui::LPARAM(&d.LanguageList()));
            hl.KeyPress(ui::VK_ESCAPE);
        });
        const std::size_t before = boxes.Boxes().size();
        d.DoModal();
        ASSERT_EQ(boxes.Boxes().size(), before + 1);
        EXPECT_EQ(boxes.Boxes().back().text, "未写入 " + place + "：它是" + c.kind + "，不是普通文件。");
        EXPECT_EQ(fifo.TakeBytes(), "");  // nothing written
        EXPECT_FALSE(fs::exists(fs::path(later).parent_path())) << "written where the next start never looks";
    }
    EXPECT_TRUE(fs::is_directory(place));
    ui::SetUiLanguage(sys::kLangEnglish);
}

}  // namespace
