// Owner-drawn buttons and the pictures of the window's own paint. A button is drawn from the model as it
// stands: its kind (ownerdrawkinds.h) and the values it shows pick a skin bitmap (drawchoices.h), which the
// skin painted once and keeps, so a draw is a blit and, for captioned kinds, one line of text.
#include <mutex>

#include "device/model/channelmodel.h"
#include "device/model/names.h"
#include "device/model/status.h"
#include "editing/inputsource.h"
#include "mainwnd/quenbarids.h"
#include "mainwnd/windowpainter.h"
#include "platform/res/dpi.h"
#include "platform/res/skin.h"
#include "platform/ui/controls/controlmessages.h"
#include "platform/ui/core/window.h"
#include "res/skin/skinpalette.h"
#include "res/uilanguage.h"

namespace mainwnd {

namespace {

// The bitmap over the whole rectangle: copied where the sizes agree, else stretched (nearest pixel).
void PutBitmap(gfx::Canvas& canvas, const gfx::Rect& rect, const gfx::Bitmap& bitmap) {
    if (bitmap.IsNull() || rect.IsEmpty()) return;
    if (bitmap.Width() == rect.Width() && bitmap.Height() == rect.Height())
        canvas.BitBlt({rect.left, rect.top}, bitmap);
    else
        canvas.StretchBlt(rect, bitmap, gfx::RectFromSize(0, 0, bitmap.Width(), bitmap.Height()));
}

}  // namespace

ButtonValue WindowPainter::ShownValue(const OwnerDrawItem& item) {
    ButtonValue v;
    const int c = item.index;
    const int current = g_CurrentChannel >= 0 && g_CurrentChannel < kChannels ? g_CurrentChannel : 0;
    const int bridges[kPairs] = {g_BridgeCh12, g_BridgeCh34,  g_BridgeCh56,
                                 g_BridgeCh78, g_BridgeCh910, g_BridgeCh1112};
    switch (item.kind) {
        case ButtonKind::kMatrixCell:
            v.on = (g_RoutingMask[c] >> item.bit) & 1;
            break;
        case ButtonKind::kBandButton:
            v.flat = g_EqGain[current][c] == kEqGainFlat;
            break;
        case ButtonKind::kChannelSelect:
            v.lit = ChannelSelectLit(c, current, bridges, g_LinkGroupMask);
            break;
        case ButtonKind::kChannelMute:
            v.on = (g_MuteMask & device::MuteBit(c)) != 0;
            break;
        case ButtonKind::kMasterMute:
            v.on = (g_MuteMask & kMasterMuteBit) != 0;
            break;
        case ButtonKind::kOverlay:
            v.on = (g_OverlayMask >> c) & 1;
            break;
        case ButtonKind::kLink:
            v.linkGroup = LinkGroupOf(1 << c, g_LinkGroupMask);
            break;
        case ButtonKind::kBridge:
            v.on = bridges[c] != 0;
            break;
        case ButtonKind::kHighLevelMix:
            v.unavailable = g_InputSource == editing::kSourceHighLevel;
            v.on = g_HighLevelMixIn == 1;
            break;
        default:
            break;
    }
    return v;
}

const gfx::Font& WindowPainter::CaptionFont(const char* face, int height) {
    auto key = std::make_pair(std::string(face), height);
    auto it = captionFonts_.find(key);
    if (it == captionFonts_.end()) it = captionFonts_.emplace(key, gfx::Font{face, height, 400}).first;
    return it->second;
}

void WindowPainter::DrawItem(int id, ui::DrawItemStruct& dis) {
    const OwnerDrawItem item = OwnerDrawItemOf(id);
    if (item.kind == ButtonKind::kNone || !dis.canvas) return;
    gfx::Canvas& canvas = *dis.canvas;
    const ButtonState state{(dis.itemState & ui::ODS_SELECTED) != 0, (dis.itemState & ui::ODS_DISABLED) != 0};
    const int bitmap = ButtonBitmap(item, state, ShownValue(item), res::DpiBand(host_.ScreenDpi()),
                                    WideModel(g_DeviceModel));
    PutBitmap(canvas, dis.rcItem, host_.Skin().Get(bitmap));
    DrawCaption(item, canvas, dis.rcItem);
}

void WindowPainter::DrawCaption(const OwnerDrawItem& item, gfx::Canvas& canvas, const gfx::Rect& rect) {
    const int channel = item.index;
    const bool phase180 = item.kind == ButtonKind::kPhase && ((g_PhaseMask >> channel) & 1);
    const Caption caption = CaptionOf(item, phase180, g_DelayInCm != 0, parts_.PeqMode() != 0);
    if (caption.stringId == 0) return;
    std::string text = res::LoadUiString(caption.stringId);
    if (caption.channelName) {
        std::lock_guard<std::mutex> lock(g_NameMutex);
        text = ChannelNameText(g_ChannelNames[channel], text);
    }
    const gfx::Font& font = CaptionFont(caption.face, res::DpiScale(caption.baseHeight, host_.ScreenDpi()));
    const int width = caption.channelName ? canvas.MeasureText(text, font).cx : 0;
    canvas.DrawText(text, rect, font, res::palette::kWhite,
                    CaptionFlags(caption.channelName, width, rect.Width()));
}

void WindowPainter::DrawLinkPictures(gfx::Canvas& canvas) {
    // Drawn over the pictures' rectangles whether or not the controls show (the Chinese template hides 1265),
    // as the status tick last chose them.
    for (const int id : {IDC_PICTURE_TCP, IDC_PICTURE_USB}) {
        const int bitmap = parts_.StatusPictureBitmap(id);
        ui::Window* w = host_.Item(id);
        if (w && bitmap != 0) PutBitmap(canvas, w->RectInParent(), host_.Skin().Get(bitmap));
    }
}

void WindowPainter::DrawLogo(gfx::Canvas& canvas) {
    // At its own size, centred on the window's width at its top edge; the logo control only reserves the
    // corner it stands in.
    const gfx::Bitmap& logo = host_.Skin().Get(LogoBitmap(res::DpiBand(host_.ScreenDpi())));
    if (logo.IsNull()) return;
    canvas.BitBlt({(host_.WindowWidth() - logo.Width()) / 2, 0}, logo);
}

}  // namespace mainwnd
