// An X server that goes away under the SDL backend: the program stops as on a quit signal, its main window
// stopping and joining its workers, whether the loss shows while the loop waits or inside a call into Xlib
// (whose fatal error would otherwise exit() under the running workers), also with input read before the loss
// still queued; a close that takes too long is cut short. Each case runs in a child process with an X server
// of its own (Xvfb), which it kills; skipped where Xvfb is missing.
#include <SDL.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "platform/backend/sdl.h"
#include "platform/sys/event.h"
#include "platform/sys/workergroup.h"
#include "platform/ui/core/application.h"
#include "platform/ui/core/window.h"
#include "platform/ui/dialogs/dialog.h"
#include "sanitized.h"
#include "xserver.h"

namespace ui {
namespace {

bool OnPath(const std::string& program) {
    std::istringstream path(std::getenv("PATH") ? std::getenv("PATH") : "");
    for (std::string dir; std::getline(path, dir, ':');) {
        if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0) return true;
    }
    return false;
}

// Xvfb on a display number it picks itself; the display's name, or empty when it did not start.
std::string StartXServer(pid_t& pid) {
    return xserver::Start(pid, {"-screen", "0", "640x480x24", "-nolisten", "tcp"});
}

// The program's shape: a main window whose destruction stops and joins its worker, and then takes as long as
// it is told (a close that waits on something else). It is destroyed by the quit, which the program's window
// looks for there: where the loss came inside a call, its close never runs.
class MainWindow : public Window {
  public:
    MainWindow(Application* app, std::chrono::seconds close_takes) : Window(app), close_takes_(close_takes) {
        workers_.Start("worker", [this](std::stop_token stop) { idle_.Wait(stop); });
    }

  protected:
    void OnDestroy() override {
        workers_.RequestStop();
        workers_.Join();
        std::fputs(App().QuitRequested() ? "worker joined, quit requested\n" : "worker joined\n", stderr);
        std::this_thread::sleep_for(close_takes_);
    }

