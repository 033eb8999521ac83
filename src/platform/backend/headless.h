#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/backend/inputevent.h"

namespace ui {

// A headless native window: what the window asked of it, for tests to look at.
struct HeadlessNative : NativeWindow {
    explicit HeadlessNative(const NativeWindowSpec& spec)
        : NativeWindow(spec.window),
          screen(spec.screen),
          title(spec.title),
          owner(spec.owner ? spec.owner->window : 0),
          modal(spec.modal) {}
    gfx::Rect screen;
    std::string title;
    uint32_t owner = 0;  // the handle of the window it belongs to, 0 for none
    bool modal = false;
    bool shown = false;
    bool minimized = false;
    gfx::Bitmap icon;
    std::vector<gfx::Rect> text_input_rects;  // every rectangle set for the input method, oldest first
};

// The backend of tests: no display, windows live only as back buffers, input is injected.
//
// With the virtual clock (the default) time moves only when the loop is idle: AdvanceClock steps it from
// timer deadline to timer deadline up to its target, running everything due at each step; a modal loop with
// nothing to do jumps it to the next deadline. A modal loop with no timer and nothing queued waits (in real
// time) for another thread, and aborts the program after the stall limit instead of hanging. With the real
// clock the backend waits like a display backend would (for tests with worker threads that need real time);
// AdvanceClock still jumps it, in the same steps, while real time goes on underneath, so a timed rule of the
// UI (a 10 s silence) is tested without waiting for it.
class HeadlessBackend : public Backend {
  public:
    enum class Clock { kVirtual, kReal };
    explicit HeadlessBackend(Clock clock = Clock::kVirtual);

    const char* Name() const override { return "headless"; }
    int64_t Now() const override;
    int Dpi() const override { return dpi_; }
    gfx::Rect ScreenRect() const override { return {0, 0, 1600, 1000}; }
    gfx::Rect WorkArea(gfx::Point) const override { return work_area_; }
    void PollEvents() override {}
    void Wait(std::optional<int64_t> deadline, WaitKind kind) override;
    void Wake() override;
    NativeWindow* CreateNative(const NativeWindowSpec& spec, std::string* error) override;
    void DestroyNative(NativeWindow* native) override;
    void ShowNative(NativeWindow& native, bool show) override {
        Record(native).shown = show;
        Record(native).minimized = false;
    }
    void MinimizeNative(NativeWindow& native) override { Record(native).minimized = true; }
    void MoveNative(NativeWindow& native, const gfx::Rect& screen) override {
        Record(native).screen = screen;
    }
    void SetNativeTitle(NativeWindow& native, const std::string& title) override {
        Record(native).title = title;
    }
    void SetNativeIcon(NativeWindow& native, const gfx::Bitmap& icon) override { Record(native).icon = icon; }
    void Present(NativeWindow&, const gfx::Bitmap&, const gfx::Rect&) override { ++presents_; }
    void SetTextInputRect(NativeWindow& native, const gfx::Rect& caret) override {
        Record(native).text_input_rects.push_back(caret);
    }
    void SetTextInputEnabled(bool on) override {
        text_input_ = on;
        ++text_input_calls_;
    }
    // Whether text input is on, and how often it was switched (off and on), for tests.
    bool TextInputEnabled() const { return text_input_; }
    int TextInputCalls() const { return text_input_calls_; }
    // The native windows alive, oldest first.
    const std::vector<std::unique_ptr<HeadlessNative>>& Natives() const { return natives_; }

    // 96 unless set.
    void SetDpi(int dpi) { dpi_ = dpi; }
    void SetDpiRefusal(const std::string& refusal) { dpi_refusal_ = refusal; }
    // The screen's work area; the screen's 1600 x 1000 unless set.
    void SetWorkArea(const gfx::Rect& area) { work_area_ = area; }
    void SetStallLimit(std::chrono::milliseconds limit) { stall_limit_ = limit; }
    int Presents() const { return presents_; }

