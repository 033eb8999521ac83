// What reaches the X server from the SDL backend: a present puts only the pixels that changed, a window shown
// again gets all of its pixels, and a quit signal ends a wait that nothing else would end. They need a
// display (the smoke label runs them under Xvfb); without one they are skipped. The test reads the window
// back, and draws into it behind the program's back, over a connection of its own.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "platform/backend/sdl.h"
#include "platform/gfx/canvas.h"
#include "platform/ui/core/application.h"
#include "platform/ui/core/window.h"

// Last: Xlib's macros (None, Bool) would break the headers above.
#include <SDL.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace ui {
namespace {

using namespace std::chrono_literals;

class Filled : public Window {
  public:
    Filled(Application* app, gfx::Color c) : Window(app), color(c) {}
    gfx::Color color;
    int paints = 0;
    std::function<void()> on_close;  // WM_CLOSE, instead of its default handling

  protected:
    void OnClose() override {
        if (on_close)
            on_close();
        else
            Window::OnClose();
    }
    void OnPaint(gfx::Canvas& canvas) override {
        ++paints;
        canvas.FillRect(GetClientRect(), color);
    }
};

const gfx::Color kBlue = gfx::Rgb(0, 0, 255), kRed = gfx::Rgb(255, 0, 0), kYellow = gfx::Rgb(255, 255, 0);
constexpr unsigned long kGreenPixel = 0x00FF00;

unsigned long Rgb(gfx::Color c) {
    return (static_cast<unsigned long>(c.r) << 16) | (static_cast<unsigned long>(c.g) << 8) | c.b;
}

class SdlPresent : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
        std::string error;
        std::unique_ptr<SdlBackend> backend = SdlBackend::Open("", &error);
        if (!backend) GTEST_SKIP() << error;
        x_ = XOpenDisplay(nullptr);
        if (!x_) GTEST_SKIP() << "no second X connection";
        app_ = std::make_unique<Application>(std::move(backend));
        top_ = std::make_unique<Filled>(app_.get(), kBlue);
        child_ = std::make_unique<Filled>(app_.get(), kRed);
        ASSERT_TRUE(top_->CreateTopLevel(gfx::RectFromSize(20, 20, 120, 60), "present", WS_VISIBLE));
        ASSERT_TRUE(child_->Create(top_.get(), 1, gfx::RectFromSize(60, 10, 40, 30)));
        window_ = app_->GetBackend().X11WindowId(*top_->Native());
        if (!window_) GTEST_SKIP() << "not an X11 window";
        // The map, its expose and the first present, then a moment for anything late.
        ASSERT_TRUE(PumpUntil([&] { return Pixel(5, 5) == Rgb(kBlue) && Pixel(70, 20) == Rgb(kRed); }));
        Pump(200ms);
    }
    void TearDown() override {
        child_.reset();
        top_.reset();
        app_.reset();
        if (x_) XCloseDisplay(x_);
    }

    // The window's pixel as the X server shows it (0xFFFFFFFF while it cannot be read).
    unsigned long Pixel(int x, int y) {
        XWindowAttributes a;
        if (!XGetWindowAttributes(x_, window_, &a) || a.map_state != IsViewable) return 0xFFFFFFFF;
        XImage* image = XGetImage(x_, window_, x, y, 1, 1, AllPlanes, ZPixmap);
        if (!image) return 0xFFFFFFFF;
        const unsigned long p = XGetPixel(image, 0, 0) & 0xFFFFFF;
        XDestroyImage(image);
        return p;
    }
    // Draws a green rectangle straight into the window, where the program's buffers know nothing of it.
    void DrawGreenBehindItsBack() {
        GC gc = XCreateGC(x_, window_, 0, nullptr);
        XSetForeground(x_, gc, kGreenPixel);
        XFillRectangle(x_, window_, gc, 0, 0, 120, 60);
        XFreeGC(x_, gc);
        XSync(x_, False);
    }
    // Runs the loop (a timer keeps it waking) until done() or two seconds.
    bool PumpUntil(const std::function<bool()>& done) {
        top_->SetTimer(99, 10);
        const auto end = std::chrono::steady_clock::now() + 2s;
        app_->RunModalLoop([&] { return done() || std::chrono::steady_clock::now() > end; });
        top_->KillTimer(99);
        return done();
    }
    void Pump(std::chrono::milliseconds d) {
        const auto end = std::chrono::steady_clock::now() + d;
        PumpUntil([&] { return std::chrono::steady_clock::now() > end; });
    }

    Display* x_ = nullptr;
    std::unique_ptr<Application> app_;
    std::unique_ptr<Filled> top_, child_;
    unsigned long window_ = 0;
};

