#pragma once
// The main window with the link not started, on the headless backend's virtual clock: the procedures the
// routing reaches are logged (the scene procedures through the window's SceneSteps, the band row and graph
// refreshes through its EqDisplay), and the controls the routing and the reset reach exist as the template
// makes them.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/graphsync.h"
#include "device/model/channelmodel.h"
#include "device/model/status.h"
#include "dialogs/dialogchinputvol.h"
#include "dialogs/dialogfile.h"
#include "dialogs/dialogfiltersetup.h"
#include "dialogs/dialogsetup.h"
#include "dialogs/inputaudiosource.h"
#include "editing/modelrouting.h"
#include "eqlog.h"
#include "mainwnd/aboutdlg.h"
#include "mainwnd/aboutdlgtemplate.h"
#include "mainwnd/quenbardlg.h"
#include "mainwnd/quenbarids.h"
#include "mainwnd/quenbartemplate.h"
#include "platform/backend/headless.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/combobox.h"
#include "platform/ui/controls/edit.h"
#include "platform/ui/controls/trackbar.h"
#include "platform/ui/core/application.h"
#include "platform/ui/dialogs/filedialogresponder.h"
#include "platform/ui/dialogs/messagebox.h"
#include "platform/ui/dialogs/popupmenu.h"
#include "res/programstrings.h"
#include "res/uilanguage.h"
#include "shell/shellmessages.h"
#include "shell/shellstrings.h"

using LoggingDlg = CQuenbarDlg;

// The scene procedures the window's routing reaches, written into a log; with run set they run as well, as
// the window's own scene commands.
class SceneLog : public mainwnd::SceneSteps {
  public:
    LoggingDlg* dlg = nullptr;
    bool run = false;
    std::vector<std::string> log;

    void ImportModeFromDsp() override { Step("ImportModeFromDsp", &mainwnd::SceneSteps::ImportModeFromDsp); }
    void SaveModeToDsp() override { Step("SaveModeToDsp", &mainwnd::SceneSteps::SaveModeToDsp); }
    void LoadSceneFile() override { Step("LoadSceneFile", &mainwnd::SceneSteps::LoadSceneFile); }
    void SaveSceneFile() override { Step("SaveSceneFile", &mainwnd::SceneSteps::SaveSceneFile); }

  private:
    void Step(const char* name, void (mainwnd::SceneSteps::*procedure)()) {
        log.push_back(name);
        if (run) (dlg->Scenes().*procedure)();
    }
};

class QuenbarWindowTest : public ::testing::Test {
  protected:
    QuenbarWindowTest() : app(std::make_unique<ui::HeadlessBackend>()) {
        res::RegisterProgramStrings();
        mainwnd::RegisterShellStrings(res::ProgramStrings());
        mainwnd::RegisterQuenbarTemplates(app.Dialogs());
        g_MsgCaption = "Alert";
        // The model as the program starts it, whichever test ran before in this process.
        device::ResetChannelModel();
        device::ResetEqModel();
        device::ResetStatus();
        app.SetModalObserver([this](ui::Window& w) {
            opened.push_back(Kind(w));
            if (onModal) onModal(w);
            if (auto* d = dynamic_cast<ui::Dialog*>(&w); d && !d->IsEnded()) d->EndDialog(ui::IDCANCEL);
        });
        dlg = std::make_unique<LoggingDlg>(&app, mainwnd::WindowSeams{.scenes = &scenes, .eq = &eqLog});
        scenes.dlg = dlg.get();
        eqLog.panel = &dlg->Eq();
        dlg->CreateTopLevel(gfx::RectFromSize(0, 0, 1272, 676), "console", ui::WS_VISIBLE);
        app.SetMainWindow(dlg.get());
        // The controls the routing and the reset reach, as the template makes them.
        for (int i = 0; i < 4; ++i) {
            const int id = g_ComboIds[5 + i];
            auto& combo = Add<ui::ComboBox>(id);
            const int items = id == IDC_COMBO_HP_TYPE || id == IDC_COMBO_LP_TYPE ? 2 : 9;
            for (int k = 0; k < items; ++k) combo.AddString(std::to_string(k));
            combo.SetCurSel(0);
        }
        for (int id : {IDC_COMBO_QUAD, IDC_COMBO_BRIDGE12}) Add<ui::ComboBox>(id);
        for (int c = 0; c < kChannels; ++c) {
            Add<ui::Edit>(g_DelayEditIds[c]);
            Add<ui::Edit>(g_ChannelGainEditIds[c]);
            Add<ui::TrackBar>(g_ChannelGainSliderIds[c]).SetRange(0, 600);
            Add<ui::Button>(g_PhaseButtonIds[c]);
            Add<ui::Button>(g_MuteButtonIds[c]);
        }
        Add<ui::Button>(IDC_MASTER_MUTE);
        Add<ui::Edit>(IDC_MASTER_EDIT);
        Add<ui::TrackBar>(IDC_MASTER_SLIDER).SetRange(0, 60);
        Add<ui::Button>(IDC_INPUT_VOLUME);
        Add<ui::Button>(IDC_FILTER_SETUP);
        Add<ui::Button>(IDC_SCENE);
        Add<ui::Button>(IDC_SETUP);
    }
    ~QuenbarWindowTest() override {
        dlg.reset();
        device::ResetChannelModel();
        device::ResetEqModel();
        device::ResetStatus();
    }

    template <typename T>
    T& Add(int id) {
        auto w = std::make_unique<T>(&app);
        T& ref = *w;
        ref.Create(dlg.get(), id, gfx::RectFromSize(0, 0, 40, 16));
        controls_.push_back(std::move(w));
        return ref;
    }
    void Click(int id) { dlg->SendMessage(ui::WM_COMMAND, ui::MAKEWPARAM(id, ui::BN_CLICKED), 0); }
    // What a modal window is, while it is open (the window is gone once its run ends).
    static std::string Kind(ui::Window& w) {
        if (dynamic_cast<CAboutDlg*>(&w)) return "About";
        if (auto* vol = dynamic_cast<CDialogChInputVol*>(&w))
            return "InputVol:" + std::to_string(vol->TemplateId());
        if (dynamic_cast<CDialogFilterSetup*>(&w)) return "FilterSetup";
        if (dynamic_cast<ui::PopupMenu*>(&w)) return "Menu";
        if (dynamic_cast<CDialogFile*>(&w)) return "File";
        if (dynamic_cast<CDialogSetup*>(&w)) return "Setup";
        return "other";
    }

    ui::Application app;
    ui::MessageBoxRecorder boxes{app};
    ui::FileDialogRecorder files{app};
    std::vector<std::string> opened;  // modal windows in the order they showed
    std::function<void(ui::Window&)> onModal;
    SceneLog scenes;
    EqLog eqLog;
    std::unique_ptr<LoggingDlg> dlg;

  private:
    std::vector<std::unique_ptr<ui::Window>> controls_;
};
