// The input source: the source list and dialog, the high-level mix button and the input labels that follow
// the source. The owner-draw decides how a label looks from the model; these only say when it draws again.
#include "device/link/sendcommands.h"
#include "device/model/channelmodel.h"
#include "device/model/status.h"
#include "dialogs/inputaudiosource.h"
#include "mainwnd/quenbarids.h"
#include "mainwnd/routingids.h"
#include "mainwnd/routingpanel.h"
#include "platform/ui/controls/combobox.h"
#include "platform/ui/core/application.h"
#include "res/uilanguage.h"
#include "shell/shellstrings.h"

namespace {

// Input sources by the source list's index: high level, low level, Bluetooth, optical/coaxial, USB.
constexpr int kSourceByIndex[] = {1, 2, 3, 5, 9};
constexpr int kSourceIndexes = 5;

int SourceIndex(int source) {
    if (source == 5) return 3;
    if (source == 9) return 4;
    return source - 1;
}

// Input bits of each group of labels.
constexpr int kHighLevelBits[] = {0, 1, 2, 3, 4, 5, 12, 13, 16, 17, 18, 19};
constexpr int kAuxBits[] = {6, 7, 14, 15};
constexpr int kOpticalBits[] = {8, 9};
constexpr int kBluetoothBits[] = {10, 11};

template <std::size_t N>
void ForBits(const int (&bits)[N], int channel, mainwnd::WindowHost& host) {
    for (int j : bits) host.InvalidateControl(g_InputLabelIds[channel][j]);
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
    if (g_InputSource.load() == 1) return;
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
    for (int c = 0; c < kChannels; ++c) {
        switch (shown) {
            case 2:
                ForBits(kAuxBits, c, host_);
                break;
            case 3:
            case 9:
                ForBits(kBluetoothBits, c, host_);
                break;
            case 5:
                ForBits(kOpticalBits, c, host_);
                break;
            default:
                ForBits(kHighLevelBits, c, host_);
                break;
        }
    }
    const int source = g_InputSource.load();
    for (int c = 0; c < kChannels; ++c) {
        switch (source) {
            case 1:
                ForBits(kHighLevelBits, c, host_);
                break;
            case 2:
                ForBits(kAuxBits, c, host_);
                break;
            case 3:
            case 9:
                UpdateBtInputLabels(c, source);
                break;
            case 5:
                ForBits(kOpticalBits, c, host_);
                break;
            default:
                break;
        }
    }
}

void RoutingPanel::UpdateBtInputLabels(int channel, int source) {
    if (channel < 0 || channel >= kChannels || (source != 3 && source != 9)) return;
    const int left = source == 3 ? IDS_INPUT_BT_L : IDS_INPUT_USB_L;
    const int right = source == 3 ? IDS_INPUT_BT_R : IDS_INPUT_USB_R;
    host_.SetItemText(g_InputLabelIds[channel][kBluetoothBits[0]], res::LoadUiString(left));
    host_.SetItemText(g_InputLabelIds[channel][kBluetoothBits[1]], res::LoadUiString(right));
    ForBits(kBluetoothBits, channel, host_);
}

}  // namespace mainwnd
