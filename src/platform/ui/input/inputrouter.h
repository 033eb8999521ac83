#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/backend/inputevent.h"
#include "platform/gfx/geometry.h"
#include "platform/ui/core/inputrouting.h"
#include "platform/ui/core/messages.h"

namespace ui {

class Application;
class Window;

// Keyboard focus, mouse capture and the routing of input to windows (InputRouting): the hit test, double
// clicks, mouse leave/hover tracking, the low-level mouse hooks and the moving of a window dragged by its
// caption area.
class InputRouter final : public InputRouting {
  public:
    explicit InputRouter(Application& app) : app_(app) {}

    Window* Focus() const override;
    Window* SetFocus(Window* w) override;
    Window* Capture() const override;
    Window* SetCapture(Window* w) override;
    void TrackMouse(Window* w, unsigned flags, int hover_ms) override;
    short KeyState(unsigned vk) const override;
    gfx::Point PointerPos() const override { return last_pointer_; }

    int AddHook(std::function<void(UINT, gfx::Point)> hook) override;
    void RemoveHook(int id) override;

    bool Route(MSG msg, bool input) override;
    void Deliver(const InputEvent& e, Window* target) override;
    Window* WindowFromPoint(gfx::Point screen, LRESULT* hit = nullptr) const override;
    void BeginMove(Window* top) override;
    void Forget(Window* w) override;

  private:
    void DeliverMouse(const InputEvent& e);
    void DeliverWheel(const InputEvent& e);
    void DeliverKey(const InputEvent& e, Window* target);
    void UpdateTracking(Window* under, gfx::Point screen);
    Window* HitTestIn(Window* w, gfx::Point screen, LRESULT* hit) const;

    struct Hook {
        int id;
        std::function<void(UINT, gfx::Point)> fn;
    };

    Application& app_;
    uint32_t focus_ = 0;
    uint32_t capture_ = 0;
    std::array<bool, 256> keys_down_{};
    std::vector<Hook> hooks_;
    int next_hook_ = 1;
    gfx::Point last_pointer_;
    unsigned buttons_ = 0;  // MK_LBUTTON | MK_RBUTTON while held
    // TrackMouseEvent state.
    uint32_t track_window_ = 0;
    unsigned track_flags_ = 0;
    int hover_ms_ = HOVER_DEFAULT;
    // Double clicks: the last press.
    uint32_t last_down_window_ = 0;
    int64_t last_down_time_ = -1000000;
    gfx::Point last_down_point_;
    bool last_was_double_ = false;
    // A top-level being moved by its caption area (HTCAPTION press).
    uint32_t moving_ = 0;
    gfx::Point move_anchor_;
    gfx::Rect move_start_;
};

}  // namespace ui
