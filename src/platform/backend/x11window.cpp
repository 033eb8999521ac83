#include "platform/backend/x11window.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <vector>

namespace ui {

void SetX11WindowName(Display* display, unsigned long window, const std::string& title) {
    // Xlib picks the form: STRING when every character is Latin-1, else COMPOUND_TEXT, whose character sets
    // (GB 2312 for Chinese) it chooses itself, whatever the process's locale.
    std::vector<char> text(title.begin(), title.end());
    text.push_back('\0');
    char* list[] = {text.data()};
    XTextProperty property{};
    if (Xutf8TextListToTextProperty(display, list, 1, XStdICCTextStyle, &property) < Success) return;
    XSetWMName(display, window, &property);
    XFree(property.value);
    // Sent now, as SDL sends the title it sets: the loop may wait long before it next talks to the display.
    XFlush(display);
}

void MarkX11Dialog(Display* display, unsigned long window, bool modal) {
    const Atom type = XInternAtom(display, "_NET_WM_WINDOW_TYPE", False);
    const Atom dialog = XInternAtom(display, "_NET_WM_WINDOW_TYPE_DIALOG", False);
    XChangeProperty(display, window, type, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&dialog), 1);
    // The states SDL set stay; only the modal one is ours.
    const Atom state = XInternAtom(display, "_NET_WM_STATE", False);
    const Atom modal_state = XInternAtom(display, "_NET_WM_STATE_MODAL", False);
    std::vector<Atom> states;
    Atom actual = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, state, 0, 64, False, XA_ATOM, &actual, &format, &count, &after,
                           &data) == Success &&
        actual == XA_ATOM && format == 32 && data) {
        const auto* atoms = reinterpret_cast<const Atom*>(data);
        states.assign(atoms, atoms + count);
    }
    if (data) XFree(data);
    std::erase(states, modal_state);
    if (modal) states.push_back(modal_state);
    XChangeProperty(display, window, state, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(states.data()), static_cast<int>(states.size()));
}

}  // namespace ui