TEST_F(SdlPresent, APaintThatChangedNothingPutsNothingAndAChangePutsOnlyItself) {
    DrawGreenBehindItsBack();
    child_->Invalidate();
    top_->InvalidateRect(nullptr);
    const int paints = child_->paints;
    Pump(100ms);
    EXPECT_GT(child_->paints, paints) << "painted again";
    EXPECT_EQ(Pixel(70, 20), kGreenPixel) << "the same pixels were not put again";
    EXPECT_EQ(Pixel(5, 5), kGreenPixel);

    child_->color = kYellow;
    child_->Invalidate();
    ASSERT_TRUE(PumpUntil([&] { return Pixel(70, 20) == Rgb(kYellow); }));
    EXPECT_EQ(Pixel(99, 39), Rgb(kYellow)) << "the whole change";
    EXPECT_EQ(Pixel(59, 20), kGreenPixel) << "nothing beside it";
    EXPECT_EQ(Pixel(5, 5), kGreenPixel);
}

// An unmapped window's pixels are gone from the screen; its buffer, unchanged, must still reach it.
TEST_F(SdlPresent, AWindowShownAgainShowsAllItsPixels) {
    top_->ShowWindow(SW_HIDE);
    Pump(100ms);
    DrawGreenBehindItsBack();  // nothing: it is not mapped
    top_->ShowWindow(SW_SHOW);
    EXPECT_TRUE(PumpUntil([&] { return Pixel(5, 5) == Rgb(kBlue) && Pixel(70, 20) == Rgb(kRed); }));
}

// The desktop's events of a window reach it through the application: an expose puts back what the window
// showed, a move the desktop made moves the window, and the close box (or Alt+F4) gives it WM_CLOSE.
TEST_F(SdlPresent, TheDesktopsWindowEventsReachTheWindow) {
    SDL_Window* sdl = nullptr;
    for (Uint32 id = 1; id < 64 && !sdl; ++id) {
        SDL_Window* w = SDL_GetWindowFromID(id);
        if (w && std::string("present") == SDL_GetWindowTitle(w)) sdl = w;
    }
    ASSERT_NE(sdl, nullptr);
    const auto push = [&](Uint8 event, int data1, int data2) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = SDL_GetWindowID(sdl);
        e.window.event = event;
        e.window.data1 = data1;
        e.window.data2 = data2;
        ASSERT_EQ(SDL_PushEvent(&e), 1);
    };

    DrawGreenBehindItsBack();
    push(SDL_WINDOWEVENT_EXPOSED, 0, 0);
    EXPECT_TRUE(PumpUntil([&] { return Pixel(5, 5) == Rgb(kBlue) && Pixel(70, 20) == Rgb(kRed); }));

    push(SDL_WINDOWEVENT_MOVED, 300, 200);
    EXPECT_TRUE(PumpUntil([&] { return top_->RectInParent() == gfx::RectFromSize(300, 200, 120, 60); }))
        << top_->RectInParent().left << "," << top_->RectInParent().top;

    bool closed = false;
    top_->on_close = [&] { closed = true; };
    push(SDL_WINDOWEVENT_CLOSE, 0, 0);
    EXPECT_TRUE(PumpUntil([&] { return closed; }));
}

// SIGTERM wakes a loop that waits with no deadline and nothing else to wake it, and asks the program to quit.
TEST_F(SdlPresent, AQuitSignalEndsAWaitWithoutDeadline) {
    struct sigaction now {};
    sigaction(SIGTERM, nullptr, &now);
    if (now.sa_handler == SIG_DFL || now.sa_handler == SIG_IGN) GTEST_SKIP() << "SIGTERM is not ours here";
    std::thread killer([] {
        std::this_thread::sleep_for(50ms);
        kill(getpid(), SIGTERM);
    });
    app_->RunModalLoop([&] { return app_->QuitRequested(); });
    killer.join();
    EXPECT_TRUE(app_->QuitRequested());
}

}  // namespace
}  // namespace ui