  private:
    const std::chrono::seconds close_takes_;
    sys::Event idle_{sys::Event::Mode::kManualReset};
    sys::WorkerGroup workers_;
};

enum class Where {
    kWhileWaiting,
    kInAModalDialog,
    kInsideACall,
    kWithAWheelQueued,
    kWhileWaitingWithASlowClose,
    kInsideACallWithNoThreads
};

// Leaves the process room for little more memory than it has: no thread (its stack) can be made any more.
bool LeaveNoRoomForAThread() {
    FILE* statm = std::fopen("/proc/self/statm", "r");
    unsigned long pages = 0;
    const bool read = statm && std::fscanf(statm, "%lu", &pages) == 1;
    if (statm) std::fclose(statm);
    const rlimit limit{pages * sysconf(_SC_PAGESIZE) + (1ul << 20), RLIM_INFINITY};
    return read && setrlimit(RLIMIT_AS, &limit) == 0;
}

// The SDL backend on an X server of its own, started for this (child) process; it ends the process with exit
// code 3 where either does not start.
std::unique_ptr<SdlBackend> OpenOnAServerOfItsOwn(pid_t& server) {
    const std::string display = StartXServer(server);
    if (display.empty()) {
        std::fputs("the X server did not start\n", stderr);
        std::_Exit(3);
    }
    setenv("DISPLAY", display.c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    std::string error;
    std::unique_ptr<SdlBackend> backend = SdlBackend::Open("", &error);
    if (!backend) {
        std::fprintf(stderr, "no SDL backend: %s\n", error.c_str());
        std::_Exit(3);
    }
    return backend;
}

void KillServer(pid_t server) {
    kill(server, SIGKILL);
    waitpid(server, nullptr, 0);  // its end of the connection is closed now
}

// Runs the case in this (child) process and ends it: exit code 0 when the loop quit with the main window
// destroyed; the fatal error's path, and a close that takes too long, end the process with exit code 1.
[[noreturn]] void LoseTheDisplay(Where where) {
    pid_t server = 0;
    std::unique_ptr<SdlBackend> backend = OpenOnAServerOfItsOwn(server);
    SdlBackend* sdl = backend.get();
    Application app(std::move(backend));
    // Far longer than the 2 s a lost display leaves the program.
    MainWindow main(&app, std::chrono::seconds(where == Where::kWhileWaitingWithASlowClose ? 30 : 0));
    if (!main.CreateTopLevel(gfx::RectFromSize(20, 20, 200, 100), "main", WS_VISIBLE)) std::_Exit(3);
    app.SetMainWindow(&main);
    app.RunUntilIdle();
    switch (where) {
        case Where::kWhileWaiting:
        case Where::kWhileWaitingWithASlowClose:
            KillServer(server);
            break;
        case Where::kInAModalDialog: {
            app.SetModalObserver([&](Window&) { KillServer(server); });
            Dialog dialog(&main, &app);
            dialog.SetTitle("dialog");
            dialog.DoModal();
            break;
        }
        case Where::kInsideACall:
        case Where::kInsideACallWithNoThreads:
            KillServer(server);
            if (where == Where::kInsideACallWithNoThreads && !LeaveNoRoomForAThread()) std::_Exit(3);
            // A round trip to the server: Xlib meets the broken connection before the loop could see it.
            (void)app.GetBackend().GetClipboardText();
            std::fputs("the call returned\n", stderr);
            std::_Exit(2);
        case Where::kWithAWheelQueued: {
            KillServer(server);
            // The wait sees the loss; an event SDL read before it (some SDL calls read the display) is still
            // queued when the loop next takes its events.
            app.GetBackend().Wait(app.GetBackend().Now() + 2000, WaitKind::kModal);
            if (!sdl->DisplayLost()) std::_Exit(3);
            SDL_Event wheel{};
            wheel.type = SDL_MOUSEWHEEL;
            wheel.wheel.y = 1;
            wheel.wheel.mouseX = 10;
            wheel.wheel.mouseY = 10;
            if (SDL_PushEvent(&wheel) != 1) std::_Exit(3);
            break;
        }
    }
    app.RunModalLoop([&] { return !main.IsCreated(); });
    std::_Exit(sdl->DisplayLost() && app.QuitRequested() ? 0 : 2);
}

// A host that must not be called: the backend goes after it.
class GoneHost : public BackendHost {
  public:
    void PostInput(const InputEvent&) override { Called(); }
    void RequestQuit() override { Called(); }
    bool IsUiThread() const override { Called(); }
    void CloseRequested(uint32_t) override { Called(); }
    void RepaintRequested(uint32_t) override { Called(); }
    void Moved(uint32_t, gfx::Point) override { Called(); }
    void DestroyMainWindowNow() override { Called(); }
    void RunUntilIdle() override { Called(); }
    std::optional<int64_t> NextTimerDeadline() const override { Called(); }

  private:
    [[noreturn]] static void Called() {
        std::fputs("the host was called\n", stderr);
        std::_Exit(4);
    }
};

// The backend goes with a window of its own still open on a display that is gone: Xlib's fatal error inside
// the window's destruction ends the process without calling the host, which is being destroyed.
[[noreturn]] void DestroyTheBackendAfterTheLoss() {
    pid_t server = 0;
    std::unique_ptr<SdlBackend> backend = OpenOnAServerOfItsOwn(server);
    GoneHost host;
    backend->Attach(host);
    std::string error;
    if (!backend->CreateNative({1, gfx::RectFromSize(20, 20, 200, 100), "left", false}, &error))
        std::_Exit(3);
    KillServer(server);
    backend.reset();
    std::_Exit(0);
}

class SdlDisplayLoss : public ::testing::TestWithParam<Where> {
  protected:
    void SetUp() override {
        if (!OnPath("Xvfb")) GTEST_SKIP() << "no Xvfb";
    }
};

TEST_P(SdlDisplayLoss, TheProgramStopsWithItsWorkersJoined) {
    const int code =
        GetParam() == Where::kInsideACall || GetParam() == Where::kWhileWaitingWithASlowClose ? 1 : 0;
    EXPECT_EXIT(LoseTheDisplay(GetParam()), testing::ExitedWithCode(code),
                "lost the connection to the display :[0-9]+.*worker joined, quit requested");
}

// Where no thread can bound the time the main window's handlers take, the process ends at once.
TEST(SdlDisplayLossWithNoThreads, InsideACallTheProcessEndsAtOnce) {
    if (!OnPath("Xvfb")) GTEST_SKIP() << "no Xvfb";
    if (kSanitized) GTEST_SKIP() << "a sanitizer needs more address space than the limit leaves";
    EXPECT_EXIT(LoseTheDisplay(Where::kInsideACallWithNoThreads), testing::ExitedWithCode(1),
                "lost the connection to the display");
}

TEST(SdlDisplayLossAtTheEnd, TheBackendGoingWithAWindowLeftCallsNoHost) {
    if (!OnPath("Xvfb")) GTEST_SKIP() << "no Xvfb";
    EXPECT_EXIT(DestroyTheBackendAfterTheLoss(), testing::ExitedWithCode(1), "");
}

INSTANTIATE_TEST_SUITE_P(Where, SdlDisplayLoss,
                         ::testing::Values(Where::kWhileWaiting, Where::kInAModalDialog, Where::kInsideACall,
                                           Where::kWithAWheelQueued, Where::kWhileWaitingWithASlowClose),
                         [](const ::testing::TestParamInfo<Where>& info) {
                             switch (info.param) {
                                 case Where::kWhileWaiting:
                                     return "WhileTheLoopWaits";
                                 case Where::kInAModalDialog:
                                     return "WithAModalDialogOpen";
                                 case Where::kInsideACall:
                                     return "InsideACallIntoXlib";
                                 case Where::kWithAWheelQueued:
                                     return "WithAWheelEventQueued";
                                 case Where::kWhileWaitingWithASlowClose:
                                     return "WhileTheLoopWaitsWithACloseTooSlow";
                                 case Where::kInsideACallWithNoThreads:
                                     break;
                             }
                             return "";
                         });

}  // namespace
}  // namespace ui
