#pragma once
// The main window's layout by DPI band and device model. The start-up's set-up steps attach the template's
// items to the window's controls and give them their skin, font, range, contents and place for the screen's
// DPI band (kBandGeometry); the layout pass places and shows the strips, the matrix and the labels of the
// device model, and the window then fits its controls.
#include <array>

#include "controls/bandedit.h"
#include "controls/editdelay.h"
#include "controls/editgain.h"
#include "controls/editsystemvol.h"
#include "controls/mycombobox.h"
#include "controls/newsliderctrl.h"
#include "device/model/channelmodel.h"
#include "device/model/eqmodel.h"
#include "mainwnd/windowhost.h"
#include "platform/gfx/font.h"
#include "platform/gfx/geometry.h"

class CSpectrum;

namespace mainwnd {

class EqDisplay;

// The window's member controls the set-up attaches and skins.
struct LayoutControls {
    std::array<CNewSliderCtrl, kChannels>& gainSliders;
    std::array<CEditGain, kChannels>& gainEdits;
    std::array<CMyComboBox, 10>& combos;  // in the order of g_ComboIds
    CNewSliderCtrl& masterSlider;
    CEditSystemVol& masterEdit;
    std::array<CNewSliderCtrl, kBands>& bandSliders;
    std::array<CEditFre, kBands>& freqEdits;
    std::array<CEditFreqGain, kBands>& bandGainEdits;
    std::array<CEditQ, kBands>& qEdits;
    std::array<CEditDelay, kChannels>& delayEdits;
    CSpectrum& graph;
};

class WindowLayout {
  public:
    // eq: the band row and the graph, when the layout moves the current channel.
    WindowLayout(WindowHost& host, EqDisplay& eq, const LayoutControls& controls);

    // ---- The start-up's set-up steps, in its order ----
    void SetupGainSliders();
    void SetupSpeakerGainEdits();
    void SetupComboBoxes();
    void SetupMasterVolume();
    void SetupBandSliders();
    void SetupBandFreqEdits();
    void SetupBandGainEdits();
    void SetupBandQEdits();
    void PlaceCommandButtons();
    void SubclassDelayEdits();
    void PlaceTopBarButtons();
    void SetupStaticTexts();
    void PlaceFilterPanel();
    void SizeStatusPictures();

    // ---- The layout pass ----
    // The layout for g_DeviceModel, run after the start-up's chooser, after every disconnection and when a
    // device identifies itself after a model chosen by hand.
    void ApplyModelLayout();
    int LayoutsApplied() const { return layoutsApplied_; }
    // The device model the window is laid out for; layout::kNoLayoutYet before the first pass.
    int LayoutModel() const { return lastLayoutModel_; }
    // The window's size: the shown controls' extent and the skin's margin (after the set-up and each pass).
    void FitClientToControls();

  private:
    // The steps of the layout pass, in its order.
    void UpdateLanguageAndModel();
    void RelabelInputs();
    void PlaceStripRow(const std::array<int, kChannels>& ids, const gfx::Rect& first, int pitch);
    void PlaceDelayCaption();
    void PlaceRoutingMatrix();
    void PlaceInputLabels();
    void PlaceBridgeButtons();
    void PlaceOverlayButtons();
    void PlaceMasterScaleLabels();
    void PlaceGainScaleLabels();
    void PlaceStripCaptions();
    // Shows or hides every control for the model, whatever the last pass showed.
    void ShowModelControls();

    // The screen's DPI band, a length at 96 DPI at the screen's DPI, and the cell of band k on a row of the
    // EQ grid.
    int Band() const;
    int Scaled(int x) const;
    gfx::Rect GridCell(int k, int y) const;
    // Places item id at rect (client pixels); sizes only when rect's position is to stay.
    void PlaceItem(int id, const gfx::Rect& rect);
    void SizeItem(int id, gfx::Size size);

    WindowHost& host_;
    EqDisplay& eq_;
    LayoutControls controls_;
    int layoutsApplied_ = 0;
    int lastLayoutModel_;  // the model of the last pass; layout::kNoLayoutYet before the first
    gfx::Font bandEditFont_;
    gfx::Font labelFont_;
    gfx::Font labelFont2_;
    gfx::Font delayLabelFont_;
};

}  // namespace mainwnd
