/*
 * Implements a single-line edit that keeps its text as the window text in UTF-8 and converts it to
 * code points whenever positions are needed; anchor_ and caret_ are character indices that bound
 * the selection. Key, character and mouse handlers move the caret through Collapse, or change the
 * text through UserReplace, which applies the read-only check and the limit and raises EN_CHANGE.
 * Each change ends in ScrollToCaret, which sets scroll_ so the caret stays inside TextRect.
 * OnPaint builds a TextLayout from ShownText, which is the text with the input method's
 * composition spliced in at the caret, and passes it to the PaintFrame and PaintText hooks. Every
 * x position comes from TextWidth, which scales by the same condense factor the drawing uses.
 */
#include "platform/ui/controls/edit.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/core/application.h"

namespace ui {

namespace {

constexpr int kMargin = 1;  // pixels between the border and the text

// A box taller than the line holds it in the middle, level with a label beside it.
int LineTop(const gfx::Rect& area, int line) {
    // Example: an area with top 0 and height 24 and a 16-pixel line gives a top of 4. A line
    // taller than the area makes the difference negative, so it is clamped to 0 and the line
    // starts at the area's top.
    return area.top + std::max(0, (area.Height() - line) / 2);
}
// The limit stored when SetLimitText gets zero or less; UserReplace and Paste compare against
// limit_ in long long arithmetic.
constexpr int kNoLimit = 0x7FFFFFFE;

// A negative key state means the key is held down, as in the Windows convention.
bool ShiftDown(Application& app) {
    return app.GetKeyState(VK_SHIFT) < 0;
}

}  // namespace

// Double clicks are turned on so OnLButtonDblClk can select all instead of taking the second press
// as a plain click.
Edit::Edit(Application* app) : Control(app) {
    SetFocusNotices(EN_SETFOCUS, EN_KILLFOCUS);
    SetWantsDoubleClicks(true);
}

void Edit::SetSel(int start, int end, bool no_scroll) {
    const int len = GetTextLength();
    if (start < 0) {
        // A start of -1 removes the selection and leaves the caret where it is.
        anchor_ = caret_;
    } else {
        // Both ends are clamped to the text length, and an end below zero means the end of the
        // text. anchor_ may end up past caret_, and GetSel orders the two: with a 5-character
        // text, SetSel(3, 1) stores anchor 3 and caret 1, and GetSel reports 1..3.
        anchor_ = std::min(start, len);
        caret_ = end < 0 ? len : std::min(end, len);
    }
    // With no_scroll set, scroll_ is left as it is even if the caret goes out of sight.
    if (!no_scroll) ScrollToCaret();
    Invalidate();
}

void Edit::GetSel(int& start, int& end) const {
    // After a leftward Shift move or drag the caret lies before the anchor, so the pair is
    // ordered; start equal to end means nothing is selected.
    start = std::min(anchor_, caret_);
    end = std::max(anchor_, caret_);
}

void Edit::ReplaceSel(const std::string& text) {
    // Works on code points so the selection's character indices index the string directly; unlike
    // UserReplace it checks no limit and raises no EN_CHANGE.
    std::u32string t = ToU32(GetWindowText());
    int s, e;
    GetSel(s, e);
    const std::u32string with = ToU32(text);
    t.replace(s, e - s, with);
    const int caret = s + static_cast<int>(with.size());
    // Stores the text through DefWindowProc rather than this class's WindowProc, whose WM_SETTEXT
    // case would reset the caret. The caret then goes after the inserted text: "abcd" with 1..3
    // selected, replaced by "XYZ", becomes "aXYZd" with the caret at 4.
    DefWindowProc(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(ToUtf8(t).c_str()));
    anchor_ = caret_ = caret;
    ScrollToCaret();
}

void Edit::SetLimitText(int max_chars) {
    // Zero or a negative count means no limit.
    limit_ = max_chars <= 0 ? kNoLimit : max_chars;
}

void Edit::SetReadOnly(bool read_only) {
    // Removes kReadOnly or adds it; ModifyControlStyle goes through SetControlStyle, which
    // repaints the control.
    ModifyControlStyle(read_only ? 0u : uint32_t{res::kReadOnly}, read_only ? uint32_t{res::kReadOnly} : 0u);
}

LRESULT Edit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SETTEXT: {
            // Text set from code is stored by the base handler, and then the caret, the selection
            // and the scroll go back to the start; no notice is raised.
            const LRESULT r = Control::WindowProc(message, wParam, lParam);
            anchor_ = caret_ = 0;
            scroll_ = 0;
            return r;
        }
        case EM_SETSEL:
            // wParam is cast through intptr_t so a -1 sent as an unsigned WPARAM arrives as -1,
            // the start that removes the selection.
            SetSel(static_cast<int>(static_cast<intptr_t>(wParam)), static_cast<int>(lParam));
            return 0;
        case EM_GETSEL: {
            int s, e;
            GetSel(s, e);
            // The start goes in the low word and the end in the high word.
            return MAKELPARAM(s, e);
        }
        case EM_LIMITTEXT:
            SetLimitText(static_cast<int>(wParam));
            return 0;
        case EM_SETREADONLY:
            SetReadOnly(wParam != 0);
            return 1;
        case WM_IME_COMPOSITION:
            // lParam points to the UTF-8 composition string; a zero lParam is ignored.
            if (lParam) OnComposition(*reinterpret_cast<const std::string*>(lParam));
            return 0;
        default:
            return Control::WindowProc(message, wParam, lParam);
    }
}

