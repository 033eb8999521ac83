/*
 * Implements a list box holding items_ (a text and a data word each), sel_ (the selected index, or
 * -1) and top_ (the first shown row), with fixed-height rows laid out from ItemArea's top. Changes
 * from code raise no notice. User actions go through UserSelect, which scrolls the item into view
 * and, with kNotify, sends LBN_SELCHANGE. When the items outnumber VisibleCount, a drawn scroll
 * bar takes a strip at the right, and a press there either pages or drags the thumb; a press among
 * the rows starts tracking under capture until release. OnPaint fills from the colour step and
 * paints only the rows meeting both the item area and the clip box.
 */
#include "platform/ui/controls/listbox.h"

#include <algorithm>
#include <cctype>

#include "platform/res/dpi.h"
#include "platform/ui/core/application.h"

namespace ui {

namespace {

constexpr int kRowGap = 3;  // at 96 DPI, below a line of the font

// Orders case-insensitively by comparing each byte through std::tolower; this serves both the
// sorted insertion and FindStringExact's equality.
bool LessNoCase(const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) < std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

ListBox::ListBox(Application* app) : Control(app) {
    SetWantsDoubleClicks(true);
}

void ListBox::OnControlStyleChanged() {
    const bool notify = HasControlStyle(res::kNotify);
    // Focus notices are sent only with kNotify; otherwise -1 is passed for each.
    SetFocusNotices(notify ? int{LBN_SETFOCUS} : -1, notify ? int{LBN_KILLFOCUS} : -1);
}

int ListBox::AddString(const std::string& text) {
    if (!HasControlStyle(res::kSort)) return InsertString(-1, text);
    // upper_bound places a new text after the items it equals when case is ignored, so duplicates
    // keep their insertion order: adding "bear" to "apple", "Bear", "cat" puts it at 2.
    auto it = std::upper_bound(items_.begin(), items_.end(), text,
                               [](const std::string& t, const Item& i) { return LessNoCase(t, i.text); });
    return InsertString(static_cast<int>(it - items_.begin()), text);
}

int ListBox::InsertString(int index, const std::string& text) {
    // An out-of-range index, including -1, appends the item.
    if (index < 0 || index > GetCount()) index = GetCount();
    items_.insert(items_.begin() + index, Item{text, 0});
    // Shifts the selection when the insert lands at or before it, so the same item stays selected;
    // -1 is never shifted.
    if (sel_ >= index) ++sel_;
    Invalidate();
    return index;
}

int ListBox::DeleteString(int index) {
    if (index < 0 || index >= GetCount()) return -1;
    items_.erase(items_.begin() + index);
    // Deleting the selected item clears the selection, and a selection after it moves up by one.
    if (sel_ == index)
        sel_ = -1;
    else if (sel_ > index)
        --sel_;
    // Clamps top_ into 0..count-1; an empty list leaves it at 0.
    top_ = std::clamp(top_, 0, std::max(0, GetCount() - 1));
    Invalidate();
    // Returns the remaining count, or -1 for a bad index.
    return GetCount();
}

void ListBox::ResetContent() {
    items_.clear();
    sel_ = -1;
    top_ = 0;
    Invalidate();
}

std::string ListBox::GetText(int index) const {
    return index >= 0 && index < GetCount() ? items_[index].text : std::string();
}

void ListBox::SetItemData(int index, std::uintptr_t data) {
    if (index >= 0 && index < GetCount()) items_[index].data = data;
}

std::uintptr_t ListBox::GetItemData(int index) const {
    return index >= 0 && index < GetCount() ? items_[index].data : 0;
}

int ListBox::FindStringExact(const std::string& text) const {
    for (int i = 0; i < GetCount(); ++i) {
        // The first item equal to the text when case is ignored, meaning neither orders before the
        // other.
        if (!LessNoCase(items_[i].text, text) && !LessNoCase(text, items_[i].text)) return i;
    }
    return -1;
}

int ListBox::SetCurSel(int index) {
    // An out-of-range index clears the selection. Only the old and new rows are repainted, since
    // -1 yields an empty rect that InvalidateItem skips.
    if (index < 0 || index >= GetCount()) index = -1;
    if (index != sel_) {
        InvalidateItem(sel_);
        sel_ = index;
        InvalidateItem(sel_);
    }
    return sel_;
}

void ListBox::UserSelect(int index) {
    // Bad indices and reselecting the current item are ignored, so tracking over the same row
    // sends no repeated notices.
    if (index < 0 || index >= GetCount() || index == sel_) return;
    SetCurSel(index);
    EnsureVisible(index);
    if (HasControlStyle(res::kNotify)) NotifyParent(LBN_SELCHANGE);
}

void ListBox::SetItemHeight(int height) {
    // A fixed height below 1 is raised to 1.
    item_height_ = std::max(1, height);
    Invalidate();
}

int ListBox::GetItemHeight() const {
    if (item_height_ > 0) return item_height_;
    // Without a fixed height, the font's line height plus kRowGap scaled to the DPI: a 16-pixel
    // line at 96 DPI gives 19.
    return std::max(1, gfx::LineHeight(GetFont()) + res::DpiScale(kRowGap, App().Dpi()));
}

gfx::Rect ListBox::ItemArea() const {
    const int b = HasControlStyle(res::kBorder) ? 1 : 0;
    const gfx::Rect c = GetClientRect();
    gfx::Rect r{c.left + b, c.top + b, c.right - b, c.bottom - b};
    // The scroll bar's strip is 17 pixels at 96 DPI, scaled.
    if (HasScrollBar()) r.right -= res::DpiScale(17, App().Dpi());
    return r;
}

int ListBox::VisibleCount() const {
    const int b = HasControlStyle(res::kBorder) ? 2 : 0;
    // Counts whole rows only, at least 1: a client 100 high with a border and 19-pixel rows gives
    // 98 / 19 = 5.
    return std::max(1, (GetClientRect().Height() - b) / GetItemHeight());
}

bool ListBox::HasScrollBar() const {
    // VisibleCount does not depend on the bar, so showing the bar never changes the answer.
    return GetCount() > VisibleCount();
}

void ListBox::SetTopIndex(int index) {
    // Keeps the last page full: 12 items with 5 visible allow a top of 0..7.
    const int top = std::clamp(index, 0, std::max(0, GetCount() - VisibleCount()));
    if (top == top_) return;
    top_ = top;
    Invalidate();
}

void ListBox::EnsureVisible(int index) {
    if (index < 0) return;
    if (index < top_) SetTopIndex(index);
    // Scrolls as little as possible: with top 0 and 5 visible, index 7 makes the top 3.
    if (index >= top_ + VisibleCount()) SetTopIndex(index - VisibleCount() + 1);
}

gfx::Rect ListBox::GetItemRect(int index) const {
    if (index < 0 || index >= GetCount()) return {};
    const gfx::Rect a = ItemArea();
    const int h = GetItemHeight();
    // Rows above top_ get a y above the area; a bad index gives an empty rect, which
    // LB_GETITEMRECT and InvalidateItem treat as a failure.
    const int y = a.top + (index - top_) * h;
    return {a.left, y, a.right, y + h};
}

int ListBox::ItemFromPoint(gfx::Point p) const {
    const gfx::Rect a = ItemArea();
    if (!a.Contains(p)) return -1;
    const int index = top_ + (p.y - a.top) / GetItemHeight();
    // A point below the last item gives -1.
    return index < GetCount() ? index : -1;
}

void ListBox::InvalidateItem(int index) {
    const gfx::Rect r = GetItemRect(index);
    if (!r.IsEmpty()) InvalidateRect(&r);
}

LRESULT ListBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case LB_GETCOUNT:
            return GetCount();
        case LB_GETCURSEL:
            return GetCurSel();
        case LB_SETCURSEL:
            // The cast through intptr_t lets a -1 sent as WPARAM clear the selection.
            return SetCurSel(static_cast<int>(static_cast<intptr_t>(wParam)));
        case LB_GETITEMRECT: {
            const gfx::Rect r = GetItemRect(static_cast<int>(wParam));
            if (r.IsEmpty()) return -1;
            if (lParam) *reinterpret_cast<gfx::Rect*>(lParam) = r;
            return 1;
        }
        default:
            return Control::WindowProc(message, wParam, lParam);
    }
}

