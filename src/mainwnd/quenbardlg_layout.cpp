// The layout pass by device model: the strips of the outputs the model has, its routing matrix and input
// labels, and the graph's overlay bits of the outputs it lacks. Every pass sets every control's state, so a
// pass for one model leaves nothing of the model before it.
#include "device/model/channelmodel.h"
#include "device/model/status.h"
#include "mainwnd/modellayout.h"
#include "mainwnd/quenbardlg.h"
#include "mainwnd/quenbarids.h"
#include "mainwnd/routingids.h"
#include "shell/shellstrings.h"
#include "platform/res/dpi.h"
#include "platform/ui/core/application.h"
#include "res/skinids.h"
#include "res/uilanguage.h"

namespace layout = mainwnd::layout;

namespace {

// The model is read again on each call, so a pass that starts after a model change places controls
// for the new model.
int Outputs() {
    return layout::OutputsOf(g_DeviceModel.load());
}

// Any nonzero value counts as hidden. UpdateLanguageAndModel stores the flag before any placing
// step reads it.
bool HideAux34() {
    return g_HideAux34.load() != 0;
}

}  // namespace

// UpdateLanguageAndModel runs first so the hide flag and the labels are current before the matrix
// and labels are placed. OnApplyModelLayout sets visibility after every control has its place.
// FitClientToControls comes last so it measures only what is shown.
void CQuenbarDlg::ApplyModelLayout() {
    ++m_LayoutsApplied;
    UpdateLanguageAndModel();
    PlaceChannelSelectButtons();
    PlaceChannelGainEdits();
    PlaceMuteButtons();
    PlacePhaseButtons();
    PlaceDelayEdits();
    PlaceDelayCaption();
    PlaceDelayUnitButtons();
    PlaceRoutingMatrix();
    PlaceInputLabels();
    PlaceChannelGainSliders();
    PlaceBridgeButtons();
    PlaceLinkButtons();
    PlaceOverlayButtons();
    // The master scale's ticks are drawn by every paint of the window.
    PlaceMasterScaleLabels();
    PlaceGainScaleLabels();
    PlaceStripCaptions();
    OnApplyModelLayout();
    FitClientToControls();
}

void CQuenbarDlg::UpdateLanguageAndModel() {
    // The background of the UI language is chosen by each paint.
    const int model = g_DeviceModel.load();
    // Bit 6 of the device flags becomes the hide flag: flags 0x40 give 1, and flags 0xBF give 0.
    const std::uint8_t hide = (g_DeviceFlags.load() >> 6) & 1;
    // The whole window repaints on a model change, but not on the first pass (while
    // m_LastLayoutModel is still kNoLayoutYet). It also repaints whenever the flag bit differs
    // from the stored one.
    if ((model != m_LastLayoutModel && m_LastLayoutModel != layout::kNoLayoutYet) ||
        hide != g_HideAux34.load()) {
        g_HideAux34 = hide;
        Invalidate(true);
    }
    const int source = g_InputSource.load();
    // Labels are rewritten on any model change. While the source is 3 or 9 they are rewritten on
    // every pass, because those sources choose the texts of bits 10 and 11.
    if (model != m_LastLayoutModel || source == 3 || source == 9) RelabelInputs();
    m_LastLayoutModel = model;
}

void CQuenbarDlg::RelabelInputs() {
    // Model 7 gives bits 0, 1, 6 and 7 their own left and right texts. Bits 10 and 11 take the USB
    // strings for model 7 or source 9, and the BT strings otherwise.
    const bool model7 = g_DeviceModel.load() == 7;
    const bool usb = model7 || g_InputSource.load() == 9;
    const struct {
        int bit, text;
    } labels[] = {
        {0, model7 ? IDS_INPUT_RADIO_L : IDS_INPUT_HI1}, {1, model7 ? IDS_INPUT_RADIO_R : IDS_INPUT_HI1 + 1},
        {6, model7 ? IDS_INPUT_AUX_L : IDS_INPUT_AUX1},  {7, model7 ? IDS_INPUT_AUX_R : IDS_INPUT_AUX2},
        {10, usb ? IDS_INPUT_USB_L : IDS_INPUT_BT_L},    {11, usb ? IDS_INPUT_USB_R : IDS_INPUT_BT_R},
    };
    // Only row 0 gets texts, because only CH1's labels are ever shown. The labels are invalidated
    // after all of the texts are set.
    for (const auto& l : labels) SetDlgItemText(g_InputLabelIds[0][l.bit], res::LoadUiString(l.text));
    for (const auto& l : labels) InvalidateControl(g_InputLabelIds[0][l.bit]);
}

