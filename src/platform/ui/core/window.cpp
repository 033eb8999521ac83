/*
 * Implements the layer's window: its place in a tree of parent_ and children_, a handle registered
 * with the Application, creation and destruction, geometry, visibility, text, messages, timers and
 * invalidation. A handle of 0 means the window is not created, and most calls do nothing then.
 * Calls allowed from other threads either run on the UI thread while the caller waits
 * (RunOnUiThread) or are posted; the others assert the UI thread. Because message handlers may
 * destroy a window, code that runs after a send or a focus change checks that the window's handle
 * still maps to this object.
 */
#include "platform/ui/core/window.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "platform/ui/core/application.h"
#include "platform/ui/core/syscolor.h"
#include "platform/ui/core/uilanguage.h"

namespace ui {

namespace {

// Without an application, the thread check is skipped.
void AssertUi(const Application* app, const char* call) {
    if (app) app->AssertUiThread(call);
}

}  // namespace

// Falls back to the current application; if that is null too, Register refuses and the window can
// never be created.
Window::Window(Application* app) : app_(app ? app : Application::Current()) {}

std::vector<MenuItem> Window::SystemMenu() const {
    // The close entry always comes first, named in the UI language, followed by the window's own
    // entries.
    std::vector<MenuItem> items{{SC_CLOSE, UiLanguage() == sys::kLangChinese ? "关闭" : "Close"}};
    items.insert(items.end(), system_menu_.begin(), system_menu_.end());
    return items;
}

Window::~Window() {
    DestroyFromDestructor();
}

// Shared by Create and CreateTopLevel. The window is appended to its parent's children_, which is
// the bottom of the z-order as PaintTree draws it.
bool Window::Register(Window* parent, int id, const gfx::Rect& rect, const std::string& text,
                      unsigned style) {
    if (IsCreated() || !app_) return false;
    id_ = id;
    parent_ = parent;
    rect_ = rect;
    text_ = text;
    style_ = style;
    handle_.store(app_->RegisterWindow(this));
    if (parent_) parent_->children_.push_back(this);
    return true;
}

bool Window::Create(Window* parent, int id, const gfx::Rect& rect, const std::string& text, unsigned style) {
    AssertUi(app_, "Create");
    // A child can only be created under a parent that exists already; WM_CREATE's result is
    // ignored.
    if (!parent || !parent->IsCreated()) return false;
    if (!Register(parent, id, rect, text, style)) return false;
    SendMessage(WM_CREATE);
    InvalidateInParent();
    return true;
}

bool Window::CreateTopLevel(const gfx::Rect& screen_rect, const std::string& title, unsigned style,
                            std::string* error, Window* owner, bool modal) {
    AssertUi(app_, "CreateTopLevel");
    // WS_VISIBLE is stripped so that the window is shown only after WM_CREATE, through ShowWindow,
    // which raises and invalidates it.
    if (!Register(nullptr, 0, screen_rect, title, style & ~WS_VISIBLE)) {
        if (error) *error = "the window exists already";
        return false;
    }
    // The back buffer is made by the first paint, at the size the window has then.
    back_buffer_ = gfx::Bitmap();
    if (!background_) background_ = syscolor::kFace;
    std::string why;
    // An owner is resolved to its top-level, a window is never its own owner, and a window is
    // modal only when it has an owner.
    Window* owner_top = owner && owner->IsCreated() ? owner->GetTopLevel() : nullptr;
    NativeWindow* owner_native = owner_top && owner_top != this ? owner_top->native_ : nullptr;
    native_ = app_->GetBackend().CreateNative(
        {Handle(), rect_, NativeTitle(), (style & WS_CAPTION) != 0, owner_native, owner_native && modal},
        &why);
    if (!native_) {
        if (error) *error = why;
        // Undoes the registration, so a failed top-level leaves no handle behind.
        DestroyWindow();
        return false;
    }
    ShowNativeIcon();
    app_->top_levels_.insert(app_->top_levels_.begin(), this);
    SendMessage(WM_CREATE);
    if (style & WS_VISIBLE) ShowWindow(SW_SHOW);
    return true;
}

void Window::DestroyTree() {
    // Children first lose their windows; their objects stay with their owners.
    while (!children_.empty()) children_.front()->DestroyWindow();
}

void Window::DestroyWindow() {
    Destroy(true);
}

void Window::DestroyFromDestructor() {
    Destroy(false);
}

// If the focus is on this window or one of its descendants, moves it to the parent (null for a
// top-level). Returns false when a focus handler destroyed this window meanwhile.
bool Window::YieldFocus() {
    Window* focus = app_->GetFocus();
    bool inside = false;
    for (Window* f = focus; f && !inside; f = f->parent_) inside = f == this;
    if (!inside) return true;
    const uint32_t self = Handle();
    app_->input_->SetFocus(parent_);
    return app_->FromHandle(self) == this;
}

void Window::Destroy(bool tell_focus) {
    if (!IsCreated()) return;
    AssertUi(app_, "DestroyWindow");
    // Destruction from the destructor does not move the focus. IsCreated is checked again because
    // a focus handler may already have destroyed this window.
    if (tell_focus && (!YieldFocus() || !IsCreated())) return;
    // WM_DESTROY reaches the window while its children still exist; they are destroyed after it
    // and unlinked before the handle is cleared.
    SendMessage(WM_DESTROY);
    DestroyTree();
    if (parent_) {
        InvalidateInParent();
        std::erase(parent_->children_, this);
    } else {
        if (native_) app_->GetBackend().DestroyNative(std::exchange(native_, nullptr));
        std::erase(app_->top_levels_, this);
        app_->painter_.Forget(*this);
    }
    app_->UnregisterWindow(this);
    handle_.store(0);
    parent_ = nullptr;
}

Window* Window::GetTopLevel() {
    Window* w = this;
    while (w->parent_) w = w->parent_;
    return w;
}

// Searches direct children only and returns the first id match. Off the UI thread the search runs
// there while the caller waits, and the result stays null if it never runs.
Window* Window::GetDlgItem(int id) const {
    Window* found = nullptr;
    auto find = [&] {
        for (Window* c : children_) {
            if (c->id_ == id) {
                found = c;
                return;
            }
        }
    };
    // The tree belongs to the UI thread; a worker asks it.
    if (IsCreated() && !app_->IsUiThread())
        app_->RunOnUiThread(find, Handle());
    else
        find();
    return found;
}

// A null `after` moves the window to the front of its siblings, otherwise just behind `after`:
// with {A,B,C}, C.SetZOrder(A) gives {A,C,B}.
void Window::SetZOrder(Window* after) {
    AssertUi(app_, "SetZOrder");
    if (!parent_ || after == this || (after && after->parent_ != parent_)) return;
    auto& list = parent_->children_;
    std::erase(list, this);
    auto at = after ? std::find(list.begin(), list.end(), after) + 1 : list.begin();
    list.insert(at, this);
    InvalidateInParent();
}

gfx::Rect Window::GetWindowRect() const {
    gfx::Point p = ClientToScreen({0, 0});
    return gfx::RectFromSize(p.x, p.y, rect_.Width(), rect_.Height());
}

// Adds each rect_ offset up to the top-level, whose rect_ is in screen coordinates: a child at
// (10,20) in a top-level at (100,50) has its client origin at (110,70).
gfx::Point Window::ClientToScreen(gfx::Point p) const {
    for (const Window* w = this; w; w = w->parent_) {
        p.x += w->rect_.left;
        p.y += w->rect_.top;
    }
    return p;
}

gfx::Point Window::ScreenToClient(gfx::Point p) const {
    gfx::Point o = ClientToScreen({0, 0});
    return {p.x - o.x, p.y - o.y};
}

void Window::MoveWindow(const gfx::Rect& rect, bool repaint) {
    AssertUi(app_, "MoveWindow");
    const bool resized = rect.Width() != rect_.Width() || rect.Height() != rect_.Height();
    // The old place is invalidated before rect_ changes and the new one after it, so both areas
    // are repainted.
    if (parent_ && repaint) InvalidateInParent();
    rect_ = rect;
    if (!IsCreated()) return;
    if (!parent_) {
        if (resized) back_buffer_ = gfx::Bitmap();  // the next paint makes it anew
        if (native_) app_->GetBackend().MoveNative(*native_, rect_);
    }
    // Width and height are packed into 16 bits each.
    if (resized) SendMessage(WM_SIZE, 0, MAKELPARAM(rect_.Width(), rect_.Height()));
    if (repaint) {
        if (parent_)
            InvalidateInParent();
        else
            Invalidate();
    }
}

// A window call made on another thread: runs `call` on the UI thread while the caller waits, and returns
// its answer, or false when the sends were released or the window went first. Nothing of the window is read
// on the calling thread.
bool Window::OnUiThread(std::function<bool()> call) {
    // The answer stays false when the call is released or the window was destroyed first.
    auto answer = std::make_shared<bool>(false);
    app_->RunOnUiThread(
        [this, h = Handle(), answer, call = std::move(call)] {
            if (app_->FromHandle(h) == this) *answer = call();
        },
        Handle());
    return *answer;
}

// Returns whether the window was visible before. A minimised top-level stays visible for the
// program, so it is shown first when hidden.
bool Window::ShowWindow(int cmd) {
    if (IsCreated() && !app_->IsUiThread()) return OnUiThread([this, cmd] { return ShowWindow(cmd); });
    AssertUi(app_, "ShowWindow");
    const bool was = GetStyleVisible();
    if (cmd == SW_SHOWMINIMIZED && !parent_ && native_) {
        // The desktop hides a minimised window; for the program it stays shown.
        if (!was) ShowWindow(SW_SHOW);
        app_->GetBackend().MinimizeNative(*native_);
        return was;
    }
    const bool show = cmd != SW_HIDE;
    // Hiding first moves the focus out of the window; focus handlers may hide or destroy it, in
    // which case nothing more is done.
    if (!show && was && IsCreated()) {
        if (!YieldFocus()) return was;
        // The control that lost the focus may have hidden this window itself.
        if (!GetStyleVisible()) return was;
    }
    if (show == was || !IsCreated()) {
        // An uncreated window only has its style flag changed.
        if (!IsCreated()) style_ = show ? (style_ | WS_VISIBLE) : (style_ & ~WS_VISIBLE);
        return was;
    }
    // This must come before the style is cleared, because InvalidateInParent does nothing for a
    // window without WS_VISIBLE.
    if (!show && parent_) InvalidateInParent();
    style_ = show ? (style_ | WS_VISIBLE) : (style_ & ~WS_VISIBLE);
    if (!show) app_->input_->Forget(this);  // a hidden window keeps neither focus nor capture
    SendMessage(WM_SHOWWINDOW, show ? 1 : 0);
    if (!parent_) {
        if (show) {
            // A top-level window that is shown moves to the front of top_levels_.
            std::erase(app_->top_levels_, this);
            app_->top_levels_.insert(app_->top_levels_.begin(), this);
        }
        if (native_) app_->GetBackend().ShowNative(*native_, show);
    }
    // This comes after the style is set, because InvalidateRect ignores a window that is not
    // visible.
    if (show) Invalidate();
    return was;
}

bool Window::IsWindowVisible() const {
    AssertUi(app_, "IsWindowVisible");
    if (!IsCreated()) return false;
    // A window counts as visible only when it and every ancestor carry WS_VISIBLE.
    for (const Window* w = this; w; w = w->parent_) {
        if (!w->GetStyleVisible()) return false;
    }
    return true;
}

// Returns whether the window was disabled before. Disabling first moves the focus out, then
// releases a capture this window holds.
bool Window::EnableWindow(bool enable) {
    if (IsCreated() && !app_->IsUiThread())
        return OnUiThread([this, enable] { return EnableWindow(enable); });
    AssertUi(app_, "EnableWindow");
    const bool was_disabled = !IsWindowEnabled();
    if (enable == !was_disabled) return was_disabled;
    if (!enable && IsCreated()) {
        if (!YieldFocus()) return was_disabled;
        if (!IsWindowEnabled()) return was_disabled;
    }
    style_ = enable ? (style_ & ~WS_DISABLED) : (style_ | WS_DISABLED);
    if (IsCreated()) {
        if (!enable && app_->GetCapture() == this) app_->ReleaseCapture();
        SendMessage(WM_ENABLE, enable ? 1 : 0);
        Invalidate();
    }
    return was_disabled;
}

void Window::SetWindowText(const std::string& text) {
    if (IsCreated() && !app_->IsUiThread()) {
        // As a cross-thread WM_SETTEXT: the caller waits, and the text is a copy the UI thread owns.
        auto copy = std::make_shared<std::string>(text);
        app_->RunOnUiThread(
            [this, h = Handle(), copy] {
                if (app_->FromHandle(h) == this)
                    SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(copy->c_str()));
            },
            Handle());
        return;
    }
    if (!IsCreated()) {
        // An uncreated window stores the text directly; no WM_SETTEXT is sent.
        text_ = text;
        return;
    }
    SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

std::string Window::NativeTitle() const {
    const Window* main = app_->MainWindow();
    // A window with no title of its own borrows the main window's text.
    return text_.empty() && main && main != this ? main->text_ : text_;
}

std::string Window::GetWindowText() const {
    if (!IsCreated() || app_->IsUiThread()) return text_;
    std::string copy;
    // Empty when the read is released before it runs.
    app_->RunOnUiThread([&] { copy = text_; }, Handle());
    return copy;
}

void Window::ModifyStyle(unsigned remove, unsigned add) {
    AssertUi(app_, "ModifyStyle");
    style_ = (style_ & ~remove) | add;
}

void Window::SetFont(const gfx::Font& font, bool redraw) {
    AssertUi(app_, "SetFont");
    font_ = font;
    if (redraw && IsCreated()) Invalidate();
}

LRESULT Window::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    const uint32_t h = Handle();
    if (h == 0 || !app_) return 0;
    // On the UI thread the window procedure is called directly and may re-enter; from other
    // threads the caller blocks, and gets 0 when the send is released.
    if (app_->IsUiThread()) return WindowProc(message, wParam, lParam);
    return app_->queue_.PushAndWait(QueueItem::Message(QueueItem::Kind::kSend, h, message, wParam, lParam));
}