gfx::Rect ListBox::ScrollThumb() const {
    const gfx::Rect c = GetClientRect();
    const gfx::Rect a = ItemArea();
    const int len = a.Height();
    const int count = std::max(1, GetCount());
    // The thumb's length is proportional to visible / count, at least 8 pixels, and its offset to
    // top_ / range. Example: area 100, 20 items, 5 visible and top_ 6 give size 25, range 15 and y
    // = top + 75 * 6 / 15 = 30.
    const int size = std::max(8, len * VisibleCount() / count);
    const int range = std::max(1, count - VisibleCount());
    const int y = a.top + (len - size) * top_ / range;
    return {a.right, y, c.right - (HasControlStyle(res::kBorder) ? 1 : 0), y + size};
}

void ListBox::OnLButtonDown(unsigned, gfx::Point p) {
    SetFocus();
    const gfx::Rect a = ItemArea();
    // In the bar strip, a click above the thumb pages up, one below it pages down, and one on it
    // starts a drag that keeps the grab offset.
    if (HasScrollBar() && p.x >= a.right) {
        const gfx::Rect t = ScrollThumb();
        if (p.y < t.top) {
            SetTopIndex(top_ - VisibleCount());
        } else if (p.y >= t.bottom) {
            SetTopIndex(top_ + VisibleCount());
        } else {
            thumb_drag_ = true;
            thumb_grab_ = p.y - t.top;
            SetCapture();
        }
        return;
    }
    // A click below the last item selects nothing but still starts tracking under capture.
    UserSelect(ItemFromPoint(p));
    tracking_ = true;
    SetCapture();
}

