#pragma once
#include <cstdint>

#include "platform/gfx/canvas.h"
#include "platform/gfx/geometry.h"
#include "platform/gfx/pen.h"
#include "platform/ui/core/messages.h"

// The records that the messages a window's dispatch cracks carry (WM_DRAWITEM, WM_MEASUREITEM, WM_NOTIFY),
// and the colour step's answer, with the numbers Windows programs use.
namespace ui {

class Window;

// Owner draw.
enum OwnerDrawType : UINT { ODT_LISTBOX = 2, ODT_COMBOBOX = 3, ODT_BUTTON = 4 };
enum OwnerDrawAction : UINT { ODA_DRAWENTIRE = 1, ODA_SELECT = 2, ODA_FOCUS = 4 };
enum OwnerDrawState : UINT {
    ODS_SELECTED = 0x0001,
    ODS_DISABLED = 0x0004,
    ODS_FOCUS = 0x0010,
    ODS_COMBOBOXEDIT = 0x1000,
};

// WM_DRAWITEM's record (lParam; wParam is the control id). The canvas is the control's own paint canvas, with
// whatever the colour step set on it; rcItem is in the control's client coordinates.
struct DrawItemStruct {
    UINT CtlType = 0;
    UINT CtlID = 0;
    int itemID = -1;
    UINT itemAction = ODA_DRAWENTIRE;
    UINT itemState = 0;
    Window* hwndItem = nullptr;
    gfx::Canvas* canvas = nullptr;
    gfx::Rect rcItem;
    std::uintptr_t itemData = 0;
};

// WM_NOTIFY's record (lParam; wParam is the control id).
struct NMHDR {
    Window* hwndFrom = nullptr;
    UINT idFrom = 0;
    UINT code = 0;
};

// WM_MEASUREITEM's record (lParam; wParam is the control id).
struct MeasureItemStruct {
    UINT CtlType = 0;
    UINT CtlID = 0;
    int itemID = 0;
    UINT itemWidth = 0;
    UINT itemHeight = 0;
    std::uintptr_t itemData = 0;
};

// The stock null brush a colour step may answer with (HOLLOW_BRUSH): the control fills nothing.
inline const gfx::Brush* NullBrush() {
    static const gfx::Brush brush = gfx::Brush::Null();
    return &brush;
}

// A colour step's answer as the message result, and back.
inline LRESULT BrushResult(const gfx::Brush* brush) {
    return reinterpret_cast<LRESULT>(brush);
}
inline const gfx::Brush* BrushOfResult(LRESULT result) {
    return reinterpret_cast<const gfx::Brush*>(result);
}

}  // namespace ui
