// The window's services to its parts (WindowHost).
#include "mainwnd/quenbardlg.h"
#include "platform/ui/core/application.h"

int CQuenbarDlg::ScreenDpi() const {
    return g_ScreenDpiX;
}

ui::Window* CQuenbarDlg::Item(int id) {
    return GetDlgItem(id);
}

bool CQuenbarDlg::Subclass(int id, ui::Window& control) {
    return SubclassDlgItem(id, control);
}

const res::DialogTemplate* CQuenbarDlg::ItemTemplate() const {
    return Template();
}

res::Skin& CQuenbarDlg::Skin() {
    return App().Skin();
}

gfx::Rect CQuenbarDlg::ClientRect() const {
    return GetClientRect();
}

int CQuenbarDlg::WindowWidth() const {
    return GetWindowRect().Width();
}

gfx::Size CQuenbarDlg::ShownExtent() const {
    return ui::ShownChildrenExtent(*this);
}

void CQuenbarDlg::ResizeClient(gfx::Size size) {
    ResizeInWorkArea(size);
}

void CQuenbarDlg::InvalidateWindow() {
    Invalidate(true);
}

void CQuenbarDlg::ShowCurrentChannelEq() {
    RefreshEqRow();
    UpdateEqCurve(true);
}

CSpectrum& CQuenbarDlg::Graph() {
    return m_Spectrum;
}
