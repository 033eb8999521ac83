/*
 * Runs CQuenbarApp::Run end to end on a headless backend and checks the single-instance lock, the
 * second instance's message box, language choice, DPI choice and window placement, its
 * standard-error lines and exit codes. The fixture's MakeOptions points the XDG paths and HOME
 * into a per-process temporary root. Its onApplication hook records each message box and answers
 * it OK, and it ends every modal window as soon as it appears, so Run returns. OtherInstance forks
 * a child that takes the lock and keeps it, standing in for a first instance already running.
 */
#include "app/quenbarapp.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "device/model/status.h"
#include "dialogs/dialoglogo.h"
#include "dialogs/loadpercent.h"
#include "mainwnd/quenbardlg.h"
#include "platform/backend/desktopdpi.h"
#include "platform/backend/headless.h"
#include "platform/res/dialogtemplate.h"
#include "platform/sys/instancelock.h"
#include "platform/ui/core/application.h"
#include "platform/ui/core/messages.h"
#include "platform/ui/dialogs/dialog.h"
#include "platform/ui/dialogs/filedialog.h"
#include "platform/ui/dialogs/messagebox.h"
#include "platform/ui/dialogs/templatedialog.h"
#include "res/programstrings.h"
#include "res/uilanguage.h"

namespace {

namespace fs = std::filesystem;

// Another instance of the program in its own process: it takes the lock and holds it until destroyed.
class OtherInstance {
  public:
    // Uses two pipes: the child reports over fromChild whether it got the lock, then blocks
    // reading toChild until the parent closes its end. The lock is thus held as long as this
    // object lives. If a pipe cannot be made, pid_ stays -1 and Holding() is false.
    explicit OtherInstance(const std::string& lockPath) {
        int toChild[2], fromChild[2];
        if (pipe(toChild) != 0 || pipe(fromChild) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            // The child closes its copy of toChild's write end; otherwise its read would never see
            // end of file when the parent closes.
            close(toChild[1]);
            close(fromChild[0]);
            sys::InstanceLock lock(lockPath);
            // Anything but kAcquired, whether held by another or failed, is reported as 0.
            const char held = lock.TryAcquire() == sys::InstanceLock::Result::kAcquired ? 1 : 0;
            (void)!write(fromChild[1], &held, 1);
            char c;
            (void)!read(toChild[0], &c, 1);  // returns when the parent closes its end
            // _exit ends the forked copy without running the test framework's exit handlers or
            // static destructors inherited from the parent.
            _exit(0);
        }
        close(toChild[0]);
        close(fromChild[1]);
        // The parent keeps only toChild's write end. It blocks for the child's byte, so Holding()
        // is settled before the constructor returns. If the child dies first, the read fails and
        // holding_ stays false.
        release_ = toChild[1];
        char held = 0;
        if (read(fromChild[0], &held, 1) == 1) holding_ = held == 1;
        close(fromChild[0]);
    }
    // Closing release_ lets the child's read return so the child exits; waitpid reaps it, so the
    // child has ended when the destructor returns.
    ~OtherInstance() {
        if (release_ >= 0) close(release_);
        if (pid_ > 0) waitpid(pid_, nullptr, 0);
    }
    bool Holding() const { return holding_; }

  private:
    pid_t pid_ = -1;
    int release_ = -1;
    bool holding_ = false;
};

class QuenbarAppTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The pid in the name keeps concurrent test processes apart; remove_all clears a tree left
        // by an earlier run.
        root_ = fs::temp_directory_path() / ("dsp-app-" + std::to_string(getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "config");
        fs::create_directories(root_ / "home");
    }
    void TearDown() override { fs::remove_all(root_); }

    // The same path InstanceLockPath gives for this environment, which sets XDG_RUNTIME_DIR to
    // root_ and no display variable (see OnePerDisplaySession).
    std::string LockPath() const { return (root_ / "dsp-console.lock").string(); }
    // A command line whose device address is on loopback, where nothing serves: the link stays down.
    static app::CommandLine LoopbackDevice() {
        app::CommandLine cl;
        cl.device = {"127.0.0.1", 9};
        return cl;
    }

