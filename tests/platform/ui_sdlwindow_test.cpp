// What the SDL backend tells the desktop about a window (the portal's parent is its X window) and what it
// reads of the desktop (the work area, the DPI). It needs a display (the smoke label runs it under Xvfb);
// without one, or on Wayland, it is skipped.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "platform/backend/sdl.h"
#include "platform/ui/core/application.h"
#include "platform/ui/core/window.h"
#include "platform/ui/dialogs/fileportal.h"
#include "scopedenv.h"

// Last: Xlib's macros (None, Bool) would break the headers above.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>

namespace ui {
namespace {

// The X window SDL made for the window titled `title`, found through SDL's own records.
unsigned long XWindowTitled(const std::string& title) {
    for (Uint32 id = 1; id < 64; ++id) {
        SDL_Window* w = SDL_GetWindowFromID(id);
        if (!w || title != SDL_GetWindowTitle(w)) continue;
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (SDL_GetWindowWMInfo(w, &info) && info.subsystem == SDL_SYSWM_X11) return info.info.x11.window;
    }
    return 0;
}

TEST(SdlWindow, ThePortalsParentIsTheOwnersXWindow) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    std::string error;
    std::unique_ptr<SdlBackend> backend = SdlBackend::Open("", &error);
    if (!backend) GTEST_SKIP() << error;
    Application app(std::move(backend));
    Window top(&app), child(&app);
    ASSERT_TRUE(top.CreateTopLevel(gfx::RectFromSize(10, 10, 200, 80), "portal parent", WS_VISIBLE));
    ASSERT_TRUE(child.Create(&top, 5, gfx::RectFromSize(10, 10, 50, 20)));
    const unsigned long id = XWindowTitled("portal parent");
    if (!id) GTEST_SKIP() << "not an X11 window";
    char expected[32];
    std::snprintf(expected, sizeof expected, "x11:%lx", id);
    EXPECT_EQ(PortalParent(app, &top), expected);
    EXPECT_EQ(PortalParent(app, &child), expected);
}

// The work area is the display's usable part: on a bare X server (no panels) the whole screen, and a point
// off every display still gets the first display's.
TEST(SdlWindow, TheWorkAreaIsTheDisplaysUsableBounds) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    std::string error;
    std::unique_ptr<SdlBackend> backend = SdlBackend::Open("", &error);
    if (!backend) GTEST_SKIP() << error;
    SDL_Rect usable;
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
    const gfx::Rect expected = gfx::RectFromSize(usable.x, usable.y, usable.w, usable.h);
    EXPECT_EQ(backend->WorkArea({usable.x + 10, usable.y + 10}), expected);
    EXPECT_EQ(backend->WorkArea({-100000, -100000}), expected);
    EXPECT_FALSE(expected.IsEmpty());
}

// Sets the root window's resource database (nullptr: none) for the life of the object, as xrdb does.
class ScopedRootResources {
  public:
    ScopedRootResources(Display* x, const char* resources) : x_(x) {
        if (const char* old = XResourceManagerString(x)) old_ = old;
        Set(resources);
    }
    ~ScopedRootResources() { Set(old_ ? old_->c_str() : nullptr); }

  private:
    void Set(const char* resources) {
        const ::Window root = DefaultRootWindow(x_);
        if (resources)
            XChangeProperty(x_, root, XA_RESOURCE_MANAGER, XA_STRING, 8, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(resources),
                            static_cast<int>(strlen(resources)));
        else
            XDeleteProperty(x_, root, XA_RESOURCE_MANAGER);
        XSync(x_, False);
    }
    Display* x_;
    std::optional<std::string> old_;
};

// On X11 the DPI is the desktop's Xft.dpi as the root window holds it when the backend opens (never the
// X server's physical DPI, which Xvfb's -dpi sets); without one, 96; a valid override wins.
TEST(SdlWindow, TheDpiIsTheRootWindowsXftDpi) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    const std::unique_ptr<Display, int (*)(Display*)> x(XOpenDisplay(nullptr), &XCloseDisplay);
    if (!x) GTEST_SKIP() << "cannot open the display";
    const struct {
        const char* resources;
        const char* override_value;
        int dpi;
    } cases[] = {
        {"Xft.antialias:\t1\nXft.dpi:\t144\n", nullptr, 144},
        {"Xft.dpi:\t120\n", nullptr, 120},
        {"Xft.antialias:\t1\n", nullptr, 96},
        {nullptr, nullptr, 96},
        {"Xft.dpi:\t144\n", "168", 168},
        {"Xft.dpi:\t144\n", "abc", 144},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.resources ? c.resources : "(none)") + ", override " +
                     (c.override_value ? c.override_value : "(unset)"));
        ScopedRootResources resources(x.get(), c.resources);
        std::string error;
        std::unique_ptr<SdlBackend> backend = [&] {
            ScopedEnv dpiOverride("SDL_WINDOW_TEST_DPI", c.override_value);
            return SdlBackend::Open("SDL_WINDOW_TEST_DPI", &error);
        }();
        if (!backend) GTEST_SKIP() << error;
        if (std::string(SDL_GetCurrentVideoDriver()) != "x11") GTEST_SKIP() << "not on X11";
        EXPECT_EQ(backend->Dpi(), c.dpi);
        EXPECT_EQ(backend->DpiRefusal().empty(),
                  std::string(c.override_value ? c.override_value : "") != "abc");
    }
}

}  // namespace
}  // namespace ui
