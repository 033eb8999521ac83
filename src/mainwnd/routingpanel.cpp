// The routing matrix's cells, the input labels' kinds and the mix volume.
#include "mainwnd/routingpanel.h"

#include "device/model/channelmodel.h"
#include "device/model/status.h"
#include "mainwnd/drawchoices.h"
#include "mainwnd/quenbarids.h"
#include "mainwnd/routingids.h"

namespace {

// The flags of the pairs CH1/2 .. CH11/12.
int* const kPairFlags[kPairs] = {&g_BridgeCh12, &g_BridgeCh34,  &g_BridgeCh56,
                                 &g_BridgeCh78, &g_BridgeCh910, &g_BridgeCh1112};

}  // namespace

namespace mainwnd {

RoutingPanel::RoutingPanel(WindowHost& host) : host_(host) {}

void RoutingPanel::OnCellClicked(int id) {
    for (int o = 0; o < kChannels; ++o) {
        for (int j = 0; j < kInputs; ++j) {
            if (g_RoutingButtonIds[o][j] == id) return ToggleRoutingCell(o, j);
        }
    }
}

void RoutingPanel::ToggleRoutingCell(int o, int j) {
    if (o < 0 || o >= kChannels || j < 0 || j >= kInputs) return;
    const int bit = 1 << j;
    g_RoutingMask[o] ^= bit;
    const bool on = (g_RoutingMask[o] & bit) != 0;
    if (*kPairFlags[o / 2] == 1) {
        // The partner takes the new state; it is not toggled.
        const int partner = o ^ 1;
        if (on)
            g_RoutingMask[partner] |= bit;
        else
            g_RoutingMask[partner] &= ~bit;
        host_.RedrawControl(g_RoutingButtonIds[partner][j]);
    }
    host_.RedrawControl(g_RoutingButtonIds[o][j]);
}

void RoutingPanel::RedrawMatrixRow(int channel) {
    if (channel < 0 || channel >= kChannels) return;
    for (int id : g_RoutingButtonIds[channel]) host_.RedrawControl(id);
}

void RoutingPanel::RedrawBridgeButtons() {
    for (int id : g_BridgeButtonIds) host_.RedrawControl(id);
}

int RoutingPanel::GetInputLabelKind(int controlId) {
    return InputLabelGroup(controlId, g_DeviceModel.load());
}

void RoutingPanel::OnMixVolumeChanged(ui::WPARAM volume) {
    // Stored as given; the change push packs it (a value above 60 leaves the device's byte as it is).
    g_HighLevelMixVolume = int(volume);
}

void RoutingPanel::ResetInputVolume() {
    for (auto& row : g_InputVolume) {
        for (int& cell : row) cell = 0;
    }
    for (const auto& row : g_RoutingButtonIds) {
        for (int id : row) {
            if (ui::Window* cell = host_.Item(id)) cell->Invalidate(true);
        }
    }
}

}  // namespace mainwnd