    CQuenbarApp::Options MakeOptions(const std::string& locale) {
        CQuenbarApp::Options o;
        // Only these four names are set; LANG decides the system language.
        o.env = sys::MapEnvironment({{"XDG_RUNTIME_DIR", root_.string()},
                                     {"XDG_CONFIG_HOME", (root_ / "config").string()},
                                     {"HOME", (root_ / "home").string()},
                                     {"LANG", locale}});
        o.makeBackend = [](std::string*) { return std::make_unique<ui::HeadlessBackend>(); };
        o.onApplication = [this](ui::Application& app) {
            // Boxes are recorded and answered OK without being shown.
            app.SetMessageBoxResponder([this](const ui::MessageBoxRecord& box) {
                boxes_.push_back(box);
                return ui::IDOK;
            });
            app.SetModalObserver([this](ui::Window& w) {
                // The start-up's model chooser is left at once; the main window is what counts.
                if (!dynamic_cast<CQuenbarDlg*>(&w)) {
                    static_cast<ui::Dialog&>(w).EndDialog(ui::IDCANCEL);
                    return;
                }
                ++windowsShown_;
                // While the first instance runs, nobody else gets the lock.
                sys::InstanceLock probe(LockPath());
                lockedWhileRunning_ = probe.TryAcquire() == sys::InstanceLock::Result::kHeldByOther;
                // Ends the main window so Run can return.
                if (auto* dialog = dynamic_cast<ui::Dialog*>(&w)) dialog->EndDialog(ui::IDCANCEL);
            });
        };
        return o;
    }

    fs::path root_;
    std::vector<ui::MessageBoxRecord> boxes_;
    // Counts only main windows, not the chooser.
    int windowsShown_ = 0;
    bool lockedWhileRunning_ = false;
};

// A first instance shows the main window once, holds the lock meanwhile, shows no box, and the
// language globals keep their locale-only values.
TEST_F(QuenbarAppTest, FirstInstanceRunsTheMainWindowAndHoldsTheLock) {
    CQuenbarApp app;
    EXPECT_EQ(app.Run(LoopbackDevice(), MakeOptions("en_US.UTF-8")), 0);
    EXPECT_EQ(windowsShown_, 1);
    EXPECT_TRUE(lockedWhileRunning_);
    EXPECT_TRUE(boxes_.empty());
    EXPECT_EQ(g_LangId, 1033);
    EXPECT_EQ(g_LangSource, 0);
}

struct SecondCase {
    const char* rule;
    const char* locale;
    // Raw bytes written as DspLanguage.ini; source is the expected g_LangSource.
    std::string languageFile;  // empty: none
    const char* text;
    const char* caption;
    int source;
};

// Cases three and four show the box text following the language file while the caption follows the
// locale. g_LangSource is 1 and 2 with a file and 0 without.
TEST_F(QuenbarAppTest, SecondInstanceIsRefusedWhileTheFirstRuns) {
    const SecondCase cases[] = {
        {"English system", "en_US.UTF-8", "", "The software is running!", "Alert", 0},
        {"Chinese system", "zh_CN.UTF-8", "", "软件正在运行！", "提示", 0},
        {"Chinese file on an English system: the title keeps the system's language", "en_US.UTF-8",
         std::string("\x04\x08", 2), "软件正在运行！", "Alert", 1},
        {"English file on a Chinese system", "zh_CN.UTF-8", std::string("\x09\x04", 2),
         "The software is running!", "提示", 2},
    };
    // One child holds the lock through every case.
    OtherInstance first(LockPath());
    ASSERT_TRUE(first.Holding());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        boxes_.clear();
        windowsShown_ = 0;
        const fs::path file = root_ / "config" / "DspLanguage.ini";
        // Removed first so one case's file does not carry into the next.
        fs::remove(file);
        if (!c.languageFile.empty()) std::ofstream(file, std::ios::binary) << c.languageFile;
        CQuenbarApp app;
        EXPECT_EQ(app.Run(LoopbackDevice(), MakeOptions(c.locale)), 0);
        // A refused instance still returns 0, never shows the main window, and shows exactly one
        // MB_OK box.
        EXPECT_EQ(windowsShown_, 0) << "the main window is never shown";
        ASSERT_EQ(boxes_.size(), 1u);
        EXPECT_EQ(boxes_[0].text, c.text);
        EXPECT_EQ(boxes_[0].caption, c.caption);
        EXPECT_EQ(boxes_[0].flags & ui::MB_TYPEMASK, unsigned(ui::MB_OK));
        EXPECT_EQ(g_LangSource, c.source);
    }
}

