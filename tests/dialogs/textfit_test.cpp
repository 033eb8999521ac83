// Text against boxes in the dialogs: the widest value of each kind of value edit (input-volume cells,
// distances, crossover frequencies), measured with the face and size the edit draws with, fits its text room,
// and every shown static's caption fits its box, at every DPI band and in both languages.
#include "platform/textfit.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/editcutfreq.h"
#include "controls/editdelay.h"
#include "controls/editgain.h"
#include "controls/editsystemvol.h"
#include "device/model/status.h"
#include "dialogs/dialogchinputvol.h"
#include "dialogs/dialogdelaycale.h"
#include "dialogs/dialogfile.h"
#include "dialogs/dialogfiltersetup.h"
#include "dialogs/dialoglogo.h"
#include "dialogs/dialogsetup.h"
#include "dialogs/inputaudiosource.h"
#include "dialogs/inputvolids.h"
#include "dialogs/loadpercent.h"
#include "dialogs/modeslotdialog.h"
#include "dialogs/savechannelname.h"
#include "res/uilanguage.h"
#include "sidedialogfixture.h"

namespace {

// The widest texts a value edit of the dialogs shows, by its kind; none for an edit that is not a value.
std::vector<std::string> WidestValues(const ui::Edit& edit) {
    if (dynamic_cast<const CEditGain*>(&edit)) return {"-60dB", "-59dB"};  // the input-volume cells
    if (dynamic_cast<const CEditVol*>(&edit))                              // the settings' mix volume
        return {CDialogSetup::FormatVolume(60), CDialogSetup::FormatVolume(59)};
    if (dynamic_cast<const CEditDelayCale*>(&edit)) return {"680.000", "424.286"};
    if (dynamic_cast<const controls::CutFreqEdit*>(&edit)) return {"20000"};
    return {};
}

void CheckEdits(const ui::Window& window, const std::string& dialog, int& values) {
    for (const ui::Window* child : window.Children()) {
        const auto* edit = dynamic_cast<const controls::ValueEdit*>(child);
        if (!edit || !child->IsWindowVisible()) continue;
        const std::vector<std::string> widest = WidestValues(*edit);
        EXPECT_FALSE(widest.empty()) << dialog << ": a value edit of a kind this test does not know";
        for (const std::string& value : widest) {
            textfit::ExpectValueFits(*edit, value, true,
                                     dialog + " edit " + std::to_string(edit->GetDlgCtrlID()));
            ++values;
        }
    }
}

void CheckCaptions(const ui::Window& window, const std::string& dialog) {
    std::vector<const ui::Static*> labels;
    textfit::CollectStatics(window, labels);
    for (const ui::Static* label : labels)
        textfit::ExpectCaptionFits(*label, dialog + " static " + std::to_string(label->GetDlgCtrlID()));
}

struct DialogCase {
    const char* name;
    std::function<std::unique_ptr<ui::TemplateDialog>(ui::Application&)> make;
};

std::vector<DialogCase> Dialogs() {
    // Names as the device holds them (GBK bytes); the dialogs show the slot's in an edit.
    static const char kNames[kModeSlots][kNameLen + 1] = {"Club", "Road trip", "", "", "", "WWWWWWWWWW"};
    return {
        {"source", [](ui::Application& a) { return std::make_unique<CInputAudioSource>(3, 0, nullptr, &a); }},
        {"scene save",
         [](ui::Application& a) { return std::make_unique<CSaveModeToDsp>(5, kNames, nullptr, &a); }},
        {"scene recall",
         [](ui::Application& a) { return std::make_unique<CImportModeDsp>(1, kNames, nullptr, &a); }},
        {"channel name",
         [](ui::Application& a) { return std::make_unique<CSaveChannelName>(11, "", nullptr, &a); }},
        {"scene menu", [](ui::Application& a) { return std::make_unique<CDialogFile>(nullptr, &a); }},
        {"settings", [](ui::Application& a) { return std::make_unique<CDialogSetup>(0, nullptr, &a); }},
        {"delay calculator",
         [](ui::Application& a) { return std::make_unique<CDialogDelayCale>(nullptr, &a); }},
        {"filter setup",
         [](ui::Application& a) { return std::make_unique<CDialogFilterSetup>(nullptr, &a); }},
        {"chooser", [](ui::Application& a) { return std::make_unique<CDialogLogo>(&a); }},
        {"progress", [](ui::Application& a) { return std::make_unique<CLoadPercent>(&a); }},
        {"input volume",
         [](ui::Application& a) {
             return std::make_unique<CDialogChInputVol>(IDD_INPUT_VOL_559, nullptr, &a);
         }},
    };
}

TEST(DialogTextFit, TheWidestValuesAndEveryCaptionFitTheirBoxesInEveryBandAndLanguage) {
    g_DeviceModel = 9;  // every row and column of the input-volume dialog, every row of the calculator
    int values = 0;
    for (sys::LangId lang : {sys::kLangEnglish, sys::kLangChinese}) {
        for (int dpi : {96, 120, 144, 168, 192}) {
            SCOPED_TRACE(std::to_string(dpi) + " DPI, language " + std::to_string(lang));
            SideDialogEnv env(dpi, lang);
            g_LangId = lang;  // the program's string tables
            for (const DialogCase& c : Dialogs()) {
                std::unique_ptr<ui::TemplateDialog> dialog = c.make(env.app);
                bool opened = false;
                env.OnModal([&](ui::Dialog& w) {
                    opened = true;
                    CheckEdits(w, c.name, values);
                    CheckCaptions(w, c.name);
                    w.EndDialog(ui::IDCANCEL);
                });
                dialog->DoModal();
                EXPECT_TRUE(opened) << c.name;
            }
        }
    }
    EXPECT_GT(values, 0) << "no value edit was measured";
    g_LangId = sys::kLangEnglish;
    device::ResetStatus();
}

}  // namespace