// Refuses the change (returns false) when the edit is read-only, when nothing would change (empty
// text over an empty selection), or when the result would pass limit_. Only the last case raises
// EN_MAXTEXT.
bool Edit::UserReplace(const std::u32string& with) {
    if (IsReadOnly()) return false;
    std::u32string t = ToU32(GetWindowText());
    int s, e;
    GetSel(s, e);
    if (with.empty() && s == e) return false;
    // Example: with limit 5 and "b" selected in "abcd", typing "XY" gives 4 - 1 + 2 = 5 and is
    // accepted, while "XYZ" gives 6 and is refused. The long long arithmetic keeps the sum from
    // overflowing int.
    if (static_cast<long long>(t.size()) - (e - s) + static_cast<long long>(with.size()) > limit_) {
        NotifyParent(EN_MAXTEXT);
        return false;
    }
    t.replace(s, e - s, with);
    DefWindowProc(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(ToUtf8(t).c_str()));
    anchor_ = caret_ = s + static_cast<int>(with.size());
    ScrollToCaret();
    // EN_CHANGE is sent after the caret and the scroll are updated, so a parent that reads GetSel
    // in its handler sees the new caret.
    NotifyParent(EN_CHANGE);
    return true;
}

void Edit::Collapse(int caret, bool extend) {
    // Without extend the anchor follows the caret and the selection disappears; with extend the
    // anchor stays where it is, so the selection grows or shrinks.
    caret_ = std::clamp(caret, 0, GetTextLength());
    if (!extend) anchor_ = caret_;
    ScrollToCaret();
    Invalidate();
}

void Edit::OnKeyDown(unsigned vk, unsigned, unsigned) {
    const bool extend = ShiftDown(App());
    switch (vk) {
        case VK_LEFT:
        // Up and Down act as Left and Right because there is only one line.
        case VK_UP:
            Collapse(caret_ - 1, extend);
            break;
        case VK_RIGHT:
        case VK_DOWN:
            Collapse(caret_ + 1, extend);
            break;
        case VK_HOME:
            Collapse(0, extend);
            break;
        case VK_END:
            Collapse(GetTextLength(), extend);
            break;
        case VK_DELETE:
            // The read-only check comes first because setting anchor_ to select a character, and
            // then having UserReplace refuse, would leave that character selected.
            if (IsReadOnly()) break;
            // With no selection, Delete selects the character after the caret and UserReplace
            // removes it; at the end of the text it does nothing. An existing selection is deleted
            // whole.
            if (anchor_ == caret_) {
                if (caret_ >= GetTextLength()) break;
                anchor_ = caret_ + 1;
            }
            UserReplace({});
            break;
        default:
            break;
    }
}

void Edit::OnChar(char32_t ch, unsigned, unsigned) {
    // Backspace mirrors Delete: the character before the caret is selected and removed, and
    // nothing happens at position 0.
    if (ch == 0x08) {  // Backspace
        if (IsReadOnly()) return;
        if (anchor_ == caret_) {
            if (caret_ == 0) return;
            anchor_ = caret_ - 1;
        }
        UserReplace({});
        return;
    }
    if (ch == 0x01) {  // Ctrl+A
        SetSel(0, -1);
        return;
    }
    // Copying works even in a read-only edit.
    if (ch == 0x03) return Copy();
    // Cut copies the selection and then deletes it. With an empty selection, Copy does nothing and
    // UserReplace refuses the change.
    if (ch == 0x18) {
        if (IsReadOnly()) return;
        Copy();
        UserReplace({});
        return;
    }
    if (ch == 0x16) return Paste();
    if (ch < 0x20 || ch == 0x7F) return;  // Enter, Esc, Tab and other controls type nothing
    // With kNumber only the ASCII digits are accepted, so a sign or a separator is refused.
    if (HasControlStyle(res::kNumber) && (ch < U'0' || ch > U'9')) return;
    UserReplace(std::u32string(1, ch));
}