TEST_F(QuenbarAppTest, TheLockGoesWithTheFirstInstance) {
    {
        // The inner scope destroys the holder before Run, so the lock is free again.
        OtherInstance first(LockPath());
        ASSERT_TRUE(first.Holding());
    }
    CQuenbarApp app;
    EXPECT_EQ(app.Run(LoopbackDevice(), MakeOptions("en_US.UTF-8")), 0);
    EXPECT_EQ(windowsShown_, 1);
    EXPECT_TRUE(boxes_.empty());
}

// A lock that cannot be made (a FIFO planted at its place) keeps no one from starting: the console runs and
// says so on standard error.
TEST_F(QuenbarAppTest, ALockThatCannotBeMadeIsSaidAndTheConsoleRunsWithoutIt) {
    // Plants a FIFO at the lock path before the run. The run must still return 0 and show the main
    // window, print the exact line, and leave the FIFO in place.
    ASSERT_EQ(mkfifo(LockPath().c_str(), 0600), 0);
    testing::internal::CaptureStderr();
    CQuenbarApp app;
    const int code = app.Run(LoopbackDevice(), MakeOptions("en_US.UTF-8"));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, 0);
    EXPECT_EQ(windowsShown_, 1);
    EXPECT_TRUE(boxes_.empty());
    EXPECT_NE(err.find("dsp-console: Cannot lock " + LockPath() +
                       ": it is a FIFO, not a regular file; it runs without the lock"),
              std::string::npos)
        << err;
    EXPECT_TRUE(fs::is_fifo(LockPath()));
}

// A template the test registers on the program's application: a caption and one label in both languages.
constexpr int kTestTemplate = 9001;
constexpr int kTestLabel = 1001;

// One 120 x 40 template whose caption and single static label carry an English and a Chinese text.
res::DialogTemplate TestTemplate() {
    return res::DialogTemplate(
        kTestTemplate, res::DialogFont("MS Shell Dlg", 8), {120, 40}, res::LangText("Test", "测试"),
        res::kCaption,
        {{kTestLabel, res::ItemKind::kStatic, {4, 4, 116, 16}, 0, res::LangText("Hello", "你好")}});
}

