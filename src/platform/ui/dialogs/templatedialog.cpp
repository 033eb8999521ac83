/*
 * Builds a dialog from a resource template. DoModal looks the template up by UI language and id,
 * then sizes and titles the dialog from it. CreateItems creates one control per template item,
 * using a window bound beforehand with BindItem or a stock control kept in owned_. SubclassDlgItem
 * swaps an already created item for the caller's window in place. The first focus and Tab moves
 * select an edit's text, and OnEraseBkgnd lets OnCtlColor paint the background.
 */
#include "platform/ui/dialogs/templatedialog.h"

#include <algorithm>

#include "platform/res/dialogunits.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/combobox.h"
#include "platform/ui/controls/edit.h"
#include "platform/ui/controls/listbox.h"
#include "platform/ui/controls/picture.h"
#include "platform/ui/controls/progressbar.h"
#include "platform/ui/controls/trackbar.h"
#include "platform/ui/core/application.h"
#include "platform/ui/core/uilanguage.h"

namespace ui {

// kCustom and any unlisted kind get a plain Window.
std::unique_ptr<Window> MakeStockControl(res::ItemKind kind, Application* app) {
    switch (kind) {
        case res::ItemKind::kEdit:
            return std::make_unique<Edit>(app);
        case res::ItemKind::kButton:
        case res::ItemKind::kOwnerDrawButton:
            return std::make_unique<Button>(app);
        case res::ItemKind::kStatic:
            return std::make_unique<Static>(app);
        case res::ItemKind::kPicture:
            return std::make_unique<Picture>(app);
        case res::ItemKind::kCombo:
            return std::make_unique<ComboBox>(app);
        case res::ItemKind::kTrackBar:
            return std::make_unique<TrackBar>(app);
        case res::ItemKind::kProgress:
            return std::make_unique<ProgressBar>(app);
        case res::ItemKind::kList:
            return std::make_unique<ListBox>(app);
        case res::ItemKind::kCustom:
            break;
    }
    return std::make_unique<Window>(app);
}

TemplateDialog::TemplateDialog(int template_id, Window* owner, Application* app)
    : Dialog(owner, app), template_id_(template_id) {}

TemplateDialog::TemplateDialog(res::DialogTemplate t, Window* owner, Application* app)
    : Dialog(owner, app), template_id_(t.id), template_(std::move(t)) {}

TemplateDialog::~TemplateDialog() {
    // The items go before the objects that own them.
    DestroyFromDestructor();
}

int TemplateDialog::DoModal() {
    lang_ = UiLanguage();
    // A template passed to the constructor or to ResetTemplate is kept; otherwise it is looked up,
    // and a missing one returns -1 without showing the dialog.
    if (!template_ || template_->id != template_id_) {
        const res::DialogTemplate* t = App().Dialogs().Find(lang_, template_id_);
        if (!t) return -1;
        template_ = *t;
    }
    // The size is converted from the template's dialog units at the application's DPI.
    const gfx::Size size = res::TemplatePixelSize(*template_, App().Dpi());
    SetInitialSize(size.cx, size.cy);
    SetTitle(template_->caption.In(lang_));
    SetFrameStyle((template_->flags & res::kCaption) ? unsigned{WS_CAPTION} : 0u);
    return Dialog::DoModal();
}

void TemplateDialog::ResetTemplate(res::DialogTemplate t) {
    template_id_ = t.id;
    template_ = std::move(t);
}

gfx::Font TemplateDialog::TemplateFont() const {
    gfx::Font f;
    if (!template_) return f;
    f.face = template_->font.face;
    // Points become pixels at the DPI and are stored negative: 9 points at 96 DPI give -12.
    f.height = -res::MulDiv(template_->font.points, App().Dpi(), 72);
    f.weight = template_->font.weight;
    return f;
}

gfx::Rect TemplateDialog::ItemRect(const res::DialogItem& item) const {
    return template_ ? res::ItemPixelRect(*template_, item, App().Dpi()) : gfx::Rect{};
}

bool TemplateDialog::KindFits(const res::DialogItem& item, Window& w) const {
    switch (item.kind) {
        case res::ItemKind::kEdit:
            return dynamic_cast<Edit*>(&w) != nullptr;
        case res::ItemKind::kButton:
        case res::ItemKind::kOwnerDrawButton:
            return dynamic_cast<Button*>(&w) != nullptr;
        case res::ItemKind::kStatic:
            return dynamic_cast<Static*>(&w) != nullptr;
        case res::ItemKind::kPicture:
            return dynamic_cast<Picture*>(&w) != nullptr;
        case res::ItemKind::kCombo:
            return dynamic_cast<ComboBox*>(&w) != nullptr;
        case res::ItemKind::kTrackBar:
            return dynamic_cast<TrackBar*>(&w) != nullptr;
        case res::ItemKind::kProgress:
            return dynamic_cast<ProgressBar*>(&w) != nullptr;
        case res::ItemKind::kList:
            return dynamic_cast<ListBox*>(&w) != nullptr;
        case res::ItemKind::kCustom:
            return true;
    }
    return false;
}

// The template can be loaded here, before DoModal, so the item's kind can be checked. Binding
// fails for an unknown id, an already created window or a window of the wrong type; binding the
// same id again replaces the earlier window.
bool TemplateDialog::BindItem(int id, Window& control) {
    if (!template_) {
        if (const res::DialogTemplate* t = App().Dialogs().Find(UiLanguage(), template_id_)) template_ = *t;
    }
    const res::DialogItem* item = template_ ? template_->Item(id) : nullptr;
    if (!item || control.IsCreated() || !KindFits(*item, control)) return false;
    bound_[id] = &control;
    return true;
}

bool TemplateDialog::CreateItem(const res::DialogItem& item, Window& w, const gfx::Rect& rect,
                                const std::string& text, unsigned ws) {
    // The control style and owner-draw flag are set before Create, so the control is created with
    // them.
    if (auto* c = dynamic_cast<Control*>(&w)) c->SetControlStyle(item.style);
    if (auto* b = dynamic_cast<Button*>(&w)) b->SetOwnerDraw(item.kind == res::ItemKind::kOwnerDrawButton);
    w.SetFont(TemplateFont(), false);
    return w.Create(this, item.id, rect, text, ws);
}

void TemplateDialog::CreateItems() {
    if (!template_) return;
    for (const res::DialogItem& item : template_->items) {
        unsigned ws = 0;
        // Template style bits map to window styles: visible unless hidden, plus disabled and tab
        // stop; push buttons are marked as such.
        if (!(item.style & res::kHidden)) ws |= WS_VISIBLE;
        if (item.style & res::kDisabled) ws |= WS_DISABLED;
        if (item.style & res::kTabStop) ws |= WS_TABSTOP;
        if (item.kind == res::ItemKind::kButton) ws |= WS_PUSHBUTTON;
        // If several buttons carry the default flag, the last one in template order wins.
        if (item.kind == res::ItemKind::kButton && (item.style & res::kDefaultButton)) SetDefID(item.id);
        Window* w = nullptr;
        auto bound = bound_.find(item.id);
        // A bound window that is already created is not reused; a stock control is made in its
        // place.
        if (bound != bound_.end() && !bound->second->IsCreated()) {
            w = bound->second;
        } else {
            owned_.push_back(MakeStockControl(item.kind, &App()));
            w = owned_.back().get();
        }
        CreateItem(item, *w, ItemRect(item), item.text.In(lang_), ws);
    }
}

bool TemplateDialog::SubclassDlgItem(int id, Window& control) {
    Window* old = GetDlgItem(id);
    const res::DialogItem* item = template_ ? template_->Item(id) : nullptr;
    if (!old || !item || old == &control || control.IsCreated() || !KindFits(*item, control)) return false;
    // The old item's visibility, enabled, tab and push-button bits, its current control style,
    // rectangle, text and font carry over to the new control.
    unsigned ws = old->Style() & (WS_VISIBLE | WS_DISABLED | WS_TABSTOP | WS_PUSHBUTTON);
    res::DialogItem now = *item;
    if (auto* c = dynamic_cast<Control*>(old)) now.style = c->ControlStyle();
    const bool had_focus = old->HasFocus();
    if (!CreateItem(now, control, old->RectInParent(), old->GetWindowText(), ws)) return false;
    control.SetFont(old->GetFont(), false);
    const auto& kids = Children();
    auto at = std::find(kids.begin(), kids.end(), old);
    // Inserting after the old item's predecessor, or at the front when it was first, gives the new
    // control the old item's place in the z-order.
    control.SetZOrder(at == kids.begin() ? nullptr : *(at - 1));
    old->DestroyWindow();
    // An owned stock control is freed here; a bound window stays with whoever owns it.
    std::erase_if(owned_, [&](const std::unique_ptr<Window>& p) { return p.get() == old; });
    bound_[id] = &control;
    if (had_focus) control.SetFocus();
    return true;
}

LRESULT TemplateDialog::SendDlgItemMessage(int id, UINT message, WPARAM wParam, LPARAM lParam) {
    Window* w = GetDlgItem(id);
    // An unknown id answers 0.
    return w ? w->SendMessage(message, wParam, lParam) : 0;
}

namespace {

void SelectAllIfEdit(Window* w) {
    if (auto* e = dynamic_cast<Edit*>(w)) e->SetSel(0, -1);
}

}  // namespace

LRESULT TemplateDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_INITDIALOG: {
            // A nonzero result from Dialog asks for the default first focus; the dialog may
            // already have ended or been destroyed during init, hence the check.
            const bool focus_first = Dialog::WindowProc(message, wParam, lParam) != 0;
            if (IsEnded() || !IsCreated()) return 0;
            // An empty caption is taken from the text of item title_item_.
            if (title_item_ != 0 && GetWindowText().empty()) SetWindowText(GetDlgItemText(title_item_));
            // The first focus, as the dialog manager gives it, selects an edit's text.
            if (focus_first) {
                NextDlgCtrl();
                SelectAllIfEdit(App().GetFocus());
            }
            return 0;
        }
        default:
            return Dialog::WindowProc(message, wParam, lParam);
    }
}

bool TemplateDialog::PreTranslateMessage(MSG& msg) {
    const bool tab = msg.message == WM_KEYDOWN && msg.wParam == VK_TAB;
    const bool consumed = Dialog::PreTranslateMessage(msg);
    // Only a Tab that the dialog consumed selects the newly focused edit's text.
    if (tab && consumed) SelectAllIfEdit(App().GetFocus());
    return consumed;
}

bool TemplateDialog::OnEraseBkgnd(gfx::Canvas& canvas) {
    // A brush from OnCtlColor fills the whole client area; without one, the default erase runs.
    if (const gfx::Brush* brush = OnCtlColor(canvas, this, CTLCOLOR_DLG)) {
        canvas.FillRect(GetClientRect(), *brush);
        return true;
    }
    return Dialog::OnEraseBkgnd(canvas);
}

}  // namespace ui
