#pragma once
// The channel strips of the main window: per output a select button, attenuation slider and edit, mute and
// phase buttons and a delay edit, and the master volume with its mute button. A mute or phase button's text
// is its state: every writer here sets the text and the mask bit together. Attenuation and mute follow the
// quad link and the bridge pair, phase and delay only the pair. The delay edits show and change the model's
// delays (g_ChannelDelay). The window creates the controls from its template, places them through the
// accessors, and routes the notices here.
#include <array>
#include <string>

#include "controls/editdelay.h"
#include "controls/editgain.h"
#include "controls/editsystemvol.h"
#include "controls/newsliderctrl.h"
#include "device/model/channelmodel.h"
#include "mainwnd/eqpanel.h"
#include "mainwnd/windowhost.h"

// The master volume the master mute button saved for its next unmute (0 until then, never reset).
extern int g_MasterVolumeBeforeMute;

namespace mainwnd {

// What the value edits tell the window by their messages (WM_GAIN_COMMIT, WM_GAIN_STEPPED, WM_MOVE_FOCUS,
// WM_DELAY_CHANGED); the strips act on them.
class EditNotices {
  public:
    virtual void OnGainCommit(int channel) = 0;
    virtual void OnGainStepped(int channel) = 0;
    // Left and Right in a delay or gain edit: the focus goes round the shown channels' ring.
    virtual void OnMoveFocus(ui::WPARAM key) = 0;
    virtual void OnDelayChanged() = 0;

  protected:
    ~EditNotices() = default;
};

class ChannelStrips : public EditNotices {
  public:
    ChannelStrips(WindowHost& host, EqDisplay& eq);

    // The controls, for the window's set-up and layout.
    std::array<CEditDelay, kChannels>& DelayEdits() { return m_EditDelay; }  // CH1..CH12
    std::array<CNewSliderCtrl, kChannels>& GainSliders() { return m_SliderGain; }
    std::array<CEditGain, kChannels>& GainEdits() { return m_EditGain; }
    CNewSliderCtrl& MasterSlider() { return m_SliderMaster; }
    CEditSystemVol& MasterEdit() { return m_EditMaster; }
    // The distances the delay calculator opens on (48 kHz steps, CH1 first); it reports new ones back.
    int (&DelayCalcDistance())[kChannels] { return m_DelayCalcDistance; }
    // The edits' links: the gain rows' channels, the delays' places, the master edit's slider and mute
    // button.
    void ConnectEdits(ui::Window* masterMute);
    // A gain or master slider's notice; false when bar is none of them.
    bool OnSliderScroll(ui::Window* bar);
    // After a load of the device image: every strip shows the model.
    void ShowLoadedValues();
    // The reset of all settings, in its order: the delays first, the levels after the current channel.
    void ResetDelays();
    void ResetLevels();

    // Attenuation, mute, phase, master volume.
    void SetChannelGain(int channel, int value, ui::TrackBar* slider);
    void ShowChannelGainText(int channel, int editId);
    void UpdateMuteButton(ui::Window* button, int channel);
    void OnChannelGainSlider(int channel);
    void OnMasterSlider();
    void OnGainEditKillFocus(int channel);
    void OnGainCommit(int channel) override;
    void OnGainStepped(int channel) override;
    void OnMuteButton(int channel);
    void OnPhaseButton(int channel);
    void OnMasterMuteButton();
    void OnMasterVolumeKillFocus();
    void OnMoveFocus(ui::WPARAM key) override;

    // Selection and naming.
    void OnChannelSelectButton(int channel);
    void OnChannelSelectDoubleClick(int channel);
    // The select buttons draw again (they light the current channel and its tied ones).
    void RedrawChannelSelectButtons();
    void RenameChannel(int channel);
    void OnChannelNameChanged(int channel);
    // What a channel's select button names: its name, or its default title while the name is empty.
    static std::string ChannelSelectTitle(int channel);

    // Delays.
    void ShowDelay(int channel);
    void OnDelayEditKillFocus(int channel);
    void OnDelayChanged() override;
    // The delay calculator's result for a channel: the speaker's distance and its delay (48 kHz steps).
    void OnDelayResult(int channel, int distance, int delay);
    void OnDelayUnitButton();

  private:
    void RefreshChannelGain(int channel);
    void ShowMasterMute();
    void CopyDelayToPartner(int channel);

    WindowHost& host_;
    EqDisplay& eq_;
    std::array<CEditDelay, kChannels> m_EditDelay;
    std::array<CNewSliderCtrl, kChannels> m_SliderGain;
    std::array<CEditGain, kChannels> m_EditGain;
    CNewSliderCtrl m_SliderMaster;
    CEditSystemVol m_EditMaster;
    int m_DelayCalcDistance[kChannels] = {};
};

}  // namespace mainwnd
