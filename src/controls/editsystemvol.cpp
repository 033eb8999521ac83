/*
 * The master volume edit changes g_MasterVolume itself on a step, the wheel or Enter. It shows the
 * value again through FormatMasterVolume and moves the slider. The mute bit and the button text
 * are settled separately in UpdateMuteButton. CEditVol holds no value: it only forwards steps,
 * Enter and the loss of the focus to its parent as messages.
 */
#include "controls/editsystemvol.h"

#include <string>

#include "controls/editmessages.h"
#include "device/model/channelmodel.h"
#include "editing/indexes.h"
#include "editing/mastervolumetext.h"

namespace controls {

namespace {
// The attenuation at which the master counts as off; it is also Step's upper limit.
constexpr int kMasterOff = 60;
constexpr int kMasterMuteBit = 0x40;
}  // namespace

void CEditSystemVol::Show() {
    std::string text;
    editing::FormatMasterVolume(text);
    SetWindowText(text);
}

void CEditSystemVol::MoveSlider() {
    if (!slider_) return;
    slider_->SetPos(g_MasterVolume);
    slider_->Invalidate();
}

bool CEditSystemVol::Step(unsigned vk) {
    // Up is louder: less attenuation.
    if (!editing::StepWithin(g_MasterVolume, -editing::KeyStep(static_cast<int>(vk)), kMasterOff))
        return false;
    Show();
    MoveSlider();
    return true;
}

void CEditSystemVol::UpdateMuteButton() {
    // At 60 the bit is set and the text written on every call; below 60 only a set bit is cleared,
    // so an unmuted master is left alone.
    if (g_MasterVolume == kMasterOff) {
        g_MuteMask |= kMasterMuteBit;
        if (muteButton_) muteButton_->SetWindowText("静音");
    } else if (g_MuteMask & kMasterMuteBit) {
        g_MuteMask &= ~kMasterMuteBit;
        if (muteButton_) muteButton_->SetWindowText("非静音");
    }
}

void CEditSystemVol::OnKeyUp(unsigned vk, unsigned repeat, unsigned flags) {
    // The base handler runs first, so the release is handled before the mute state is checked.
    ValueEdit::OnKeyUp(vk, repeat, flags);
    if (vk == ui::VK_UP || vk == ui::VK_DOWN) UpdateMuteButton();
}

void CEditSystemVol::OnWheelKey(unsigned vk, int) {
    // A wheel notch that does not move the value changes neither the selection nor the mute state.
    if (!Step(vk)) return;
    SelectAll();
    UpdateMuteButton();
}

void CEditSystemVol::PreKeyDown(unsigned vk) {
    if (vk != ui::VK_RETURN || !IsWindowEnabled()) return;
    // The same reading as the main window's commit on the loss of the focus.
    if (const std::optional<int> v = editing::ParseMasterVolumeText(GetWindowText())) {
        g_MasterVolume = *v;
        MoveSlider();
    }
    Show();
}

void CEditSystemVol::PreKeyUp(unsigned vk) {
    if (vk != ui::VK_RETURN) return;
    SelectAll();
    UpdateMuteButton();
}

void CEditVol::OnStepKey(unsigned vk) {
    SendTo(GetParent(), WM_GAIN_STEPPED, vk, 0);
}

void CEditVol::OnKillFocus(ui::Window* newFocus) {
    ValueEdit::OnKillFocus(newFocus);
    // The commit is sent only after the base class has handled the loss of the focus.
    SendTo(GetParent(), WM_GAIN_COMMIT, 0, 0);
}

void CEditVol::PreKeyDown(unsigned vk) {
    if (vk == ui::VK_RETURN) SendTo(GetParent(), WM_GAIN_COMMIT, 0, 0);
}

}  // namespace controls
