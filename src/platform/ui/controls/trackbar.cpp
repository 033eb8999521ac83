/*
 * Implements a slider whose position stays inside min_..max_ and is mapped to pixels along a track
 * inset by a margin (CentreOf, PosAt). A press on the thumb starts a drag under capture that
 * OnMouseMove follows. A press elsewhere starts paging toward the pointer, repeated by a timer.
 * Keys, the wheel and paging all move through Step, which clamps, repaints and notifies the
 * parent. A release, a key-up or a loss of capture sends TB_ENDTRACK.
 */
#include "platform/ui/controls/trackbar.h"

#include <algorithm>

#include "platform/res/dpi.h"
#include "platform/ui/core/application.h"

namespace ui {

namespace {

constexpr UINT_PTR kPageTimer = 0x7F01;  // the control's own timer, clear of the program's ids
// The first repeat comes half a second after the press, then one every 100 ms while the button is
// held.
constexpr unsigned kPageFirstMs = 500, kPageRepeatMs = 100;

}  // namespace

int TrackBar::Scale(int n) const {
    // At least 1, so no part shrinks to nothing at a low DPI.
    return std::max(1, res::DpiScale(n, App().Dpi()));
}

void TrackBar::SetRange(int min, int max, bool redraw) {
    min_ = min;
    max_ = std::max(min, max);
    // Each range change resets the page to a fifth of the span, at least 1, and replaces any
    // earlier SetPageSize: 0..100 gives 20.
    page_ = std::max(1, (max_ - min_) / 5);
    pos_ = std::clamp(pos_, min_, max_);
    if (redraw) Invalidate();
}

void TrackBar::SetPos(int pos) {
    pos = std::clamp(pos, min_, max_);
    if (pos == pos_) return;
    pos_ = pos;
    Invalidate();
}

int TrackBar::SetLineSize(int size) {
    return std::exchange(line_, size);
}

int TrackBar::SetPageSize(int size) {
    return std::exchange(page_, size);
}

int TrackBar::Margin() const {
    const gfx::Rect c = GetClientRect();
    const int len = IsVertical() ? c.Height() : c.Width();
    // The margin is at most half the length, so a control 10 pixels long gets a margin of 5 and
    // the travel never goes negative.
    return std::min(Scale(8), len / 2);
}

int TrackBar::CentreOf(int pos) const {
    const gfx::Rect c = GetClientRect();
    const int len = IsVertical() ? c.Height() : c.Width();
    const int m = Margin(), travel = len - 2 * m;
    if (max_ == min_ || travel <= 0) return m;
    // Rounds to the nearest pixel: range 0..100, length 116, margin 8, travel 100 and pos 33 give
    // 8 + (3300 + 50) / 100 = 41.
    return m + static_cast<int>((static_cast<long long>(pos - min_) * travel + (max_ - min_) / 2) /
                                (max_ - min_));
}

int TrackBar::PosAt(int along) const {
    const gfx::Rect c = GetClientRect();
    const int len = IsVertical() ? c.Height() : c.Width();
    const int m = Margin(), travel = len - 2 * m;
    if (travel <= 0) return min_;
    const long long off = std::clamp(along - m, 0, travel);
    // The inverse of CentreOf with the same rounding: along 41 gives off 33 and pos (3300 + 50) /
    // 100 = 33; points before or beyond the track give min or max.
    return min_ + static_cast<int>((off * (max_ - min_) + travel / 2) / travel);
}

gfx::Rect TrackBar::GetThumbRect() const {
    const gfx::Rect c = GetClientRect();
    const int across = IsVertical() ? c.Width() : c.Height();
    // The thumb is 11 scaled pixels long and centred on the position; its inset across is at most
    // a quarter of the width.
    const int size = Scale(11), inset = std::min(Scale(2), across / 4);
    const int start = CentreOf(pos_) - size / 2;
    if (IsVertical()) return {inset, start, across - inset, start + size};
    return {start, inset, start + size, across - inset};
}

gfx::Rect TrackBar::GetChannelRect() const {
    const gfx::Rect c = GetClientRect();
    const int m = Margin();
    const int thick = Scale(4);
    if (IsVertical()) {
        const int x = (c.Width() - thick) / 2;
        return {x, m, x + thick, c.Height() - m};
    }
    const int y = (c.Height() - thick) / 2;
    return {m, y, c.Width() - m, y + thick};
}

void TrackBar::Notify(unsigned code) {
    Window* parent = GetParent();
    if (!parent) return;
    // Only these two codes carry the position in the high word; lParam is always this object.
    const bool with_pos = code == TB_THUMBTRACK || code == TB_THUMBPOSITION;
    parent->SendMessage(IsVertical() ? WM_VSCROLL : WM_HSCROLL,
                        MAKEWPARAM(code, with_pos ? static_cast<unsigned>(pos_) : 0u),
                        reinterpret_cast<LPARAM>(this));
}

bool TrackBar::Step(int delta, unsigned code) {
    // At the end it moves toward, nothing changes and nothing is sent, so a key held at an end
    // sends only TB_ENDTRACK.
    if ((delta < 0 && pos_ == min_) || (delta > 0 && pos_ == max_)) return false;
    pos_ = std::clamp(pos_ + delta, min_, max_);
    Invalidate();
    Notify(code);
    return true;
}

bool TrackBar::PageToward(gfx::Point p) {
    const gfx::Rect t = GetThumbRect();
    const int a = Along(p);
    const int lo = IsVertical() ? t.top : t.left, hi = IsVertical() ? t.bottom : t.right;
    // Before the thumb pages up, at or past its far edge pages down, and over it does nothing,
    // which is how held paging stops once the thumb reaches the point.
    if (a < lo) return Step(-page_, TB_PAGEUP);
    if (a >= hi) return Step(page_, TB_PAGEDOWN);
    return false;
}

void TrackBar::OnLButtonDown(unsigned, gfx::Point p) {
    SetFocus();
    // A second press during a drag or paging changes nothing.
    if (dragging_ || paging_) return;
    if (GetThumbRect().Contains(p)) {
        dragging_ = true;
        // Remembers where on the thumb it was grabbed; OnMouseMove subtracts this so the thumb
        // does not jump its centre to the pointer.
        grab_ = Along(p) - CentreOf(pos_);
        SetCapture();
        Invalidate();
        return;
    }
    paging_ = true;
    page_point_ = p;
    SetCapture();
    // One page at once; the timer repeats it after kPageFirstMs.
    PageToward(p);
    SetTimer(kPageTimer, kPageFirstMs);
}

void TrackBar::OnTimer(UINT_PTR id) {
    if (id != kPageTimer) return Control::OnTimer(id);
    // A tick that arrives after paging ended only stops the timer.
    if (!paging_) {
        KillTimer(kPageTimer);
        return;
    }
    // Each tick re-arms at the repeat rate, so only the first wait is the longer one.
    SetTimer(kPageTimer, kPageRepeatMs);
    PageToward(page_point_);
}

void TrackBar::OnMouseMove(unsigned, gfx::Point p) {
    // The paging target follows the pointer while the button stays down.
    if (paging_) page_point_ = p;
    if (!dragging_) return;
    const int pos = PosAt(Along(p) - grab_);
    if (pos == pos_) return;
    pos_ = pos;
    Invalidate();
    Notify(TB_THUMBTRACK);
}

void TrackBar::OnLButtonUp(unsigned, gfx::Point) {
    if (dragging_) {
        dragging_ = false;
        // TB_THUMBPOSITION always precedes TB_ENDTRACK.
        Notify(TB_THUMBPOSITION);
        Notify(TB_ENDTRACK);
        Invalidate();
    } else if (paging_) {
        paging_ = false;
        KillTimer(kPageTimer);
        Notify(TB_ENDTRACK);
    } else {
        // A release with no drag or paging neither notifies nor releases the capture.
        return;
    }
    // The flags are already cleared, so the OnCaptureChanged this may trigger finds nothing to end
    // and sends no second TB_ENDTRACK.
    if (App().GetCapture() == this) App().ReleaseCapture();
}

void TrackBar::OnCaptureChanged(Window*) {
    // Capture taken away mid-drag (a window disabled or hidden): the drag ends where it is.
    if (!dragging_ && !paging_) return;
    dragging_ = paging_ = false;
    KillTimer(kPageTimer);
    Notify(TB_ENDTRACK);
    Invalidate();
}

void TrackBar::OnKeyDown(unsigned vk, unsigned, unsigned) {
    switch (vk) {
        case VK_LEFT:
        case VK_UP:
            Step(-line_, TB_LINEUP);
            break;
        case VK_RIGHT:
        case VK_DOWN:
            Step(line_, TB_LINEDOWN);
            break;
        case VK_PRIOR:
            Step(-page_, TB_PAGEUP);
            break;
        case VK_NEXT:
            Step(page_, TB_PAGEDOWN);
            break;
        case VK_HOME:
            // Moves by the whole distance to the end; at the end nothing is sent here, though the
            // key's release still sends TB_ENDTRACK.
            if (pos_ != min_) Step(min_ - pos_, TB_TOP);
            break;
        case VK_END:
            if (pos_ != max_) Step(max_ - pos_, TB_BOTTOM);
            break;
        default:
            break;
    }
}

void TrackBar::OnKeyUp(unsigned vk, unsigned, unsigned) {
    switch (vk) {
        case VK_LEFT:
        case VK_UP:
        case VK_RIGHT:
        case VK_DOWN:
        case VK_PRIOR:
        case VK_NEXT:
        case VK_HOME:
        case VK_END:
            // Sent for every movement key's release, even when the key moved nothing.
            Notify(TB_ENDTRACK);
            break;
        default:
            break;
    }
}

bool TrackBar::OnMouseWheel(unsigned, int delta, gfx::Point) {
    // A turn the other way drops what was left of the last one.
    if ((delta > 0) != (wheel_ > 0)) wheel_ = 0;
    // Deltas of 60 and 60 make one step; 60, 60, 60 make one step and leave 60 for the next turn.
    wheel_ += delta;
    // The handle is kept because a notification handler may destroy this window; each check stops
    // the loop before any member is touched again.
    const uint32_t self = Handle();
    while (wheel_ >= WHEEL_DELTA || wheel_ <= -WHEEL_DELTA) {
        const bool up = wheel_ > 0;
        wheel_ -= up ? WHEEL_DELTA : -WHEEL_DELTA;
        // A forward notch (positive delta) moves toward the minimum, as Up does.
        Step(up ? -line_ : line_, up ? TB_LINEUP : TB_LINEDOWN);
        if (App().FromHandle(self) != this) return true;
        Notify(TB_ENDTRACK);
        if (App().FromHandle(self) != this) return true;
    }
    return true;
}

void TrackBar::PaintChannel(gfx::Canvas& canvas, const Parts& parts, const gfx::Brush& background,
                            const PaintState&) {
    canvas.FillRect(parts.client, background);
    const gfx::Rect& ch = parts.channel;
    canvas.FillRect(ch, syscolor::kShadow);
    canvas.FillRect({ch.left + 1, ch.top + 1, ch.right - 1, ch.bottom - 1}, syscolor::kChannel);
}

void TrackBar::PaintThumb(gfx::Canvas& canvas, const Parts& parts, const PaintState& state) {
    const gfx::Rect& t = parts.thumb;
    // The one-pixel border takes the highlight colour while focused.
    canvas.FillRect(t, state.focused ? syscolor::kHighlight : syscolor::kBorder);
    const gfx::Color inside = state.pressed    ? syscolor::kPressedFace
                              : state.disabled ? syscolor::kFace
                                               : syscolor::kHighlight;
    canvas.FillRect({t.left + 1, t.top + 1, t.right - 1, t.bottom - 1}, inside);
}

void TrackBar::OnPaint(gfx::Canvas& canvas) {
    const gfx::Brush brush = AskCtlColor(*this, canvas, CTLCOLOR_STATIC);
    const Parts parts{GetClientRect(), GetChannelRect(), GetThumbRect(), IsVertical()};
    PaintState state = BaseState();
    // The base hot state covers the whole control; this narrows it to a pointer inside the thumb.
    const bool over_thumb = state.hot && parts.thumb.Contains(ScreenToClient(App().Input().PointerPos()));
    // The channel shows as pressed while paging, and the thumb while dragging.
    state.pressed = paging_;
    PaintChannel(canvas, parts, brush, state);
    state.pressed = dragging_;
    state.hot = over_thumb;
    PaintThumb(canvas, parts, state);
}

}  // namespace ui
