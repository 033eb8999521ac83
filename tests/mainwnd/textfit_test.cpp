// Text against boxes in the main window: the widest value of each kind of value edit, measured with the face
// and size the edit draws with, fits its text room at every DPI band, every shown static's caption fits
// its box in both languages, and so does every item of the filter lists on the list's face.
#include "platform/textfit.h"

#include <string>
#include <vector>

#include "controls/mycombobox.h"
#include "controls/valueedit.h"
#include "layoutfixture.h"
#include "mainwnd/quenbarids.h"
#include "platform/gfx/drawntext.h"
#include "shell/shellstrings.h"
#include "widestvalues.h"

namespace {

using MainWindowTextFit = LayoutWindowTest;

TEST_F(MainWindowTextFit, TheWidestValueOfEachKindFitsItsEditInEveryBand) {
    for (int dpi : {96, 120, 144, 168, 192}) {
        SCOPED_TRACE(std::to_string(dpi) + " DPI");
        Run(dpi, [&](LayoutDlg& dlg, ui::Application&) {
            for (const ValueKind& kind : WidestValues()) {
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
                // The bottom bar's words that edits do not reach the device, where they show.
                for (const device::StepBar bar :
                     {device::StepBar::OutOfStep, device::StepBar::DeviceSilent}) {
                    dlg.Status().Bar().ShowStepText(bar);
                    auto* step = dynamic_cast<ui::Static*>(dlg.GetDlgItem(IDC_STATIC_STEP));
                    ASSERT_NE(step, nullptr);
                    EXPECT_TRUE(step->IsWindowVisible());
                    textfit::ExpectCaptionFits(*step, "the step's text " + step->GetWindowText());
                }
            });
        }
    }
}

// Each item of the four filter lists, chosen, is drawn on the list's face whole: at the list's own font (the
// face may draw smaller only for a box too narrow, which these are not), not narrowed, and ending at least
// the face's margin before the arrow box, at every band and in both languages ("Butterworth" and "巴特沃斯"
// were squeezed against the box's divider, then drawn smaller).
TEST_F(MainWindowTextFit, TheFilterListsShowEachItemWholeBeforeTheirArrow) {
    for (sys::LangId lang : {sys::kLangEnglish, sys::kLangChinese}) {
        for (int dpi : {96, 120, 144, 168, 192}) {
            SCOPED_TRACE(std::to_string(dpi) + " DPI, language " + std::to_string(lang));
            g_LangId = lang;
            Run(dpi, [&](LayoutDlg& dlg, ui::Application&) {
                for (int id :
                     {IDC_COMBO_HP_TYPE, IDC_COMBO_HP_SLOPE, IDC_COMBO_LP_TYPE, IDC_COMBO_LP_SLOPE}) {
                    auto* list = dynamic_cast<controls::CMyComboBox*>(dlg.GetDlgItem(id));
                    ASSERT_NE(list, nullptr) << id;
                    const int room = list->GetClientRect().right - list->ArrowWidth() - list->FaceMargin();
                    EXPECT_EQ(list->FaceFont().height, list->ItemFont().height) << id << " draws smaller";
                    for (int i = 0; i < list->GetCount(); ++i) {
                        list->SetCurSel(i);
                        gfx::DrawnTextLog log;
                        list->Render();
                        ASSERT_EQ(log.Texts().size(), 1u) << id << " item " << i;
                        const gfx::DrawnText& t = log.Texts()[0];
                        EXPECT_EQ(t.condense, 1.0) << t.text << " narrowed";
                        EXPECT_LE(t.ink.right, room) << t.text << " reaches the arrow box";
                    }
                }
            });
        }
    }
}

}  // namespace
