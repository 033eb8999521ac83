/*
 * Draws a modal message box as a Dialog. MessageBoxDialog sizes itself in its constructor from the
 * text, flags and DPI, makes one BoxButton per answer in CreateItems, and paints the text and a
 * drawn icon. A button click reaches OnCommand through BN_CLICKED and ends the box with that id.
 * SafeAnswer gives the answer for a close, a quit or a box that failed. MessageBoxRecorder
 * installs a responder that records boxes and answers from a queue.
 */
#include "platform/ui/dialogs/messagebox.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/ui/core/application.h"
#include "platform/ui/core/syscolor.h"
#include "platform/ui/core/uilanguage.h"
#include "platform/ui/dialogs/dialog.h"

namespace ui {

namespace {

// The buttons of a box of the given flags, left to right.
std::vector<int> ButtonIds(unsigned flags) {
    // Any type other than Yes/No and OK/Cancel gets a single OK button.
    switch (flags & MB_TYPEMASK) {
        case MB_YESNO:
            return {IDYES, IDNO};
        case MB_OKCANCEL:
            return {IDOK, IDCANCEL};
        default:
            return {IDOK};
    }
}

// A button's label: the desktop's own text, in the UI language like the rest of the layer's texts.
std::string ButtonLabel(int id) {
    // Any UI language other than Chinese gets the English labels.
    const bool zh = UiLanguage() == sys::kLangChinese;
    switch (id) {
        case IDYES:
            return zh ? "是" : "Yes";
        case IDNO:
            return zh ? "否" : "No";
        case IDCANCEL:
            return zh ? "取消" : "Cancel";
        default:
            return zh ? "确定" : "OK";
    }
}

// The answer that changes nothing: what a quit, or a box that could not be shown, answers.
int SafeAnswer(unsigned flags) {
    // Each answer is the right-hand button that ButtonIds gives for the same flags.
    switch (flags & MB_TYPEMASK) {
        case MB_YESNO:
            return IDNO;
        case MB_OKCANCEL:
            return IDCANCEL;
        default:
            return IDOK;
    }
}

// The box's own push button: a click (press and release inside) sends BN_CLICKED to the box.
class BoxButton : public Window {
  public:
    using Window::Window;

  protected:
    void OnPaint(gfx::Canvas& c) override {
        const gfx::Rect r = GetClientRect();
        // A one-pixel border, in the highlight colour while focused, around a face inset by one
        // pixel.
        c.FillRect(r, HasFocus() ? syscolor::kHighlight : syscolor::kLightBorder);
        c.FillRect({r.left + 1, r.top + 1, r.right - 1, r.bottom - 1},
                   pressed_ ? syscolor::kPressedFace : syscolor::kButtonFace);
        c.DrawText(GetWindowText(), r, GetFont(), syscolor::kWindowText,
                   gfx::kTextCenter | gfx::kTextVCenter | gfx::kTextSingleLine);
    }
    void OnLButtonDown(unsigned, gfx::Point) override {
        SetFocus();
        // Capture keeps the button-up coming here even when the mouse is released outside, so
        // pressed_ is always cleared.
        SetCapture();
        pressed_ = true;
        Invalidate();
    }
    void OnLButtonUp(unsigned, gfx::Point p) override {
        // A button-up without a press on this button is ignored.
        if (!pressed_) return;
        pressed_ = false;
        App().ReleaseCapture();
        Invalidate();
        // Only a release inside the client rectangle counts as a click.
        if (GetClientRect().Contains(p)) NotifyParent(BN_CLICKED);
    }
    void OnSetFocus(Window* old) override {
        Window::OnSetFocus(old);
        Invalidate();
    }
    void OnKillFocus(Window* next) override {
        Window::OnKillFocus(next);
        Invalidate();
    }

  private:
    bool pressed_ = false;
};

class MessageBoxDialog : public Dialog {
  public:
    MessageBoxDialog(Application& app, Window* owner, const MessageBoxRecord& box)
        : Dialog(owner, &app), box_(box), ids_(ButtonIds(box.flags)) {
        // DPI is floored at 48: at 144 DPI scale_ is 1.5 and Scaled(13) is 19, and below 48 DPI it
        // stays at 0.5.
        scale_ = std::max(app.Dpi(), 48) / 96.0;
        font_.face = "MS Shell Dlg";
        font_.height = Scaled(13);
        // An empty text is measured as a space, so the box still gets one line's height.
        const std::string text = box_.text.empty() ? " " : box_.text;
        const int icon = box_.flags & MB_ICONMASK ? Scaled(32) + Scaled(12) : 0;
        const int buttons = static_cast<int>(ids_.size()) * Scaled(81);
        // As wide as the text's longest line, within limits; a line wider than that wraps, and the box is as
        // high as the lines then are.
        int longest = 0;
        // With `from <= size`, "ab\n" measures "ab" and then the empty last line; a missing '\n'
        // gives npos, which min clamps to the end.
        for (std::size_t from = 0; from <= text.size();) {
            const std::size_t end = std::min(text.find('\n', from), text.size());
            longest = std::max(longest, gfx::MeasureText(text.substr(from, end - from), font_).cx);
            from = end + 1;
        }
        // At 96 DPI, no icon, a longest line of 300 and two buttons (162): max(300, 162) + 48 =
        // 348, which lies within 200..700.
        width_ = std::clamp(std::max(icon + longest, buttons) + Scaled(48), Scaled(200), Scaled(700));
        // The text is wrapped to the width left after the 24-pixel side margins and the icon
        // column.
        const gfx::Size laid = gfx::MeasureText(text, font_, width_ - Scaled(48) - icon);
        // With an icon, the text area is at least as high as the 32-pixel icon.
        text_height_ = std::max(laid.cy, box_.flags & MB_ICONMASK ? Scaled(32) : 0);
        // The height adds 24 above the text, 24 below it, a 23-pixel button row and 14 under it,
        // all scaled.
        SetInitialSize(width_, text_height_ + Scaled(24 + 24 + 23 + 14));
        SetTitle(box_.caption);
        SetFrameStyle(WS_CAPTION);
        // MB_DEFBUTTON2 picks the second button only when there are two; an OK box keeps OK.
        SetDefID(ids_[(box_.flags & MB_DEFBUTTON2) && ids_.size() > 1 ? 1 : 0]);
    }

