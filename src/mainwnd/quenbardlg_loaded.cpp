// After a load of the device image: every control that shows a loaded value shows the model.
#include "mainwnd/quenbardlg.h"

void CQuenbarDlg::RefreshLoadedControls() {
    m_Strips.ShowLoadedValues();
    // The current channel's bands and crossover; the graph takes them at its next sync tick.
    m_Eq.RefreshEqRow();
}
