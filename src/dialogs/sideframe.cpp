/*
 * Turns FrameFeatures data into the side dialogs' look and behaviour by overriding the template
 * dialog's handlers. The constructor registers the side strings and skin, and builds both brushes
 * once from the edit colour choice. OnEraseBkgnd and OnPaint stretch the background bitmap over
 * the client area, and OnCtlColor picks text colour and brush by control kind. OnDrawItem tries
 * the dialog's own items, then the close button, then the matching DrawnButton, and records each
 * bitmap in lastBitmaps_. OnDestroy releases the background from the skin, and OnOK routes Enter
 * to Accept only when enterAccepts is set.
 */
#include "dialogs/sideframe.h"

#include <algorithm>

#include "dialogs/sidestrings.h"
#include "platform/res/dpi.h"
#include "platform/ui/core/application.h"
#include "res/skin/sidedialogskin.h"
#include "res/uilanguage.h"

namespace dialogs {

namespace {
// The close button is the template's Cancel item; OnInitDialog and OnDrawItem find it by this id.
constexpr int kCloseId = ui::IDCANCEL;
}

FrameFeatures PanelFrame(gfx::Color text, EditColours edits) {
    FrameFeatures f;
    f.background = res::sideskin::kPanelBackground;
    f.text = text;
    f.edits = edits;
    f.closeButton = true;
    return f;
}

FrameFeatures OkCancelFrame(int background, int pressedBitmap, int normalBitmap, gfx::Color text,
                            bool frameFont) {
    FrameFeatures f;
    f.background = background;
    f.text = text;
    f.enterAccepts = true;
    f.buttons = {{ui::IDOK, pressedBitmap, normalBitmap, IDS_OK, text, frameFont},
                 {ui::IDCANCEL, pressedBitmap, normalBitmap, IDS_CANCEL, text, frameFont}};
    return f;
}

CSideDialog::CSideDialog(res::DialogTemplate t, FrameFeatures features, ui::Window* parent,
                         ui::Application* app)
    : ui::TemplateDialog(std::move(t), parent, app),
      features_(std::move(features)),
      background_(features_.background),
      editBrush_(gfx::Brush::Solid(features_.edits == EditColours::kFilterOnBlack ? res::palette::kBlack
                                                                                  : res::palette::kBack)),
      otherBrush_(gfx::Brush::Solid(res::palette::kFilterBackground)) {
    // Both calls run for every side dialog. RegisterSideDialogStrings adds only ids the table
    // lacks, so a second dialog adds nothing.
    RegisterSideDialogStrings();
    res::RegisterSideDialogSkin(App().Skin());
}

int CSideDialog::Scaled(int n) const {
    // Example: at 120 DPI, Scaled(42) = 42 × 120 / 96 = 52.5, truncated to 52. At 192 DPI it is
    // 84.
    return res::DpiScale(n, App().Dpi());
}

gfx::Font CSideDialog::FrameFont(int n) const {
    return {"宋体", Scaled(n), 400};
}

int CSideDialog::CloseBitmap(int dpi, bool pressed) {
    // The bitmap arrays are indexed by the band DpiBand returns, so each band has its own pressed
    // and normal close bitmap.
    const int band = res::DpiBand(dpi);
    return pressed ? res::sideskin::kClosePressed[band] : res::sideskin::kClose[band];
}

int CSideDialog::LastBitmap(int id) const {
    // This is a linear scan over the items drawn so far, one entry per item id.
    for (const auto& [item, bitmap] : lastBitmaps_) {
        if (item == id) return bitmap;
    }
    return 0;
}

bool CSideDialog::OnInitDialog() {
    // Only frames with closeButton resize control 2, keeping its top-left corner: 42 × 22 at 96
    // DPI, 84 × 44 at 192 DPI.
    if (features_.closeButton) SizeItem(kCloseId, {Scaled(42), Scaled(22)});
    return ui::TemplateDialog::OnInitDialog();
}

ui::LRESULT CSideDialog::OnNcHitTest(gfx::Point screen) {
    // Any free spot of the client area drags the window, as a caption would.
    const ui::LRESULT hit = ui::TemplateDialog::OnNcHitTest(screen);
    // Other hit codes, such as borders, pass through unchanged.
    return hit == ui::HTCLIENT ? ui::LRESULT(ui::HTCAPTION) : hit;
}

bool CSideDialog::OnEraseBkgnd(gfx::Canvas& canvas) {
    // With no background, or one the skin lacks, the default erase runs; otherwise the window
    // would stay unpainted, because OnPaint draws nothing in the same case.
    if (background_ == 0 || !App().Skin().Contains(background_))
        return ui::TemplateDialog::OnEraseBkgnd(canvas);
    return true;  // the paint covers everything
}

void CSideDialog::OnPaint(gfx::Canvas& canvas) {
    if (background_ == 0 || !App().Skin().Contains(background_)) return;
    const gfx::Bitmap& bk = App().Skin().Get(background_);
    // The whole bitmap is stretched to the client size, whatever its aspect ratio.
    canvas.StretchBlt(GetClientRect(), bk, gfx::RectFromSize(0, 0, bk.Width(), bk.Height()));
}

void CSideDialog::OnDestroy() {
    // Side dialogs are short-lived (the model chooser and the load's progress are shown once): their
    // background, up to 0.75 MB at 192 DPI, is painted again if one opens again rather than kept.
    if (background_ != 0) App().Skin().Release(background_);
    ui::TemplateDialog::OnDestroy();
}

const gfx::Brush* CSideDialog::OnCtlColor(gfx::Canvas& canvas, ui::Window* control, int kind) {
    // A hollow brush plus transparent mode lets the painted background show through labels and
    // buttons. One static instance serves every dialog.
    static const gfx::Brush kHollow = gfx::Brush::Null();
    // The base is asked first for every kind, so kSystem and unlisted kinds can return its brush.
    const gfx::Brush* base = ui::TemplateDialog::OnCtlColor(canvas, control, kind);
    switch (kind) {
        case ui::CTLCOLOR_STATIC:
        case ui::CTLCOLOR_BTN:
            canvas.SetTextColor(features_.text);
            canvas.SetBkMode(gfx::BkMode::kTransparent);
            return &kHollow;
        case ui::CTLCOLOR_EDIT:
        case ui::CTLCOLOR_LISTBOX:
            switch (features_.edits) {
                case EditColours::kWhiteOnBlue:
                    canvas.SetTextColor(res::palette::kFullWhite);
                    canvas.SetBkColor(res::palette::kBack);
                    return &editBrush_;
                case EditColours::kFilterOnBlack:
                    canvas.SetTextColor(res::palette::kFilterEditText);
                    canvas.SetBkColor(res::palette::kBlack);
                    return &editBrush_;
                case EditColours::kSystem:
                    return base;
            }
            // Reached only for an EditColours value outside the three listed.
            return base;
        default:
            // Other kinds get the filter background only in the filter style.
            return features_.edits == EditColours::kFilterOnBlack ? &otherBrush_ : base;
    }
}

void CSideDialog::DrawBitmap(ui::DrawItemStruct& dis, int skinId) {
    // Without a canvas nothing is recorded or drawn.
    if (!dis.canvas) return;
    auto it = std::find_if(lastBitmaps_.begin(), lastBitmaps_.end(),
                           [&](const auto& e) { return e.first == int(dis.CtlID); });
    if (it == lastBitmaps_.end())
        lastBitmaps_.emplace_back(int(dis.CtlID), skinId);
    else
        it->second = skinId;
    if (!App().Skin().Contains(skinId)) return;
    const gfx::Bitmap& bitmap = App().Skin().Get(skinId);
    dis.canvas->StretchBlt(dis.rcItem, bitmap, gfx::RectFromSize(0, 0, bitmap.Width(), bitmap.Height()));
}

bool CSideDialog::OnDrawItem(int id, ui::DrawItemStruct& dis) {
    // ODS_SELECTED marks a button held down, which picks the pressed bitmap.
    const bool pressed = (dis.itemState & ui::ODS_SELECTED) != 0;
    bool drawn = DrawOwnItem(id, dis);
    // Precedence: an item DrawOwnItem draws is not also drawn as the close button or a
    // DrawnButton, so a dialog can take over control 2 itself.
    if (!drawn && features_.closeButton && id == kCloseId) {
        DrawBitmap(dis, CloseBitmap(App().Dpi(), pressed));
        drawn = true;
    }
    if (!drawn) {
        for (const DrawnButton& b : features_.buttons) {
            if (b.id != id) continue;
            DrawBitmap(dis, pressed ? b.pressedBitmap : b.normalBitmap);
            if (b.textId != 0 && dis.canvas) {
                // The text font is the frame font at 12, scaled; otherwise the control's own font,
                // or the template font when there is no control window.
                const gfx::Font font = b.frameFont    ? FrameFont(12)
                                       : dis.hwndItem ? dis.hwndItem->GetFont()
                                                      : TemplateFont();
                dis.canvas->DrawText(res::LoadUiString(b.textId), dis.rcItem, font, b.textColour,
                                     gfx::kTextCenter | gfx::kTextVCenter | gfx::kTextSingleLine);
            }
            // Only the first DrawnButton with this id is drawn.
            break;
        }
    }
    // Every item also gets the default drawing, so lists that draw themselves do.
    ui::TemplateDialog::OnDrawItem(id, dis);
    // True is reported for every item, drawn here or not.
    return true;
}

void CSideDialog::OnOK() {
    // Without enterAccepts, Enter and OK do nothing and the dialog stays open; the base OnOK is
    // never called.
    if (features_.enterAccepts) Accept();
}

void CSideDialog::SetFrameFont(std::initializer_list<int> ids, int n) {
    const gfx::Font font = FrameFont(n);
    for (int id : ids) {
        // Ids with no item in the template are skipped.
        if (ui::Window* item = GetDlgItem(id)) item->SetFont(font);
    }
}

void CSideDialog::SizeItem(int id, gfx::Size size) {
    ui::Window* item = GetDlgItem(id);
    if (!item) return;
    const gfx::Rect r = item->RectInParent();
    // Only the size changes; the top-left corner stays where the template put it.
    item->MoveWindow(gfx::RectFromSize(r.left, r.top, size.cx, size.cy));
}

void CSideDialog::ShowItem(int id, bool show) {
    if (ui::Window* item = GetDlgItem(id)) item->ShowWindow(show ? ui::SW_SHOW : ui::SW_HIDE);
}

void CSideDialog::CloseAndSend(ui::UINT message, ui::WPARAM wParam) {
    // SendMessage is synchronous, so the close is handled before the request goes to the main
    // window.
    SendMessage(ui::WM_CLOSE);
    SendToMainWindow(App(), message, wParam);
}

}  // namespace dialogs
