#pragma once
// The EQ panel of the main window: the band grid (31 bypass buttons, sliders and frequency, Q and gain
// edits), the EQ-wide buttons, the crossover lists and cut edits, the graph with its overlays, and the
// graph sync's view of these controls. Its handlers change the parameter model and its own controls; the
// graph takes the current channel's changed values at its next sync tick, and the change push takes every
// change to the device. The window creates the controls from its template, places them through the
// accessors, and routes the controls' notices here.
#include <array>
#include <string>

#include "controls/bandedit.h"
#include "controls/editcutfreq.h"
#include "controls/graphsync.h"
#include "controls/newsliderctrl.h"
#include "controls/spectrum.h"
#include "device/model/eqmodel.h"
#include "mainwnd/windowhost.h"

namespace mainwnd {

// What the other parts ask of the EQ panel when the current channel changes or a channel's EQ is copied.
class EqDisplay {
  public:
    // The band row and the crossover controls show the current channel's values.
    virtual void RefreshEqRow() = 0;
    // The graph takes the model's values of every channel and shows the current one.
    virtual void UpdateEqCurve(bool redraw) = 0;

  protected:
    ~EqDisplay() = default;
};

class EqPanel : public controls::GraphSyncControls, public EqDisplay {
  public:
    EqPanel(WindowHost& host, ui::Application* app);

    // The controls, for the window's set-up and layout.
    CSpectrum& Graph() { return m_Spectrum; }
    std::array<CNewSliderCtrl, kBands>& BandSliders() { return m_SliderBand; }
    std::array<CEditFre, kBands>& FreqEdits() { return m_EditFre; }
    std::array<CEditFreqGain, kBands>& GainEdits() { return m_EditFreqGain; }
    std::array<CEditQ, kBands>& QEdits() { return m_EditQ; }
    CEidtLowCutFreq& LowCutEdit() { return m_EditLowCut; }
    CEditHighCutFreq& HighCutEdit() { return m_EditHighCut; }
    // 1: parametric (frequency and Q editable, free drag on the graph), 0: graphic.
    int PeqMode() const { return m_bPeqMode; }
    // The grid's links: bands and neighbours, the gain row's sliders, the cut edits' partners.
    void ConnectEdits();

    // Band grid.
    void OnBandBypassButton(int band);
    void ToggleBandBypass(int band);
    void OnBandEditSetFocus(int band);
    void OnBandFreqKillFocus(int band);
    void OnBandQKillFocus(int band);
    void OnBandGainKillFocus(int band);
    // A band slider's notice; false when bar is none of them.
    bool OnSliderScroll(ui::Window* bar);
    void OnEqGainSlider(int band, ui::TrackBar* slider, int gainEditId);
    void OnEqModeButton();
    void OnBypassAllButton();
    void OnResetEqButton();
    // Flat gains, default frequencies and Qs on every channel; true when the current channel changed.
    bool ResetAllEq();
    void UpdateEqEditEnabling();

    // Crossover.
    void OnHighPassTypeChanged();
    void OnHighPassSlopeChanged();
    void OnLowPassTypeChanged();
    void OnLowPassSlopeChanged();
    void OnHighPassFreqKillFocus();
    void OnLowPassFreqKillFocus();

    // The graph's overlay of a channel's curve, switched by its button.
    void OnOverlayButton(int channel);
    // The overlay buttons draw again (they show the graph's overlay mask).
    void RedrawOverlayButtons();

    // The row and the graph brought in line with the model after a change the handlers do not show
    // themselves (another current channel, a copied channel, a reset, a bypass of everything).
    void RefreshEqRow() override;
    void UpdateEqCurve(bool redraw) override;

    // GraphSyncControls (TIMER_GRAPH_SYNC).
    void SetBandText(controls::BandRow row, int band, const std::string& text) override;
    void SetCornerText(controls::FilterCorner corner, const std::string& text) override;
    void SetGainSlider(int band, int code) override;
    void RedrawBandButton(int band) override;
    void RedrawGraph() override;

  private:
    void OnCrossoverListChanged(int listId, int (&table)[kChannels], int marker);
    void OnCutFreqKillFocus(int editId, int kind);

    WindowHost& host_;
    std::array<CNewSliderCtrl, kBands> m_SliderBand;  // band k + 1 at index k
    std::array<CEditFre, kBands> m_EditFre;
    std::array<CEditFreqGain, kBands> m_EditFreqGain;
    std::array<CEditQ, kBands> m_EditQ;
    CEidtLowCutFreq m_EditLowCut;
    CEditHighCutFreq m_EditHighCut;
    CSpectrum m_Spectrum;
    int m_bPeqMode = 1;
};

}  // namespace mainwnd