void Edit::Copy() {
    int s, e;
    GetSel(s, e);
    if (s == e) return;
    // Takes the selected code points and converts them back to UTF-8.
    App().GetBackend().SetClipboardText(ToUtf8(ToU32(GetWindowText()).substr(s, e - s)));
}

void Edit::Paste() {
    if (IsReadOnly()) return;
    // As typing the clipboard's first line: what typing refuses is left out, and what passes the limit.
    std::u32string with;
    // The first CR or LF ends the paste. Control characters, and non-digits under kNumber, are
    // dropped one by one.
    for (char32_t ch : ToU32(App().GetBackend().GetClipboardText())) {
        if (ch == U'\r' || ch == U'\n') break;
        if (ch < 0x20 || ch == 0x7F) continue;
        if (HasControlStyle(res::kNumber) && (ch < U'0' || ch > U'9')) continue;
        with += ch;
    }
    int s, e;
    GetSel(s, e);
    // room is the limit minus the length left once the selection is removed, clamped at 0.
    // Example: limit 10 and an 8-character text with 2 selected gives room 4, so a 6-character
    // paste keeps its first 4 characters.
    const long long room = std::max(0LL, static_cast<long long>(limit_) - (GetTextLength() - (e - s)));
    const bool cut = static_cast<long long>(with.size()) > room;
    if (cut) with.resize(static_cast<std::size_t>(room));
    // A paste that filtering left empty still deletes a selection; with no selection it does
    // nothing.
    if (!with.empty() || s != e) UserReplace(with);
    // EN_MAXTEXT is raised after the shortened paste is already in place, even though UserReplace
    // succeeded.
    if (cut) NotifyParent(EN_MAXTEXT);
}

void Edit::OnComposition(const std::string& utf8) {
    // A read-only or disabled edit takes no text, composed or not; nor does one that lost the focus after
    // the composition was queued (it would show there for good).
    const std::u32string text = TakesTextInput() && HasFocus() ? ToU32(utf8) : std::u32string();
    // An unchanged composition skips the repaint, and an empty one clears the shown composition.
    if (text == composition_) return;
    composition_ = text;
    Invalidate();
}

std::optional<gfx::Rect> Edit::TextInputCaret() {
    if (!TakesTextInput()) return std::nullopt;
    // Where OnPaint puts it: at the start of the composition, which moves the text as it grows.
    const std::u32string shown = ShownText();
    const gfx::Rect area = TextRect();
    // Measured over the shown text, so the alignment and the condensing match what OnPaint draws.
    const int x = TextLeft(shown) + TextWidth(shown, caret_);
    const int line = gfx::LineHeight(GetFont());
    const int top = LineTop(area, line);
    return gfx::Rect{x, top, x + 1, top + line};
}

std::u32string Edit::ShownText() const {
    std::u32string shown = ToU32(GetWindowText());
    // caret_ is clamped to the size so the insert never runs past the end.
    shown.insert(std::min(static_cast<std::size_t>(caret_), shown.size()), composition_);
    return shown;
}

gfx::Rect Edit::TextRect() const {
    // The one-pixel border is excluded on every side only with kBorder, and kMargin only on the
    // left and right; the top and bottom keep the full height for LineTop to centre in.
    const int b = HasControlStyle(res::kBorder) ? 1 : 0;
    const gfx::Rect c = GetClientRect();
    return {c.left + b + kMargin, c.top + b, c.right - b - kMargin, c.bottom - b};
}

int Edit::TextBaseline() const {
    // The line's top from LineTop, plus the offset of the font's baseline within the line.
    return LineTop(TextRect(), gfx::LineHeight(GetFont())) + gfx::Baseline(GetWindowText(), GetFont());
}

int Edit::NaturalWidth(const std::u32string& text, int chars) {
    if (chars <= 0) return 0;
    // Measures the first chars code points, converted to UTF-8, in the edit's font.
    return gfx::MeasureText(ToUtf8(text.substr(0, chars)), GetFont()).cx;
}

