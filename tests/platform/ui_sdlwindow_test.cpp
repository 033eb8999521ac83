// What the SDL backend tells the desktop about a window (the portal's parent is its X window) and what it
// reads of the desktop (the work area, the DPI). It needs a display (the smoke label runs it under Xvfb), and
// the DPI case Xvfb itself for a server of its own; without them, or on Wayland, it is skipped.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend/sdl.h"
#include "platform/ui/core/application.h"
#include "platform/ui/core/window.h"
#include "platform/ui/dialogs/dialog.h"
#include "platform/ui/dialogs/fileportal.h"
#include "scopedenv.h"
#include "xserver.h"

// Last: Xlib's macros (None, Bool) would break the headers above.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>

namespace ui {
namespace {

// SDL's records of its X11 windows.
std::vector<std::pair<SDL_Window*, SDL_SysWMinfo>> SdlX11Windows() {
    std::vector<std::pair<SDL_Window*, SDL_SysWMinfo>> windows;
    for (Uint32 id = 1; id < 64; ++id) {
        SDL_Window* w = SDL_GetWindowFromID(id);
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (w && SDL_GetWindowWMInfo(w, &info) && info.subsystem == SDL_SYSWM_X11)
            windows.emplace_back(w, info);
    }
    return windows;
}

// The X window SDL made for the window titled `title`.
unsigned long XWindowTitled(const std::string& title) {
    for (const auto& [w, info] : SdlX11Windows()) {
        if (title == SDL_GetWindowTitle(w)) return info.info.x11.window;
    }
    return 0;
}

// SDL's own X connection, which all its windows share (and the backend's writes beside SDL's); null without
// an X11 window.
Display* SdlXConnection() {
    const auto windows = SdlX11Windows();
    return windows.empty() ? nullptr : windows.front().second.info.x11.display;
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

// Sets a property of the root window (a null value deletes it) for the life of the object, as xrdb sets the
// resources and a window manager the work area, and then puts back what was there.
class ScopedRootProperty {
  public:
    // value: `items` bytes for format 8, longs for format 32 (as Xlib takes 32-bit items).
    ScopedRootProperty(Display* x, Atom property, Atom type, int format, const void* value, int items)
        : x_(x), property_(property) {
        Atom old_type = 0;
        int old_format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* old = nullptr;
        if (XGetWindowProperty(x, DefaultRootWindow(x), property, 0, 1 << 24, False, AnyPropertyType,
                               &old_type, &old_format, &count, &after, &old) == Success &&
            old_type != 0 && old) {
            const std::size_t size = count * (old_format == 32 ? sizeof(long) : old_format == 16 ? 2 : 1);
            old_ = Value{old_type, old_format, std::vector<unsigned char>(old, old + size),
                         static_cast<int>(count)};
        }
        if (old) XFree(old);
        Set(type, format, value, items);
    }
    ~ScopedRootProperty() {
        if (old_)
            Set(old_->type, old_->format, old_->bytes.data(), old_->items);
        else
            Set(0, 0, nullptr, 0);
    }
    ScopedRootProperty(const ScopedRootProperty&) = delete;
    ScopedRootProperty& operator=(const ScopedRootProperty&) = delete;

  private:
    struct Value {
        Atom type;
        int format;
        std::vector<unsigned char> bytes;
        int items;
    };
    void Set(Atom type, int format, const void* value, int items) {
        const ::Window root = DefaultRootWindow(x_);
        if (value)
            XChangeProperty(x_, root, property_, type, format, PropModeReplace,
                            static_cast<const unsigned char*>(value), items);
        else
            XDeleteProperty(x_, root, property_);
        XSync(x_, False);
    }
    Display* x_;
    Atom property_;
    std::optional<Value> old_;
};

using XConnection = std::unique_ptr<Display, int (*)(Display*)>;

XConnection OpenX() {
    return XConnection(XOpenDisplay(nullptr), &XCloseDisplay);
}

// The work area is the usable part of the display under a point (the first display's for a point off every
// display): the screen less the desktop's panels, as the window manager publishes what they leave free on the
// root window (_NET_WORKAREA: x, y, width, height), which SDL reads without a window manager of its own. On a
// bare X server, the whole screen.
TEST(SdlWindow, TheWorkAreaLeavesOutTheDesktopsPanels) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    const XConnection x = OpenX();
    if (!x) GTEST_SKIP() << "cannot open the display";
    const int w = DisplayWidth(x.get(), DefaultScreen(x.get())),
              h = DisplayHeight(x.get(), DefaultScreen(x.get()));
    const struct {
        const char* what;
        std::vector<long> workarea;  // empty: none published
        gfx::Rect expected;
    } cases[] = {
        {"no panel", {}, gfx::RectFromSize(0, 0, w, h)},
        {"a 48-pixel panel at the bottom", {0, 0, w, h - 48}, gfx::RectFromSize(0, 0, w, h - 48)},
        {"a 64-pixel panel at the left", {64, 0, w - 64, h}, gfx::RectFromSize(64, 0, w - 64, h)},
        {"panels at the top and the right",
         {0, 32, w - 40, h - 32},
         gfx::RectFromSize(0, 32, w - 40, h - 32)},
    };
    const Atom workarea = XInternAtom(x.get(), "_NET_WORKAREA", False);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ScopedRootProperty published(x.get(), workarea, XA_CARDINAL, 32,
                                           c.workarea.empty() ? nullptr : c.workarea.data(),
                                           static_cast<int>(c.workarea.size()));
        std::string error;
        std::unique_ptr<SdlBackend> backend = SdlBackend::Open("", &error);
        if (!backend) GTEST_SKIP() << error;
        if (std::string(SDL_GetCurrentVideoDriver()) != "x11") GTEST_SKIP() << "not on X11";
        EXPECT_EQ(backend->WorkArea({w / 2, h / 2}), c.expected);
        EXPECT_EQ(backend->WorkArea({-100000, -100000}), c.expected);
    }
}

// On X11 the DPI is the desktop's Xft.dpi as the root window holds it when the backend opens; without one,
// or with one below 1 (refused), 96; a valid override wins. Never the X server's physical DPI: the case runs
// on an X server of its own whose physical DPI, 200, is none of these, and which SDL reports where no Xft.dpi
// is set (Xvfb's RandR output has no size in millimetres, so SDL is made to ask the core protocol, as a real
// monitor's size would let it).
TEST(SdlWindow, TheDpiIsTheRootWindowsXftDpi) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    const xserver::Scoped server(
        {"-screen", "0", "1280x1024x24", "-dpi", "200", "-nolisten", "tcp", "-noreset"});
    if (!server.Started()) GTEST_SKIP() << "no X server of its own (Xvfb)";
    const ScopedEnv coreSize("SDL_VIDEO_X11_XRANDR", "0");
    const XConnection x = OpenX();
    if (!x) GTEST_SKIP() << "cannot open the display";
    const int screen = DefaultScreen(x.get());
    ASSERT_NEAR(DisplayWidth(x.get(), screen) * 25.4 / DisplayWidthMM(x.get(), screen), 200, 2)
        << "the server's physical DPI";
    const struct {
        const char* resources;
        const char* override_value;
        int dpi;
        bool refused = false;
    } cases[] = {
        {"Xft.antialias:\t1\nXft.dpi:\t144\n", nullptr, 144},
        {"Xft.dpi:\t120\n", nullptr, 120},
        {"Xft.antialias:\t1\n", nullptr, 96},
        {nullptr, nullptr, 96},
        {"Xft.dpi:\t144\n", "168", 168},
        {"Xft.dpi:\t144\n", "abc", 144, true},
        {"Xft.dpi:\t0.5\n", nullptr, 96, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.resources ? c.resources : "(none)") + ", override " +
                     (c.override_value ? c.override_value : "(unset)"));
        const ScopedRootProperty resources(x.get(), XA_RESOURCE_MANAGER, XA_STRING, 8, c.resources,
                                           c.resources ? static_cast<int>(strlen(c.resources)) : 0);
        std::string error;
        std::unique_ptr<SdlBackend> backend = [&] {
            ScopedEnv dpiOverride("SDL_WINDOW_TEST_DPI", c.override_value);
            return SdlBackend::Open("SDL_WINDOW_TEST_DPI", &error);
        }();
        if (!backend) GTEST_SKIP() << error;
        if (std::string(SDL_GetCurrentVideoDriver()) != "x11") GTEST_SKIP() << "not on X11";
        if (!c.resources || !std::strstr(c.resources, "Xft.dpi")) {
            // Where the desktop sets no Xft.dpi, SDL tells the physical DPI.
            float physical = 0;
            ASSERT_EQ(SDL_GetDisplayDPI(0, nullptr, &physical, nullptr), 0) << SDL_GetError();
            EXPECT_NEAR(physical, 200, 2);
        }
        EXPECT_EQ(backend->Dpi(), c.dpi);
        EXPECT_EQ(backend->DpiRefusal().empty(), !c.refused) << backend->DpiRefusal();
    }
}