    // Runs the loop until the clock has moved ms forward and everything due by then is done (UI thread). The
    // clock steps from timer deadline to timer deadline, so each timer ticks once per period passed.
    void AdvanceClock(int64_t ms);
    // Runs everything ready now without moving the clock.
    void RunPending();
    // The real clock only: while held it stands still, and only AdvanceClock moves it, so a test can look at
    // the moment just before and just after a limit however slow the machine is. Released, it runs on from
    // where it stood.
    void HoldClock(bool hold);

    // Input, queued as a display would deliver it. Points are screen coordinates; the *Window forms aim at
    // the window's client point (its centre by default). W: a window of the layer, which the backend itself
    // does not know.
    void MouseMove(gfx::Point screen);
    void MouseDown(gfx::Point screen, int button = 0);
    void MouseUp(gfx::Point screen, int button = 0);
    void Click(gfx::Point screen);
    void DoubleClick(gfx::Point screen);
    void Wheel(int delta, gfx::Point screen);  // the pointer is at screen: the wheel goes to what lies there
    void PointerLeft();
    template <class W>
    gfx::Point ScreenPointOf(const W& w, std::optional<gfx::Point> client = std::nullopt) const {
        const gfx::Rect r = w.GetClientRect();
        return w.ClientToScreen(client ? *client : gfx::Point{r.Width() / 2, r.Height() / 2});
    }
    template <class W>
    void ClickWindow(const W& w, std::optional<gfx::Point> client = std::nullopt) {
        Click(ScreenPointOf(w, client));
    }
    // Clicks the centre of parent's child with this id; false when there is none.
    template <class W>
    bool ClickItem(const W& parent, int id) {
        const auto* item = parent.GetDlgItem(id);
        if (!item) return false;
        ClickWindow(*item);
        return true;
    }
    template <class W>
    void MoveToWindow(const W& w, std::optional<gfx::Point> client = std::nullopt) {
        MouseMove(ScreenPointOf(w, client));
    }
    void KeyDown(unsigned vk, unsigned modifiers = 0);
    void KeyUp(unsigned vk, unsigned modifiers = 0);
    void KeyPress(unsigned vk, unsigned modifiers = 0);  // down and up
    void Type(const std::string& utf8);                  // one character event each
    // An input method: the composition shown so far (empty: it ended), and a commit, which ends the
    // composition and types its text.
    void Compose(const std::string& utf8);
    void Commit(const std::string& utf8);
    // The display's quit event (SIGTERM, SIGINT, a logout), as the SDL backend delivers it (any thread).
    void Quit();
    // The display lost inside a call into its library, as the SDL backend meets it (UI thread): the quit is
    // requested and the main window destroyed at once, since the loop cannot run again. The process goes on.
    void LoseDisplayInsideACall();
    // The window manager's close of a window (its title bar, a panel, Alt+F4: WM_DELETE_WINDOW), by handle.
    void CloseByWindowManager(uint32_t window);

  private:
    void Inject(const InputEvent& e);
    void Mouse(InputEvent::Type type, gfx::Point screen, int button);
    void Key(InputEvent::Type type, unsigned vk, unsigned modifiers);
    static HeadlessNative& Record(NativeWindow& native) { return static_cast<HeadlessNative&>(native); }
    // Sets the clock to t unless it is there already: it never goes back.
    void MoveClockTo(int64_t t);

    Clock clock_;
    std::atomic<int64_t> virtual_now_{0};
    std::atomic<int64_t> real_skipped_{0};  // the real clock: how far AdvanceClock moved it ahead
    std::atomic<bool> held_{false};         // the real clock stands at held_now_
    std::atomic<int64_t> held_now_{0};
    std::chrono::steady_clock::time_point start_;
    int dpi_ = 96;
    gfx::Rect work_area_{0, 0, 1600, 1000};
    int presents_ = 0;
    bool text_input_ = false;
    int text_input_calls_ = 0;
    std::vector<std::unique_ptr<HeadlessNative>> natives_;
    std::chrono::milliseconds stall_limit_{20000};
    std::mutex mutex_;
    std::condition_variable cv_;
    bool woken_ = false;
};

}  // namespace ui