void ListBox::OnLButtonDblClk(unsigned keys, gfx::Point p) {
    const int index = ItemFromPoint(p);
    // A double click on empty space acts as a press. On an item, the item is selected first, so
    // the parent handling LBN_DBLCLK already sees the new selection.
    if (index < 0) return OnLButtonDown(keys, p);
    UserSelect(index);
    if (HasControlStyle(res::kNotify)) NotifyParent(LBN_DBLCLK);
}

void ListBox::OnMouseMove(unsigned, gfx::Point p) {
    if (thumb_drag_) {
        const gfx::Rect a = ItemArea();
        const gfx::Rect t = ScrollThumb();
        const int free = std::max(1, a.Height() - t.Height());
        const int range = std::max(0, GetCount() - VisibleCount());
        // Maps the thumb's offset within its free travel onto the top range: free 75, range 15 and
        // an offset of 30 give top 6. SetTopIndex clamps drags past either end.
        SetTopIndex((p.y - thumb_grab_ - a.top) * range / free);
        return;
    }
    if (!tracking_) return;
    const gfx::Rect a = ItemArea();
    // While tracking, the pointer is clamped into the area, so a row is still found outside the
    // window; above or below the area, each move scrolls one row.
    const int y = std::clamp(p.y, a.top, a.bottom - 1);
    if (p.y < a.top && top_ > 0) SetTopIndex(top_ - 1);
    if (p.y >= a.bottom) SetTopIndex(top_ + 1);
    UserSelect(ItemFromPoint({std::clamp(p.x, a.left, a.right - 1), y}));
}

void ListBox::OnLButtonUp(unsigned, gfx::Point) {
    // A release ends only what a press started.
    if (!tracking_ && !thumb_drag_) return;
    tracking_ = thumb_drag_ = false;
    if (App().GetCapture() == this) App().ReleaseCapture();
}

std::optional<int> ListKeyTarget(unsigned vk, int sel, int start, int last, int page) {
    // With no selection (sel below 0), the arrow keys pick start instead of moving. The page keys
    // move by page - 1 so one row stays in view, and a page of 0 or less gives nothing. Example:
    // sel 10 with page 5 makes Page Down go to min(last, 14).
    const int from = sel < 0 ? start : sel;
    switch (vk) {
        case VK_UP:
        case VK_LEFT:
            return sel < 0 ? from : std::max(0, from - 1);
        case VK_DOWN:
        case VK_RIGHT:
            return sel < 0 ? from : std::min(last, from + 1);
        case VK_PRIOR:
            if (page > 0) return std::max(0, from - page + 1);
            return std::nullopt;
        case VK_NEXT:
            if (page > 0) return std::min(last, from + page - 1);
            return std::nullopt;
        case VK_HOME:
            return 0;
        case VK_END:
            return last;
        default:
            return std::nullopt;
    }
}

