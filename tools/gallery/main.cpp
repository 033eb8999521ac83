// The gallery program: runs the console's own start-up against a device, opens the main window's dialogs one
// after the other the way the window's own commands open them, and takes a screenshot of each window from the
// display (scripts/gallery runs it under Xvfb against the device stand-in). One PNG per window; each dialog
// is cancelled once taken, so nothing is changed on the device.
//
// What it waits for before each picture is what the user waits for: the start-up's chooser and progress
// dialog are taken as they open, the main window once the device's settings are read and its timers have
// shown them, every other dialog as it opens.
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "app/commandline.h"
#include "app/quenbarapp.h"
#include "device/model/status.h"
#include "device/protocol/linkstate.h"
#include "dialogs/dialoglogo.h"
#include "dialogs/loadpercent.h"
#include "mainwnd/quenbardlg.h"
#include "mainwnd/quenbarids.h"
#include "platform/backend/backend.h"
#include "platform/ui/core/application.h"
#include "platform/ui/core/messages.h"
#include "platform/ui/dialogs/dialog.h"
#include "shell/shellmessages.h"

namespace {

void Usage() {
    std::fputs(
        "usage: dsp-gallery --device 127.0.0.1:PORT --out DIR --tag TAG\n"
        "Runs the console against the device at PORT on the display in DISPLAY and writes a screenshot of\n"
        "each window into DIR as NAME-TAG.png. The DPI and the language are the console's own settings\n"
        "(DSP_CONSOLE_DPI, the language file). scripts/gallery runs it for every DPI and language.\n",
        stderr);
}

// One dialog to take: how the main window is asked to open it, and the answer that closes it.
struct Shot {
    const char* name;
    ui::UINT message;
    ui::WPARAM wParam;
    ui::LPARAM lParam = 0;
    int answer = ui::IDCANCEL;
};

const std::vector<Shot>& Shots() {
    using ui::WM_COMMAND;
    const auto clicked = [](int id) { return ui::MAKEWPARAM(id, ui::BN_CLICKED); };
    static const std::vector<Shot> shots = {
        {"input-volume", WM_COMMAND, clicked(IDC_INPUT_VOLUME)},
        {"scene-menu", WM_COMMAND, clicked(IDC_SCENE)},
        {"scene-recall", WM_SCENE_COMMAND, 0},
        {"scene-save", WM_SCENE_COMMAND, 1},
        {"file-open", WM_SCENE_COMMAND, 2},
        {"file-save", WM_SCENE_COMMAND, 3},
        {"delay-calculator", WM_COMMAND, clicked(IDC_DELAY_CALC)},
        {"settings", WM_COMMAND, clicked(IDC_SETUP)},
        {"source", WM_COMMAND, clicked(IDC_SOURCE_BUTTON)},
        {"filter-setup", WM_COMMAND, clicked(IDC_FILTER_SETUP)},
        {"channel-name", WM_COMMAND, ui::MAKEWPARAM(g_ChannelSelectButtonIds[0], ui::BN_DOUBLECLICKED)},
        {"about", ui::WM_SYSCOMMAND, CQuenbarDlg::IDM_ABOUTBOX},
        // Reset EQ asks first; No leaves the EQ as it is.
        {"message-box", WM_COMMAND, clicked(IDC_RESET_EQ), 0, ui::IDNO},
    };
    return shots;
}

class Gallery {
  public:
    Gallery(std::string dir, std::string tag) : dir_(std::move(dir)), tag_(std::move(tag)) {}

    void Attach(ui::Application& app) {
        app_ = &app;
        app.SetModalObserver([this](ui::Window& w) { OnModalShown(w); });
    }
    int Failures() const { return failures_; }

