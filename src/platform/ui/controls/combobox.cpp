/*
 * Implements a drop-down list combo. The closed field shows sel_, and the items live in a
 * DropList, which exists as an object for the combo's whole life but has a window only while open.
 * Open places that window in the top-level window and takes the capture, so mouse input reaches
 * the combo, which maps points into the list and moves its highlight. Close reads the highlight,
 * destroys the window and releases the capture under closing_, so that capture loss is not taken
 * as a cancel. The user changes sel_ only through UserSelect or a pick, each sending
 * CBN_SELCHANGE.
 */
#include "platform/ui/controls/combobox.h"

#include <algorithm>

#include "platform/res/dpi.h"
#include "platform/ui/controls/listbox.h"
#include "platform/ui/core/application.h"

namespace ui {

namespace {

// Example: SetItemHeight(-1, 20) makes the window 26 pixels high.
constexpr int kFieldExtra = 6;  // window height over the field's
// Open caps the list's height at this many rows; more items scroll.
constexpr int kMaxVisible = 30;

}  // namespace

// The list of an open combo box: a list box that asks the combo for its colours and its owner-drawn items and
// takes no input of its own (the combo holds the capture while it is open).
class DropList : public ListBox {
  public:
    DropList(ComboBox& combo, Application* app) : ListBox(app), combo_(combo) {
        SetControlStyle(res::kBorder);
    }
    // The stock item, for the combo's default item hook.
    void PaintStockItem(gfx::Canvas& canvas, int index, const gfx::Rect& rect, bool selected) {
        PaintItemText(canvas, index, rect, selected);
    }

  protected:
    gfx::Brush AskColors(gfx::Canvas& canvas) override {
        // The combo is the window asked, not the list's parent, so the request reaches
        // ComboBox::OnCtlColor, which hands it on to the combo's own parent.
        return AskCtlColor(*this, canvas, CTLCOLOR_LISTBOX, &combo_);
    }
    void PaintItem(gfx::Canvas& canvas, int index, const gfx::Rect& rect, const PaintState& state) override {
        // Every item goes through the combo's PaintItem hook, so a skinned combo draws the items
        // without a list subclass of its own.
        combo_.PaintItem(canvas, index, rect, state);
    }