void ListBox::OnKeyDown(unsigned vk, unsigned, unsigned) {
    const int last = GetCount() - 1;
    // An empty list ignores keys; top_ serves as the start and VisibleCount as the page.
    if (last < 0) return;
    if (const std::optional<int> to = ListKeyTarget(vk, sel_, top_, last, VisibleCount())) UserSelect(*to);
}

bool ListBox::OnMouseWheel(unsigned, int delta, gfx::Point) {
    // Each wheel notch scrolls 3 rows, a positive delta toward the start; the integer division
    // drops partial notches, so a delta of 60 scrolls nothing.
    SetTopIndex(top_ - delta / WHEEL_DELTA * 3);
    return true;
}

gfx::Brush ListBox::AskColors(gfx::Canvas& canvas) {
    return AskCtlColor(*this, canvas, CTLCOLOR_LISTBOX);
}

void ListBox::PaintItemText(gfx::Canvas& canvas, int index, const gfx::Rect& rect, bool selected) {
    // Grey for a disabled list wins over the highlight text colour, but a selected row still gets
    // the highlight fill.
    const gfx::Color text = !IsWindowEnabled() ? syscolor::kGrayText
                            : selected         ? syscolor::kHighlightText
                                               : canvas.TextColor();
    if (selected) canvas.FillRect(rect, syscolor::kHighlight);
    // The text is inset 2 pixels on each side, centred vertically and ended with an ellipsis when
    // too long.
    const gfx::Rect r{rect.left + 2, rect.top, rect.right - 2, rect.bottom};
    canvas.DrawText(GetText(index), r, GetFont(), text,
                    gfx::kTextVCenter | gfx::kTextSingleLine | gfx::kTextEndEllipsis);
}

void ListBox::PaintItem(gfx::Canvas& canvas, int index, const gfx::Rect& rect, const PaintState& state) {
    if (HasControlStyle(res::kOwnerDrawList)) {
        // An owner-drawn list passes the item's data word along with the ODS bits of the state.
        AskDrawItem(canvas, ODT_LISTBOX, index, rect, OdsState(state), GetItemData(index));
        return;
    }
    PaintItemText(canvas, index, rect, state.selected);
}

void ListBox::OnPaint(gfx::Canvas& canvas) {
    const gfx::Brush brush = AskColors(canvas);
    const gfx::Rect c = GetClientRect();
    canvas.FillRect(c, brush);
    if (HasControlStyle(res::kBorder)) {
        canvas.SetPen(gfx::Pen::Solid(1, syscolor::kBorder));
        canvas.SetBrush(gfx::Brush::Null());
        canvas.Rectangle(c);
    }
    const gfx::Rect area = ItemArea();
    canvas.Save();
    canvas.ClipRect(area);
    // Read after clipping to the item area, so the box covers only rows that are both inside the
    // area and due for repainting.
    const gfx::Rect clip = ClipBox(canvas);
    for (int i = top_; i < GetCount(); ++i) {
        const gfx::Rect r = GetItemRect(i);
        // Rows come in order, so the first one starting at or below either bottom ends the loop,
        // and rows ending above the clip's top are skipped.
        if (r.top >= area.bottom || r.top >= clip.bottom) break;
        if (r.bottom <= clip.top) continue;
        // Each item is drawn inside its own Save and Restore, so canvas changes made by a hook do
        // not carry over to the next row.
        canvas.Save();
        PaintState state;
        state.selected = i == sel_;
        // Only the selected row is drawn focused, and only while the list has the focus.
        state.focused = i == sel_ && HasFocus();
        state.disabled = !IsWindowEnabled();
        PaintItem(canvas, i, r, state);
        canvas.Restore();
    }
    canvas.Restore();
    if (HasScrollBar()) {
        // The bar is drawn after the item clip is restored, from the area's right edge to inside
        // the border.
        const gfx::Rect bar{area.right, area.top, c.right - (HasControlStyle(res::kBorder) ? 1 : 0),
                            area.bottom};
        canvas.FillRect(bar, syscolor::kFace);
        canvas.FillRect(ScrollThumb(), syscolor::kShadow);
    }
}

}  // namespace ui
