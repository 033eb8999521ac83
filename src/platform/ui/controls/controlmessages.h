#pragma once
#include "platform/ui/core/messagerecords.h"
#include "platform/ui/core/messages.h"

// Messages and notices of the stock controls, with the numbers Windows programs use; the records of the owner
// draw and notify messages are the core's (messagerecords.h).
namespace ui {

enum ControlMessage : UINT {
    EM_GETSEL = 0x00B0,  // result: MAKELPARAM(start, end)
    EM_SETSEL = 0x00B1,  // wParam start, lParam end (-1: the end of the text)
    EM_LIMITTEXT = 0x00C5,
    EM_SETREADONLY = 0x00CF,
    CB_GETCOUNT = 0x0146,
    CB_GETCURSEL = 0x0147,
    CB_SETCURSEL = 0x014E,
    LB_GETCURSEL = 0x0188,
    LB_SETCURSEL = 0x0186,
    LB_GETCOUNT = 0x018B,
    LB_GETITEMRECT = 0x0198,  // wParam index, lParam gfx::Rect*; result -1 for a bad index
};

// Notices in the high word of WM_COMMAND's wParam, besides the core's.
enum ControlNotice : unsigned {
    STN_DBLCLK = 1,
    LBN_SELCHANGE = 1,
    LBN_DBLCLK = 2,
    LBN_SETFOCUS = 4,
    LBN_KILLFOCUS = 5,
    EN_MAXTEXT = 0x0501,
};

// Scroll codes of a track bar in the low word of WM_HSCROLL / WM_VSCROLL's wParam (the position is in the
// high word for the thumb codes); lParam is the track bar.
enum TrackBarCode : unsigned {
    TB_LINEUP = 0,
    TB_LINEDOWN = 1,
    TB_PAGEUP = 2,
    TB_PAGEDOWN = 3,
    TB_THUMBPOSITION = 4,
    TB_THUMBTRACK = 5,
    TB_TOP = 6,
    TB_BOTTOM = 7,
    TB_ENDTRACK = 8,
};

// The kinds of the colour step: WM_CTLCOLORMSGBOX + kind is the message sent.
enum CtlColorKind : int {
    CTLCOLOR_MSGBOX = 0,
    CTLCOLOR_EDIT = 1,
    CTLCOLOR_LISTBOX = 2,
    CTLCOLOR_BTN = 3,
    CTLCOLOR_DLG = 4,
    CTLCOLOR_SCROLLBAR = 5,
    CTLCOLOR_STATIC = 6,
};

}  // namespace ui
