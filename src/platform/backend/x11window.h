#pragma once
// What an X11 desktop needs to hear of a window beyond what SDL tells it: its title in a form every X client
// reads, and that a dialog is one. The window must be SDL's, on SDL's own connection.
#include <string>

struct _XDisplay;

namespace ui {

// WM_NAME in a form every X client reads: STRING where the title is Latin-1 (the only text STRING holds),
// COMPOUND_TEXT otherwise. SDL types the title's UTF-8 bytes STRING, which a client that reads only WM_NAME
// shows as Latin-1 mojibake. _NET_WM_NAME, in UTF-8, stays SDL's.
void SetX11WindowName(_XDisplay* display, unsigned long window, const std::string& title);

// Makes an unmapped window a dialog (_NET_WM_WINDOW_TYPE_DIALOG), modal or not (_NET_WM_STATE_MODAL added to
// its states, or taken out): a window manager reads both when the window is mapped, and from then on keeps
// the states itself.
void MarkX11Dialog(_XDisplay* display, unsigned long window, bool modal);

}  // namespace ui