  protected:
    void CreateItems() override {
        const gfx::Rect client = GetClientRect();
        const int bw = Scaled(75), bh = Scaled(23), gap = Scaled(6);
        const int y = client.bottom - Scaled(14) - bh;
        // The buttons are right-aligned: n buttons take n*(bw+gap)-gap, ending 12 scaled pixels
        // from the right edge.
        int x = client.right - Scaled(12) - static_cast<int>(ids_.size()) * (bw + gap) + gap;
        for (int id : ids_) {
            auto b = std::make_unique<BoxButton>(&App());
            b->Create(this, id, gfx::RectFromSize(x, y, bw, bh), ButtonLabel(id),
                      WS_VISIBLE | WS_TABSTOP | WS_PUSHBUTTON);
            b->SetFont(font_, false);
            buttons_.push_back(std::move(b));
            x += bw + gap;
        }
    }
    bool OnInitDialog() override {
        // Returning false after focusing the default button keeps the dialog from moving focus
        // elsewhere.
        if (Window* def = GetDlgItem(GetDefID())) def->SetFocus();
        return false;
    }
    void OnPaint(gfx::Canvas& c) override {
        const gfx::Rect client = GetClientRect();
        c.FillRect(client, syscolor::kWindow);
        // The grey band behind the buttons spans 14+23+14 from the bottom, matching the button
        // row.
        c.FillRect({0, client.bottom - Scaled(14 + 23 + 14), client.right, client.bottom}, syscolor::kFace);
        int x = Scaled(24);
        if (box_.flags & MB_ICONMASK) {
            DrawIcon(c, gfx::RectFromSize(x, Scaled(24), Scaled(32), Scaled(32)));
            x += Scaled(32 + 12);
        }
        c.DrawText(box_.text, {x, Scaled(24), client.right - Scaled(24), Scaled(24) + text_height_}, font_,
                   syscolor::kWindowText, gfx::kTextVCenter);
    }
    void OnCancel() override {
        // Esc answers an OK box with OK; a Yes/No box has no cancel.
        if (ids_.size() == 1) EndDialog(IDOK);
    }
    // Windows greys a Yes/No box's close button; a window manager's cannot be taken away, so the frame's
    // close (and Alt+F4) answers with what changes nothing: No there, else what Esc answers.
    void OnClose() override { EndDialog(SafeAnswer(box_.flags)); }
    int QuitResult() const override { return SafeAnswer(box_.flags); }
    bool OnCommand(int id, unsigned, Window*) override {
        // Only the ids of this box's own buttons end it; other commands pass on unhandled.
        if (std::find(ids_.begin(), ids_.end(), id) == ids_.end()) return false;
        EndDialog(id);
        return true;
    }

  private:
    int Scaled(int n) const { return static_cast<int>(n * scale_); }
    void DrawIcon(gfx::Canvas& c, const gfx::Rect& r) {
        const unsigned icon = box_.flags & MB_ICONMASK;
        gfx::Color color = syscolor::kInfoIcon;
        const char* mark = "i";
        // Error draws ×, warning !, question ? on the info colour, and any other icon value "i".
        if (icon == MB_ICONERROR) color = syscolor::kErrorIcon, mark = "×";
        if (icon == MB_ICONWARNING) color = syscolor::kWarningIcon, mark = "!";
        if (icon == MB_ICONQUESTION) mark = "?";
        c.FillRect(r, color);
        gfx::Font f = font_;
        f.height = r.Height();
        f.weight = 700;
        c.DrawText(mark, r, f, syscolor::kHighlightText,
                   gfx::kTextCenter | gfx::kTextVCenter | gfx::kTextSingleLine);
    }

    MessageBoxRecord box_;
    std::vector<int> ids_;
    double scale_ = 1.0;
    gfx::Font font_;
    int width_ = 0;
    int text_height_ = 0;
    std::vector<std::unique_ptr<BoxButton>> buttons_;
};

}  // namespace

int ShowMessageBox(Application& app, Window* owner, const std::string& text, const std::string& caption,
                   unsigned flags) {
    MessageBoxDialog box(app, owner, MessageBoxRecord{text, caption, flags});
    const int r = box.DoModal();
    // A result of zero or less, meaning the box did not run or failed, becomes the answer that
    // changes nothing.
    return r <= 0 ? SafeAnswer(flags) : r;
}

MessageBoxRecorder::MessageBoxRecorder(Application& app, int fallback) : app_(app), fallback_(fallback) {
    // Every box is recorded, even after the queue runs dry; queued answers are used front first,
    // then fallback_.
    app_.SetMessageBoxResponder([this](const MessageBoxRecord& box) {
        boxes_.push_back(box);
        if (answers_.empty()) return fallback_;
        const int a = answers_.front();
        answers_.erase(answers_.begin());
        return a;
    });
}

MessageBoxRecorder::~MessageBoxRecorder() {
    // The empty responder removes the lambda, which captures this, before the recorder goes.
    app_.SetMessageBoxResponder({});
}

}  // namespace ui