namespace {

// The strip geometry is asked for afresh by each Place function rather than cached, so a model or
// DPI change between passes is picked up.
layout::Strip CurrentStrip() {
    return layout::StripOf(Outputs(), g_ScreenDpiX);
}

}  // namespace

// Every row places all twelve channels; the outputs the model lacks stay hidden where they stand.
void CQuenbarDlg::PlaceStripRow(const std::array<int, kChannels>& ids, const gfx::Rect& first, int pitch) {
    // Channel c is offset pitch*c to the right of the first rect. For example, with a pitch of 60,
    // c = 3 lands 180 to the right of CH1.
    for (int c = 0; c < kChannels; ++c) PlaceItem(ids[c], first.Offset(pitch * c, 0));
}

void CQuenbarDlg::PlaceChannelSelectButtons() {
    const layout::Strip s = CurrentStrip();
    PlaceStripRow(g_ChannelSelectButtonIds, s.select, s.pitch);
}

void CQuenbarDlg::PlaceChannelGainEdits() {
    const layout::Strip s = CurrentStrip();
    PlaceStripRow(g_ChannelGainEditIds, s.gainEdit, s.pitch);
}

void CQuenbarDlg::PlaceMuteButtons() {
    const layout::Strip s = CurrentStrip();
    PlaceStripRow(g_MuteButtonIds, s.mute, s.pitch);
}

void CQuenbarDlg::PlacePhaseButtons() {
    const layout::Strip s = CurrentStrip();
    PlaceStripRow(g_PhaseButtonIds, s.phase, s.pitch);
}

void CQuenbarDlg::PlaceDelayEdits() {
    const layout::Strip s = CurrentStrip();
    PlaceStripRow(g_DelayEditIds, s.delayEdit, s.pitch);
}

void CQuenbarDlg::PlaceDelayUnitButtons() {
    const layout::Strip s = CurrentStrip();
    PlaceStripRow(g_DelayUnitButtonIds, s.delayUnit, s.pitch);
}

void CQuenbarDlg::PlaceChannelGainSliders() {
    const layout::Strip s = CurrentStrip();
    PlaceStripRow(g_ChannelGainSliderIds, s.slider, s.pitch);
}

void CQuenbarDlg::PlaceLinkButtons() {
    const layout::Strip s = CurrentStrip();
    PlaceStripRow(g_LinkButtonIds, s.link, s.pitch);
}

void CQuenbarDlg::PlaceGainScaleLabels() {
    const layout::Strip s = CurrentStrip();
    // Each scale mark has its own rect in CH1's strip and is shifted by the same channel pitch as
    // the rest of the strip.
    for (int c = 0; c < kChannels; ++c) {
        for (int m = 0; m < kGainScaleMarks; ++m)
            PlaceItem(g_GainScaleLabelIds[c][m], s.scaleLabels[m].Offset(s.pitch * c, 0));
    }
}

// A cell's rect depends on the model and the hide flag as well as the DPI, so the matrix moves
// when either of them changes.
void CQuenbarDlg::PlaceRoutingMatrix() {
    const int model = g_DeviceModel.load();
    for (int c = 0; c < kChannels; ++c) {
        for (int bit = 0; bit < kInputs; ++bit)
            PlaceItem(g_RoutingButtonIds[c][bit], layout::CellRect(model, HideAux34(), c, bit, g_ScreenDpiX));
    }
}

// Only row 0's labels are placed. The other rows keep their positions and are hidden by
// OnApplyModelLayout.
void CQuenbarDlg::PlaceInputLabels() {
    const int model = g_DeviceModel.load();
    for (int bit = 0; bit < kInputs; ++bit)
        PlaceItem(g_InputLabelIds[0][bit], layout::LabelRect(model, HideAux34(), bit, g_ScreenDpiX));
}