bool Window::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    const uint32_t h = Handle();
    if (h == 0 || !app_) return false;
    app_->queue_.Push(QueueItem::Message(QueueItem::Kind::kPost, h, message, wParam, lParam));
    return true;
}

LRESULT Window::NotifyParent(unsigned code) {
    if (!parent_) return 0;
    // For example, id 1001 with EN_CHANGE gives wParam 0x030003E9, and lParam is this control.
    return parent_->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(id_), code),
                                reinterpret_cast<LPARAM>(this));
}

UINT_PTR Window::SetTimer(UINT_PTR id, unsigned elapse_ms) {
    AssertUi(app_, "SetTimer");
    // Gives 0 off the UI thread or before creation; a zero elapse becomes 1 ms in TimerQueue::Set.
    if (!IsCreated() || !app_->IsUiThread()) return 0;
    app_->timers_.Set(Handle(), id, elapse_ms, app_->Now());
    return id;
}

bool Window::KillTimer(UINT_PTR id) {
    AssertUi(app_, "KillTimer");
    if (!IsCreated() || !app_->IsUiThread()) return false;
    return app_->timers_.Kill(Handle(), id);
}

void Window::Invalidate(bool erase) {
    InvalidateRect(nullptr, erase);
}

void Window::InvalidateRect(const gfx::Rect* rect, bool erase) {
    if (!IsCreated()) return;
    // Off the UI thread the request is posted without waiting, with the rect copied, and it is
    // dropped if the window is gone by the time it runs.
    if (!app_->IsUiThread()) {
        std::optional<gfx::Rect> r;
        if (rect) r = *rect;
        app_->Post([this, h = Handle(), r, erase] {
            if (app_->FromHandle(h) == this) InvalidateRect(r ? &*r : nullptr, erase);
        });
        return;
    }
    if (!IsWindowVisible()) return;
    gfx::Rect r = rect ? Intersect(*rect, GetClientRect()) : GetClientRect();
    if (r.IsEmpty()) return;
    Window* top = GetTopLevel();
    // The rect moves from this window's client coordinates to the top-level's: a child whose
    // client origin is (10,20) in the top-level turns {0,0,5,5} into {10,20,15,25}.
    gfx::Point o = top->ScreenToClient(ClientToScreen({0, 0}));
    app_->painter_.AddDirty(*top, r.Offset(o.x, o.y));
}

