// Window's dispatch entry and Windows' default handling of the messages the program relies on.
#include <cassert>
#include <cstring>

#include "platform/ui/core/application.h"
#include "platform/ui/core/messagerecords.h"
#include "platform/ui/core/window.h"

namespace ui {

namespace {

// Reads x and y as signed 16-bit halves of lParam, so a point left of or above the origin
// survives: a low word of 0xFFFB gives x = -5, not 65531.
gfx::Point PointOf(LPARAM l) {
    return {GET_X_LPARAM(l), GET_Y_LPARAM(l)};
}

// The signed position in the high word of a scroll message's wParam.
int ScrollPos(WPARAM w) {
    // The cast through int16_t sign-extends, so a high word of 0xFFFF gives -1 rather than 65535.
    return static_cast<std::int16_t>(HIWORD(w));
}

}  // namespace

// Low word of wParam is the id and high word the notice code; lParam is taken as the control
// pointer as sent. For example, MAKEWPARAM(1005, BN_CLICKED) gives id 1005 and code BN_CLICKED.
CommandArgs CrackCommand(WPARAM wParam, LPARAM lParam) {
    return {static_cast<int>(LOWORD(wParam)), HIWORD(wParam), reinterpret_cast<Window*>(lParam)};
}

// Program messages (WM_USER and up) are tried first. A WM_USER message without an entry falls to
// DefWindowProc, whose default case answers 0.
LRESULT Window::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message >= WM_USER) {
        LRESULT result = 0;
        return HandleProgramMessage(message, wParam, lParam, result) ? result
                                                                     : DefWindowProc(message, wParam, lParam);
    }
    // The WM_CTLCOLOR* messages form one contiguous run, so kind is the offset from
    // WM_CTLCOLORMSGBOX (that message itself gives 0). Without a canvas the answer is 0 and
    // OnCtlColor is not called.
    if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) {
        auto* canvas = reinterpret_cast<gfx::Canvas*>(wParam);
        if (!canvas) return 0;
        return BrushResult(OnCtlColor(*canvas, reinterpret_cast<Window*>(lParam),
                                      static_cast<int>(message - WM_CTLCOLORMSGBOX)));
    }
    switch (message) {
        case WM_PAINT:
            // The paint canvas travels in lParam; a null one skips OnPaint but still answers 0.
            if (lParam) OnPaint(*reinterpret_cast<gfx::Canvas*>(lParam));
            return 0;
        case WM_ERASEBKGND:
            // Nonzero means the background was erased; a null canvas answers 0 without calling
            // OnEraseBkgnd.
            return wParam ? OnEraseBkgnd(*reinterpret_cast<gfx::Canvas*>(wParam)) : 0;
        case WM_TIMER:
            OnTimer(wParam);
            return 0;
        case WM_COMMAND: {
            const CommandArgs c = CrackCommand(wParam, lParam);
            // When neither OnCommand nor the range table takes the command, DefWindowProc runs,
            // which also answers 0 for WM_COMMAND.
            return HandleCommand(c.id, c.code, c.control) ? 0 : DefWindowProc(message, wParam, lParam);
        }
        case WM_NOTIFY: {
            const auto* hdr = reinterpret_cast<const NMHDR*>(lParam);
            // hwndFrom is handed on as the Window* directly; a null record answers 0 without
            // OnNotify.
            if (!hdr) return 0;
            return OnNotify(static_cast<int>(hdr->idFrom), hdr->code, hdr->hwndFrom) ? 1 : 0;
        }
        case WM_HSCROLL:
            // The track bar's TB_* code is the low word and the signed thumb position the high
            // word.
            OnHScroll(LOWORD(wParam), ScrollPos(wParam), reinterpret_cast<Window*>(lParam));
            return 0;
        case WM_VSCROLL:
            OnVScroll(LOWORD(wParam), ScrollPos(wParam), reinterpret_cast<Window*>(lParam));
            return 0;
        case WM_DRAWITEM:
            // wParam is the item id. A null record answers 0 without a call; otherwise the answer
            // is 1 when OnDrawItem reports it done.
            return lParam && OnDrawItem(static_cast<int>(wParam), *reinterpret_cast<DrawItemStruct*>(lParam))
                       ? 1
                       : 0;
        case WM_MEASUREITEM:
            return lParam && OnMeasureItem(static_cast<int>(wParam),
                                           *reinterpret_cast<MeasureItemStruct*>(lParam))
                       ? 1
                       : 0;
        case WM_CLOSE:
            // OnClose's default destroys the window; an override that does not call it keeps the
            // window open.
            OnClose();
            return 0;
        case WM_SYSCOMMAND:
            OnSysCommand(static_cast<UINT>(wParam), lParam);
            return 0;
        case WM_DESTROY:
            OnDestroy();
            return 0;
        case WM_SETFOCUS:
            OnSetFocus(reinterpret_cast<Window*>(wParam));
            return 0;
        case WM_KILLFOCUS:
            OnKillFocus(reinterpret_cast<Window*>(wParam));
            return 0;
        case WM_KEYDOWN:
            // The low word of lParam is the repeat count and the high word the key flags.
            OnKeyDown(static_cast<unsigned>(wParam), LOWORD(lParam), HIWORD(lParam));
            return 0;
        case WM_KEYUP:
            OnKeyUp(static_cast<unsigned>(wParam), LOWORD(lParam), HIWORD(lParam));
            return 0;
        case WM_CHAR:
            OnChar(static_cast<char32_t>(wParam), LOWORD(lParam), HIWORD(lParam));
            return 0;
        case WM_MOUSEWHEEL:
            // Answers 1 when this window or, through the default, any ancestor took the wheel.
            return OnMouseWheel(LOWORD(wParam), GET_WHEEL_DELTA_WPARAM(wParam), PointOf(lParam)) ? 1 : 0;
        case WM_LBUTTONDOWN:
            OnLButtonDown(static_cast<unsigned>(wParam), PointOf(lParam));
            return 0;
        case WM_LBUTTONUP:
            OnLButtonUp(static_cast<unsigned>(wParam), PointOf(lParam));
            return 0;
        case WM_LBUTTONDBLCLK:
            OnLButtonDblClk(static_cast<unsigned>(wParam), PointOf(lParam));
            return 0;
        case WM_MOUSEMOVE:
            OnMouseMove(static_cast<unsigned>(wParam), PointOf(lParam));
            return 0;
        case WM_MOUSELEAVE:
            OnMouseLeave();
            return 0;
        case WM_MOUSEHOVER:
            OnMouseHover(static_cast<unsigned>(wParam), PointOf(lParam));
            return 0;
        case WM_NCHITTEST:
            return OnNcHitTest(PointOf(lParam));
        case WM_CAPTURECHANGED:
            OnCaptureChanged(reinterpret_cast<Window*>(lParam));
            return 0;
        default:
            return DefWindowProc(message, wParam, lParam);
    }
}