void CQuenbarDlg::PlaceBridgeButtons() {
    // Every bridge button takes the size of the disabled bitmap for the current DPI band.
    const gfx::Size size = App().Skin().SizeOf(res::skinid::kBridgeDisabled[res::DpiBand(g_ScreenDpiX)]);
    for (int p = 0; p < kPairs; ++p)
        PlaceItem(g_BridgeButtonIds[p], layout::BridgeButtonRect(p, size, g_ScreenDpiX));
}

void CQuenbarDlg::PlaceOverlayButtons() {
    const int band = res::DpiBand(g_ScreenDpiX);
    for (int c = 0; c < kChannels; ++c) {
        // Each overlay button is sized from its own channel's "on" bitmap.
        const gfx::Size size = App().Skin().SizeOf(res::skinid::kOverlayOn[c][band]);
        PlaceItem(g_OverlayButtonIds[c], layout::OverlayButtonRect(Outputs(), c, size, g_ScreenDpiX));
    }
}

namespace {

// An id with no control is skipped, and enabled state is left untouched.
void SetShown(ui::Window* w, bool shown) {
    if (w) w->ShowWindow(shown ? ui::SW_SHOW : ui::SW_HIDE);
}

// Shown and enabled, or hidden and disabled.
void SetPresent(ui::Window* w, bool present) {
    if (!w) return;
    w->ShowWindow(present ? ui::SW_SHOW : ui::SW_HIDE);
    w->EnableWindow(present);
}

}  // namespace

void CQuenbarDlg::OnApplyModelLayout() {
    const int model = g_DeviceModel.load();
    const bool hide = HideAux34();
    const int outputs = layout::OutputsOf(model);
    // Bridge buttons are hidden and disabled on every pass, for every model.
    for (int id : g_BridgeButtonIds) SetPresent(GetDlgItem(id), false);

    // The current channel must be one the model has; the band row and the graph then show CH1.
    if (g_CurrentChannel >= outputs) {
        g_CurrentChannel = 0;
        // The first select button repaints so that it shows as the current channel.
        if (ui::Window* select = GetDlgItem(g_ChannelSelectButtonIds[0])) select->Invalidate();
        m_Eq.RefreshEqRow();
        m_Eq.UpdateEqCurve(true);
    }
    for (int c = 0; c < kChannels; ++c) {
        // With 8 outputs, channels 0..7 are shown and 8..11 hidden. These strip controls are only
        // shown or hidden, not disabled.
        const bool shown = c < outputs;
        for (const IdTable<kChannels>* row : {&g_ChannelSelectButtonIds, &g_LinkButtonIds, &g_PhaseButtonIds,
                                              &g_MuteButtonIds, &g_DelayUnitButtonIds, &g_ChannelGainEditIds,
                                              &g_ChannelGainSliderIds, &g_DelayEditIds, &g_OverlayButtonIds})
            SetShown(GetDlgItem((*row)[c]), shown);
        for (int id : g_GainScaleLabelIds[c]) SetShown(GetDlgItem(id), shown);
    }
    // The graph draws no curve of an output the model lacks; the bits go one channel at a time.
    bool overlayCleared = false;
    for (int c = outputs; c < kChannels; ++c) {
        // The mask is re-read for each channel so each clear builds on the previous one. For
        // example, mask 0xF0F with 8 outputs ends as 0x00F.
        const int mask = m_Eq.Graph().GetChannelMask();
        if (mask & (1 << c)) {
            m_Eq.Graph().SetChannelMask(mask & ~(1 << c));
            overlayCleared = true;
        }
    }
    // The graph repaints once after all the clears, and not at all if no bit was set.
    if (overlayCleared) m_Eq.Graph().Invalidate();

    for (int c = 0; c < kChannels; ++c) {
        // SetPresent also disables the cells the model lacks, so hidden cells take no clicks.
        for (int bit = 0; bit < kInputs; ++bit)
            SetPresent(GetDlgItem(g_RoutingButtonIds[c][bit]), layout::CellShown(model, hide, c, bit));
    }
    // Only CH1's labels name the rows.
    for (int row = 0; row < kChannels; ++row) {
        for (int bit = 0; bit < kInputs; ++bit)
            SetPresent(GetDlgItem(g_InputLabelIds[row][bit]),
                       row == 0 && layout::LabelShown(model, hide, bit));
    }
}