void Window::InvalidateInParent() {
    // rect_ is in the parent's client coordinates, so it is exactly the area this window covers
    // there.
    if (parent_ && GetStyleVisible()) parent_->InvalidateRect(&rect_);
}

void Window::UpdateWindow() {
    AssertUi(app_, "UpdateWindow");
    // Paints the whole top-level's pending region, not only this window.
    if (IsCreated()) app_->painter_.PaintNow(*GetTopLevel());
}

void Window::SetIcon(const gfx::Bitmap& icon) {
    icon_ = icon;
    ShowNativeIcon();
}

void Window::ShowNativeIcon() {
    // Without an icon of its own the window shows the program icon; children, having no native
    // window, show nothing.
    const gfx::Bitmap& icon = icon_.IsNull() ? app_->ProgramIcon() : icon_;
    if (native_ && !icon.IsNull()) app_->GetBackend().SetNativeIcon(*native_, icon);
}

// Draws this window and its visible children off-screen at the window's size, leaving the invalid
// regions untouched.
gfx::Bitmap Window::Render() {
    gfx::Bitmap bitmap(rect_.Width(), rect_.Height());
    if (!IsCreated() || bitmap.IsNull()) return bitmap;
    gfx::Canvas canvas(bitmap);
    const gfx::Rect client = GetClientRect();
    Painter::PaintTree(*this, canvas, {0, 0}, {&client, 1});
    return bitmap;
}

