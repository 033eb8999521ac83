// Text against boxes in the main window: the widest value of each kind of value edit, measured with the face
// and size the edit draws with, fits its text room at every DPI band, and every shown static's caption fits
// its box in both languages.
#include "platform/textfit.h"

#include <string>
#include <vector>

#include "controls/valueedit.h"
#include "layoutfixture.h"
#include "mainwnd/quenbarids.h"
#include "shell/shellstrings.h"

namespace {

struct ValueKind {
    const char* what;
    std::vector<int> ids;
    std::vector<std::string> widest;
};

std::vector<ValueKind> Kinds() {
    const auto all = [](const auto& table) { return std::vector<int>(table.begin(), table.end()); };
    return {
        {"band frequency", all(g_BandFreqEditIds), {"20000", "14555", "10000"}},
        {"band Q", all(g_BandQEditIds), {"10.00", "0.40"}},
        {"band gain", all(g_BandGainEditIds), {"-15.0", "-12.5"}},
        {"crossover frequency", {IDC_EDIT_LOW_CUT, IDC_EDIT_HIGH_CUT}, {"20000"}},
        {"channel gain", all(g_ChannelGainEditIds), {"-59.9dB", "-10.0dB"}},
        {"delay", all(g_DelayEditIds), {"680.000", "20.000"}},
        {"master volume", {IDC_MASTER_EDIT}, {"-59dB"}},
    };
}

using MainWindowTextFit = LayoutWindowTest;

TEST_F(MainWindowTextFit, TheWidestValueOfEachKindFitsItsEditInEveryBand) {
    for (int dpi : {96, 120, 144, 168, 192}) {
        SCOPED_TRACE(std::to_string(dpi) + " DPI");
        Run(dpi, [&](LayoutDlg& dlg, ui::Application&) {
            for (const ValueKind& kind : Kinds()) {
                for (int id : kind.ids) {
                    const auto* edit = dynamic_cast<const ui::Edit*>(dlg.GetDlgItem(id));
                    ASSERT_NE(edit, nullptr) << kind.what << " " << id;
                    const bool condenses = dynamic_cast<const controls::ValueEdit*>(edit) != nullptr;
                    for (const std::string& value : kind.widest)
                        textfit::ExpectValueFits(*edit, value, condenses, kind.what);
                }
            }
        });
    }
}

TEST_F(MainWindowTextFit, EveryCaptionFitsItsBoxInBothLanguages) {
    for (sys::LangId lang : {sys::kLangEnglish, sys::kLangChinese}) {
        for (int dpi : {96, 120, 144, 168, 192}) {
            SCOPED_TRACE(std::to_string(dpi) + " DPI, language " + std::to_string(lang));
            g_LangId = lang;
            Run(dpi, [&](LayoutDlg& dlg, ui::Application&) {
                std::vector<const ui::Static*> labels;
                textfit::CollectStatics(dlg, labels);
                EXPECT_FALSE(labels.empty());
                for (const ui::Static* label : labels)
                    textfit::ExpectCaptionFits(*label, "static " + std::to_string(label->GetDlgCtrlID()));
                // The source's caption with each source's name, the longest among them.
                auto* source = dynamic_cast<ui::Static*>(dlg.GetDlgItem(IDC_STATIC_SOURCE));
                ASSERT_NE(source, nullptr);
                for (int s : {1, 2, 3, 5, 9}) {
                    source->SetWindowText(res::LoadUiString(IDS_SOURCE_PREFIX) +
                                          res::LoadUiString(mainwnd::SourceNameStringId(s)));
                    textfit::ExpectCaptionFits(*source, "the source");
                }
            });
        }
    }
}

}  // namespace