// The language the start-up chooses, from the language file or else the locale, must reach both a
// registered template dialog and the file dialog. The main window opens the template dialog and
// then the firmware file choice. The observer records each nested dialog and cancels it, and
// finally cancels the main window.
TEST_F(QuenbarAppTest, TheChosenLanguageReachesTemplateDialogsAndTheFileDialog) {
    const struct {
        const char* rule;
        const char* locale;
        std::string languageFile;  // empty: none
        bool chinese;
    } cases[] = {
        {"Chinese system", "zh_CN.UTF-8", "", true},
        {"Chinese file on an English system", "en_US.UTF-8", std::string("\x04\x08", 2), true},
        {"English system", "en_US.UTF-8", "", false},
        {"English file on a Chinese system", "zh_CN.UTF-8", std::string("\x09\x04", 2), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        const fs::path file = root_ / "config" / "DspLanguage.ini";
        fs::remove(file);
        if (!c.languageFile.empty()) std::ofstream(file, std::ios::binary) << c.languageFile;
        std::map<std::string, std::string> shown;
        CQuenbarApp::Options options = MakeOptions(c.locale);
        options.onApplication = [&](ui::Application& app) {
            // Registers the template in both languages before the main window appears; a failed
            // ASSERT here returns only from this lambda.
            ASSERT_TRUE(app.Dialogs().Add(TestTemplate(), {sys::kLangEnglish, sys::kLangChinese}));
            // From the running main window: a template dialog, then the firmware file choice (the builtin
            // dialog: no responder). Each is read and cancelled as it appears.
            app.SetModalObserver([&](ui::Window& w) {
                if (auto* main = dynamic_cast<CQuenbarDlg*>(&w)) {
                    // Both modals run nested inside the observer, so shown is filled before the
                    // main window is ended below.
                    ui::TemplateDialog(kTestTemplate, main, &app).DoModal();
                    main->LoadUpgradeFile();
                } else if (auto* files = dynamic_cast<ui::FileDialog*>(&w)) {
                    shown["file title"] = files->GetWindowText();
                    shown["file name label"] = files->GetDlgItemText(ui::FileDialog::kNameLabel);
                    shown["file cancel"] = files->GetDlgItemText(ui::IDCANCEL);
                } else if (auto* dialog = dynamic_cast<ui::TemplateDialog*>(&w)) {
                    shown["template caption"] = dialog->GetWindowText();
                    shown["template label"] = dialog->GetDlgItemText(kTestLabel);
                }
                // Every window seen, the main one included, is cancelled.
                static_cast<ui::Dialog&>(w).EndDialog(ui::IDCANCEL);
            });
        };
        CQuenbarApp app;
        EXPECT_EQ(app.Run(LoopbackDevice(), options), 0);
        const std::map<std::string, std::string> expected =
            c.chinese ? std::map<std::string, std::string>{{"template caption", "测试"},
                                                           {"template label", "你好"},
                                                           {"file title", "打开"},
                                                           {"file name label", "文件名:"},
                                                           {"file cancel", "取消"}}
                      : std::map<std::string, std::string>{{"template caption", "Test"},
                                                           {"template label", "Hello"},
                                                           {"file title", "Open"},
                                                           {"file name label", "File name:"},
                                                           {"file cancel", "Cancel"}};
        EXPECT_EQ(shown, expected);
    }
}

// In the lock name, the colon and slash of DISPLAY become underscores while the dot stays (":99"
// gives "_99"). An empty DISPLAY counts as none, so WAYLAND_DISPLAY is used, its hyphen also
// becoming an underscore.
TEST(InstanceLockPath, OnePerDisplaySession) {
    const struct {
        const char* rule;
        std::map<std::string, std::string> env;
        const char* path;
    } cases[] = {
        {"no display: the platform's default", {{"XDG_RUNTIME_DIR", "/run/u"}}, "/run/u/dsp-console.lock"},
        {"X display in the name",
         {{"XDG_RUNTIME_DIR", "/run/u"}, {"DISPLAY", ":99"}},
         "/run/u/dsp-console-_99.lock"},
        {"screen number kept, slashes replaced",
         {{"XDG_RUNTIME_DIR", "/run/u"}, {"DISPLAY", "host/x:1.0"}},
         "/run/u/dsp-console-host_x_1.0.lock"},
        {"Wayland when there is no X display",
         {{"XDG_RUNTIME_DIR", "/run/u"}, {"DISPLAY", ""}, {"WAYLAND_DISPLAY", "wayland-0"}},
         "/run/u/dsp-console-wayland_0.lock"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(app::InstanceLockPath(sys::MapEnvironment(c.env)), c.path) << c.rule;
    }
}

TEST_F(QuenbarAppTest, AnInstanceOnAnotherDisplayDoesNotCount) {
    CQuenbarApp::Options options = MakeOptions("en_US.UTF-8");
    const auto base = options.env;
    // The other instance locks the path for DISPLAY ":1" while this run sees ":2", so their lock
    // files differ and the run proceeds without a box.
    OtherInstance other(app::InstanceLockPath([&](const char* name) -> std::optional<std::string> {
        return std::string(name) == "DISPLAY" ? std::optional<std::string>(":1") : base(name);
    }));
    ASSERT_TRUE(other.Holding());
    options.env = [&](const char* name) -> std::optional<std::string> {
        return std::string(name) == "DISPLAY" ? std::optional<std::string>(":2") : base(name);
    };
    CQuenbarApp app;
    EXPECT_EQ(app.Run(LoopbackDevice(), options), 0);
    EXPECT_EQ(windowsShown_, 1);
    EXPECT_TRUE(boxes_.empty());
}

TEST_F(QuenbarAppTest, CheckSingleInstanceEndsASecondProcessWithZero) {
    OtherInstance first(LockPath());
    ASSERT_TRUE(first.Holding());
    CQuenbarApp::Options options = MakeOptions("en_US.UTF-8");
    // EXPECT_EXIT runs the block in a child process. Run is not called, so the strings and
    // g_LangId are set by hand. CheckSingleInstance must show the box and exit with code 0; if it
    // returns instead, "still running" and code 3 fail the check. The responder prints the box
    // text to standard error, where the pattern is matched.
    EXPECT_EXIT(
        {
            CQuenbarApp app;
            app.Configure({}, options);
            ui::Application uiApp(std::make_unique<ui::HeadlessBackend>());
            uiApp.SetMessageBoxResponder([](const ui::MessageBoxRecord& box) {
                std::fprintf(stderr, "box: %s\n", box.text.c_str());
                return ui::IDOK;
            });
            res::RegisterProgramStrings();
            g_LangId = 1033;
            app.CheckSingleInstance(uiApp);
            std::fprintf(stderr, "still running\n");
            std::exit(3);
        },
        ::testing::ExitedWithCode(0), "box: The software is running!");
}

TEST_F(QuenbarAppTest, TheQuitEventEndsTheProgressDialogAndTheProgramWithZero) {
    // The progress dialog ignores Esc, Cancel and close; a logout or SIGTERM must still end it.
    const std::uint64_t progressBefore = g_Progress.load();
    g_Progress = 0;
    CQuenbarApp::Options options = MakeOptions("en_US.UTF-8");
    bool progressReturned = false;
    options.onApplication = [&](ui::Application& app) {
        app.SetModalObserver([&](ui::Window& w) {
            // The logo dialog is confirmed so start-up goes on to the main window.
            if (dynamic_cast<CDialogLogo*>(&w)) return static_cast<ui::Dialog&>(w).EndDialog(ui::IDOK);
            ++windowsShown_;
            if (dynamic_cast<CQuenbarDlg*>(&w)) {
                // Posted, so the progress dialog opens from the main window's loop after this
                // observer returns, not nested inside it.
                app.Post([&app, &progressReturned] {
                    CLoadPercent progress(&app);
                    progress.DoModal();
                    progressReturned = true;
                });
            } else if (dynamic_cast<CLoadPercent*>(&w)) {
                // The quit event while the progress dialog is modal: DoModal must still return and
                // Run must return 0, with two windows counted, the main window and the progress
                // dialog.
                app.Headless()->Quit();
            }
        });
    };
    CQuenbarApp app;
    EXPECT_EQ(app.Run(LoopbackDevice(), options), 0);
    EXPECT_TRUE(progressReturned);
    EXPECT_EQ(windowsShown_, 2);
    g_Progress = progressBefore;
}

// The console works at the largest band whose main window fits the work area of its screen (the desktop's
// panels left out), 96 at least, and the window opens centred in that area. Its dialogs follow the same DPI.
TEST_F(QuenbarAppTest, TheMainWindowTakesTheLargestBandThatFitsCentredInTheWorkArea) {
    // The work area is given by its edges, the window by position and size. At 144 DPI on 1920 x
    // 1080 the 1820 x 1056 window fits, at ((1920-1820)/2, (1080-1056)/2) = (50, 12). A 1032-high
    // area is too short for it, so the band drops to 120: 1460 x 865 at (230, 83), the odd
    // half-pixel dropped. A top panel shifts that to y 48+83 = 131. A 1024-wide screen cannot fit
    // 96's 1272 width, so x is held at 0.
    const struct {
        const char* rule;
        int desktopDpi;
        gfx::Rect work;
        int dpi;
        gfx::Rect window;
    } cases[] = {
        {"1920 x 1080 at 144 DPI", 144, {0, 0, 1920, 1080}, 144, gfx::RectFromSize(50, 12, 1820, 1056)},
        {"the same with a 48-pixel panel at the bottom",
         144,
         {0, 0, 1920, 1032},
         120,
         gfx::RectFromSize(230, 83, 1460, 865)},
        {"the panel at the top", 144, {0, 48, 1920, 1080}, 120, gfx::RectFromSize(230, 131, 1460, 865)},
        {"2560 x 1440 at 192 DPI with a 64-pixel panel",
         192,
         {0, 0, 2560, 1376},
         168,
         gfx::RectFromSize(189, 88, 2182, 1199)},
        {"2560 x 1440 at 192 DPI", 192, {0, 0, 2560, 1440}, 192, gfx::RectFromSize(95, 24, 2370, 1392)},
        {"108 DPI, between the bands", 108, {0, 0, 1920, 1080}, 96, gfx::RectFromSize(324, 202, 1272, 676)},
        {"240 DPI with a 48-pixel panel",
         240,
         {0, 0, 1920, 1032},
         120,
         gfx::RectFromSize(230, 83, 1460, 865)},
        {"a screen too small for any band: 96, its left edge on the screen",
         144,
         {0, 0, 1024, 720},
         96,
         gfx::RectFromSize(0, 22, 1272, 676)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        CQuenbarApp::Options options = MakeOptions("en_US.UTF-8");
        options.makeBackend = [&c](std::string*) {
            auto backend = std::make_unique<ui::HeadlessBackend>();
            backend->SetDpi(c.desktopDpi);
            backend->SetWorkArea(c.work);
            return backend;
        };
        int chooserDpi = 0;
        gfx::Rect window;
        options.onApplication = [&](ui::Application& app) {
            app.SetModalObserver([&](ui::Window& w) {
                // The model chooser must already run at the chosen DPI, the same value the main
                // window sees in g_ScreenDpiX.
                if (dynamic_cast<CDialogLogo*>(&w)) chooserDpi = app.Dpi();
                if (dynamic_cast<CQuenbarDlg*>(&w)) {
                    ++windowsShown_;
                    window = w.GetWindowRect();
                    EXPECT_EQ(g_ScreenDpiX, c.dpi);
                }
                static_cast<ui::Dialog&>(w).EndDialog(ui::IDCANCEL);
            });
        };
        windowsShown_ = 0;
        CQuenbarApp app;
        EXPECT_EQ(app.Run(LoopbackDevice(), options), 0);
        EXPECT_EQ(windowsShown_, 1);
        EXPECT_EQ(chooserDpi, c.dpi);
        EXPECT_EQ(window, c.window);
    }
}

// An override that is no DPI is said once on standard error, and the desktop's DPI is used; a refused Xft.dpi
// has its line too, before the override's.
TEST_F(QuenbarAppTest, ARefusedDpiIsSaidOnceOnStandardError) {
    // The override "1000" lies outside 72..480 in both cases. A valid Xft.dpi of 120 leaves only
    // the override's line. An Xft.dpi of "0.5" adds its own line first, falling back to 96, which
    // the override's line then names.
    const std::string override_refused =
        "dsp-console: DSP_CONSOLE_DPI=\"1000\" refused: it takes an integer from 72 to 480; the desktop's ";
    const struct {
        const char* resources;
        std::string said;
    } cases[] = {
        {"Xft.dpi:\t120\n", override_refused + "120 DPI is used\n"},
        {"Xft.dpi:\t0.5\n",
         "dsp-console: Xft.dpi \"0.5\" of the X resources refused: it takes a number of at least 1; 96 DPI "
         "is "
         "used\n" +
             override_refused + "96 DPI is used\n"},
    };
    int runs = 0;
    for (const auto& c : cases) {
        CQuenbarApp::Options options = MakeOptions("en_US.UTF-8");
        options.makeBackend = [&](std::string*) {
            auto backend = std::make_unique<ui::HeadlessBackend>();
            const ui::DpiChoice choice = ui::ChooseDpi({"DSP_CONSOLE_DPI", "1000", c.resources});
            backend->SetDpi(choice.dpi);
            backend->SetDpiRefusal(choice.refusal);
            return backend;
        };
        testing::internal::CaptureStderr();
        EXPECT_EQ(CQuenbarApp().Run(LoopbackDevice(), options), 0);
        // Exact equality: each refusal appears once per run.
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.said);
        // The fixture's windowsShown_ is not reset here, so it grows by one each run.
        EXPECT_EQ(windowsShown_, ++runs);
    }
}

TEST_F(QuenbarAppTest, NoDisplayFailsWithOneLineAndCodeOne) {
    CQuenbarApp app;
    CQuenbarApp::Options options = MakeOptions("en_US.UTF-8");
    // A factory that returns no backend, with a reason: Run returns 1, prints exactly one line
    // carrying that reason, and shows no window.
    options.makeBackend = [](std::string* why) {
        *why = "no display";
        return std::unique_ptr<ui::Backend>();
    };
    testing::internal::CaptureStderr();
    EXPECT_EQ(app.Run(LoopbackDevice(), options), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "dsp-console: cannot create the main window: no display\n");
    EXPECT_EQ(windowsShown_, 0);
}

}  // namespace
