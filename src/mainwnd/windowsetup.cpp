// The start-up's set-up steps for the controls: each attaches a group of items to the window's members and
// gives them their skin size, font, range, contents and place for the screen's DPI band.
#include <algorithm>

#include "device/model/status.h"
#include "mainwnd/modellayout.h"
#include "mainwnd/quenbargeometry.h"
#include "mainwnd/quenbarids.h"
#include "mainwnd/windowlayout.h"
#include "platform/res/dpi.h"
#include "platform/res/skin.h"
#include "res/skin/skinpalette.h"
#include "res/skin/skinsizes.h"
#include "res/skinids.h"
#include "res/uilanguage.h"
#include "shell/shellstrings.h"

namespace mainwnd {

namespace skin = res::skinid;

namespace {

// The skin in the order the slider takes it: offset, thumb, track (after, before).
void SkinSlider(CNewSliderCtrl& slider, res::Skin& skins, int offset, int thumb, int after, int before) {
    slider.SetThumbOffset(offset);
    const gfx::Size size = skins.SizeOf(thumb);
    slider.SetThumbBitmap(thumb, size.cx, size.cy);
    slider.SetTrackBitmaps(after, before);
}

void SetupSlider(ui::TrackBar& slider, int max) {
    slider.SetRange(0, max);
    slider.SetLineSize(1);
    slider.SetPageSize(0);
}

// Attaches a row of the EQ grid's edits and gives them the grid's font and their cells.
template <typename Edit, typename Cell>
void SetupGridRow(WindowHost& host, const IdTable<kBands>& ids, std::array<Edit, kBands>& edits,
                  const gfx::Font& font, Cell cell) {
    for (int k = 0; k < kBands; ++k) {
        host.Subclass(ids[k], edits[k]);
        edits[k].SetFont(font);
        edits[k].MoveWindow(cell(k));
    }
}

}  // namespace

int WindowLayout::Band() const {
    return res::DpiBand(host_.ScreenDpi());
}

int WindowLayout::Scaled(int x) const {
    return res::DpiScale(x, host_.ScreenDpi());
}

// One row of the EQ grid: band k at x = X + k x pitch, pitch - 2 wide, DpiScale(13) high.
gfx::Rect WindowLayout::GridCell(int k, int y) const {
    const BandGeometry& g = kBandGeometry[Band()];
    return gfx::RectFromSize(g.bandEditX + k * g.eqPitch, y, g.eqPitch - 2, Scaled(13));
}

void WindowLayout::SetupGainSliders() {
    const int b = Band();
    const gfx::Size track = host_.Skin().SizeOf(skin::kGainTrackAfter[b]);
    for (int c = 0; c < kChannels; ++c) {
        SizeItem(g_ChannelGainSliderIds[c], track);
        SkinSlider(controls_.gainSliders[c], host_.Skin(), skin::kGainThumbOffset[b], skin::kGainThumb[b],
                   skin::kGainTrackAfter[b], skin::kGainTrackBefore[b]);
        SetupSlider(controls_.gainSliders[c], 600);
    }
}

void WindowLayout::SetupSpeakerGainEdits() {
    for (int c = 0; c < 8; ++c) host_.Subclass(g_ChannelGainEditIds[c], controls_.gainEdits[c]);
}

void WindowLayout::SetupComboBoxes() {
    g_BridgeCh12 = 0;
    g_BridgeCh34 = 0;
    g_BridgeCh56 = 0;
    g_QuadLinkMode = 0;
    g_BridgeCh78 = 0;
    const auto text = [](int id) { return res::LoadUiString(id); };
    const std::vector<std::string> slopes = {"6dB/Oct",  "12dB/Oct", "18dB/Oct",
                                             "24dB/Oct", "30dB/Oct", "36dB/Oct",
                                             "42dB/Oct", "48dB/Oct", text(IDS_SLOPE_OFF)};
    const std::vector<std::string> types = {text(IDS_BUTTERWORTH), text(IDS_BESSEL)};
    const std::vector<std::string> items[10] = {
        {text(IDS_BRIDGE_OFF), text(IDS_BASIS_CH1), text(IDS_BASIS_CH2)},
        {text(IDS_BRIDGE_OFF), text(IDS_BASIS_CH3), text(IDS_BASIS_CH4)},
        {text(IDS_BRIDGE_OFF), text(IDS_BASIS_CH5), text(IDS_BASIS_CH6)},
        {text(IDS_BRIDGE_OFF), text(IDS_BASIS_CH1), text(IDS_BASIS_CH2), text(IDS_BASIS_CH3),
         text(IDS_BASIS_CH4)},
        {text(IDS_BRIDGE_OFF), text(IDS_BASIS_CH7), text(IDS_BASIS_CH8)},
        types,
        slopes,
        types,
        slopes,
        {text(IDS_SOURCE_HIGH_LEVEL), text(IDS_SOURCE_LOW_LEVEL), text(IDS_SOURCE_BLUETOOTH),
         text(IDS_SOURCE_OPTICAL), text(IDS_SOURCE_USB)},
    };
    // The pair and quad lists start at "OFF"; the filter lists take their selection from the EQ row's
    // refresh; the source list shows item 0 for source 1.
    const int selection[10] = {0,  0,  g_BridgeCh56, g_QuadLinkMode,          g_BridgeCh78, -1,
                               -1, -1, -1,           g_InputSource.load() - 1};
    const int fieldHeight = kBandGeometry[Band()].comboFieldHeight;
    for (std::size_t i = 0; i < controls_.combos.size(); ++i) {
        CMyComboBox& combo = controls_.combos[i];
        combo.ResetContent();
        for (const std::string& s : items[i]) combo.AddItem(s, 0, res::palette::kFullWhite);
        const bool source = g_ComboIds[i] == IDC_COMBO_SOURCE;
        combo.SetFont({source ? "黑体" : "宋体", -Scaled(12), 400});
        // The em of the captions beside it: as a cell height the CJK face would draw its Latin items smaller.
        combo.SetTextFont(-Scaled(12), source ? "黑体" : "宋体", res::palette::kListText,
                          source ? res::palette::kWhite : res::palette::kFullWhite, 400);
        const int arrow = source ? skin::kSourceComboArrow[Band()] : skin::kComboArrow;
        combo.SetArrowImages(arrow, arrow);
        if (selection[i] >= 0) combo.SetCurSel(selection[i]);
        combo.SetItemHeight(-1, fieldHeight);
    }
}

void WindowLayout::SetupMasterVolume() {
    const int b = Band();
    const BandGeometry& g = kBandGeometry[b];
    const gfx::Size track = host_.Skin().SizeOf(skin::kMasterTrackAfter[b]);
    SkinSlider(controls_.masterSlider, host_.Skin(), skin::kMasterThumbOffset[b], skin::kMasterThumb[b],
               skin::kMasterTrackAfter[b], skin::kMasterTrackBefore[b]);
    SetupSlider(controls_.masterSlider, 60);
    PlaceItem(IDC_MASTER_SLIDER, gfx::RectFromSize(g.masterSlider.x, g.masterSlider.y, track.cx, track.cy));
    host_.Subclass(IDC_MASTER_EDIT, controls_.masterEdit);
    PlaceItem(IDC_MASTER_EDIT, gfx::RectFromSize(g.masterEdit.x, g.masterEdit.y, Scaled(60), Scaled(16)));
    const gfx::Size mute = host_.Skin().SizeOf(skin::kMasterMuteOn[b]);
    PlaceItem(IDC_MASTER_MUTE, gfx::RectFromSize(g.masterMute.x, g.masterMute.y, mute.cx, mute.cy));
    // "Volume" over the slider, where 96 DPI has it: the template's scale would put it right of the slider
    // in the higher bands, whose master column stands further left.
    PlaceItem(IDC_STATIC_VOLUME, gfx::RectFromSize(g.masterSlider.x - Scaled(29),
                                                   g.masterSlider.y - Scaled(19), Scaled(89), Scaled(16)));
}

void WindowLayout::SetupBandSliders() {
    const int b = Band();
    const BandGeometry& g = kBandGeometry[b];
    const gfx::Size track = host_.Skin().SizeOf(skin::kBandTrack[b]);
    for (int k = 0; k < kBands; ++k) {
        SkinSlider(controls_.bandSliders[k], host_.Skin(), skin::kBandThumbOffset[b], skin::kBandThumb[b],
                   skin::kBandTrack[b], skin::kBandTrack[b]);
        SetupSlider(controls_.bandSliders[k], 300);
        const int x = g.bandSliderX + k * (track.cx + g.bandSliderGap);
        controls_.bandSliders[k].MoveWindow(gfx::RectFromSize(x, g.bandSliderY, track.cx, track.cy));
    }
}

void WindowLayout::SetupBandFreqEdits() {
    const int b = Band();
    const BandGeometry& g = kBandGeometry[b];
    for (int k = 0; k < kBands; ++k) host_.Subclass(g_BandFreqEditIds[k], controls_.freqEdits[k]);
    // The grid's font: the first edit's face, its height for the band.
    bandEditFont_ = controls_.freqEdits[0].GetFont();
    bandEditFont_.height = geo::BandEditFontHeight(b, host_.ScreenDpi());
    for (int k = 0; k < kBands; ++k) {
        controls_.freqEdits[k].SetFont(bandEditFont_);
        controls_.freqEdits[k].MoveWindow(GridCell(k, g.freqRowY));
    }
}

void WindowLayout::SetupBandGainEdits() {
    const int y = kBandGeometry[Band()].gainRowY;
    SetupGridRow(host_, g_BandGainEditIds, controls_.bandGainEdits, bandEditFont_,
                 [&](int k) { return GridCell(k, y); });
}

void WindowLayout::SetupBandQEdits() {
    const int y = kBandGeometry[Band()].qRowY;
    SetupGridRow(host_, g_BandQEditIds, controls_.qEdits, bandEditFont_,
                 [&](int k) { return GridCell(k, y); });
}

void WindowLayout::PlaceCommandButtons() {
    const int b = Band();
    const BandGeometry& g = kBandGeometry[b];
    const gfx::Size button{Scaled(84), Scaled(18)};
    for (int i = 0; i < kCommandButtons; ++i) {
        const gfx::Point at = g.commandButtons[i];
        PlaceItem(kCommandButtonIds[i], gfx::RectFromSize(at.x, at.y, button.cx, button.cy));
    }
    // The graph keeps its template's top and height but stands between the overlay column and the command
    // buttons' column: DpiScale(7) right of the one, as at 96 DPI, and 21 pixels (20 from 144 DPI on) left of
    // the other. The plot inside keeps a fixed width per band and the room left of it for the level labels
    // grows only with the graph's width: with the template's scale, or a gap that scales, the graph is too
    // narrow at 120 DPI for the last band's number and at 192 DPI for the labels.
    // Its bottom stays DpiScale(7) above the band-number row, as at 96 DPI: the template's height grows with
    // the DPI inside a band, the row does not.
    if (ui::Window* graph = host_.Item(IDC_SPECTRUM)) {
        gfx::Rect r = graph->RectInParent();
        const gfx::Rect overlay =
            layout::OverlayButtonRect(12, 0, res::skinsize::kOverlay[b], host_.ScreenDpi());
        r.left = overlay.right + Scaled(7);
        r.right = g.commandButtons[0].x - g.graphGap;
        r.bottom = std::min(r.bottom, g.bandNumberY - Scaled(7));
        PlaceItem(IDC_SPECTRUM, r);
    }
    // Never shown; sized like the others where the template puts them.
    for (int id : {IDC_FILTER_SETUP, IDC_SAVE_DSP, IDC_SAVE_PC, IDC_LOAD_DSP, IDC_LOAD_PC, IDC_UPGRADE})
        SizeItem(id, button);
    const gfx::Size bandButton = host_.Skin().SizeOf(skin::kBandButtonFlat[b]);
    for (int k = 0; k < kBands; ++k) {
        PlaceItem(g_BandButtonIds[k], gfx::RectFromSize(g.bandButtonX + k * g.eqPitch, g.bandButtonY,
                                                        bandButton.cx, bandButton.cy));
    }
}

void WindowLayout::SubclassDelayEdits() {
    for (int c = 0; c < 8; ++c) host_.Subclass(g_DelayEditIds[c], controls_.delayEdits[c]);
}

void WindowLayout::PlaceTopBarButtons() {
    const int b = Band();
    const BandGeometry& g = kBandGeometry[b];
    const gfx::Size top = host_.Skin().SizeOf(skin::kMinimisePressed[b]);
    const int y = Scaled(2);
    PlaceItem(IDC_SETUP, gfx::RectFromSize(g.settingsX, y, top.cx, top.cy));
    PlaceItem(IDC_MINIMIZE, gfx::RectFromSize(g.minimiseX, y, top.cx, top.cy));
    PlaceItem(IDC_CLOSE, gfx::RectFromSize(g.closeX, y, top.cx, top.cy));
    const gfx::Size launcher{Scaled(84), Scaled(18)};
    const struct {
        int id;
        gfx::Point at;
    } launchers[] = {{IDC_INPUT_VOLUME, geo::InputVolumeButton(b)},
                     {IDC_SCENE, geo::SceneButton(b)},
                     {IDC_DELAY_CALC, geo::DelayCalcButton(b)}};
    for (const auto& l : launchers)
        PlaceItem(l.id, gfx::RectFromSize(l.at.x, l.at.y, launcher.cx, launcher.cy));
    SizeItem(IDC_HIGH_LEVEL_MIX, {Scaled(12), Scaled(12)});
}

}  // namespace mainwnd
