#pragma once
#include "platform/ui/controls/control.h"

namespace ui {

// The base of a control worked by a press, a drag and a release (a combo box's field and its open list, a
// track bar's thumb). It paints every pixel of itself, so nothing is erased first, and the second press of a
// double click is one more press.
class DragControl : public Control {
  public:
    explicit DragControl(Application* app = nullptr) : Control(app) {}

  protected:
    bool OnEraseBkgnd(gfx::Canvas&) override { return true; }
    void OnLButtonDblClk(unsigned keys, gfx::Point p) override { OnLButtonDown(keys, p); }
};

}  // namespace ui