  private:
    ComboBox& combo_;
};

ComboBox::ComboBox(Application* app) : DragControl(app), list_(std::make_unique<DropList>(*this, app)) {
    SetFocusNotices(CBN_SETFOCUS, CBN_KILLFOCUS);
    SetWantsDoubleClicks(true);
}

ComboBox::~ComboBox() {
    // The list window, when it exists, is a child of the top-level window, not of the combo, so it
    // is destroyed here.
    list_->DestroyWindow();
}

int ComboBox::AddString(const std::string& text) {
    // The list's sort style is copied from the combo on each add, so a kSort set after creation
    // still applies.
    list_->ModifyControlStyle(res::kSort, ControlStyle() & res::kSort);
    const int i = list_->AddString(text);
    // An insertion at or before the selection moves it down one: with sel_ 3, an item placed at 2
    // makes it 4.
    if (sel_ >= i) ++sel_;
    return i;
}

int ComboBox::InsertString(int index, const std::string& text) {
    const int i = list_->InsertString(index, text);
    if (sel_ >= i) ++sel_;
    return i;
}

int ComboBox::DeleteString(int index) {
    const int left = list_->DeleteString(index);
    // A negative return is a failure and leaves the selection as it was.
    if (left < 0) return left;
    // Deleting the selected item clears the selection; deleting one before it moves it up one, 5
    // becoming 4.
    if (sel_ == index)
        sel_ = -1;
    else if (sel_ > index)
        --sel_;
    Invalidate();
    return left;
}

void ComboBox::ResetContent() {
    // Closes first, without a pick, so no open list is left showing items that are gone.
    if (open_) Close(false);
    list_->ResetContent();
    sel_ = -1;
    Invalidate();
}

int ComboBox::GetCount() const {
    return list_->GetCount();
}

std::string ComboBox::GetLBText(int index) const {
    return list_->GetText(index);
}

void ComboBox::SetItemData(int index, std::uintptr_t data) {
    list_->SetItemData(index, data);
}

std::uintptr_t ComboBox::GetItemData(int index) const {
    return list_->GetItemData(index);
}

int ComboBox::FindStringExact(const std::string& text) const {
    return list_->FindStringExact(text);
}

int ComboBox::SetCurSel(int index) {
    // An empty list makes every index out of range: with 3 items, 5 clears the selection, and so
    // does 0 with none.
    if (index < 0 || index >= GetCount()) index = -1;
    if (index != sel_) {
        sel_ = index;
        Invalidate();
    }
    // An open list follows, so its highlight and the field agree.
    if (open_) list_->SetCurSel(sel_);
    return sel_;
}

int ComboBox::DefaultHeight() {
    return gfx::LineHeight(GetFont()) + 2;
}

bool ComboBox::SetItemHeight(int index, int height) {
    if (height < 1) return false;
    if (index < 0) {
        // Index -1 is the field. Once created, the window is resized at once to height +
        // kFieldExtra; before that, WM_CREATE applies it.
        field_height_ = height;
        if (IsCreated()) {
            const gfx::Rect r = RectInParent();
            MoveWindow(gfx::RectFromSize(r.left, r.top, r.Width(), height + kFieldExtra));
        }
        return true;
    }
    item_height_ = height;
    // A given item height stops MeasureListItems from asking the owner.
    item_height_set_ = true;
    list_->SetItemHeight(height);
    return true;
}

int ComboBox::GetItemHeight(int index) const {
    if (index < 0) return field_height_;
    return item_height_ > 0 ? item_height_ : field_height_;
}

ListBox* ComboBox::GetDropList() const {
    return open_ && list_->IsCreated() ? list_.get() : nullptr;
}

LRESULT ComboBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE: {
            // The template's height is the dropped extent; the window itself is the field's height.
            if (field_height_ == 0) field_height_ = DefaultHeight();
            const gfx::Rect r = RectInParent();
            MoveWindow(gfx::RectFromSize(r.left, r.top, r.Width(), field_height_ + kFieldExtra), false);
            return Control::WindowProc(message, wParam, lParam);
        }
        case WM_SHOWWINDOW:
            if (!wParam) Close(false);  // a hidden combo keeps no open list
            return Control::WindowProc(message, wParam, lParam);
        case CB_GETCOUNT:
            return GetCount();
        case CB_GETCURSEL:
            return GetCurSel();
        case CB_SETCURSEL:
            // wParam is read as signed, so -1 (all bits set) clears the selection rather than
            // becoming a large index.
            return SetCurSel(static_cast<int>(static_cast<intptr_t>(wParam)));
        default:
            return Control::WindowProc(message, wParam, lParam);
    }
}

const gfx::Brush* ComboBox::OnCtlColor(gfx::Canvas& canvas, Window* control, int kind) {
    // The drop list asks its combo, which asks its own parent.
    if (kind != CTLCOLOR_LISTBOX || !GetParent()) return Control::OnCtlColor(canvas, control, kind);
    // The parent's answer is turned back into a brush; control is the drop list, so the parent
    // sees which window asks.
    return BrushOfResult(GetParent()->SendMessage(WM_CTLCOLORLISTBOX, reinterpret_cast<WPARAM>(&canvas),
                                                  reinterpret_cast<LPARAM>(control)));
}

int ComboBox::MeasureListItems() {
    const int fallback = item_height_ > 0 ? item_height_ : field_height_;
    // Without kOwnerDrawList, or once an item height was given, the owner is not asked.
    if (!HasControlStyle(res::kOwnerDrawList) || item_height_set_) return fallback;
    MeasureItemStruct mis;
    mis.CtlType = ODT_COMBOBOX;
    mis.CtlID = static_cast<UINT>(GetDlgCtrlID());
    mis.itemID = 0;
    mis.itemWidth = static_cast<UINT>(GetClientRect().Width());
    mis.itemHeight = static_cast<UINT>(fallback);
    // Only item 0 is measured, starting from the fallback height; the one answer serves every
    // item.
    mis.itemData = GetItemData(0);
    Window* parent = GetParent();
    // A parent that returns 0 for WM_MEASUREITEM leaves the measuring to the combo's own
    // MeasureItem.
    if (!parent || !parent->SendMessage(WM_MEASUREITEM, mis.CtlID, reinterpret_cast<LPARAM>(&mis)))
        MeasureItem(mis);
    // A measured height of 0 becomes 1, so the row count times ih never collapses.
    return std::max(1, static_cast<int>(mis.itemHeight));
}

