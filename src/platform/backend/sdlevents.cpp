// SdlBackend: SDL events turned into our input and window messages.
#include <SDL.h>

#include "platform/backend/keys.h"
#include "platform/backend/sdl.h"
#include "platform/backend/textinput.h"

namespace ui {

namespace {

// Either side's Shift, Ctrl or Alt sets our flag, since each KMOD mask covers both keys; every
// other SDL modifier bit is dropped.
unsigned Modifiers(Uint16 m) {
    return ((m & KMOD_SHIFT) ? unsigned{kModShift} : 0u) | ((m & KMOD_CTRL) ? unsigned{kModControl} : 0u) |
           ((m & KMOD_ALT) ? unsigned{kModAlt} : 0u);
}

// SDL reports pointer positions relative to the window, so the window's screen position is added:
// a click at (10, 20) in a window at (300, 200) becomes (310, 220). An id with no SDL window
// leaves the point unchanged.
gfx::Point ScreenPoint(Uint32 window_id, int x, int y) {
    SDL_Window* w = SDL_GetWindowFromID(window_id);
    int wx = 0, wy = 0;
    if (w) SDL_GetWindowPosition(w, &wx, &wy);
    return {wx + x, wy + y};
}

}  // namespace

// Letters map to uppercase codes and digits to digit codes, so SDLK_c gives 'A' + 2 = 'C'. F1 to
// F12 and keypad 1 to 9 map by offset from their first key, so keypad 3 gives 0x61 + 2 = 0x63.
// Each range relies on SDL's keycodes being consecutive within it.
unsigned VirtualKeyFromSdl(int32_t sym) {
    if (sym >= SDLK_a && sym <= SDLK_z) return 'A' + static_cast<unsigned>(sym - SDLK_a);
    if (sym >= SDLK_0 && sym <= SDLK_9) return '0' + static_cast<unsigned>(sym - SDLK_0);
    if (sym >= SDLK_F1 && sym <= SDLK_F12) return VK_F1 + static_cast<unsigned>(sym - SDLK_F1);
    if (sym >= SDLK_KP_1 && sym <= SDLK_KP_9) return 0x61 + static_cast<unsigned>(sym - SDLK_KP_1);
    // Any key not listed gives 0, which Translate drops.
    switch (sym) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return VK_RETURN;
        case SDLK_ESCAPE:
            return VK_ESCAPE;
        case SDLK_BACKSPACE:
            return VK_BACK;
        case SDLK_TAB:
            return VK_TAB;
        case SDLK_SPACE:
            return VK_SPACE;
        case SDLK_PAGEUP:
            return VK_PRIOR;
        case SDLK_PAGEDOWN:
            return VK_NEXT;
        case SDLK_END:
            return VK_END;
        case SDLK_HOME:
            return VK_HOME;
        case SDLK_LEFT:
            return VK_LEFT;
        case SDLK_UP:
            return VK_UP;
        case SDLK_RIGHT:
            return VK_RIGHT;
        case SDLK_DOWN:
            return VK_DOWN;
        case SDLK_INSERT:
            return VK_INSERT;
        case SDLK_DELETE:
            return VK_DELETE;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return VK_SHIFT;
        case SDLK_LCTRL:
        case SDLK_RCTRL:
            return VK_CONTROL;
        case SDLK_LALT:
        case SDLK_RALT:
            return VK_MENU;
        case SDLK_KP_0:
            return 0x60;
        case SDLK_KP_MINUS:
            return 0x6D;
        case SDLK_KP_PERIOD:
            return 0x6E;
        case SDLK_MINUS:
            return 0xBD;
        case SDLK_PERIOD:
            return 0xBE;
        default:
            return 0;
    }
}