double Edit::Condense(const std::u32string& text) {
    if (!condense_) return 1.0;
    const int room = TextRect().Width();
    const int width = NaturalWidth(text, static_cast<int>(text.size()));
    // Example: a room of 80 and a text 100 pixels wide give 0.8. Because width > room > 0 is
    // required, the division never sees zero.
    return width > room && room > 0 ? static_cast<double>(room) / width : 1.0;
}

int Edit::TextWidth(const std::u32string& text, int chars) {
    const int width = NaturalWidth(text, chars);
    const double condense = Condense(text);
    // Each prefix is scaled by the factor of the whole text, not its own, so positions agree with
    // the condensed drawing: a 45-pixel prefix at 0.8 becomes 36.
    return condense < 1.0 ? static_cast<int>(std::lround(width * condense)) : width;
}

void Edit::SetCondenseToFit(bool on) {
    if (condense_ == on) return;
    condense_ = on;
    // A condensed text measures no wider than the room, so it never scrolls; scroll_ is reset and
    // ScrollToCaret recomputes it for the new width.
    scroll_ = 0;
    ScrollToCaret();
    Invalidate();
}

int Edit::TextLeft(const std::u32string& text) {
    const gfx::Rect r = TextRect();
    const int width = TextWidth(text, static_cast<int>(text.size()));
    // Alignment applies only when the text fits. Example: a 100-pixel room starting at x 3 and a
    // 60-pixel text with kTextCenter start at 23. A wider text starts at the left, shifted by
    // scroll_.
    if (width <= r.Width()) {
        if (HasControlStyle(res::kTextCenter)) return r.left + (r.Width() - width) / 2;
        if (HasControlStyle(res::kTextRight)) return r.right - width;
    }
    return r.left - scroll_;
}

void Edit::ScrollToCaret() {
    const std::u32string t = ToU32(GetWindowText());
    const gfx::Rect r = TextRect();
    const int width = TextWidth(t, static_cast<int>(t.size()));
    if (width <= r.Width()) {
        scroll_ = 0;
        return;
    }
    // scroll_ changes only as much as needed to bring the caret's x into the visible 0..width-1.
    // Example: room 100, text 250, caret at x 180 and scroll 0 gives scroll 81, which puts the
    // caret at 99.
    const int x = TextWidth(t, caret_);
    if (x - scroll_ < 0) scroll_ = x;
    if (x - scroll_ > r.Width() - 1) scroll_ = x - r.Width() + 1;
    // The upper bound lets the caret after the last character show, without empty space beyond it.
    scroll_ = std::clamp(scroll_, 0, std::max(0, width - r.Width() + 1));
}

int Edit::CharFromPoint(gfx::Point p) {
    const std::u32string t = ToU32(GetWindowText());
    const int left = TextLeft(t);
    int prev = 0;
    for (int i = 1; i <= static_cast<int>(t.size()); ++i) {
        const int x = TextWidth(t, i);
        // A point left of the midpoint of character i-1 lands before it. Example: characters
        // spanning 0..10 and 10..20 from the left edge map x 4 to index 0 and x 7 to index 1; a
        // point past the last midpoint maps to the length.
        if (p.x < left + (prev + x) / 2) return i - 1;
        prev = x;
    }
    return static_cast<int>(t.size());
}

void Edit::OnLButtonDown(unsigned, gfx::Point p) {
    SetFocus();
    // If the focus did not arrive, the click is ignored.
    if (!HasFocus()) return;
    const bool extend = ShiftDown(App());
    Collapse(CharFromPoint(p), extend);
    dragging_ = true;
    // Capture keeps mouse moves outside the window extending the selection until the button is
    // released.
    SetCapture();
}

void Edit::OnLButtonDblClk(unsigned, gfx::Point) {
    // A double click selects the whole text; there is no word selection.
    SetSel(0, -1);
}

void Edit::OnMouseMove(unsigned, gfx::Point p) {
    // A point outside the text maps to 0 or to the length, and Collapse scrolls to follow it.
    if (dragging_) Collapse(CharFromPoint(p), true);
}

void Edit::OnLButtonUp(unsigned, gfx::Point) {
    if (!dragging_) return;
    dragging_ = false;
    // The capture is released only if this window still holds it.
    if (App().GetCapture() == this) App().ReleaseCapture();
}

void Edit::OnSetFocus(Window* old_focus) {
    Control::OnSetFocus(old_focus);
    // The selection and the caret show only while the edit has the focus, so it repaints.
    Invalidate();
}

void Edit::OnKillFocus(Window* new_focus) {
    // Losing the focus ends a drag and drops any uncommitted composition.
    dragging_ = false;
    composition_.clear();
    Control::OnKillFocus(new_focus);
    Invalidate();
}