// The SDL backend on an X11 display; null, with the reason to skip, where there is none.
std::unique_ptr<SdlBackend> OpenOnX11(std::string& why) {
    if (!std::getenv("DISPLAY")) {
        why = "no display";
        return nullptr;
    }
    std::unique_ptr<SdlBackend> backend = SdlBackend::Open("", &why);
    if (backend && std::string(SDL_GetCurrentVideoDriver()) != "x11") {
        why = "not on X11";
        return nullptr;
    }
    return backend;
}

// A window property as Xlib reads it: its type's name and its bytes (atoms and windows as longs).
struct XProperty {
    std::string type;
    std::vector<unsigned long> items;
    std::string text;
};

XProperty ReadXProperty(Display* x, unsigned long window, const char* name) {
    XProperty p;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(x, window, XInternAtom(x, name, False), 0, 1024, False, AnyPropertyType, &type,
                           &format, &count, &after, &data) == Success &&
        type != 0) {
        char* type_name = XGetAtomName(x, type);
        p.type = type_name;
        XFree(type_name);
        if (format == 8) p.text.assign(reinterpret_cast<char*>(data), count);
        if (format == 32)
            p.items.assign(reinterpret_cast<unsigned long*>(data),
                           reinterpret_cast<unsigned long*>(data) + count);
    }
    if (data) XFree(data);
    return p;
}

