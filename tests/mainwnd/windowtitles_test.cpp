// Every top-level window the program makes has a title for the desktop (a task switcher lists it by its
// WM_NAME): a skinned side dialog the text of its title strip, a template dialog its caption, a window with
// neither the program's name; in both languages. The main window's real start-up on the headless backend,
// each window opened the way the program opens it.
#include <gtest/gtest.h>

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

TEST_P(WindowTitles, EveryTopLevelWindowHasOne) {
    const bool zh = GetParam() == 2052;
    ui::Application app(std::make_unique<ui::HeadlessBackend>());
    CQuenbarDlg dlg(&app);
    std::map<std::string, std::string> titles;  // window → the title its native window has
    std::vector<std::string> order;
    std::string opening;
    int answer = ui::IDCANCEL;
    const auto note = [&](const std::string& name, ui::Window& w) {
        const auto* native = static_cast<const ui::HeadlessNative*>(w.Native());
        titles[name] = native ? native->title : "(no native window)";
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

    const std::map<std::string, std::string> expected = {
        {"main window", "DSP Console"},
        {"model chooser", "DSP Console"},
        {"progress", "DSP Console"},
        {"filter setup", "DSP Console"},
        {"system menu", "DSP Console"},
        {"input volume", zh ? "音量输入" : "Input Volume"},
        {"scene menu", zh ? "场  景" : "File"},
        {"settings", zh ? "设  置" : "Setup"},
        {"source", zh ? "选择音源" : "Source"},
        {"delay calculator", zh ? "延时计算" : "Delay Calculate"},
        {"scene recall", zh ? "加载 机器预置场景" : "LoadSoundFromDevice"},
        {"scene save", zh ? "保存 机器预置场景" : "SaveSoundToDevice"},
        {"file open", zh ? "打开" : "Open"},
        {"file save", zh ? "保存" : "Save"},
        {"about", zh ? "关于" : "About"},
        {"channel name", zh ? "保存通道名称" : "Save Channel Name"},
        {"message box", zh ? "提示" : "Alert"},
    };
    for (const std::string& name : order) {
        EXPECT_FALSE(titles[name].empty()) << name;
        if (expected.count(name)) {
            EXPECT_EQ(titles[name], expected.at(name)) << name;
        }
    }
    std::string seen;
    for (const std::string& name : order) seen += name + ": \"" + titles[name] + "\"\n";
    EXPECT_GE(order.size(), openings.size() + 3) << seen;
}

INSTANTIATE_TEST_SUITE_P(Languages, WindowTitles, ::testing::Values(1033, 2052),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == 1033 ? "English" : "Chinese");
                         });

}  // namespace
