/*
 * Builds a headless application with a visible main window and a dialog, both RecordingWindows, so
 * tests can put value edits on the dialog and drive them with keys, wheel and typed text. The
 * tests then read back the edit messages each window received. The constructor resets the channel,
 * EQ and status models before making the windows, and the destructor resets them again, so each
 * test starts and ends on a clean model. Every input helper runs the backend's pending work before
 * returning, so the messages it caused are already recorded.
 */
#pragma once
// A test dialog on the headless backend, with the application's main window beside it: both record the
// messages the value edits send them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/editmessages.h"
#include "device/model/channelmodel.h"
#include "device/model/eqmodel.h"
#include "device/model/status.h"
#include "platform/backend/headless.h"
#include "platform/ui/controls/edit.h"
#include "platform/ui/core/application.h"

// Defaulted equality lets a test compare a Take() result with an expected message list directly.
struct SentMessage {
    ui::UINT message;
    ui::WPARAM wParam;
    ui::LPARAM lParam;
    bool operator==(const SentMessage&) const = default;
};

class RecordingWindow : public ui::Window {
  public:
    using ui::Window::Window;
    std::vector<SentMessage> sent;
    std::function<void(const SentMessage&)> onSent;  // the owner's answer, when a test gives one
    std::vector<SentMessage> Take() { return std::exchange(sent, {}); }
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override {
        // Only the four edit messages are recorded, each then shown to onSent. Every message,
        // recorded or not, still goes on to the base handler.
        if (message == WM_GAIN_STEPPED || message == WM_GAIN_COMMIT || message == WM_MOVE_FOCUS ||
            message == WM_DELAY_CHANGED) {
            sent.push_back({message, wParam, lParam});
            if (onSent) onSent(sent.back());
        }
        return ui::Window::WindowProc(message, wParam, lParam);
    }
};

class EditsDialogTest : public ::testing::Test {
  protected:
    EditsDialogTest()
        : app(std::make_unique<ui::HeadlessBackend>()), hl(*app.Headless()), main(&app), dialog(&app) {
        Reset();
        main.CreateTopLevel(gfx::RectFromSize(0, 0, 300, 200), "main", ui::WS_VISIBLE);
        app.SetMainWindow(&main);
        dialog.CreateTopLevel(gfx::RectFromSize(50, 50, 300, 200), "dialog", ui::WS_VISIBLE);
        hl.RunPending();
    }
    ~EditsDialogTest() override {
        // The main window is unset first, so the application holds no pointer to main while the
        // members are destroyed.
        app.SetMainWindow(nullptr);
        Reset();
    }
    static void Reset() {
        device::ResetChannelModel();
        device::ResetEqModel();
        device::ResetStatus();
    }
    // Creates an edit of type T as an item of the dialog.
    template <typename T>
    T& Add(int id, int y = 10) {
        auto edit = std::make_unique<T>(&app);
        T& ref = *edit;
        ref.Create(&dialog, id, gfx::RectFromSize(10, y, 80, 16));
        owned_.push_back(std::move(edit));
        hl.RunPending();
        return ref;
    }
    void Key(unsigned vk, unsigned modifiers = 0) {
        hl.KeyPress(vk, modifiers);
        hl.RunPending();
    }
    void Wheel(int delta) {
        hl.Wheel(delta, hl.ScreenPointOf(*app.GetFocus()));
        hl.RunPending();
    }
    void Type(const std::string& text) {
        // Ctrl+A then Delete empties the edit, so the typed text replaces its content instead of
        // being inserted into it.
        Key('A', ui::kModControl);
        Key(ui::VK_DELETE);
        hl.Type(text);
        hl.RunPending();
    }
    static bool AllSelected(const ui::Edit& edit) {
        int s, e;
        edit.GetSel(s, e);
        // e > 0 makes an empty edit count as not selected.
        return s == 0 && e == edit.GetTextLength() && e > 0;
    }

    ui::Application app;
    ui::HeadlessBackend& hl;
    RecordingWindow main;
    RecordingWindow dialog;

  private:
    std::vector<std::unique_ptr<ui::Window>> owned_;
};