// A window that belongs to a shown window is, as it shows, that window's transient of the dialog type, modal
// where it was made modal; a window of its own is neither, nor is one whose owner is not shown (the main
// window while it starts). Every title reaches WM_NAME in a form every X client reads: STRING (Latin-1) where
// it can, COMPOUND_TEXT otherwise, the same text as _NET_WM_NAME's UTF-8.
TEST(SdlWindow, AnOwnedWindowIsItsOwnersDialogAndEveryTitleReadsInWmName) {
    std::string why;
    std::unique_ptr<SdlBackend> backend = OpenOnX11(why);
    if (!backend) GTEST_SKIP() << why;
    const XConnection x = OpenX();
    ASSERT_TRUE(x);
    Application app(std::move(backend));
    Window owner(&app), dialog(&app), tool(&app), unshown(&app), lone(&app);
    ASSERT_TRUE(owner.CreateTopLevel(gfx::RectFromSize(10, 10, 200, 80), "Café", WS_VISIBLE | WS_CAPTION));
    ASSERT_TRUE(dialog.CreateTopLevel(gfx::RectFromSize(30, 30, 100, 50), "设  置", WS_CAPTION, nullptr,
                                      &owner, true));
    ASSERT_TRUE(tool.CreateTopLevel(gfx::RectFromSize(50, 50, 100, 50), "", 0, nullptr, &owner, false));
    // An owner not shown (the main window while it starts) leaves its dialog on its own.
    ASSERT_TRUE(unshown.CreateTopLevel(gfx::RectFromSize(70, 70, 100, 50), "unshown", 0));
    ASSERT_TRUE(lone.CreateTopLevel(gfx::RectFromSize(90, 90, 100, 50), "lone", 0, nullptr, &unshown, true));
    dialog.ShowWindow(SW_SHOW);
    tool.ShowWindow(SW_SHOW);
    lone.ShowWindow(SW_SHOW);
    const auto id = [&](const Window& w) { return app.GetBackend().X11WindowId(*w.Native()); };
    const Atom dialog_type = XInternAtom(x.get(), "_NET_WM_WINDOW_TYPE_DIALOG", False);
    const Atom modal = XInternAtom(x.get(), "_NET_WM_STATE_MODAL", False);
    // What the backend wrote went on SDL's connection: a round trip there has the server done with it before
    // the test reads on its own connection (the server may read one client's requests late under load).
    Display* const sdl_x = SdlXConnection();
    ASSERT_TRUE(sdl_x);
    XSync(sdl_x, False);

    EXPECT_EQ(ReadXProperty(x.get(), id(dialog), "WM_TRANSIENT_FOR").items,
              std::vector<unsigned long>{id(owner)});
    EXPECT_EQ(ReadXProperty(x.get(), id(dialog), "_NET_WM_WINDOW_TYPE").items,
              std::vector<unsigned long>{dialog_type});
    EXPECT_EQ(ReadXProperty(x.get(), id(dialog), "_NET_WM_STATE").items, std::vector<unsigned long>{modal});
    EXPECT_EQ(ReadXProperty(x.get(), id(tool), "WM_TRANSIENT_FOR").items,
              std::vector<unsigned long>{id(owner)});
    EXPECT_EQ(ReadXProperty(x.get(), id(tool), "_NET_WM_STATE").items, std::vector<unsigned long>{});
    // Windows of their own: SDL's transient for the root window at most, which is none of ours.
    for (const Window* w : {&owner, &lone}) {
        const std::vector<unsigned long> transient = ReadXProperty(x.get(), id(*w), "WM_TRANSIENT_FOR").items;
        EXPECT_TRUE(transient.empty() || transient == std::vector<unsigned long>{DefaultRootWindow(x.get())})
            << w->GetWindowText();
        EXPECT_NE(ReadXProperty(x.get(), id(*w), "_NET_WM_WINDOW_TYPE").items,
                  std::vector<unsigned long>{dialog_type})
            << w->GetWindowText();
    }

    const struct {
        const char* title;
        const char* type;
        std::string latin1;  // STRING's bytes
    } titles[] = {
        {"DSP Console", "STRING", "DSP Console"},
        {"Café", "STRING", "Caf\xe9"},
        {"设  置", "COMPOUND_TEXT", ""},
        {"Save 保存 Café", "COMPOUND_TEXT", ""},
    };
    for (const auto& t : titles) {
        SCOPED_TRACE(t.title);
        owner.SetWindowText(t.title);
        XSync(sdl_x, False);
        const XProperty name = ReadXProperty(x.get(), id(owner), "WM_NAME");
        EXPECT_EQ(name.type, t.type);
        if (!t.latin1.empty()) {
            EXPECT_EQ(name.text, t.latin1);
        }
        // Read back as a client does, into UTF-8.
        XTextProperty property{};
        ASSERT_NE(XGetWMName(x.get(), id(owner), &property), 0);
        char** list = nullptr;
        int count = 0;
        ASSERT_EQ(Xutf8TextPropertyToTextList(x.get(), &property, &list, &count), Success);
        ASSERT_EQ(count, 1);
        EXPECT_EQ(std::string(list[0]), t.title);
        XFreeStringList(list);
        XFree(property.value);
        EXPECT_EQ(ReadXProperty(x.get(), id(owner), "_NET_WM_NAME").text, t.title);
    }
    EXPECT_EQ(ReadXProperty(x.get(), id(dialog), "WM_NAME").type, "COMPOUND_TEXT");
}

