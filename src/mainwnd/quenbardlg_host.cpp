// The window's services to its parts (WindowHost), and its paint and drawing handed to its painter.
#include "mainwnd/quenbardlg.h"
#include "platform/ui/core/application.h"

bool CQuenbarDlg::OnEraseBkgnd(gfx::Canvas&) {
    return true;  // OnPaint covers the whole client area
}

void CQuenbarDlg::OnPaint(gfx::Canvas& canvas) {
    m_Painter.Paint(canvas);
}

// A brush returned by the painter is used as it is; a null return hands the colour choice to the
// base dialog.
const gfx::Brush* CQuenbarDlg::OnCtlColor(gfx::Canvas& canvas, ui::Window* control, int kind) {
    if (const gfx::Brush* brush = m_Painter.ControlColours(canvas, control, kind)) return brush;
    return ui::TemplateDialog::OnCtlColor(canvas, control, kind);
}

// The painter draws the item first, and the base dialog still handles it afterwards; the base
// dialog's result is what gets returned.
bool CQuenbarDlg::OnDrawItem(int id, ui::DrawItemStruct& dis) {
    m_Painter.DrawItem(id, dis);
    return ui::TemplateDialog::OnDrawItem(id, dis);
}

// Only the horizontal DPI is reported, the same g_ScreenDpiX value the layout pass scales by.
int CQuenbarDlg::ScreenDpi() const {
    return g_ScreenDpiX;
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

// This is the outer window rectangle, so unlike ClientRect it includes the frame.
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

// The band row is refreshed before the curve. OnApplyModelLayout runs the same pair when it moves
// the current channel back to CH1.
void CQuenbarDlg::ShowCurrentChannelEq() {
    m_Eq.RefreshEqRow();
    m_Eq.UpdateEqCurve(true);
}
