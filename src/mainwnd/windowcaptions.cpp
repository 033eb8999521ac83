// The start-up's set-up of the window's texts and of the filter panel and the bottom bar, and the layout
// pass's captions and labels that depend on the DPI band alone.
#include <algorithm>
#include <vector>

#include "device/model/status.h"
#include "mainwnd/linkstrings.h"
#include "mainwnd/modellayout.h"
#include "mainwnd/quenbargeometry.h"
#include "mainwnd/quenbarids.h"
#include "mainwnd/routingids.h"
#include "mainwnd/windowlayout.h"
#include "platform/res/dialogunits.h"
#include "platform/res/dpi.h"
#include "platform/res/skin.h"
#include "platform/ui/controls/combobox.h"
#include "res/skinids.h"
#include "res/uilanguage.h"
#include "shell/shellstrings.h"

namespace mainwnd {

namespace skin = res::skinid;

namespace {

// The input labels' texts by input bit; AUX-3/AUX-4 are labelled higher number first.
constexpr int kInputLabelText[kInputs] = {
    IDS_INPUT_HI1,     IDS_INPUT_HI1 + 1, IDS_INPUT_HI1 + 2, IDS_INPUT_HI1 + 3, IDS_INPUT_HI1 + 4,
    IDS_INPUT_HI1 + 5, IDS_INPUT_AUX1,    IDS_INPUT_AUX2,    IDS_INPUT_OPT_L,   IDS_INPUT_OPT_R,
    IDS_INPUT_BT_L,    IDS_INPUT_BT_R,    IDS_INPUT_HI7,     IDS_INPUT_HI8,     IDS_INPUT_AUX4,
    IDS_INPUT_AUX3,    IDS_INPUT_HI9,     IDS_INPUT_HI10,    IDS_INPUT_HI11,    IDS_INPUT_HI12};

}  // namespace

void WindowLayout::SetupStaticTexts() {
    const BandGeometry& g = kBandGeometry[Band()];
    labelFont_ = gfx::Font{"宋体", -Scaled(12), 400};
    labelFont2_ = labelFont_;
    const struct {
        int id;
        int text;
    } captions[] = {
        {IDC_CAPTION_BTL, IDS_CAPTION_BTL},       {IDC_CAPTION_LINK, IDS_CAPTION_LINK_SHORT},
        {IDC_CAPTION_SOURCE, IDS_SOURCE_PREFIX},  {IDC_CAPTION_HIGH_LEVEL_MIX, IDS_CAPTION_HIGH_LEVEL_MIX},
        {IDC_CAPTION_ID, IDS_CAPTION_ID},         {IDC_CAPTION_FREQ, IDS_CAPTION_FREQ},
        {IDC_CAPTION_Q, IDS_CAPTION_Q},           {IDC_CAPTION_GAIN, IDS_CAPTION_GAIN},
        {IDC_CAPTION_BYPASS, IDS_CAPTION_BYPASS}, {IDC_STATIC_USB, IDS_DISCONNECT},
        {IDC_STATIC_VOLUME, IDS_CAPTION_VOLUME},  {IDC_CAPTION_CH_NAME, IDS_CAPTION_CH_NAME},
        {IDC_CAPTION_LINK, IDS_CAPTION_LINK},     {IDC_CAPTION_PHASE, IDS_CAPTION_PHASE},
    };
    for (const auto& c : captions) {
        if (ui::Window* w = host_.Item(c.id)) {
            w->SetFont(labelFont2_);
            w->SetWindowText(res::LoadUiString(c.text));
        }
    }
    for (int id : g_FilterCaptionIds) {
        if (ui::Window* w = host_.Item(id)) w->SetFont(labelFont2_);
    }
    for (int k = 0; k < kBands; ++k) {
        if (ui::Window* w = host_.Item(g_BandNumberLabelIds[k])) {
            w->SetFont(labelFont_);
            w->MoveWindow(GridCell(k, g.bandNumberY));
        }
    }
    // The grid's row captions stand on their rows in every band, in a column that ends DpiScale(5) left of
    // the grid (the template's scale misses both above 96 DPI), each as tall as its row: the template's
    // 13 pixels cut the descenders of "Freq" and "Q". "Bypass" takes a line of its font, 16 pixels at
    // 96 DPI: 14, scaled down to whole pixels, cut its descenders at 120 and 168 DPI.
    const struct {
        int id, y, h;
    } rowCaptions[] = {
        {IDC_CAPTION_ID, g.bandNumberY, g.freqRowY - g.bandNumberY},
        {IDC_CAPTION_FREQ, g.freqRowY, g.qRowY - g.freqRowY},
        {IDC_CAPTION_Q, g.qRowY, g.gainRowY - g.qRowY},
        {IDC_CAPTION_GAIN, g.gainRowY, Scaled(16)},
        {IDC_CAPTION_BYPASS, g.bandButtonY, Scaled(16)},
    };
    const int captionWidth = Scaled(47), captionX = g.bandEditX - Scaled(5) - captionWidth;
    for (const auto& c : rowCaptions) PlaceItem(c.id, gfx::RectFromSize(captionX, c.y, captionWidth, c.h));
    // Where the launcher above it reaches into the "Bypass" caption (the DPIs high in a band, whose button is
    // wider and taller at the band's place), the launcher moves up to end where the caption starts.
    ui::Window* launcher = host_.Item(IDC_DELAY_CALC);
    ui::Window* bypass = host_.Item(IDC_CAPTION_BYPASS);
    if (launcher && bypass) {
        const gfx::Rect l = launcher->RectInParent(), c = bypass->RectInParent();
        if (l.right > c.left && l.bottom > c.top && l.top < c.bottom)
            launcher->MoveWindow(gfx::RectFromSize(l.left, c.top - l.Height(), l.Width(), l.Height()));
    }
    delayLabelFont_ = gfx::Font{"宋体", -Scaled(12), 400};
    const std::string delay = res::LoadUiString(IDS_CAPTION_DELAY);
    for (int id : g_DelayCaptionIds) {
        if (ui::Window* w = host_.Item(id)) {
            w->SetFont(delayLabelFont_);
            w->SetWindowText(delay);
        }
    }
    // The matrix's input labels: row 0 carries the texts; rows 1..11 are never shown.
    for (int row = 0; row < kChannels; ++row) {
        for (int bit = 0; bit < kInputs; ++bit) {
            ui::Window* w = host_.Item(g_InputLabelIds[row][bit]);
            if (!w) continue;
            w->SetFont(labelFont2_);
            if (row == 0) {
                w->SetWindowText(res::LoadUiString(kInputLabelText[bit]));
            } else {
                w->ShowWindow(ui::SW_HIDE);
                w->EnableWindow(false);
            }
        }
    }
}

// The filter panel left of the graph stands at DpiScale of its 96 DPI places, as the rest of the left column
// does: the template's whole-pixel base units are up to 8% larger at some DPIs (8 rather than 7.5 at 103)
// and would push the panel into the overlay column. The lists keep the height of their field, but where the
// band's field (made for the band's own DPI) would reach the item under a list, the field ends there.
void WindowLayout::PlaceFilterPanel() {
    const res::DialogTemplate* t = host_.ItemTemplate();
    if (!t) return;
    std::vector<int> ids(g_FilterCaptionIds.begin(), g_FilterCaptionIds.end());
    ids.insert(ids.end(), {IDC_EDIT_LOW_CUT, IDC_EDIT_HIGH_CUT, IDC_COMBO_HP_TYPE, IDC_COMBO_LP_TYPE,
                           IDC_COMBO_HP_SLOPE, IDC_COMBO_LP_SLOPE});
    std::vector<ui::Window*> panel;
    for (const res::DialogItem& item : t->items) {
        ui::Window* w = host_.Item(item.id);
        if (!w || std::find(ids.begin(), ids.end(), item.id) == ids.end()) continue;
        const gfx::Rect at96 = res::ItemPixelRect(*t, item, 96);
        const bool list = dynamic_cast<ui::ComboBox*>(w) != nullptr;
        w->MoveWindow(gfx::RectFromSize(Scaled(at96.left), Scaled(at96.top), Scaled(at96.Width()),
                                        list ? w->RectInParent().Height() : Scaled(at96.Height())));
        panel.push_back(w);
    }
    for (ui::Window* w : panel) {
        auto* list = dynamic_cast<ui::ComboBox*>(w);
        if (!list) continue;
        const gfx::Rect r = w->RectInParent();
        int below = r.bottom;
        for (const ui::Window* o : panel) {
            const gfx::Rect q = o->RectInParent();
            if (q.top > r.top && q.left < r.right && r.left < q.right) below = std::min(below, q.top);
        }
        if (below < r.bottom) list->SetItemHeight(-1, list->GetItemHeight(-1) - (r.bottom - below));
    }
}

void WindowLayout::SizeStatusPictures() {
    const int b = Band();
    SizeItem(IDC_PICTURE_USB, host_.Skin().SizeOf(skin::kUsbDisconnected[b]));
    SizeItem(IDC_PICTURE_TCP, host_.Skin().SizeOf(skin::kTcpDisconnected[b]));
    SizeItem(IDC_PICTURE_LOGO, host_.Skin().SizeOf(skin::kLogo[b]));
    // The bottom bar stands under the delay row of this band, where the template's scale would put it on top
    // of that row above 96 DPI.
    for (int id : {IDC_PICTURE_TCP, IDC_PICTURE_USB}) {
        if (ui::Window* w = host_.Item(id)) {
            const gfx::Rect at = layout::StatusBarItemRect(id, host_.ScreenDpi());
            const gfx::Rect r = w->RectInParent();
            PlaceItem(id, gfx::RectFromSize(at.left, at.top, r.Width(), r.Height()));
        }
    }
    for (int id : g_StatusTextIds) PlaceItem(id, layout::StatusBarItemRect(id, host_.ScreenDpi()));
}

void WindowLayout::PlaceDelayCaption() {
    const BandGeometry& g = kBandGeometry[Band()];
    // A line of its font high (16 pixels at 96 DPI), so the descender of "Delay" stays in at every band.
    const gfx::Rect first = gfx::RectFromSize(g.delayCaption.x, g.delayCaption.y, Scaled(70), Scaled(16));
    for (int c = 0; c < kChannels; ++c) {
        ui::Window* w = host_.Item(g_DelayCaptionIds[c]);
        if (!w) continue;
        w->MoveWindow(
            gfx::RectFromSize(first.left + c * first.Width(), first.top, first.Width(), first.Height()));
        if (c > 0) {
            w->ShowWindow(ui::SW_HIDE);
            w->EnableWindow(false);
        }
    }
}

void WindowLayout::PlaceStripCaptions() {
    const int b = Band();
    const int h = Scaled(14);
    const gfx::Point name = geo::ChannelNameCaption(b), link = geo::LinkCaption(b),
                     phase = geo::PhaseCaption(b);
    PlaceItem(IDC_CAPTION_CH_NAME, gfx::RectFromSize(name.x, name.y, Scaled(90), h));
    PlaceItem(IDC_CAPTION_LINK, gfx::RectFromSize(link.x, link.y, Scaled(51), h));
    PlaceItem(IDC_CAPTION_PHASE, gfx::RectFromSize(phase.x, phase.y, Scaled(51), h));
}

void WindowLayout::PlaceMasterScaleLabels() {
    const geo::ScaleLabels s = geo::MasterScaleLabels(Band());
    for (int i = 0; i < geo::kScaleMarks; ++i) {
        PlaceItem(g_MasterScaleLeftLabelIds[i], gfx::RectFromSize(s.leftX, s.y[i], s.size.cx, s.size.cy));
        PlaceItem(g_MasterScaleRightLabelIds[i], gfx::RectFromSize(s.rightX, s.y[i], s.size.cx, s.size.cy));
    }
}

}  // namespace mainwnd