void ComboBox::Open() {
    if (open_ || !IsCreated()) return;
    // Taken before the notice: the CBN_DROPDOWN handler may destroy the combo or move the focus,
    // and then FromHandle no longer yields this and the list is not opened.
    const uint32_t self = Handle();
    NotifyParent(CBN_DROPDOWN);
    if (App().FromHandle(self) != this || !HasFocus()) return;
    const int ih = MeasureListItems();
    list_->SetItemHeight(ih);
    Window* top = GetTopLevel();
    const gfx::Rect field = GetWindowRect();
    const gfx::Point origin = top->ScreenToClient({field.left, field.top});
    // Rows times item height plus 2 for the border: 5 items of 16 pixels give 82, and an empty
    // combo still shows one row, 18.
    const int height = std::min(std::max(GetCount(), 1), kMaxVisible) * ih + 2;
    const int space_below = top->GetClientRect().Height() - (origin.y + field.Height());
    int y = origin.y + field.Height();
    int h = height;
    // Goes above only when it does not fit below and more room lies above. Example: top window 300
    // high, field at y 250 and 21 high, list 82: 29 below, 250 above, so y becomes 168.
    if (height > space_below && origin.y > space_below) {
        h = std::min(height, origin.y);
        y = origin.y - h;
    } else {
        // Below, it is cut to the room left but never under one row and border, so with little
        // room it may run past the window's bottom.
        h = std::min(height, std::max(space_below, ih + 2));
    }
    list_->SetFont(GetFont(), false);
    // A failed create returns with open_ still false and no capture taken.
    if (!list_->Create(top, 0, gfx::RectFromSize(origin.x, y, field.Width(), h))) return;
    list_->BringWindowToTop();
    list_->SetCurSel(sel_);
    list_->EnsureVisible(sel_);
    open_ = true;
    // The capture sends all later mouse input to the combo, which drives the list itself; the list
    // takes none of its own.
    SetCapture();
    Invalidate();
}

void ComboBox::Close(bool pick) {
    if (!open_) return;
    // Read before the list window goes.
    const int picked = list_->GetCurSel();
    open_ = false;
    pressed_on_face_ = pressed_in_list_ = false;
    // The capture change from destroying the list or releasing the capture must not look like a
    // cancel to OnCaptureChanged.
    closing_ = true;
    list_->DestroyWindow();
    if (App().GetCapture() == this) App().ReleaseCapture();
    closing_ = false;
    Invalidate();
    // Taken before the notices: a CBN_SELCHANGE handler may destroy the combo, and then
    // CBN_CLOSEUP is not sent.
    const uint32_t self = Handle();
    // A pick sends CBN_SELCHANGE even when the picked item was already the selection.
    if (pick && picked >= 0) {
        sel_ = picked;
        NotifyParent(CBN_SELCHANGE);
    }
    if (App().FromHandle(self) == this) NotifyParent(CBN_CLOSEUP);
}

void ComboBox::ShowDropDown(bool show) {
    if (show)
        Open();
    else
        Close(false);
}

void ComboBox::UserSelect(int index) {
    // Nothing happens for an out-of-range index or the current one, so Down on the last item sends
    // no notice.
    if (index < 0 || index >= GetCount() || index == sel_) return;
    sel_ = index;
    Invalidate();
    NotifyParent(CBN_SELCHANGE);
}

int ComboBox::ListItemAt(gfx::Point combo_point) const {
    if (!open_) return -1;
    const gfx::Point screen = ClientToScreen(combo_point);
    // Through screen coordinates, because the list is a child of the top-level window, not of the
    // combo.
    return list_->ItemFromPoint(list_->ScreenToClient(screen));
}

