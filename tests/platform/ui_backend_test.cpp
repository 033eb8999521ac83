// Backend choice and the DPI rule: the desktop's DPI, its override, and the band windows work at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/backend/desktopdisplays.h"
#include "platform/backend/desktopdpi.h"
#include "platform/backend/headless.h"
#include "platform/backend/sdl.h"
#include "platform/sys/environment.h"
#include "platform/ui/core/application.h"
#include "scopedenv.h"

namespace ui {
namespace {

// The root window's resource database as desktops write it: Xft.dpi's value, fractional or not; anything
// else (other names, comments, a value that is no number of at least 1) is no DPI.
TEST(UiBackend, XftDpiIsReadFromTheResourceDatabase) {
    const struct {
        const char* resources;
        std::optional<double> dpi;
    } cases[] = {
        {"Xft.dpi:\t144\n", 144},
        {"Xft.antialias:\t1\nXft.dpi:\t120\nXft.hinting:\t1\nXft.rgba:\trgb\n", 120},
        {"Xft.dpi: 96", 96},  // no end of line
        {"  Xft.dpi  :  168.5 \r\n", 168.5},
        {"Xft.dpi:\t120\nXft.dpi:\t192\n", 192},  // the last value given
        {"Xft.dpi:\t192\nXft.dpi:\tlarge\n", std::nullopt},
        {"", std::nullopt},
        {"Xft.antialias:\t1\n", std::nullopt},
        {"!Xft.dpi:\t144\n", std::nullopt},
        {"Xft.dpiX:\t144\nXXft.dpi:\t144\n*dpi:\t144\n", std::nullopt},
        {"Xft.dpi:\t0\n", std::nullopt},
        {"Xft.dpi:\t0.5\n", std::nullopt},  // it would round to a DPI of 1
        {"Xft.dpi:\t0.99\n", std::nullopt},
        {"Xft.dpi:\t1\n", 1},
        {"Xft.dpi:\t-96\n", std::nullopt},
        {"Xft.dpi:\t\n", std::nullopt},
        {"Xft.dpi:\t144dpi\n", std::nullopt},
        {"Xft.dpi:\tnan\n", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(XftDpiFromResources(c.resources), c.dpi) << c.resources;
}

// The desktop's DPI: Xft.dpi on X11, 96 without it (and on Wayland, where the compositor scales); the
// override, an integer 72..480, wins. Any other override is refused in one line that names it and the DPI
// used instead.
TEST(UiBackend, TheDpiIsTheDesktopsUnlessAValidOverrideIsSet) {
    const std::optional<std::string> unset;
    const struct {
        std::optional<std::string> override_value;
        std::optional<std::string> resources;
        int dpi;
        bool refused;
    } cases[] = {
        {unset, "Xft.dpi:\t144\n", 144, false},
        {unset, "Xft.dpi:\t108\n", 108, false},  // the band is the application's business
        {unset, "Xft.dpi:\t120.6\n", 121, false},
        {unset, "Xft.antialias:\t1\n", 96, false},
        {unset, "", 96, false},
        {unset, {}, 96, false},  // the display told nothing (Wayland)
        {std::string("120"), "Xft.dpi:\t144\n", 120, false},
        {std::string("72"), {}, 72, false},
        {std::string("480"), {}, 480, false},
        {std::string("240"), "Xft.dpi:\t96\n", 240, false},
        {std::string("abc"), "Xft.dpi:\t144\n", 144, true},
        {std::string("0"), "Xft.dpi:\t144\n", 144, true},
        {std::string("1000"), {}, 96, true},
        {std::string(""), "Xft.dpi:\t192\n", 192, true},
        {std::string("71"), {}, 96, true},
        {std::string("481"), {}, 96, true},
        {std::string("-96"), {}, 96, true},
        {std::string("+96"), {}, 96, true},
        {std::string(" 96"), {}, 96, true},
        {std::string("96 "), {}, 96, true},
        {std::string("96.0"), {}, 96, true},
        {std::string("0144"), {}, 144, false},
        {std::string("99999999999999999999"), {}, 96, true},
        {std::string("96x"), {}, 96, true},
        {std::string("1\n2"), {}, 96, true},
    };
    for (const auto& c : cases) {
        const std::string what =
            (c.override_value ? "override \"" + *c.override_value + "\"" : "no override") + ", resources " +
            (c.resources ? "\"" + *c.resources + "\"" : "none");
        SCOPED_TRACE(what);
        const DpiChoice choice = ChooseDpi({"DSP_TEST_DPI", c.override_value, c.resources});
        EXPECT_EQ(choice.dpi, c.dpi);
        if (!c.refused) {
            EXPECT_EQ(choice.refusal, "");
            continue;
        }
        EXPECT_NE(choice.refusal.find("DSP_TEST_DPI=\""), std::string::npos) << choice.refusal;
        EXPECT_NE(choice.refusal.find(" 72 to 480"), std::string::npos) << choice.refusal;
        EXPECT_NE(choice.refusal.find(std::to_string(c.dpi) + " DPI is used"), std::string::npos)
            << choice.refusal;
        EXPECT_EQ(choice.refusal.find('\n'), std::string::npos) << "one line: " << choice.refusal;
    }
    EXPECT_EQ(
        ChooseDpi({"DSP_TEST_DPI", std::string("abc"), "Xft.dpi:\t144\n"}).refusal,
        "DSP_TEST_DPI=\"abc\" refused: it takes an integer from 72 to 480; the desktop's 144 DPI is used");
}

// An Xft.dpi that is no number of at least 1 is refused as a bad override is: a line that quotes it and names
// the DPI used instead, 96. Where a valid override wins, Xft.dpi is not looked at; where the override is
// refused too, each has its line.
TEST(UiBackend, AnXftDpiBelowOneIsRefusedAsABadOverrideIs) {
    const std::optional<std::string> unset;
    const std::string xft_refused =
        " of the X resources refused: it takes a number of at least 1; 96 DPI is used";
    const struct {
        std::optional<std::string> override_value;
        std::string resources;
        int dpi;
        std::string refusal;
    } cases[] = {
        {unset, "Xft.dpi:\t0.5\n", 96, "Xft.dpi \"0.5\"" + xft_refused},
        {unset, "Xft.dpi:\t0.4\n", 96, "Xft.dpi \"0.4\"" + xft_refused},
        {unset, "Xft.dpi:\t0\n", 96, "Xft.dpi \"0\"" + xft_refused},
        {unset, "Xft.dpi:\t-96\n", 96, "Xft.dpi \"-96\"" + xft_refused},
        {unset, "Xft.dpi:\tlarge\n", 96, "Xft.dpi \"large\"" + xft_refused},
        {unset, "Xft.dpi:\t\n", 96, "Xft.dpi \"\"" + xft_refused},
        {unset, "Xft.dpi:\t144\nXft.dpi:\t0.2\n", 96, "Xft.dpi \"0.2\"" + xft_refused},
        {unset, "Xft.dpi:\t1\n", 1, ""},
        {std::string("120"), "Xft.dpi:\t0.5\n", 120, ""},
        {std::string("abc"), "Xft.dpi:\t0.5\n", 96,
         "Xft.dpi \"0.5\"" + xft_refused +
             "\nDSP_TEST_DPI=\"abc\" refused: it takes an integer from 72 to 480; the desktop's 96 DPI is "
             "used"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.resources);
        const DpiChoice choice = ChooseDpi({"DSP_TEST_DPI", c.override_value, c.resources});
        EXPECT_EQ(choice.dpi, c.dpi);
        EXPECT_EQ(choice.refusal, c.refusal);
    }
}

// Every window works at its band's own DPI, whatever the backend's: a DPI between the bands never reaches a
// window. A DPI settled at start-up (a band lower for the work area) holds over the backend's.
TEST(UiBackend, TheApplicationWorksAtTheNominalDpiOfItsBand) {
    const std::pair<int, int> cases[] = {{72, 96},   {96, 96},   {108, 96},  {109, 96},  {110, 120},
                                         {120, 120}, {128, 120}, {131, 120}, {132, 144}, {144, 144},
                                         {156, 144}, {157, 144}, {158, 168}, {168, 168}, {180, 168},
                                         {187, 168}, {188, 192}, {192, 192}, {240, 192}, {480, 192}};
    Application app(std::make_unique<HeadlessBackend>());
    for (const auto& [desktop, nominal] : cases) {
        app.Headless()->SetDpi(desktop);
        EXPECT_EQ(app.Dpi(), nominal) << desktop;
    }
    app.Headless()->SetDpi(192);
    app.SetDpi(130);
    EXPECT_EQ(app.Dpi(), 120);
    app.Headless()->SetDpi(96);
    EXPECT_EQ(app.Dpi(), 120) << "the settled DPI holds";
}

TEST(UiBackend, WithoutADisplayTheHeadlessBackendIsChosenAndTheReasonGiven) {
    ScopedEnv x11("DISPLAY", nullptr);
    ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    std::string why;
    ScopedEnv dpi("TEST_DPI", "144");
    auto backend = ChooseBackend("TEST_DPI", &why);
    ASSERT_NE(backend, nullptr);
    EXPECT_NE(dynamic_cast<HeadlessBackend*>(backend.get()), nullptr);
    EXPECT_EQ(backend->Dpi(), 144) << "the configured variable sets the headless backend's DPI too";
    EXPECT_EQ(backend->DpiRefusal(), "");
    EXPECT_NE(why.find("no display"), std::string::npos) << why;
    ScopedEnv refused("TEST_DPI", "1000");
    backend = ChooseBackend("TEST_DPI", &why);
    EXPECT_EQ(backend->Dpi(), 96);
    EXPECT_NE(backend->DpiRefusal().find("TEST_DPI=\"1000\" refused"), std::string::npos)
        << backend->DpiRefusal();
}

// SDL tries only the drivers of the displays the environment names, in its own order, so that none fails
// aloud (the Wayland library without XDG_RUNTIME_DIR) or starts unseen; with none, the refusal says what is
// missing.
TEST(UiBackend, OnlyTheDriversOfTheNamedDisplaysAreTried) {
    const std::vector<std::string> sdl = {"x11", "wayland", "KMSDRM", "offscreen", "dummy"};
    const struct {
        std::map<std::string, std::string> env;
        std::vector<std::string> sdl_drivers;
        const char* drivers;
        const char* named_or_missing;
    } cases[] = {
        {{}, sdl, "", "no display: neither DISPLAY nor WAYLAND_DISPLAY is set"},
        {{{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}},
         sdl,
         "",
         "no display: neither DISPLAY nor WAYLAND_DISPLAY is set"},
        {{{"DISPLAY", ":0"}}, sdl, "x11", ":0 (DISPLAY)"},
        {{{"WAYLAND_DISPLAY", "wayland-0"}, {"XDG_RUNTIME_DIR", "/run/user/1000"}},
         sdl,
         "wayland",
         "wayland-0 (WAYLAND_DISPLAY)"},
        {{{"DISPLAY", ":1"}, {"WAYLAND_DISPLAY", "wayland-0"}, {"XDG_RUNTIME_DIR", "/run/user/1000"}},
         sdl,
         "x11,wayland",
         ":1 (DISPLAY) nor wayland-0 (WAYLAND_DISPLAY)"},
        {{{"DISPLAY", ":1"}, {"WAYLAND_DISPLAY", "wayland-0"}, {"XDG_RUNTIME_DIR", "/run/user/1000"}},
         {"wayland", "x11", "offscreen"},
         "wayland,x11",
         ":1 (DISPLAY) nor wayland-0 (WAYLAND_DISPLAY)"},
        // The Wayland library finds a display given by its name only in XDG_RUNTIME_DIR.
        {{{"WAYLAND_DISPLAY", "wayland-0"}},
         sdl,
         "",
         "no display: WAYLAND_DISPLAY=wayland-0 lies in XDG_RUNTIME_DIR, which is not set to a folder"},
        {{{"WAYLAND_DISPLAY", "wayland-0"}, {"XDG_RUNTIME_DIR", "run"}},
         sdl,
         "",
         "no display: WAYLAND_DISPLAY=wayland-0 lies in XDG_RUNTIME_DIR, which is not set to a folder"},
        {{{"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", "wayland-0"}}, sdl, "x11", ":0 (DISPLAY)"},
        {{{"WAYLAND_DISPLAY", "/run/user/1000/wayland-0"}},
         sdl,
         "wayland",
         "/run/user/1000/wayland-0 (WAYLAND_DISPLAY)"},
        {{{"DISPLAY", ":0"}}, {"wayland", "offscreen"}, "", "no display: SDL has no driver for :0 (DISPLAY)"},
    };
    for (const auto& c : cases) {
        const DesktopDisplays d = FindDesktopDisplays(sys::MapEnvironment(c.env), c.sdl_drivers);
        std::string what;
        for (const auto& [name, value] : c.env) what += name + "=" + value + " ";
        SCOPED_TRACE(what);
        EXPECT_EQ(d.drivers, c.drivers);
        EXPECT_EQ(d.drivers.empty() ? d.missing : d.named, c.named_or_missing);
    }
}

// The SDL backend runs on the desktop's display only: where SDL would start another driver (told to, or
// finding no display, when it falls back to its offscreen one), it refuses and says why, and the program is
// not run unseen.
TEST(UiBackend, SdlRefusesEveryDriverButTheDesktopsDisplay) {
    struct Case {
        const char* driver;
        const char* display;
        const char* expected;
    } cases[] = {
        {"dummy", ":0", "SDL_VIDEODRIVER=dummy gives SDL's \"dummy\" driver, not the desktop's display"},
        {"offscreen", ":0",
         "SDL_VIDEODRIVER=offscreen gives SDL's \"offscreen\" driver, not the desktop's display"},
        {nullptr, ":65000",
         "cannot open the display :65000 (DISPLAY); set DISPLAY or WAYLAND_DISPLAY"},  // no server there
    };
    ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    for (const Case& c : cases) {
        ScopedEnv driver("SDL_VIDEODRIVER", c.driver);
        ScopedEnv display("DISPLAY", c.display);
        std::string why;
        EXPECT_EQ(SdlBackend::Open("", &why), nullptr) << (c.driver ? c.driver : c.display);
        EXPECT_NE(why.find(c.expected), std::string::npos) << why;
    }
}

}  // namespace
}  // namespace ui
