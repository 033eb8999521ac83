// Every top-level window the program makes has a title for the desktop (a task switcher lists it by its
// WM_NAME), the text of its own title strip: a skinned side dialog's title strip control, a template dialog's
// or a message box's caption, and the program's name (the main window's caption) for a window with neither;
// in both languages. Each carries the program's icon (_NET_WM_ICON), the main window's, so that the desktop
// shows no generic one on a dialog. The main window's real start-up on the headless backend, each window
// opened the way the program opens it, its title and icon read as it shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "device/model/status.h"
#include "dialogs/dialoglogo.h"
#include "dialogs/loadpercent.h"
#include "mainwindowrun.h"
#include "mainwnd/linkmessages.h"
#include "mainwnd/quenbardlg.h"
#include "mainwnd/quenbarids.h"
#include "platform/backend/headless.h"
#include "platform/ui/core/application.h"
#include "platform/ui/core/messages.h"
#include "platform/ui/dialogs/dialog.h"
#include "platform/ui/dialogs/templatedialog.h"
#include "res/programstrings.h"
#include "res/uilanguage.h"
#include "shell/shellmessages.h"

namespace {

struct Opening {
    const char* name;
    ui::UINT message;
    ui::WPARAM wParam;
    int answer = ui::IDCANCEL;
};

ui::WPARAM Clicked(int id) {
    return ui::MAKEWPARAM(id, ui::BN_CLICKED);
}

// The text of the window's own title strip: its title strip control's, else its caption; empty for neither.
std::string TitleStripText(ui::Window& w) {
    auto* templated = dynamic_cast<ui::TemplateDialog*>(&w);
    if (templated && templated->TitleItem() != 0) return templated->GetDlgItemText(templated->TitleItem());
    auto* dialog = dynamic_cast<ui::Dialog*>(&w);
    return dialog ? dialog->Title() : std::string();
}

class WindowTitles : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        res::RegisterProgramStrings();
        g_LangId = std::uint16_t(GetParam());
    }
    void TearDown() override {
        device::ResetStatus();
        g_LangId = 1033;
    }
};

TEST_P(WindowTitles, EveryTopLevelWindowHasItsTitleStripsTextAndTheProgramsIcon) {
    ui::Application app(std::make_unique<ui::HeadlessBackend>());
    CQuenbarDlg dlg(&app);
    std::map<std::string, std::string> titles;               // window → the title its native window has
    std::map<std::string, std::string> strips;               // window → the text of its own title strip
    std::map<std::string, std::vector<std::uint8_t>> icons;  // window → its native window's icon, as PNG
    std::vector<std::string> order;
    std::string opening;
    int answer = ui::IDCANCEL;
    const auto note = [&](const std::string& name, ui::Window& w) {
        const auto* native = static_cast<const ui::HeadlessNative*>(w.Native());
        titles[name] = native ? native->title : "(no native window)";
        strips[name] = TitleStripText(w);
        icons[name] =
            native && !native->icon.IsNull() ? native->icon.EncodePng() : std::vector<std::uint8_t>{};
        order.push_back(name);
    };
    const std::vector<Opening> openings = {
        {"input volume", ui::WM_COMMAND, Clicked(IDC_INPUT_VOLUME)},
        {"scene menu", ui::WM_COMMAND, Clicked(IDC_SCENE)},
        {"scene recall", WM_SCENE_COMMAND, 0},
        {"scene save", WM_SCENE_COMMAND, 1},
        {"file open", WM_SCENE_COMMAND, 2},
        {"file save", WM_SCENE_COMMAND, 3},
        {"delay calculator", ui::WM_COMMAND, Clicked(IDC_DELAY_CALC)},
        {"settings", ui::WM_COMMAND, Clicked(IDC_SETUP)},
        {"source", ui::WM_COMMAND, Clicked(IDC_SOURCE_BUTTON)},
        {"filter setup", ui::WM_COMMAND, Clicked(IDC_FILTER_SETUP)},
        {"channel name", ui::WM_COMMAND, ui::MAKEWPARAM(g_ChannelSelectButtonIds[0], ui::BN_DOUBLECLICKED)},
        {"about", ui::WM_SYSCOMMAND, CQuenbarDlg::IDM_ABOUTBOX},
        {"message box", ui::WM_COMMAND, Clicked(IDC_RESET_EQ), ui::IDNO},
        {"system menu", ui::WM_SYSCOMMAND, ui::SC_KEYMENU},
    };
    const auto openAll = [&] {
        dlg.SendMessage(WM_ROUTING_IMAGE_LOADED);  // in step, as after a read: a scene save opens its dialog
        for (const Opening& o : openings) {
            opening = o.name;
            answer = o.answer;
            dlg.SendMessage(o.message, o.wParam);
            EXPECT_TRUE(titles.count(o.name)) << o.name << " did not open";
        }
        // The progress of a read, which needs a device to open it.
        opening = "progress";
        CLoadPercent(&app).DoModal();
    };
    dlg.SetLinkConfig({nullptr, "127.0.0.1", 9});
    app.SetMainWindow(&dlg);
    app.SetModalObserver([&](ui::Window& w) {
        if (dynamic_cast<CDialogLogo*>(&w)) {
            note("model chooser", w);
            w.PostMessage(ui::WM_COMMAND, Clicked(ui::IDOK));
        } else if (&w == &dlg) {
            note("main window", w);
            openAll();
            dlg.PostMessage(ui::WM_CLOSE);
        } else {
            note(titles.count(opening) ? opening + ", then" : opening, w);
            if (auto* d = dynamic_cast<ui::Dialog*>(&w)) d->EndDialog(answer);
        }
    });
    dlg.DoModal();
    app.SetMainWindow(nullptr);

    // The windows without a strip or caption of their own take the main window's: the program's name.
    const std::string program = strips["main window"];
    EXPECT_FALSE(program.empty());
    const std::vector<std::string> nameless = {"model chooser", "progress", "filter setup", "system menu"};
    for (const std::string& name : order) {
        EXPECT_FALSE(titles[name].empty()) << name;
        const bool has_strip = std::find(nameless.begin(), nameless.end(), name) == nameless.end();
        EXPECT_EQ(titles[name], has_strip ? strips[name] : program) << name;
        EXPECT_EQ(strips[name].empty(), !has_strip) << name << ": \"" << strips[name] << "\"";
        // A strip of its own speaks the UI language; only the program's name is the same in both.
        const bool chinese =
            std::any_of(titles[name].begin(), titles[name].end(), [](char c) { return c & 0x80; });
        if (has_strip && name != "main window") {
            EXPECT_EQ(chinese, GetParam() == 2052) << name << ": " << titles[name];
        }
    }
    EXPECT_FALSE(icons["main window"].empty());
    for (const std::string& name : order) EXPECT_EQ(icons[name], icons["main window"]) << name;
    std::string seen;
    for (const std::string& name : order) seen += name + ": \"" + titles[name] + "\"\n";
    EXPECT_GE(order.size(), openings.size() + 3) << seen;
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowTitles, ::testing::Values(1033, 2052),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == 1033 ? "English" : "Chinese");
                         });

}  // namespace