void ComboBox::OnLButtonDown(unsigned, gfx::Point p) {
    if (!open_) {
        SetFocus();
        // The list opens only if the focus really arrived.
        if (!HasFocus()) return;
        Open();
        // Armed only if Open succeeded, so a drag from the field to an item picks it on release.
        pressed_on_face_ = open_;
        return;
    }
    const gfx::Point screen = ClientToScreen(p);
    if (list_->GetWindowRect().Contains(screen)) {
        pressed_in_list_ = true;
        const int i = ListItemAt(p);
        // A press in the list only highlights; the pick waits for the release.
        if (i >= 0) list_->SetCurSel(i);
        return;
    }
    // A press on the field or outside the list closes it with no change.
    Close(false);  // on the field or anywhere else
}

void ComboBox::OnMouseMove(unsigned, gfx::Point p) {
    if (!open_) return;
    const int i = ListItemAt(p);
    if (i >= 0) list_->SetCurSel(i);
}

void ComboBox::OnLButtonUp(unsigned, gfx::Point p) {
    if (!open_) return;
    // A release with no armed press, or over no item, leaves the list open.
    const bool armed = pressed_on_face_ || pressed_in_list_;
    pressed_on_face_ = pressed_in_list_ = false;
    const int i = ListItemAt(p);
    if (armed && i >= 0) {
        list_->SetCurSel(i);
        Close(true);
    }
}

void ComboBox::OnDestroy() {
    // The list goes with its window, quietly; a later window of this object starts closed.
    open_ = pressed_on_face_ = pressed_in_list_ = false;
    closing_ = true;
    list_->DestroyWindow();
    closing_ = false;
}

void ComboBox::OnCaptureChanged(Window* gaining) {
    // The capture going to any other window cancels; Close's own capture changes are ignored
    // through closing_.
    if (open_ && !closing_ && gaining != this) Close(false);
}

void ComboBox::OnKeyDown(unsigned vk, unsigned, unsigned) {
    // F4 opens a closed list; on an open one it picks the highlighted item, as Enter does.
    if (vk == VK_F4) {
        if (open_)
            Close(true);
        else
            Open();
        return;
    }
    const int last = GetCount() - 1;
    if (last < 0) return;
    if (open_) {
        const int cur = list_->GetCurSel();
        // Keys ListKeyTarget does not map leave the highlight where it is; only the list moves,
        // and sel_ waits for a pick.
        const int next = ListKeyTarget(vk, cur, 0, last).value_or(cur);
        list_->SetCurSel(next);
        list_->EnsureVisible(next);
        return;
    }
    // While closed, a mapped key changes the selection at once, with CBN_SELCHANGE.
    if (const std::optional<int> to = ListKeyTarget(vk, sel_, 0, last)) UserSelect(*to);
}

bool ComboBox::PreTranslateMessage(MSG& msg) {
    // Enter and Esc belong to an open list, not to the dialog.
    if (!open_ || msg.hwnd != this || msg.message != WM_KEYDOWN) return false;
    if (msg.wParam == VK_RETURN) {
        Close(true);
        return true;
    }
    if (msg.wParam == VK_ESCAPE) {
        Close(false);
        return true;
    }
    return false;
}

bool ComboBox::OnMouseWheel(unsigned, int delta, gfx::Point) {
    if (open_) {
        // One notch (WHEEL_DELTA) scrolls three rows, up for a positive delta; a delta under one
        // notch scrolls nothing.
        list_->SetTopIndex(list_->GetTopIndex() - delta / WHEEL_DELTA * 3);
        return true;
    }
    // An empty combo still takes the wheel, so it does not go on to the parent.
    if (GetCount() == 0) return true;
    const int steps = delta / WHEEL_DELTA;
    // Wheel up moves to earlier items: sel_ 4 and one notch up gives 3; no selection starts at
    // item 0; the clamp keeps it in the list.
    if (steps != 0) UserSelect(std::clamp(sel_ < 0 ? 0 : sel_ - steps, 0, GetCount() - 1));
    return true;
}

void ComboBox::OnSetFocus(Window* old_focus) {
    Control::OnSetFocus(old_focus);
    Invalidate();
}

