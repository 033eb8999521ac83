/*
 * Holds twelve channel distances as sample-step counts, each bound to its own distance edit, and
 * turns them into delays behind the farthest speaker. Typed text reaches the array through
 * ParseDistance. Calculate clamps the array to the device's limit, picks the reference channel and
 * sends one WM_DELAY_RESULT per channel. Reset zeroes the array and then sends the same way.
 * Distances set before the window opens are clamped and drawn by OnInitDialog.
 */
#include "dialogs/dialogdelaycale.h"

#include <algorithm>
#include <string>

#include "device/model/status.h"
#include "dialogs/sidestrings.h"
#include "dialogs/sidetemplates.h"
#include "editing/delaytext.h"
#include "editing/modeloutputs.h"
#include "res/skin/sidedialogskin.h"
#include "shell/shellmessages.h"

namespace {

dialogs::FrameFeatures DelayFeatures() {
    namespace skin = res::sideskin;
    dialogs::FrameFeatures f =
        dialogs::PanelFrame(res::palette::kFullWhite, dialogs::EditColours::kWhiteOnBlue);
    f.buttons = {
        {IDC_DELAY_CALE_APPLY, skin::kTextButtonPressed, skin::kTextButton, dialogs::IDS_DELAY_CALCULATE},
        {IDC_DELAY_CALE_CLEAR, skin::kTextButtonPressed, skin::kTextButton, dialogs::IDS_RESET}};
    return f;
}

// The rows shown for a device model: one per output the model has. Model 7 has ten, but the calculator
// lists it with the models it does not name, all twelve rows, as its template has them.
int RowsShown(int model) {
    return model == 7 ? kChannels : editing::ModelOutputs(model);
}

}  // namespace

CDialogDelayCale::CDialogDelayCale(ui::Window* parent, ui::Application* app)
    : dialogs::CSideDialog(dialogs::SideTemplate(IDD_DIALOG_DELAY_CALE), DelayFeatures(), parent, app),
      edits_{CEditDelayCale(app), CEditDelayCale(app), CEditDelayCale(app), CEditDelayCale(app),
             CEditDelayCale(app), CEditDelayCale(app), CEditDelayCale(app), CEditDelayCale(app),
             CEditDelayCale(app), CEditDelayCale(app), CEditDelayCale(app), CEditDelayCale(app)} {
    SetTitleItem(IDC_DELAY_CALE_TITLE);
    for (int ch = 0; ch < 12; ++ch) {
        // Binding by address means the edit reads and writes distances_ directly, so UpdateText
        // and ParseDistance share one store; the array is a member, so the addresses stay valid
        // for the dialog's life.
        edits_[ch].HoldValueAt(&distances_[ch]);
        BindItem(kDelayCaleEditIds[ch], edits_[ch]);
        AddCommand(
            kDelayCaleEditIds[ch], [this, ch](int) { ParseDistance(ch); }, ui::EN_KILLFOCUS);
    }
    AddCommand(
        IDC_DELAY_CALE_APPLY, [this](int) { SendResults(); }, ui::BN_CLICKED);
    AddCommand(
        IDC_DELAY_CALE_CLEAR,
        [this](int) {
            // Zeroing before sending makes all twelve results carry distance 0 and delay 0, with
            // channel 0 as the reference.
            for (int ch = 0; ch < 12; ++ch) {
                distances_[ch] = 0;
                ShowDistance(ch);
            }
            SendResults();
        },
        ui::BN_CLICKED);
}

void CDialogDelayCale::SetDistances(const int (&distances)[12]) {
    // Copies only; nothing is clamped or redrawn here, so a call made before the window opens is
    // limited and shown by OnInitDialog.
    std::copy(std::begin(distances), std::end(distances), distances_.begin());
}

bool CDialogDelayCale::OnInitDialog() {
    SetFrameFont({IDC_DELAY_CALE_UNIT, IDC_DELAY_CALE_TITLE}, 13);
    SetFrameFont(
        {kDelayCaleLabelIds[0], kDelayCaleLabelIds[1], kDelayCaleLabelIds[2], kDelayCaleLabelIds[3],
         kDelayCaleLabelIds[4], kDelayCaleLabelIds[5], kDelayCaleLabelIds[6], kDelayCaleLabelIds[7],
         kDelayCaleLabelIds[8], kDelayCaleLabelIds[9], kDelayCaleLabelIds[10], kDelayCaleLabelIds[11]},
        12);
    LimitDistances();
    for (int ch = 0; ch < 12; ++ch) ShowDistance(ch);
    const int rows = RowsShown(g_DeviceModel.load());
    // Only CH9..CH12 depend on the model; with ten rows, for example, indices 8 and 9 show and 10
    // and 11 hide.
    for (int ch = 8; ch < 12; ++ch) {
        const bool shown = ch < rows;
        ShowItem(kDelayCaleEditIds[ch], shown);
        ShowItem(kDelayCaleLabelIds[ch], shown);
    }
    return dialogs::CSideDialog::OnInitDialog();
}

void CDialogDelayCale::ShowDistance(int channel) {
    edits_[channel].UpdateText();
}

void CDialogDelayCale::ParseDistance(int channel) {
    std::string text = edits_[channel].GetWindowText();
    // On a refused text the held value is formatted back into text, so the edit is left showing
    // the value the array still holds.
    if (!editing::ParseDelayText(&distances_[channel], text, true))
        editing::FormatDelay(&distances_[channel], text, true);
    edits_[channel].SetWindowText(text);
}

void CDialogDelayCale::LimitDistances() {
    const int largest = editing::MaxDelaySamples();
    for (int ch = 0; ch < 12; ++ch) {
        // Example: with a limit of 1000, 1200 becomes 1000 and -5 becomes 0; channels already in
        // range are not redrawn.
        const int limited = std::clamp(distances_[ch], 0, largest);
        if (limited == distances_[ch]) continue;
        distances_[ch] = limited;
        ShowDistance(ch);
    }
}

void CDialogDelayCale::SendResults() {
    // The limit is the one of the device the results go to now.
    LimitDistances();
    // The farthest speaker is the reference; of equal ones the first counts.
    int reference = 0;
    for (int ch = 1; ch < 12; ++ch) {
        // Strict greater-than keeps the earlier channel on ties: for 300, 500, 500 the reference
        // is channel 1, not 2.
        if (distances_[ch] > distances_[reference]) reference = ch;
    }
    for (int ch = 0; ch < 12; ++ch) {
        // The reference holds the largest distance, so the delay is never negative; reference 500
        // and channel 300 give 200, packed into lParam below the distance shifted up 16 bits.
        const int delay = distances_[reference] - distances_[ch];
        dialogs::SendToMainWindow(App(), WM_DELAY_RESULT, ui::WPARAM(ch),
                                  ui::LPARAM(distances_[ch]) << 16 | delay);
    }
}