LRESULT Window::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SETTEXT:
            // A null text clears the stored text. Returns 1 after storing, updating a native title
            // and repainting.
            text_ = lParam ? reinterpret_cast<const char*>(lParam) : "";
            if (native_) app_->GetBackend().SetNativeTitle(*native_, NativeTitle());
            Invalidate();
            return 1;
        case WM_CLOSE:
            DestroyWindow();
            return 0;
        case WM_MOUSEWHEEL:
            // Unhandled wheel messages go on to the parent.
            return parent_ ? parent_->SendMessage(message, wParam, lParam) : 0;
        case WM_NCHITTEST:
            return hit_transparent_ ? HTTRANSPARENT : HTCLIENT;
        case WM_SETFOCUS:
            // -1 turns the notice off; any other code goes to the parent as WM_COMMAND from this
            // control.
            if (setfocus_notice_ >= 0) NotifyParent(static_cast<unsigned>(setfocus_notice_));
            return 0;
        case WM_KILLFOCUS:
            if (killfocus_notice_ >= 0) NotifyParent(static_cast<unsigned>(killfocus_notice_));
            return 0;
        case WM_ERASEBKGND:
            // Without a canvas or a background colour nothing is filled and the answer is 0,
            // meaning not erased.
            if (wParam && background_) {
                reinterpret_cast<gfx::Canvas*>(wParam)->FillRect(GetClientRect(), *background_);
                return 1;
            }
            return 0;
        case WM_SYSKEYDOWN:
            // Alt+F4 closes the top-level window, Alt+Space opens its system menu.
            if (wParam == VK_F4) GetTopLevel()->SendMessage(WM_CLOSE);
            if (wParam == VK_SPACE) GetTopLevel()->SendMessage(WM_SYSCOMMAND, SC_KEYMENU, VK_SPACE);
            return 0;
        case WM_SYSCOMMAND:
            // The low four bits of a WM_SYSCOMMAND wParam are used by the system, so they are
            // masked off before comparing with SC_*.
            switch (wParam & 0xFFF0) {
                case SC_CLOSE:
                    // Closing goes through WM_CLOSE, so an OnClose override can refuse it.
                    SendMessage(WM_CLOSE);
                    break;
                case SC_MINIMIZE:
                    ShowWindow(SW_SHOWMINIMIZED);
                    break;
                case SC_KEYMENU:
                    // Only a top-level window opens the menu. The handle is saved first so that,
                    // after the popup returns, FromHandle can confirm the same window still
                    // stands; 0 means nothing was chosen.
                    if (!parent_) {
                        const std::vector<MenuItem> items = SystemMenu();
                        const uint32_t self = Handle();
                        const UINT chosen =
                            app_->stock_.popup_menu(*app_, this, items, ClientToScreen({0, 0}));
                        // The window may have gone while the menu was open.
                        if (chosen != 0 && app_->FromHandle(self) == this) SendMessage(WM_SYSCOMMAND, chosen);
                    }
                    break;
                default:
                    break;
            }
            return 0;
        case WM_NCLBUTTONDOWN:
            // A press on the caption starts a move of the whole top-level window.
            if (wParam == HTCAPTION) app_->input_->BeginMove(GetTopLevel());
            return 0;
        default:
            return 0;
    }
}