void Edit::OnPaint(gfx::Canvas& canvas) {
    const PaintState state = BaseState();
    const gfx::Brush brush =
        AskCtlColor(*this, canvas, IsReadOnly() || state.disabled ? CTLCOLOR_STATIC : CTLCOLOR_EDIT);
    PaintFrame(canvas, GetClientRect(), brush, state);
    TextLayout layout;
    layout.text = ShownText();
    layout.area = TextRect();
    layout.line = gfx::LineHeight(GetFont());
    layout.top = LineTop(layout.area, layout.line);
    GetSel(layout.sel_start, layout.sel_end);
    layout.caret = caret_;
    // A composition shows at the caret, underlined, with the caret after it; the text is not changed.
    const int composed = static_cast<int>(composition_.size());
    if (composed > 0) {
        // The selection collapses onto a caret placed after the composition, so no highlight is
        // drawn over it: caret 3 with 2 composed characters shows the caret at 5.
        layout.sel_start = layout.sel_end = layout.caret = caret_ + composed;
    }
    layout.left = TextLeft(layout.text);
    // The factor is computed over the shown text, so the composition counts toward the width.
    layout.condense = Condense(layout.text);
    PaintText(canvas, layout, state);
    if (composed > 0) {
        // The underline spans the composed characters, on the line's bottom pixel row, in the text
        // colour the colour step left on the canvas.
        const int x0 = layout.left + TextWidth(layout.text, caret_);
        const int x1 = layout.left + TextWidth(layout.text, caret_ + composed);
        const int y = layout.top + layout.line - 1;
        canvas.FillRect({x0, y, x1, y + 1}, canvas.TextColor());
    }
}

void Edit::PaintFrame(gfx::Canvas& canvas, const gfx::Rect& client, const gfx::Brush& background,
                      const PaintState&) {
    // A Null brush makes Rectangle draw only the one-pixel outline over the fill.
    canvas.FillRect(client, background);
    if (HasControlStyle(res::kBorder)) {
        canvas.SetPen(gfx::Pen::Solid(1, syscolor::kBorder));
        canvas.SetBrush(gfx::Brush::Null());
        canvas.Rectangle(client);
    }
}

void Edit::PaintText(gfx::Canvas& canvas, const TextLayout& layout, const PaintState& state) {
    // The text colour comes from the colour step on the canvas, except for grey when disabled.
    const gfx::Color text_color = state.disabled ? syscolor::kGrayText : canvas.TextColor();
    const std::u32string& t = layout.text;
    const gfx::Rect& r = layout.area;
    const int left = layout.left, line = layout.line, top = layout.top;
    // Save and Restore bracket the clip so it does not outlast this call.
    canvas.Save();
    canvas.ClipRect(r);
    // A condensed text is drawn into exactly the room it was narrowed to; any other runs on to the clip.
    const bool condensed = layout.condense < 1.0;
    const unsigned flags = condensed ? gfx::kTextSingleLine | gfx::kTextCondense : gfx::kTextSingleLine;
    // An uncondensed text's box runs far past the right edge, beyond even the scrolled-out part,
    // so only the clip cuts it. A condensed text's box is exactly the room, which kTextCondense
    // narrows the text into.
    const int run_on = condensed ? 0 : 10000;
    const gfx::Rect text_box{left, top, condensed ? left + r.Width() : r.right + scroll_ + run_on,
                             top + line};
    // The colour step's background mode and colour apply behind the text, as in a device context.
    canvas.SetFont(GetFont());
    canvas.SetTextColor(text_color);
    canvas.DrawText(ToUtf8(t), text_box, flags);
    const int s = layout.sel_start, e = layout.sel_end;
    // While focused, the selection is filled with the highlight colour and its substring is drawn
    // again over the fill in the highlight text colour, starting at the same x.
    if (state.focused && s != e) {
        const int x0 = left + TextWidth(t, s), x1 = left + TextWidth(t, e);
        const gfx::Rect sel{x0, top, x1, top + line};
        canvas.FillRect(sel, syscolor::kHighlight);
        canvas.DrawText(ToUtf8(t.substr(s, e - s)), {x0, top, x1 + run_on, top + line}, GetFont(),
                        syscolor::kHighlightText, flags);
    }
    if (state.focused) {
        // The caret is a one-pixel bar in the text colour; it is drawn even when there is a
        // selection.
        const int x = left + TextWidth(t, layout.caret);
        canvas.FillRect({x, top, x + 1, top + line}, text_color);
    }
    canvas.Restore();
}

}  // namespace ui