void ComboBox::OnKillFocus(Window* new_focus) {
    // Losing the focus closes the list without a pick.
    Close(false);
    Control::OnKillFocus(new_focus);
    Invalidate();
}

void ComboBox::OwnerDraw(gfx::Canvas& canvas, int index, const gfx::Rect& rect, UINT state) {
    AskDrawItem(canvas, ODT_COMBOBOX, index, rect, state, GetItemData(index));
}

void ComboBox::OnPaint(gfx::Canvas& canvas) {
    PaintState state = BaseState();
    // The focus look is dropped while the list is open; that state shows as a pressed arrow.
    state.focused = state.focused && !open_;
    state.pressed = open_;
    const gfx::Brush brush = AskCtlColor(*this, canvas, state.disabled ? CTLCOLOR_STATIC : CTLCOLOR_EDIT);
    const gfx::Rect c = GetClientRect();
    // 17 pixels at the base DPI, scaled to the application's DPI.
    const int arrow = res::DpiScale(17, App().Dpi());
    // The field sits 2 pixels inside the frame and stops where the arrow box starts; the arrow box
    // lies inside the one-pixel frame on the right.
    const Parts parts{c,
                      {c.left + 2, c.top + 2, c.right - arrow - 1, c.bottom - 2},
                      {c.right - arrow - 1, c.top + 1, c.right - 1, c.bottom - 1}};
    PaintField(canvas, parts, brush, state);
    PaintArrow(canvas, parts.arrow, state);
}

void ComboBox::PaintField(gfx::Canvas& canvas, const Parts& parts, const gfx::Brush& background,
                          const PaintState& state) {
    canvas.FillRect(parts.client, background);
    canvas.SetPen(gfx::Pen::Solid(1, syscolor::kBorder));
    canvas.SetBrush(gfx::Brush::Null());
    canvas.Rectangle(parts.client);
    const gfx::Rect& field = parts.field;
    if (HasControlStyle(res::kOwnerDrawList)) {
        // Save and Restore keep the owner's changes to the canvas from reaching the arrow painted
        // after.
        canvas.Save();
        // Asked even with nothing selected, then with index -1.
        OwnerDraw(canvas, sel_, field,
                  ODS_COMBOBOXEDIT | (state.focused ? ODS_SELECTED | ODS_FOCUS : 0u) |
                      (state.disabled ? ODS_DISABLED : 0u));
        canvas.Restore();
    } else if (sel_ >= 0) {
        if (state.focused) canvas.FillRect(field, syscolor::kHighlight);
        const gfx::Color text = state.disabled  ? syscolor::kGrayText
                                : state.focused ? syscolor::kHighlightText
                                                : canvas.TextColor();
        canvas.DrawText(GetLBText(sel_), {field.left + 1, field.top, field.right, field.bottom}, GetFont(),
                        text, gfx::kTextVCenter | gfx::kTextSingleLine | gfx::kTextEndEllipsis);
    }
}

void ComboBox::PaintArrow(gfx::Canvas& canvas, const gfx::Rect& box, const PaintState& state) {
    canvas.FillRect(box, state.pressed ? syscolor::kPressedFace : syscolor::kFace);
    const float cx = (box.left + box.right) / 2.0f, cy = (box.top + box.bottom) / 2.0f;
    // The triangle's half-width is a fifth of the box's width: a 17-pixel box gives about 3.4,
    // pointing down.
    const float s = box.Width() / 5.0f;
    const gfx::PointF tri[] = {{cx - s, cy - s / 2}, {cx + s, cy - s / 2}, {cx, cy + s / 2}};
    canvas.FillPolygon(tri, state.disabled ? syscolor::kGrayText : syscolor::kWindowText);
}

void ComboBox::PaintItem(gfx::Canvas& canvas, int index, const gfx::Rect& rect, const PaintState& state) {
    if (HasControlStyle(res::kOwnerDrawList))
        OwnerDraw(canvas, index, rect, OdsState(state));
    else
        list_->PaintStockItem(canvas, index, rect, state.selected);
}

}  // namespace ui