  private:
    void OnModalShown(ui::Window& w) {
        if (dynamic_cast<CDialogLogo*>(&w)) return Take(w, "chooser");    // closes itself once identified
        if (dynamic_cast<CLoadPercent*>(&w)) return Take(w, "progress");  // closes itself once read
        if (auto* main = dynamic_cast<CQuenbarDlg*>(&w)) return RunShots(*main);
        // A dialog of the list, or one that a step opened unasked (its name says so); either way it is
        // answered at once.
        std::string name = "unexpected-" + std::to_string(++unexpected_);
        int answer = ui::IDCANCEL;
        if (!expected_.empty()) {
            name = expected_.front().name;
            answer = expected_.front().answer;
            expected_.pop_front();
        }
        Take(w, name);
        if (auto* dialog = dynamic_cast<ui::Dialog*>(&w)) dialog->EndDialog(answer);
    }

    // Inside the main window's start-up, before its own loop: waits for the read, takes the window, then
    // opens each dialog in turn and closes the window.
    void RunShots(CQuenbarDlg& main) {
        const bool read = RunFor(std::chrono::seconds(30), [&] {
            return g_Progress.load() == 1000 && g_DeviceIdentified.load() == 1 &&
                   device::GetPendingRead() == device::PendingRead::None && main.Status().LoadState() == 8;
        });
        if (!read) {
            std::fprintf(stderr, "dsp-gallery: the device's settings were not read within 30 s\n");
            ++failures_;
        }
        // The status and graph timers show what the read brought.
        RunFor(std::chrono::milliseconds(1500), [] { return false; });
        Take(main, "main");
        for (const Shot& shot : Shots()) {
            expected_.assign(1, shot);
            main.SendMessage(shot.message, shot.wParam, shot.lParam);
            if (!expected_.empty()) {
                std::fprintf(stderr, "dsp-gallery: %s did not open\n", shot.name);
                ++failures_;
            }
        }
        main.PostMessage(ui::WM_CLOSE);
    }

    // Runs the loop until done() or the time is up; whether done() held.
    bool RunFor(std::chrono::steady_clock::duration limit, const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + limit;
        bool held = false;
        app_->RunModalLoop([&] { return (held = done()) || std::chrono::steady_clock::now() >= end; });
        return held;
    }

    // The window as the display shows it: painted and presented now, then read back from the X server.
    void Take(ui::Window& w, const std::string& name) {
        w.UpdateWindow();
        const unsigned long xid = w.Native() ? app_->GetBackend().X11WindowId(*w.Native()) : 0;
        const std::string path = dir_ + "/" + name + "-" + tag_ + ".png";
        if (xid == 0 || !Import(xid, path)) {
            std::fprintf(stderr, "dsp-gallery: no screenshot of %s\n", name.c_str());
            ++failures_;
        }
    }

    // ImageMagick's import, without the time chunks, so the same pixels make the same file.
    static bool Import(unsigned long xid, const std::string& path) {
        char id[32];
        std::snprintf(id, sizeof id, "0x%lx", xid);
        const pid_t pid = fork();
        if (pid < 0) return false;
        if (pid == 0) {
            execlp("import", "import", "-silent", "-window", id, "-define", "png:exclude-chunks=date,time",
                   path.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        while (waitpid(pid, &status, 0) < 0) {
        }
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    std::string dir_, tag_;
    ui::Application* app_ = nullptr;
    std::deque<Shot> expected_;
    int unexpected_ = 0;
    int failures_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> consoleArgs;
    std::string dir, tag;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 < argc && arg == "--out") {
            dir = argv[++i];
        } else if (i + 1 < argc && arg == "--tag") {
            tag = argv[++i];
        } else if (i + 1 < argc && arg == "--device") {
            consoleArgs = {arg, argv[++i]};
        } else {
            Usage();
            return arg == "--help" ? 0 : 2;
        }
    }
    if (dir.empty() || tag.empty() || consoleArgs.empty()) {
        Usage();
        return 2;
    }
    const app::CommandLine cl = app::ParseCommandLine(consoleArgs, nullptr);
    if (!cl.error.empty()) {
        std::fprintf(stderr, "dsp-gallery: %s\n", cl.error.c_str());
        return 2;
    }
    Gallery gallery(dir, tag);
    app::StartOptions options;
    options.onApplication = [&gallery](ui::Application& app) { gallery.Attach(app); };
    const int code = theApp.Run(cl, std::move(options));
    if (code != 0) return code;
    return gallery.Failures() == 0 ? 0 : 1;
}