void Window::OnPaint(gfx::Canvas&) {}

bool Window::OnEraseBkgnd(gfx::Canvas& canvas) {
    // Routes through DefWindowProc so that a colour set with SetBackground fills the client area.
    return DefWindowProc(WM_ERASEBKGND, reinterpret_cast<WPARAM>(&canvas), 0) != 0;
}

void Window::OnTimer(UINT_PTR) {}

bool Window::OnCommand(int, unsigned, Window*) {
    return false;
}

bool Window::HandleCommand(int id, unsigned code, Window* control) {
    // Only the first matching entry in insertion order runs. With 100..130 (any code) added before
    // 105 (BN_CLICKED), id 105 goes to the first entry only.
    if (OnCommand(id, code, control)) return true;
    for (const CommandRange& r : command_ranges_) {
        if (id < r.first || id > r.last || (r.code != kAnyNotice && r.code != code)) continue;
        // A copy: the handler may add entries or destroy this window.
        const auto handler = r.handler;
        // The loop returns right after the call, so command_ranges_ is not read again once the
        // handler has run.
        handler(id);
        return true;
    }
    return false;
}

void Window::SetMessageHandler(UINT message, MessageHandler handler) {
    assert(message >= WM_USER && "AddMessage takes the program's own messages");
    // A replacement keeps the entry's position; a new message is appended.
    for (auto& [m, h] : message_handlers_) {
        if (m == message) {
            h = std::move(handler);
            return;
        }
    }
    message_handlers_.emplace_back(message, std::move(handler));
}

// result is written only when an entry exists; otherwise the caller's value is untouched and false
// is returned.
bool Window::HandleProgramMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    for (const auto& [m, h] : message_handlers_) {
        if (m != message) continue;
        // A copy: the handler may add entries or destroy this window.
        const MessageHandler handler = h;
        result = handler(wParam, lParam);
        return true;
    }
    return false;
}

void Window::AddCommandRange(int first, int last, std::function<void(int id)> handler, unsigned code) {
    // Nothing checks the bounds; an entry with first greater than last matches no id.
    command_ranges_.push_back(CommandRange{first, last, code, std::move(handler)});
}

bool Window::OnNotify(int, unsigned, Window*) {
    return false;
}

const gfx::Brush* Window::OnCtlColor(gfx::Canvas&, Window*, int) {
    return nullptr;
}

bool Window::OnDrawItem(int, DrawItemStruct& dis) {
    // The answer is true even when the record names no control, so WM_DRAWITEM answers 1.
    if (dis.hwndItem) dis.hwndItem->DrawItem(dis);
    return true;
}

bool Window::OnMeasureItem(int id, MeasureItemStruct& mis) {
    // The item is looked up among direct children by id; a missing child still counts as done.
    if (Window* item = GetDlgItem(id)) item->MeasureItem(mis);
    return true;
}

void Window::OnClose() {
    DefWindowProc(WM_CLOSE, 0, 0);
}

void Window::OnSetFocus(Window* old_focus) {
    DefWindowProc(WM_SETFOCUS, reinterpret_cast<WPARAM>(old_focus), 0);
}

void Window::OnKillFocus(Window* new_focus) {
    DefWindowProc(WM_KILLFOCUS, reinterpret_cast<WPARAM>(new_focus), 0);
}

void Window::OnKeyDown(unsigned, unsigned, unsigned) {}

void Window::OnKeyUp(unsigned, unsigned, unsigned) {}

void Window::OnChar(char32_t, unsigned, unsigned) {}

bool Window::OnMouseWheel(unsigned keys, int delta, gfx::Point screen) {
    // delta goes through unsigned into the high word, keeping its low 16 bits; the parent's
    // GET_WHEEL_DELTA_WPARAM restores the sign, so -120 becomes 0xFF88 and reads back as -120.
    return DefWindowProc(WM_MOUSEWHEEL, MAKEWPARAM(keys, static_cast<unsigned>(delta)),
                         MAKELPARAM(screen.x, screen.y)) != 0;
}

void Window::OnSysCommand(UINT id, LPARAM lParam) {
    DefWindowProc(WM_SYSCOMMAND, id, lParam);
}

LRESULT Window::OnNcHitTest(gfx::Point screen) {
    // The point is repacked into lParam, and DefWindowProc answers HTTRANSPARENT or HTCLIENT.
    return DefWindowProc(WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y));
}

}  // namespace ui
