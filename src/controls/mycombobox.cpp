#include "controls/mycombobox.h"

#include <algorithm>
#include <cstdlib>

#include "platform/res/dpi.h"
#include "platform/res/pngimages.h"
#include "platform/ui/controls/listbox.h"
#include "platform/ui/core/application.h"
#include "res/skin/skinpalette.h"

namespace controls {

namespace {

constexpr int kArrowWidth = 22;  // at 96 DPI; the arrow images are as wide as the box of their band
constexpr int kIconSize = 16;
constexpr int kIconX = 5;
constexpr int kTextAfterIcon = 26;
constexpr int kFaceMargin = 2;                     // at 96 DPI
constexpr int kItemWidth = 400, kItemHeight = 30;  // a list row, at 96 DPI
// The face's font shrinks to no less than this share of the item font, in percent.
constexpr int kFaceFloorPercent = 85;
constexpr std::size_t kFaceChars = 31;

}  // namespace

CMyComboBox::CMyComboBox(ui::Application* app)
    : ui::ComboBox(app),
      itemFont_{"宋体", 15, 0},
      highlight_(res::palette::kComboHighlight),
      background_(res::palette::kBack) {}

void CMyComboBox::ResetContent() {
    items_.clear();
    faceFontWidth_ = -1;
    ui::ComboBox::ResetContent();
}

void CMyComboBox::AddItem(const std::string& text, int iconId, gfx::Color colour) {
    ItemRecord item;
    item.colour = colour;
    if (iconId != 0) item.icon = App().Skin().Get(iconId);
    item.text = text;
    item.index = AddString(text);
    items_.push_back(std::move(item));
    faceFontWidth_ = -1;
}

void CMyComboBox::SetTextFont(int height, const std::string& face, gfx::Color colour1, gfx::Color colour2,
                              int weight) {
    std::u32string name = ui::ToU32(face);
    if (name.size() > kFaceChars) name.resize(kFaceChars);
    itemFont_ = gfx::Font{ui::ToUtf8(name), height, weight};
    faceFontWidth_ = -1;
    colour1_ = colour1;
    colour2_ = colour2;
    Invalidate(false);
}

void CMyComboBox::SetArrowImages(int pressedPngId, int normalPngId) {
    arrowPressed_ = res::ProgramImages().Get(pressedPngId);
    arrowNormal_ = res::ProgramImages().Get(normalPngId);
    if (arrowPressed_.IsNull() || arrowNormal_.IsNull()) {
        arrowPressed_ = {};
        arrowNormal_ = {};
    }
    faceFontWidth_ = -1;
}

void CMyComboBox::MeasureItem(ui::MeasureItemStruct& mis) {
    // 400 x 30 at 96 DPI, scaled with the band like the item font, so a row keeps room round its text.
    mis.itemWidth = static_cast<unsigned>(res::DpiScale(kItemWidth, App().Dpi()));
    mis.itemHeight = static_cast<unsigned>(res::DpiScale(kItemHeight, App().Dpi()));
}

void CMyComboBox::InvalidateCombo() {
    Invalidate(false);
}

int CMyComboBox::ArrowWidth() const {
    return HasArrowImages() ? arrowNormal_.Width() : res::DpiScale(kArrowWidth, App().Dpi());
}

int CMyComboBox::FaceMargin() const {
    return res::DpiScale(kFaceMargin, App().Dpi());
}

int CMyComboBox::FaceBaseline() {
    const int sel = GetCurSel();
    const std::string text =
        sel >= 0 && sel < static_cast<int>(items_.size()) ? items_[std::size_t(sel)].text : "";
    const gfx::Font font = FaceFont();
    // Centred in the face's height, as DrawItemContent draws it.
    const gfx::Rect c = GetClientRect();
    return c.top + (c.Height() - gfx::MeasureText(text.empty() ? "Ag" : text, font).cy) / 2 +
           gfx::Baseline(text, font);
}

int CMyComboBox::TextLeft(const ItemRecord& item) {
    return item.icon.IsNull() ? kIconX : kTextAfterIcon;
}

gfx::Font CMyComboBox::FaceFont() {
    const int width = GetClientRect().Width();
    if (width == faceFontWidth_) return faceFont_;
    const int room = width - ArrowWidth() - FaceMargin();
    const auto fits = [&](const gfx::Font& font) {
        for (const ItemRecord& item : items_) {
            if (TextLeft(item) + gfx::MeasureText(item.text, font).cx > room) return false;
        }
        return true;
    };
    // The same face, smaller by a pixel at a time down to the floor; a height keeps its sign (an em or a cell
    // height). An item that does not fit even there is narrowed to its room as it is drawn.
    gfx::Font font = itemFont_;
    const int sign = font.height < 0 ? -1 : 1;
    const int floor = std::max(1, (std::abs(font.height) * kFaceFloorPercent + 99) / 100);
    while (std::abs(font.height) > floor && !fits(font)) font.height -= sign;
    faceFont_ = font;
    faceFontWidth_ = width;
    return font;
}

void CMyComboBox::DrawItemContent(gfx::Canvas& canvas, const ItemRecord& item, const gfx::Rect& rect,
                                  const gfx::Font& font) {
    const int x = TextLeft(item);
    if (!item.icon.IsNull()) {
        canvas.DrawImage(gfx::RectFromSize(kIconX, rect.top + 4, kIconSize, kIconSize), item.icon,
                         gfx::RectFromSize(0, 0, item.icon.Width(), item.icon.Height()));
    }
    canvas.SetBkMode(gfx::BkMode::kTransparent);
    // A text too long for its room is narrowed to it rather than cut: a filter type or a slope is read whole.
    canvas.DrawText(item.text, {x, rect.top, rect.right, rect.bottom}, font, item.colour,
                    gfx::kTextSingleLine | gfx::kTextVCenter | gfx::kTextCondense);
}

void CMyComboBox::PaintField(gfx::Canvas& canvas, const Parts& parts, const gfx::Brush&,
                             const ui::PaintState&) {
    // With no selection the face is left as it was: nothing at all is drawn.
    const int sel = GetCurSel();
    if (sel < 0) return;
    canvas.FillRect(parts.client, background_);
    canvas.SetPen(gfx::Pen::Solid(1, res::palette::kBack));
    canvas.SetBrush(gfx::Brush::Null());
    canvas.Rectangle(parts.client);
    // The text ends a margin before the arrow box, so it never touches the box's divider.
    gfx::Rect room = parts.client;
    room.right -= ArrowWidth() + FaceMargin();
    if (sel < static_cast<int>(items_.size()))
        DrawItemContent(canvas, items_[static_cast<std::size_t>(sel)], room, FaceFont());
}

void CMyComboBox::PaintArrow(gfx::Canvas& canvas, const gfx::Rect&, const ui::PaintState& state) {
    if (GetCurSel() < 0) return;
    const gfx::Rect c = GetClientRect();
    const gfx::Rect box{c.right - ArrowWidth(), c.top, c.right, c.bottom};
    if (!HasArrowImages()) {
        ui::PaintState system = state;
        system.pressed = pressed_;
        ui::ComboBox::PaintArrow(canvas, box, system);
        return;
    }
    const gfx::Bitmap& image = pressed_ ? arrowPressed_ : arrowNormal_;
    canvas.DrawImage(gfx::RectFromSize(box.left, box.top + 1, box.Width(), box.Height() - 2), image,
                     gfx::RectFromSize(0, 0, image.Width(), image.Height()));
}

void CMyComboBox::PaintItem(gfx::Canvas& canvas, int index, const gfx::Rect& rect,
                            const ui::PaintState& state) {
    if (!HasControlStyle(res::kOwnerDrawList)) {
        ui::ComboBox::PaintItem(canvas, index, rect, state);
        return;
    }
    // An entry without a record draws nothing.
    if (index < 0 || index >= static_cast<int>(items_.size())) return;
    // The face is not invalidated from here: the list's selection is only the hover, and the face shows the
    // pick, which repaints it. (Invalidating it while the list paints would repaint the items between.)
    if (index == hovered_) {
        canvas.SetPen(gfx::Pen::Solid(1, res::palette::kComboHighlightEdge));
        canvas.SetBrush(gfx::Brush::Solid(highlight_));
        canvas.RoundRect(rect, 5, 5);
    } else {
        canvas.FillRect(rect, background_);
    }
    DrawItemContent(canvas, items_[static_cast<std::size_t>(index)], rect, itemFont_);
}

void CMyComboBox::TrackHover(ui::Window* window) {
    auto* list = dynamic_cast<ui::ListBox*>(window);
    if (!list) return;
    const gfx::Point p = list->ScreenToClient(ui::GetCursorPos(App()));
    for (int i = 0; i < list->GetCount(); ++i) {
        const gfx::Rect r = list->GetItemRect(i);
        if (!r.Contains(p)) continue;
        previousHovered_ = hovered_;
        hovered_ = i;
        if (hovered_ != previousHovered_) {
            if (previousHovered_ >= 0 && previousHovered_ < list->GetCount()) {
                const gfx::Rect old = list->GetItemRect(previousHovered_);
                list->InvalidateRect(&old);
            }
            list->InvalidateRect(&r);
        }
        break;
    }
}

const gfx::Brush* CMyComboBox::OnCtlColor(gfx::Canvas& canvas, ui::Window* control, int kind) {
    if (kind == ui::CTLCOLOR_LISTBOX) TrackHover(control);
    return ui::ComboBox::OnCtlColor(canvas, control, kind);
}

void CMyComboBox::OnMouseMove(unsigned keys, gfx::Point p) {
    // While the list is open the combo holds the capture and sees the moves over the list; they are not
    // over the face.
    if (!mouseInside_ && !GetDroppedState()) {
        mouseInside_ = true;
        InvalidateCombo();
        TrackMouseEvent(ui::TME_LEAVE, 0);
    }
    ui::ComboBox::OnMouseMove(keys, p);
}

void CMyComboBox::OnMouseLeave() {
    mouseInside_ = false;
    InvalidateCombo();
}

void CMyComboBox::OnLButtonDown(unsigned keys, gfx::Point p) {
    pressed_ = true;
    InvalidateCombo();
    ui::ComboBox::OnLButtonDown(keys, p);
}

void CMyComboBox::OnLButtonUp(unsigned keys, gfx::Point p) {
    pressed_ = false;
    InvalidateCombo();
    ui::ComboBox::OnLButtonUp(keys, p);
}

}  // namespace controls
