#pragma once
// What the main window's parts need of the window: the window itself as a plain window, the stores it keeps
// for every part, and the display steps the other parts own. The window implements it; a part reaches the
// window through it alone.
#include "device/protocol/deviceimage.h"

class CSpectrum;
namespace ui {
class Window;
}

namespace mainwnd {

class WindowHost {
  public:
    virtual ~WindowHost() = default;

    // The window as a plain window: its items, timers, messages, boxes and application.
    virtual ui::Window& Frame() = 0;
    // The delays the delay edits hold, packed with the main image.
    virtual device::Delays& Delays() = 0;
    // The graph, which holds the overlay mask.
    virtual CSpectrum& Spectrum() = 0;
    // Invalidates an enabled control's area of the window, background included.
    virtual void InvalidateControl(int id) = 0;
    // Repaints control id itself (nothing of the window around it).
    virtual void RedrawControl(int id) = 0;
    // The layout pass for the current device model.
    virtual void ApplyModelLayout() = 0;
    // Every control that shows a value of the device image shows the model again.
    virtual void RefreshLoadedControls() = 0;
    // Output channel's row of the routing matrix.
    virtual void RedrawMatrixRow(int channel) = 0;
    virtual void RedrawOverlayButtons() = 0;
    virtual void RedrawBridgeButtons() = 0;
    virtual void RedrawLinkButtons() = 0;
    virtual void RedrawChannelSelectButtons() = 0;
    // The input labels of the source last shown (shownSource) and of the current one.
    virtual void RedrawSourceControls(int shownSource) = 0;
    // The source list and the mix button follow the current source.
    virtual void SelectSourceCombo() = 0;
    // Refuses a save the device would store badly, or asks first; true: go on.
    virtual bool CheckBeforeSave() = 0;
};

}  // namespace mainwnd