// Most cases fill one InputEvent, and the single PostInput at the end sends it. Cases that post
// their own events, or drop the event, return early.
void SdlBackend::Translate(const void* event) {
    const SDL_Event& e = *static_cast<const SDL_Event*>(event);
    InputEvent in;
    switch (e.type) {
        case SDL_MOUSEMOTION:
            in.type = InputEvent::Type::kMouseMove;
            in.screen = ScreenPoint(e.motion.windowID, e.motion.x, e.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Only the left and right buttons pass on, as button 0 and button 1; the middle and
            // extra buttons are dropped.
            if (e.button.button != SDL_BUTTON_LEFT && e.button.button != SDL_BUTTON_RIGHT) return;
            in.type =
                e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::kMouseDown : InputEvent::Type::kMouseUp;
            in.button = e.button.button == SDL_BUTTON_LEFT ? 0 : 1;
            in.screen = ScreenPoint(e.button.windowID, e.button.x, e.button.y);
            break;
        case SDL_MOUSEWHEEL: {
            // A flipped wheel reports its y negated, so negating it again gives the unflipped
            // sign. Each notch is worth WHEEL_DELTA, so y = 2 when flipped gives -2 * WHEEL_DELTA.
            const int notches = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
            // Purely horizontal scrolling leaves y at 0 and is dropped.
            if (notches == 0) return;
            in.type = InputEvent::Type::kWheel;
            in.wheel_delta = notches * WHEEL_DELTA;
            // Where the event saw the pointer, as a press: the wheel goes to the window under it.
            in.screen = ScreenPoint(e.wheel.windowID, e.wheel.mouseX, e.wheel.mouseY);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            in.type = e.type == SDL_KEYDOWN ? InputEvent::Type::kKeyDown : InputEvent::Type::kKeyUp;
            in.vk = VirtualKeyFromSdl(e.key.keysym.sym);
            in.modifiers = Modifiers(e.key.keysym.mod);
            // A key with no virtual code is dropped whole, modifiers included. Its characters
            // still arrive through SDL_TEXTINPUT.
            if (in.vk == 0) return;
            break;
        case SDL_TEXTEDITING:
            in.type = InputEvent::Type::kComposition;
            in.text = e.edit.text;
            break;
        case SDL_TEXTEDITING_EXT:
            in.type = InputEvent::Type::kComposition;
            // This event's text is heap memory handed to us, so it is freed once it has been
            // copied into in.text. A null text becomes an empty composition.
            in.text = e.editExt.text ? e.editExt.text : "";
            SDL_free(e.editExt.text);
            break;
        case SDL_TEXTINPUT: {
            // A commit ends the composition, then its characters are typed.
            InputEvent ended;
            // An empty composition posted with no text ends the composition.
            ended.type = InputEvent::Type::kComposition;
            host_->PostInput(ended);
            // The committed text is split into character events, which are posted in order after
            // the composition has ended.
            for (const InputEvent& ch : CharEventsFromText(e.text.text)) host_->PostInput(ch);
            return;
        }
        case SDL_WINDOWEVENT: {
            NativeWindow* native = FromSdlWindow(e.window.windowID);
            // Only windows whose "ui" data points at our record are handled; any other window is
            // ignored.
            if (!native) return;
            switch (e.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    host_->CloseRequested(native->window);
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                    // The kept surface is put again if it still matches what was shown; otherwise
                    // the host is asked to repaint.
                    Reexpose(*native);
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    // SDL makes a new window surface, which shows nothing yet.
                    MarkWhole(*native);
                    break;
                case SDL_WINDOWEVENT_LEAVE:
                    // This event carries only its type; its screen point is left at the default.
                    in.type = InputEvent::Type::kPointerLeft;
                    host_->PostInput(in);
                    break;
                case SDL_WINDOWEVENT_MOVED:
                    // For a move, data1 and data2 hold the window's new position.
                    host_->Moved(native->window, {e.window.data1, e.window.data2});
                    break;
                default:
                    break;
            }
            // Window events post only from the branches above, so the shared PostInput below is
            // skipped.
            return;
        }
        case SDL_QUIT:
            // SDL's own quit (a Wayland connection lost; signals are ours, and the desktop's close of the
            // last window is that window's close, not a quit): end every open modal window, then close the
            // main window.
            host_->RequestQuit();
            return;
        default:
            return;
    }
    // Mouse, wheel, key and composition events reach this line once their fields are set.
    host_->PostInput(in);
}

}  // namespace ui