// Every top-level window carries an icon for the desktop (_NET_WM_ICON: width, height, then the pixels): its
// own where it has one, else the program's, also a window opened before the program's was set, a dialog and
// a message box; so the window manager shows no generic icon on any of them.
TEST(SdlWindow, EveryTopLevelWindowCarriesTheProgramsIcon) {
    std::string why;
    std::unique_ptr<SdlBackend> backend = OpenOnX11(why);
    if (!backend) GTEST_SKIP() << why;
    const XConnection x = OpenX();
    ASSERT_TRUE(x);
    Application app(std::move(backend));
    const auto id = [&](const Window& w) { return app.GetBackend().X11WindowId(*w.Native()); };
    // The icon's width and height as _NET_WM_ICON begins; none: empty. The backend writes it on SDL's own
    // connection, which must reach the server before the test reads on its own.
    const auto iconSize = [&](const Window& w) {
        Display* const sdl_x = SdlXConnection();
        EXPECT_NE(sdl_x, nullptr);
        if (sdl_x) XSync(sdl_x, False);
        std::vector<unsigned long> items = ReadXProperty(x.get(), id(w), "_NET_WM_ICON").items;
        if (items.size() > 2) items.resize(2);
        return items;
    };
    Window main(&app), early(&app);
    ASSERT_TRUE(early.CreateTopLevel(gfx::RectFromSize(10, 10, 120, 60), "early", WS_VISIBLE | WS_CAPTION));
    EXPECT_EQ(iconSize(early), std::vector<unsigned long>{}) << "no icon yet";
    app.SetProgramIcon(gfx::Bitmap(16, 16));
    ASSERT_TRUE(main.CreateTopLevel(gfx::RectFromSize(30, 30, 200, 80), "main", WS_VISIBLE | WS_CAPTION));
    main.SetIcon(gfx::Bitmap(32, 32));
    app.SetMainWindow(&main);
    std::vector<std::vector<unsigned long>> dialogs;
    app.SetModalObserver([&](Window& w) {
        dialogs.push_back(iconSize(w));
        static_cast<Dialog&>(w).EndDialog(IDOK);
    });
    Dialog dialog(&main, &app);
    dialog.SetTitle("dialog");
    dialog.SetFrameStyle(WS_CAPTION);
    dialog.DoModal();
    app.MessageBox(&main, "text", "box", MB_OK);
    app.SetModalObserver({});
    app.SetMainWindow(nullptr);

    const std::vector<unsigned long> program{16, 16};
    EXPECT_EQ(iconSize(early), program);
    EXPECT_EQ(iconSize(main), (std::vector<unsigned long>{32, 32})) << "its own";
    EXPECT_EQ(dialogs, (std::vector<std::vector<unsigned long>>{program, program}))
        << "a dialog, a message box";
}

}  // namespace
}  // namespace ui
