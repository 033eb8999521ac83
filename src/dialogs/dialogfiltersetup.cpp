/*
 * Builds the filter-setup panel: four combo lists filled when it opens and set to the current
 * channel's model values, and two cut-frequency edits seeded with that channel's frequencies. A
 * selection change forwards the list's index and chosen item straight to the main window. The two
 * edits are made each other's partner. OnCtlColor gives the headings their own text colour.
 */
#include "dialogs/dialogfiltersetup.h"

#include <string>

#include "device/model/channelmodel.h"
#include "device/model/eqmodel.h"
#include "dialogs/sidetemplates.h"
#include "platform/ui/core/application.h"
#include "res/skin/sidedialogskin.h"
#include "res/uilanguage.h"
#include "shell/shellmessages.h"
#include "shell/shellstrings.h"

namespace {

// The lists by WM_FILTER_SETUP wParam: high-pass type, high-pass slope, low-pass type, low-pass slope.
constexpr std::array<int, 4> kListIds = {IDC_FILTER_HP_TYPE, IDC_FILTER_HP_SLOPE, IDC_FILTER_LP_TYPE,
                                         IDC_FILTER_LP_SLOPE};

dialogs::FrameFeatures FilterFeatures() {
    return dialogs::PanelFrame(res::palette::kGreyText, dialogs::EditColours::kFilterOnBlack);
}

}  // namespace

CDialogFilterSetup::CDialogFilterSetup(ui::Window* parent, ui::Application* app)
    : dialogs::CSideDialog(dialogs::SideTemplate(IDD_FILTER_SETUP), FilterFeatures(), parent, app),
      lists_{CMyComboBox(app), CMyComboBox(app), CMyComboBox(app), CMyComboBox(app)},
      highPassEdit_(app),
      lowPassEdit_(app) {
    // The loop index is at once the position in kListIds, the lists_ slot and the wParam sent, so
    // the three must keep the same order.
    for (int i = 0; i < 4; ++i) {
        BindItem(kListIds[i], lists_[i]);
        AddCommand(
            kListIds[i],
            [this, i](int) {
                // GetCurSel is sent as it is, so the main window receives the item index, which
                // equals the model's value.
                dialogs::SendToMainWindow(App(), WM_FILTER_SETUP, ui::WPARAM(i), lists_[i].GetCurSel());
            },
            ui::CBN_SELCHANGE);
    }
    BindItem(IDC_FILTER_HP_FREQ, highPassEdit_);
    BindItem(IDC_FILTER_LP_FREQ, lowPassEdit_);
    // The main window lies below this modal dialog and takes no keys: Left and Right stay in here.
    highPassEdit_.SetPartner(&lowPassEdit_);
    lowPassEdit_.SetPartner(&highPassEdit_);
}

bool CDialogFilterSetup::OnInitDialog() {
    SizeItem(IDC_FILTER_HP_FREQ, {Scaled(70), Scaled(13)});
    SizeItem(IDC_FILTER_LP_FREQ, {Scaled(70), Scaled(13)});
    SetFrameFont({IDC_FILTER_HP_HEADING, IDC_FILTER_LP_HEADING}, 14);
    SetFrameFont({kFilterLabelIds[0], kFilterLabelIds[1], kFilterLabelIds[2], kFilterLabelIds[3],
                  kFilterLabelIds[4], kFilterLabelIds[5]},
                 12);
    // Types: Butterworth, Bessel. Slopes: 6..48 dB/Oct, then off. The item index is the model's value.
    for (int i : {0, 2}) {
        lists_[i].AddItem(res::LoadUiString(IDS_BUTTERWORTH), 0, res::palette::kFullWhite);
        lists_[i].AddItem(res::LoadUiString(IDS_BESSEL), 0, res::palette::kFullWhite);
    }
    for (int i : {1, 3}) {
        for (std::string_view slope : kSlopeTexts)
            lists_[i].AddItem(std::string(slope), 0, res::palette::kFullWhite);
        // The off entry is added last, so its index is one past the last slope text.
        lists_[i].AddItem(res::LoadUiString(IDS_SLOPE_OFF), 0, res::palette::kFullWhite);
    }
    // The DPI band indexes the look table, choosing the arrow image and field height for the
    // current scale.
    const dialogs::ListLook look = dialogs::kFilterListLooks[res::DpiBand(App().Dpi())];
    for (CMyComboBox& list : lists_) {
        // Only the face is the list's own: a side dialog's open list is the system's drawing.
        list.SetTextFont(Scaled(12), "黑体", res::palette::kListText, res::palette::kWhite, 400);
        list.SetArrowImages(look.arrowPng, look.arrowPng);
        list.SetItemHeight(-1, look.fieldHeight);
    }
    // An out-of-range current channel, such as -1, falls back to channel 0, so the model arrays
    // below are read at an index in 0..kChannels-1.
    const int ch = g_CurrentChannel >= 0 && g_CurrentChannel < kChannels ? g_CurrentChannel : 0;
    lowPassEdit_.SetWindowText(std::to_string(g_LowPassFreq[ch]));
    // Selecting comes after the items were added above; done earlier, the lists would still be
    // empty.
    lists_[2].SetCurSel(g_LowPassType[ch]);
    lists_[3].SetCurSel(g_LowPassSlope[ch]);
    highPassEdit_.SetWindowText(std::to_string(g_HighPassFreq[ch]));
    lists_[0].SetCurSel(g_HighPassType[ch]);
    lists_[1].SetCurSel(g_HighPassSlope[ch]);
    return dialogs::CSideDialog::OnInitDialog();
}

const gfx::Brush* CDialogFilterSetup::OnCtlColor(gfx::Canvas& canvas, ui::Window* control, int kind) {
    // The base class chooses the brush and colours first; this override only changes the text
    // colour of the two headings and returns the same brush.
    const gfx::Brush* brush = dialogs::CSideDialog::OnCtlColor(canvas, control, kind);
    // The headings stand out from the other labels.
    if (kind == ui::CTLCOLOR_STATIC && control &&
        (control->GetDlgCtrlID() == IDC_FILTER_HP_HEADING ||
         control->GetDlgCtrlID() == IDC_FILTER_LP_HEADING))
        canvas.SetTextColor(res::palette::kWhite);
    return brush;
}
