// The start-up step that links the value edits to the rest of the window.
#include "mainwnd/quenbardlg.h"
#include "mainwnd/quenbarids.h"

void CQuenbarDlg::InitValueEdits() {
    m_Eq.ConnectEdits();
    m_Strips.ConnectEdits(GetDlgItem(IDC_MASTER_MUTE));
}
