// Channel selection and naming, and the channel delays. A click makes the channel current and hands the row
// and the graph its values before the next sync tick (which takes the graph's values as the current
// channel's); a double-click renames it. A delay follows only the bridge pair.
#include <cstring>
#include <mutex>
#include <string>

#include "device/link/sendcommands.h"
#include "device/model/channelmodel.h"
#include "device/model/names.h"
#include "dialogs/savechannelname.h"
#include "editing/channelgaintext.h"
#include "editing/delaytext.h"
#include "editing/mastervolumetext.h"
#include "editing/propagation.h"
#include "mainwnd/channelstrips.h"
#include "mainwnd/drawchoices.h"
#include "mainwnd/linkmessages.h"
#include "mainwnd/quenbarids.h"
#include "platform/sys/textcodec.h"
#include "platform/ui/controls/trackbar.h"
#include "res/uilanguage.h"
#include "shell/shellstrings.h"

namespace mainwnd {

void ChannelStrips::ConnectEdits(ui::Window* masterMute) {
    for (int c = 0; c < kChannels; ++c) {
        if (c < 6)
            m_EditGain[c].InitSpeaker(c);
        else
            m_EditGain[c].Init(c, 0);
        m_EditDelay[c].HoldValueAt(&g_ChannelDelay[c]);
    }
    m_EditMaster.Init(&m_SliderMaster, masterMute);
}

void ChannelStrips::OnChannelSelectButton(int channel) {
    if (channel < 0 || channel >= kChannels) return;
    g_CurrentChannel = channel;
    RedrawChannelSelectButtons();
    eq_.RefreshEqRow();
    eq_.UpdateEqCurve(true);
}

void ChannelStrips::RedrawChannelSelectButtons() {
    RedrawItems(host_, g_ChannelSelectButtonIds);
}

void ChannelStrips::OnChannelSelectDoubleClick(int channel) {
    // The first click of the double-click has selected the channel.
    RenameChannel(channel);
}

void ChannelStrips::RenameChannel(int channel) {
    if (channel < 0 || channel >= kChannels) return;
    char name[kNameLen + 1] = {};
    {
        std::lock_guard lock(g_NameMutex);
        std::memcpy(name, g_ChannelNames[channel], kNameLen);
    }
    CSaveChannelName dialog(channel, name, nullptr, &host_.HostApp());
    g_RenameChannel = channel;
    if (dialog.DoModal() != ui::IDOK) return;
    std::string newName;
    dialog.GetNewName(newName);
    {
        // GBK, zero-filled, cut before a character that would not fit whole into the 20 bytes.
        std::lock_guard lock(g_NameMutex);
        sys::Utf8ToGbkField(newName, g_ChannelNames[channel], kNameLen, false);
        g_ChannelNames[channel][kNameLen] = 0;
        g_ChannelNameChangedHere[channel] = true;
    }
    // The dialog's run may have changed the channel the command names; it names this one.
    g_RenameChannel = channel;
    device::SendChannelName();
    host_.SendToWindow(WM_CHANNEL_NAME_CHANGED, ui::WPARAM(channel), 0);
}

void ChannelStrips::OnChannelNameChanged(int channel) {
    // A device may report a channel the window does not have.
    if (channel < 0 || channel >= kChannels) return;
    if (ui::Window* button = host_.Item(g_ChannelSelectButtonIds[channel])) button->Invalidate(true);
}

std::string ChannelStrips::ChannelSelectTitle(int channel) {
    if (channel < 0 || channel >= kChannels) return {};
    std::lock_guard lock(g_NameMutex);
    return mainwnd::ChannelNameText(g_ChannelNames[channel], g_DefaultChannelTitles[channel]);
}

void ChannelStrips::ShowDelay(int channel) {
    std::string text;
    editing::FormatDelay(&g_ChannelDelay[channel], text, false);
    host_.SetItemText(g_DelayEditIds[channel], text);
}

void ChannelStrips::CopyDelayToPartner(int ch) {
    const int partner = editing::PairPartner(ch);
    if (!editing::IsBridged(ch) || g_ChannelDelay[partner] == g_ChannelDelay[ch]) return;
    g_ChannelDelay[partner] = g_ChannelDelay[ch];
    ShowDelay(partner);
}

void ChannelStrips::OnDelayEditKillFocus(int ch) {
    if (ch < 0 || ch >= kChannels) return;
    std::string text = host_.ItemText(g_DelayEditIds[ch]);
    if (editing::ParseDelayText(&g_ChannelDelay[ch], text, false) == 0) {
        editing::FormatDelay(&g_ChannelDelay[ch], text, false);
    } else {
        CopyDelayToPartner(ch);
    }
    host_.SetItemText(g_DelayEditIds[ch], text);
}

void ChannelStrips::OnDelayChanged() {
    // The edit that stepped its delay is the one with the focus.
    ui::Window* focus = host_.Focus();
    for (int ch = 0; ch < kChannels; ++ch) {
        if (!focus || host_.Item(g_DelayEditIds[ch]) != focus) continue;
        CopyDelayToPartner(ch);
        return;
    }
}

void ChannelStrips::OnDelayResult(int channel, int distance, int delay) {
    if (channel < 0 || channel >= kChannels) return;
    // The calculator's delay is taken as it comes and not copied to a partner.
    g_ChannelDelay[channel] = delay;
    ShowDelay(channel);
    m_DelayCalcDistance[channel] = distance;
}

void ChannelStrips::OnDelayUnitButton() {
    g_DelayInCm = g_DelayInCm == 0 ? 1 : 0;
    // The held sample counts stay, so toggling never drifts; uncommitted text is replaced.
    for (int c = 0; c < kChannels; ++c) ShowDelay(c);
    for (int id : g_DelayUnitButtonIds) {
        if (ui::Window* button = host_.Item(id)) button->Invalidate(true);
    }
}

// After a load of the device image the unpack has written the model, the masks and the delays; the texts
// that are state (phase and mute buttons) are set to match the masks, so the buttons' next clicks read the
// loaded state.
void ChannelStrips::ShowLoadedValues() {
    for (int c = 0; c < kChannels; ++c) ShowDelay(c);
    const std::string phase0 = res::LoadUiString(IDS_PHASE_0);
    const std::string phase180 = res::LoadUiString(IDS_PHASE_180);
    for (int c = 0; c < kChannels; ++c) {
        host_.SetItemText(g_PhaseButtonIds[c], (g_PhaseMask & (1 << c)) ? phase180 : phase0);
        SetChannelGain(c, g_ChannelGain[c], &m_SliderGain[c]);
        ShowChannelGainText(c, g_ChannelGainEditIds[c]);
        const bool muted = (g_MuteMask & device::MuteBit(c)) != 0;
        host_.SetItemText(g_MuteButtonIds[c], std::string(muted ? kMuteOnText : kMuteOffText));
    }
    std::string text;
    editing::FormatMasterVolume(text);
    m_EditMaster.SetWindowText(text);
    m_SliderMaster.SetPos(g_MasterVolume);
    m_SliderMaster.Invalidate(true);
    host_.SetItemText(IDC_MASTER_MUTE,
                      std::string((g_MuteMask & kMasterMuteBit) ? kMuteOnText : kMuteOffText));
}

// The reset's steps on the strips, by the controls' ids: the delays with the calculator's distances, then
// the gains (texts, then sliders), the phase and mute buttons (their texts are their state) and the master
// volume.
void ChannelStrips::ResetDelays() {
    std::string text;
    for (int c = 0; c < kChannels; ++c) {
        g_ChannelDelay[c] = 0;
        editing::FormatDelay(&g_ChannelDelay[c], text, g_DelayInCm != 0);
        host_.SetItemText(g_DelayEditIds[c], text);
        m_DelayCalcDistance[c] = 0;
    }
}

void ChannelStrips::ResetLevels() {
    const auto setSlider = [this](int id, int pos) {
        if (auto* slider = dynamic_cast<ui::TrackBar*>(host_.Item(id))) slider->SetPos(pos);
    };
    const auto invalidate = [this](int id) {
        if (ui::Window* w = host_.Item(id)) w->Invalidate(true);
    };
    for (int c = 0; c < kChannels; ++c) {
        g_ChannelGain[c] = 0;
        g_GainBeforeMute[c] = 0;
    }
    std::string text;
    for (int c = 0; c < kChannels; ++c) {
        editing::FormatChannelGain(text, c);
        host_.SetItemText(g_ChannelGainEditIds[c], text);
    }
    for (int c = 0; c < kChannels; ++c) setSlider(g_ChannelGainSliderIds[c], g_ChannelGain[c]);
    for (int c = 0; c < kChannels; ++c) invalidate(g_ChannelGainSliderIds[c]);
    g_PhaseMask = 0;
    const std::string phase0 = res::LoadUiString(IDS_PHASE_0);
    for (int id : g_PhaseButtonIds) host_.SetItemText(id, phase0);
    g_MuteMask = 0;
    for (int id : g_MuteButtonIds) host_.SetItemText(id, std::string(kMuteOffText));
    host_.SetItemText(IDC_MASTER_MUTE, std::string(kMuteOffText));
    g_MasterVolume = 0;
    setSlider(IDC_MASTER_SLIDER, 0);
    invalidate(IDC_MASTER_SLIDER);
    editing::FormatMasterVolume(text);
    host_.SetItemText(IDC_MASTER_EDIT, text);
}

}  // namespace mainwnd