void Window::SetDlgItemText(int id, const std::string& text) {
    // Works from any thread, since GetDlgItem and SetWindowText both hand the work to the UI
    // thread when needed.
    if (Window* item = GetDlgItem(id)) item->SetWindowText(text);
}

std::string Window::GetDlgItemText(int id) const {
    const Window* item = GetDlgItem(id);
    return item ? item->GetWindowText() : std::string();
}

Window* Window::SetFocus() {
    AssertUi(app_, "SetFocus");
    return app_->input_->SetFocus(this);
}

Window* Window::GetFocus() const {
    return app_->GetFocus();
}

void Window::ReleaseCapture() const {
    app_->ReleaseCapture();
}

bool Window::HasFocus() const {
    return IsCreated() && app_->GetFocus() == this;
}

Window* Window::SetCapture() {
    AssertUi(app_, "SetCapture");
    return app_->input_->SetCapture(this);
}

void Window::TrackMouseEvent(unsigned flags, int hover_ms) {
    AssertUi(app_, "TrackMouseEvent");
    app_->input_->TrackMouse(this, flags, hover_ms);
}

int Window::MessageBox(const std::string& text, const std::string& caption, unsigned flags) {
    AssertUi(app_, "MessageBox");
    return app_->MessageBox(this, text, caption, flags);
}

bool Window::PreTranslateMessage(MSG&) {
    return false;
}

// Only the children's own WS_VISIBLE flag is checked; children ending at right 120 and bottom 90
// give {120,90}, and none give {0,0}.
gfx::Size ShownChildrenExtent(const Window& w, const std::function<bool(const Window&)>& skip) {
    gfx::Size extent;
    for (const Window* c : w.Children()) {
        if (!c->GetStyleVisible() || (skip && skip(*c))) continue;
        extent.cx = std::max(extent.cx, c->RectInParent().right);
        extent.cy = std::max(extent.cy, c->RectInParent().bottom);
    }
    return extent;
}

}  // namespace ui
