#pragma once
// Every dialog of the program as its opener opens it, for the tests that look at each one: a list of named
// openings, each running the dialog's DoModal (a test's modal observer sees the dialog and ends it). A
// message box carries the longest text of the UI language; the input-volume dialog comes for every model with
// and without the AUX-3/4 flag, which its opening sets; the channel-name dialog shows scene 0's name.
#include <functional>
#include <string>
#include <vector>

#include "device/model/names.h"
#include "device/model/status.h"
#include "dialogs/dialogchinputvol.h"
#include "dialogs/dialogdelaycale.h"
#include "dialogs/dialogfile.h"
#include "dialogs/dialogfiltersetup.h"
#include "dialogs/dialoglogo.h"
#include "dialogs/dialogsetup.h"
#include "dialogs/inputaudiosource.h"
#include "dialogs/inputvolids.h"
#include "dialogs/inputvoltemplate.h"
#include "dialogs/loadpercent.h"
#include "dialogs/modeslotdialog.h"
#include "dialogs/savechannelname.h"
#include "mainwnd/aboutdlg.h"
#include "platform/ui/core/application.h"
#include "platform/ui/dialogs/filedialog.h"
#include "platform/ui/dialogs/messagebox.h"
#include "res/programstrings.h"
#include "res/uilanguage.h"

struct DialogOpening {
    std::string name;
    std::function<void()> run;
    int model = 0;  // the input-volume dialog's device model, else 0
    bool hideAux34 = false;
};

// The openings on app in the UI language (g_LangId); the file dialogs start in fileFolder unless it is empty.
// The about box needs the main window's templates registered on app.
inline std::vector<DialogOpening> EveryDialog(ui::Application& app, const std::string& fileFolder = "") {
    ui::Application* a = &app;
    std::string longest;
    for (int id = 0; id < 65536; ++id) {
        const std::string* t = res::ProgramStrings().Find(sys::LangId(g_LangId), id);
        if (t && t->size() > longest.size()) longest = *t;
    }
    std::vector<DialogOpening> out = {
        {"delay calculator", [a] { CDialogDelayCale(nullptr, a).DoModal(); }},
        {"scene menu", [a] { CDialogFile(nullptr, a).DoModal(); }},
        {"filter setup", [a] { CDialogFilterSetup(nullptr, a).DoModal(); }},
        {"model chooser", [a] { CDialogLogo(a).DoModal(); }},
        {"settings", [a] { CDialogSetup(30, nullptr, a).DoModal(); }},
        {"source", [a] { CInputAudioSource(0, 0, nullptr, a).DoModal(); }},
        {"progress", [a] { CLoadPercent(a).DoModal(); }},
        {"scene save", [a] { CSaveModeToDsp(0, g_ModeNames, nullptr, a).DoModal(); }},
        {"scene recall", [a] { CImportModeDsp(0, g_ModeNames, nullptr, a).DoModal(); }},
        {"channel name", [a] { CSaveChannelName(0, g_ModeNames[0], nullptr, a).DoModal(); }},
        {"about", [a] { CAboutDlg(a).DoModal(); }},
        {"message box",
         [a, longest] {
             ui::ShowMessageBox(*a, nullptr, longest, "DSP", ui::MB_YESNO | ui::MB_ICONWARNING);
         }},
    };
    for (bool open : {true, false}) {
        out.push_back({open ? "file open" : "file save", [a, open, fileFolder] {
                           ui::FileDialog d(open, "txt", open ? "" : "Gypsy jQuery", 0,
                                            "Text (*.txt)|*.txt||", nullptr, a);
                           if (!fileFolder.empty()) d.SetInitialFolder(fileFolder);
                           d.DoModal();
                       }});
    }
    for (int model = 1; model <= 9; ++model) {
        for (bool hide : {false, true}) {
            const unsigned t = model == 5   ? IDD_INPUT_VOL_558
                               : model >= 6 ? IDD_INPUT_VOL_559
                                            : IDD_INPUT_VOL_308;
            out.push_back({"input volume, model " + std::to_string(model) + (hide ? " without AUX-3/4" : ""),
                           [a, t, model, hide] {
                               g_DeviceModel = model;
                               g_HideAux34 = hide ? 1 : 0;
                               CDialogChInputVol(t, nullptr, a).DoModal();
                           },
                           model, hide});
        }
    }
    return out;
}
