// The layout pass by device model: the strips of the outputs the model has, its routing matrix and input
// labels, and the graph's overlay bits of the outputs it lacks. Every pass sets every control's state, so a
// pass for one model leaves nothing of the model before it.
#include "mainwnd/windowlayout.h"

#include "controls/spectrum.h"
#include "device/model/channelmodel.h"
#include "device/model/status.h"
#include "editing/inputsource.h"
#include "mainwnd/eqpanel.h"
#include "mainwnd/modellayout.h"
#include "mainwnd/quenbarids.h"
#include "mainwnd/routingids.h"
#include "platform/res/dpi.h"
#include "platform/res/skin.h"
#include "platform/ui/core/window.h"
#include "res/skinids.h"
#include "res/uilanguage.h"
#include "shell/shellstrings.h"

namespace mainwnd {

namespace {

int Outputs() {
    return layout::OutputsOf(g_DeviceModel.load());
}

bool HideAux34() {
    return g_HideAux34.load() != 0;
}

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

WindowLayout::WindowLayout(WindowHost& host, EqDisplay& eq, const LayoutControls& controls)
    : host_(host), eq_(eq), controls_(controls), lastLayoutModel_(layout::kNoLayoutYet) {}

void WindowLayout::PlaceItem(int id, const gfx::Rect& rect) {
    if (ui::Window* w = host_.Item(id)) w->MoveWindow(rect);
}

void WindowLayout::SizeItem(int id, gfx::Size size) {
    if (ui::Window* w = host_.Item(id)) {
        const gfx::Rect r = w->RectInParent();
        w->MoveWindow(gfx::RectFromSize(r.left, r.top, size.cx, size.cy));
    }
}

// The client area is the extent of the shown controls plus the skin's margin, in every band and at every DPI
// in it: a band's coordinates are its own, not the skin's size scaled, so only the controls tell where the
// window ends. The window keeps its centre.
void WindowLayout::FitClientToControls() {
    const gfx::Size extent = host_.ShownExtent();
    const gfx::Size size{extent.cx + res::DpiScale(layout::kSkinMargin96.cx, host_.ScreenDpi()),
                         extent.cy + res::DpiScale(layout::kSkinMargin96.cy, host_.ScreenDpi())};
    const gfx::Rect client = host_.ClientRect();
    if (size != gfx::Size{client.Width(), client.Height()}) host_.ResizeClient(size);
}

// Every row places all twelve channels; the outputs the model lacks stay hidden where they stand.
void WindowLayout::ApplyModelLayout() {
    ++layoutsApplied_;
    UpdateLanguageAndModel();
    const layout::Strip s = layout::StripOf(Outputs(), host_.ScreenDpi());
    PlaceStripRow(g_ChannelSelectButtonIds, s.select, s.pitch);
    PlaceStripRow(g_ChannelGainEditIds, s.gainEdit, s.pitch);
    PlaceStripRow(g_MuteButtonIds, s.mute, s.pitch);
    PlaceStripRow(g_PhaseButtonIds, s.phase, s.pitch);
    PlaceStripRow(g_DelayEditIds, s.delayEdit, s.pitch);
    PlaceDelayCaption();
    PlaceStripRow(g_DelayUnitButtonIds, s.delayUnit, s.pitch);
    PlaceRoutingMatrix();
    PlaceInputLabels();
    PlaceStripRow(g_ChannelGainSliderIds, s.slider, s.pitch);
    PlaceBridgeButtons();
    PlaceStripRow(g_LinkButtonIds, s.link, s.pitch);
    PlaceOverlayButtons();
    // The master scale's ticks are drawn by every paint of the window.
    PlaceMasterScaleLabels();
    PlaceGainScaleLabels();
    PlaceStripCaptions();
    ShowModelControls();
    FitClientToControls();
}

void WindowLayout::UpdateLanguageAndModel() {
    // The background of the UI language is chosen by each paint.
    const int model = g_DeviceModel.load();
    const std::uint8_t hide = (g_DeviceFlags.load() >> 6) & 1;
    if ((model != lastLayoutModel_ && lastLayoutModel_ != layout::kNoLayoutYet) ||
        hide != g_HideAux34.load()) {
        g_HideAux34 = hide;
        host_.InvalidateWindow();
    }
    const int source = g_InputSource.load();
    if (model != lastLayoutModel_ || source == editing::kSourceBluetooth || source == editing::kSourceUsb)
        RelabelInputs();
    lastLayoutModel_ = model;
}

void WindowLayout::RelabelInputs() {
    const bool model7 = g_DeviceModel.load() == 7;
    const bool usb = model7 || g_InputSource.load() == editing::kSourceUsb;
    const struct {
        int bit, text;
    } labels[] = {
        {0, model7 ? IDS_INPUT_RADIO_L : IDS_INPUT_HI1}, {1, model7 ? IDS_INPUT_RADIO_R : IDS_INPUT_HI1 + 1},
        {6, model7 ? IDS_INPUT_AUX_L : IDS_INPUT_AUX1},  {7, model7 ? IDS_INPUT_AUX_R : IDS_INPUT_AUX2},
        {10, usb ? IDS_INPUT_USB_L : IDS_INPUT_BT_L},    {11, usb ? IDS_INPUT_USB_R : IDS_INPUT_BT_R},
    };
    for (const auto& l : labels) {
        if (ui::Window* w = host_.Item(g_InputLabelIds[0][l.bit]))
            w->SetWindowText(res::LoadUiString(l.text));
    }
    for (const auto& l : labels) host_.InvalidateControl(g_InputLabelIds[0][l.bit]);
}

void WindowLayout::PlaceStripRow(const std::array<int, kChannels>& ids, const gfx::Rect& first, int pitch) {
    for (int c = 0; c < kChannels; ++c) PlaceItem(ids[c], first.Offset(pitch * c, 0));
}

void WindowLayout::PlaceGainScaleLabels() {
    const layout::Strip s = layout::StripOf(Outputs(), host_.ScreenDpi());
    for (int c = 0; c < kChannels; ++c) {
        for (int m = 0; m < kGainScaleMarks; ++m)
            PlaceItem(g_GainScaleLabelIds[c][m], s.scaleLabels[m].Offset(s.pitch * c, 0));
    }
}

void WindowLayout::PlaceRoutingMatrix() {
    const int model = g_DeviceModel.load();
    for (int c = 0; c < kChannels; ++c) {
        for (int bit = 0; bit < kInputs; ++bit)
            PlaceItem(g_RoutingButtonIds[c][bit],
                      layout::CellRect(model, HideAux34(), c, bit, host_.ScreenDpi()));
    }
}

void WindowLayout::PlaceInputLabels() {
    const int model = g_DeviceModel.load();
    for (int bit = 0; bit < kInputs; ++bit)
        PlaceItem(g_InputLabelIds[0][bit], layout::LabelRect(model, HideAux34(), bit, host_.ScreenDpi()));
}

void WindowLayout::PlaceBridgeButtons() {
    const gfx::Size size = host_.Skin().SizeOf(res::skinid::kBridgeDisabled[res::DpiBand(host_.ScreenDpi())]);
    for (int p = 0; p < kPairs; ++p)
        PlaceItem(g_BridgeButtonIds[p], layout::BridgeButtonRect(p, size, host_.ScreenDpi()));
}

void WindowLayout::PlaceOverlayButtons() {
    const int band = res::DpiBand(host_.ScreenDpi());
    for (int c = 0; c < kChannels; ++c) {
        const gfx::Size size = host_.Skin().SizeOf(res::skinid::kOverlayOn[c][band]);
        PlaceItem(g_OverlayButtonIds[c], layout::OverlayButtonRect(Outputs(), c, size, host_.ScreenDpi()));
    }
}

void WindowLayout::ShowModelControls() {
    const int model = g_DeviceModel.load();
    const bool hide = HideAux34();
    const int outputs = layout::OutputsOf(model);
    for (int id : g_BridgeButtonIds) SetPresent(host_.Item(id), false);

    // The current channel must be one the model has; the band row and the graph then show CH1.
    if (g_CurrentChannel >= outputs) {
        g_CurrentChannel = 0;
        if (ui::Window* select = host_.Item(g_ChannelSelectButtonIds[0])) select->Invalidate();
        eq_.RefreshEqRow();
        eq_.UpdateEqCurve(true);
    }
    for (int c = 0; c < kChannels; ++c) {
        const bool shown = c < outputs;
        for (const IdTable<kChannels>* row : {&g_ChannelSelectButtonIds, &g_LinkButtonIds, &g_PhaseButtonIds,
                                              &g_MuteButtonIds, &g_DelayUnitButtonIds, &g_ChannelGainEditIds,
                                              &g_ChannelGainSliderIds, &g_DelayEditIds, &g_OverlayButtonIds})
            SetShown(host_.Item((*row)[c]), shown);
        for (int id : g_GainScaleLabelIds[c]) SetShown(host_.Item(id), shown);
    }
    // The graph draws no curve of an output the model lacks.
    bool overlayCleared = false;
    for (int c = outputs; c < kChannels; ++c) {
        if (g_OverlayMask & (1 << c)) {
            g_OverlayMask &= ~(1 << c);
            overlayCleared = true;
        }
    }
    if (overlayCleared) controls_.graph.Invalidate();

    for (int c = 0; c < kChannels; ++c) {
        for (int bit = 0; bit < kInputs; ++bit)
            SetPresent(host_.Item(g_RoutingButtonIds[c][bit]), layout::CellShown(model, hide, c, bit));
    }
    // Only CH1's labels name the rows.
    for (int row = 0; row < kChannels; ++row) {
        for (int bit = 0; bit < kInputs; ++bit)
            SetPresent(host_.Item(g_InputLabelIds[row][bit]),
                       row == 0 && layout::LabelShown(model, hide, bit));
    }
}

}  // namespace mainwnd
