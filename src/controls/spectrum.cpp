/*
 * Gives SpectrumEditor a window. Paint and mouse messages go to the editor's PaintTo, PressAt,
 * ReleaseAt and MoveAt, and the editor's redraw and drag-hook requests come back through the three
 * service overrides.
 */
#include "controls/spectrum.h"

#include "controls/draghook.h"
#include "platform/ui/core/application.h"

CSpectrum::CSpectrum(ui::Application* app) : ui::Window(app), SpectrumEditor(App().Dpi()) {}

CSpectrum::~CSpectrum() {
    RemoveDragMouseHook(this);
}

void CSpectrum::OnPaint(gfx::Canvas& canvas) {
    // The window paints into its top-level's back buffer, which reaches the screen in one step.
    PaintTo(canvas, GetClientRect());
}

bool CSpectrum::OnEraseBkgnd(gfx::Canvas&) {
    return true;
}  // the paint covers every pixel

void CSpectrum::OnLButtonDown(unsigned, gfx::Point p) {
    PressAt(p.x, p.y);
}

void CSpectrum::OnLButtonUp(unsigned, gfx::Point p) {
    ReleaseAt(p.x, p.y);
}

void CSpectrum::OnMouseMove(unsigned, gfx::Point p) {
    MoveAt(p.x, p.y);
}

void CSpectrum::OnDestroy() {
    RemoveDragMouseHook(this);
    // The hook and the flag are cleared together, so Hooked() stays false once the window is gone.
    m_bHooked = false;
}

void CSpectrum::RequestRedraw() {
    // Before the window exists, a redraw asked for by a setter does nothing.
    if (IsCreated()) Invalidate(false);
}

bool CSpectrum::InstallDragHook() {
    const controls::GraphLayout& g = Layout();
    // The hook gets the graph's frame from the current layout, so it should be installed only
    // after SetGraphRect.
    return InstallDragMouseHook(this, g.left, g.top, g.right, g.bottom);
}

void CSpectrum::RemoveDragHook() {
    RemoveDragMouseHook(this);
}
