// The input source: the source list and dialog, the high-level mix button and the input labels that follow
// the source. The owner-draw decides how a label looks from the model; these only say when it draws again.
#include "device/link/sendcommands.h"
#include "device/model/channelmodel.h"
#include "device/model/status.h"
#include "dialogs/inputaudiosource.h"
#include "editing/inputsource.h"
#include "mainwnd/quenbarids.h"
#include "mainwnd/routingids.h"
#include "mainwnd/routingpanel.h"
#include "platform/ui/controls/combobox.h"
#include "platform/ui/core/application.h"
#include "res/uilanguage.h"
#include "shell/shellstrings.h"

namespace {

using editing::kSourceAux;
using editing::kSourceBluetooth;
using editing::kSourceHighLevel;
using editing::kSourceOptical;
using editing::kSourceUsb;

// Input sources by the source list's index: high level, low level, Bluetooth, optical/coaxial, USB.
constexpr int kSourceByIndex[] = {kSourceHighLevel, kSourceAux, kSourceBluetooth, kSourceOptical, kSourceUsb};
constexpr int kSourceIndexes = 5;

// The list's item of a source; -1 for a code the list does not offer (0, 4, 6, 7, 8, ...), which selects
// nothing, so OK without a choice cannot move the device to a neighbouring item's source.
int SourceIndex(int source) {
    for (int index = 0; index < kSourceIndexes; ++index) {
        if (kSourceByIndex[index] == source) return index;
    }
    return -1;
}

// The labels that name Bluetooth's (or USB's) two inputs.
constexpr int kLeftInput = 10, kRightInput = 11;

// The labels of the inputs in a mask of input bits, on a channel's row, draw again.
void RedrawInputLabels(int inputs, int channel, mainwnd::WindowHost& host) {
    for (int j = 0; j < kInputs; ++j) {
        if (inputs >> j & 1) host.InvalidateControl(g_InputLabelIds[channel][j]);
    }
}

}  // namespace

namespace mainwnd {

void RoutingPanel::SelectInputSource() {
    CInputAudioSource dialog(SourceIndex(g_InputSource.load()), g_HighLevelMixIn, nullptr, &host_.HostApp());
    if (dialog.DoModal() != ui::IDOK) return;
    // The switch's change is kept whatever the source: the routing image's push sends it.
    if (dialog.GetHighLevelMix() != g_HighLevelMixIn) {
        g_HighLevelMixIn = dialog.GetHighLevelMix();
        host_.RedrawControl(IDC_HIGH_LEVEL_MIX);
    }
    const int index = dialog.GetSource();
    // OK with nothing chosen (a source the list does not offer) names no source: the device's stays.
    if (index < 0 || index >= kSourceIndexes) return;
    g_InputSource = kSourceByIndex[index];
    device::SendInputSource(true);
}

void RoutingPanel::OnSourceComboChanged() {
    auto* combo = dynamic_cast<ui::ComboBox*>(host_.Item(IDC_COMBO_SOURCE));
    if (!combo) return;
    const int index = combo->GetCurSel();
    // Only the list's five items name a source.
    if (index < 0 || index >= kSourceIndexes) return;
    g_InputSource = kSourceByIndex[index];
    device::SendInputSource(true);
}

void RoutingPanel::OnHighLevelMixButton() {
    if (g_InputSource.load() == kSourceHighLevel) return;
    g_HighLevelMixIn = g_HighLevelMixIn == 1 ? 0 : 1;
    // Its picture follows the value.
    host_.RedrawControl(IDC_HIGH_LEVEL_MIX);
}

void RoutingPanel::SelectSourceCombo() {
    if (auto* combo = dynamic_cast<ui::ComboBox*>(host_.Item(IDC_COMBO_SOURCE)))
        combo->SetCurSel(SourceIndex(g_InputSource.load()));
    if (ui::Window* mix = host_.Item(IDC_HIGH_LEVEL_MIX)) mix->Invalidate(true);
}

void RoutingPanel::RedrawSourceControls(int shown) {
    // A code that names no source showed the labels as for high level.
    const int shownInputs =
        editing::SourceInputs(shown) ? editing::SourceInputs(shown) : editing::SourceInputs(kSourceHighLevel);
    for (int c = 0; c < kChannels; ++c) RedrawInputLabels(shownInputs, c, host_);
    const int source = g_InputSource.load();
    for (int c = 0; c < kChannels; ++c) {
        if (source == kSourceBluetooth || source == kSourceUsb)
            UpdateBtInputLabels(c, source);
        else
            RedrawInputLabels(editing::SourceInputs(source), c, host_);
    }
}

void RoutingPanel::UpdateBtInputLabels(int channel, int source) {
    if (channel < 0 || channel >= kChannels || (source != kSourceBluetooth && source != kSourceUsb)) return;
    const int left = source == kSourceBluetooth ? IDS_INPUT_BT_L : IDS_INPUT_USB_L;
    const int right = source == kSourceBluetooth ? IDS_INPUT_BT_R : IDS_INPUT_USB_R;
    host_.SetItemText(g_InputLabelIds[channel][kLeftInput], res::LoadUiString(left));
    host_.SetItemText(g_InputLabelIds[channel][kRightInput], res::LoadUiString(right));
    RedrawInputLabels(editing::SourceInputs(source), channel, host_);
}

}  // namespace mainwnd
