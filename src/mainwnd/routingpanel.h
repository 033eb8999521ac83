#pragma once
// The routing matrix of the main window: 240 cell buttons, one per output and input, each showing one bit of
// the output's routing mask. A click changes the mask only (and, on a bridged pair, the partner's same bit);
// the change push takes it to the device at its next tick. The labels beside the matrix are coloured by the
// input source that feeds them. Also the input source (its list, its dialog and the high-level mix button),
// the mix volume that the settings dialog reports and the input volumes of the mix cells.
#include "mainwnd/windowhost.h"

namespace mainwnd {

class RoutingPanel {
  public:
    explicit RoutingPanel(WindowHost& host);

    // A cell button's click, by the button's id; other ids do nothing.
    void OnCellClicked(int id);
    // Toggles input j of output o; a bridged pair's partner takes the same state.
    void ToggleRoutingCell(int o, int j);
    // The cells of an output draw again.
    void RedrawMatrixRow(int channel);
    // The six pair buttons, after a load read the bridge flags.
    void RedrawBridgeButtons();
    // The input source a matrix label belongs to: 1 high level, 2 AUX, 3 Bluetooth (or USB), 5 optical,
    // 10 no source (model 7's unused inputs); 0 for a control that is no input label.
    static int GetInputLabelKind(int controlId);
    void OnMixVolumeChanged(ui::WPARAM volume);
    // Zeroes every mix cell and redraws the matrix.
    void ResetInputVolume();

    // The input source (routingpanel_source.cpp).
    // The source dialog on the current source; on OK the chosen source and mix flag are stored and the
    // source is sent.
    void SelectInputSource();
    void OnSourceComboChanged();
    void OnHighLevelMixButton();
    // The source list and the mix button follow the current source.
    void SelectSourceCombo();
    // The input labels of the source last shown (shownSource) and of the current one.
    void RedrawSourceControls(int shownSource);
    // A Bluetooth (3) or USB (9) source's names on a channel's two labels.
    void UpdateBtInputLabels(int channel, int source);

  private:
    WindowHost& host_;
};

}  // namespace mainwnd
