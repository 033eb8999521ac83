/*
 * Turns what the main window shows into what it draws: skin bitmap ids for owner-drawn buttons,
 * caption strings and fonts, the lit rule of channel buttons, link-group lookup, input-label
 * groups and colours, and the window's own pictures. Every function takes the model values from
 * its caller and reads no window, so the same inputs always give the same picture. Most bitmap
 * tables are indexed by a DPI band. ButtonBitmap clamps that band itself; the other picture
 * functions use it as given.
 */
#include "mainwnd/drawchoices.h"

#include <unordered_map>

#include "device/model/channelmodel.h"
#include "device/model/names.h"
#include "editing/inputsource.h"
#include "mainwnd/quenbarids.h"
#include "mainwnd/routingids.h"
#include "platform/gfx/canvas.h"
#include "platform/sys/langid.h"
#include "platform/sys/textcodec.h"
#include "res/skin/skinpalette.h"
#include "res/skinids.h"
#include "shell/shellstrings.h"

namespace mainwnd {

namespace skin = res::skinid;

namespace {

constexpr const char* kCaptionFace = "宋体";
constexpr const char* kNameFace = "黑体";
// These are base heights; per Caption, the caller scales them by DPI before creating the font.
constexpr int kCaptionHeight = 12;
constexpr int kNameHeight = 16;

// The caption of each text button.
int TextButtonStringId(int id, bool peqMode) {
    // An id not listed here yields 0, which CaptionOf passes on so that the button draws no
    // caption. Only the EQ mode button's caption depends on the mode.
    switch (id) {
        case IDC_BYPASS_ALL:
            return IDS_BYPASS_EQ;
        case IDC_EQ_MODE:
            return peqMode ? IDS_PEQ : IDS_GEQ;
        case IDC_RESET_ALL:
            return IDS_RESET_ALL_BUTTON;
        case IDC_RESET_EQ:
            return IDS_RESET_EQ_BUTTON;
        case IDC_SAVE_DSP:
            return IDS_SAVE_DSP;
        case IDC_SAVE_PC:
            return IDS_SAVE_PC;
        case IDC_LOAD_DSP:
            return IDS_LOAD_DSP;
        case IDC_LOAD_PC:
            return IDS_LOAD_PC;
        case IDC_SOURCE_BUTTON:
            return IDS_SOURCE_BUTTON;
        case IDC_UPGRADE:
            return IDS_UPDATA;
        case IDC_FILTER_SETUP:
            return IDS_FILTER;
        case IDC_INPUT_VOLUME:
            return IDS_INPUT_VOL;
        case IDC_SCENE:
            return IDS_FILE;
        case IDC_DELAY_CALC:
            return IDS_DELAY_CALE;
        default:
            return 0;
    }
}

}  // namespace

int ButtonBitmap(const OwnerDrawItem& item, ButtonState state, const ButtonValue& value, int band,
                 bool wide) {
    // The band is clamped into the table range before any table is indexed. For example, with five
    // bands, 7 becomes 4 and -1 becomes 0.
    const int b = band < 0 ? 0 : band >= res::kDpiBands ? res::kDpiBands - 1 : band;
    // Matrix cells alternate between two pictures by the parity of their bit. For example, bit 3
    // takes the odd set.
    const bool odd = item.bit % 2 != 0;
    switch (item.kind) {
        case ButtonKind::kNone:
            return 0;
        case ButtonKind::kMatrixCell:
            if (value.on) return (odd ? skin::kCellOnOdd : skin::kCellOnEven)[b];
            return (odd ? skin::kCellOffOdd : skin::kCellOffEven)[b];
        case ButtonKind::kBandButton:
            if (state.pressed) return skin::kBandButtonPressed[b];
            return (value.flat ? skin::kBandButtonFlat : skin::kBandButtonActive)[b];
        case ButtonKind::kChannelSelect:
            if (value.lit) return skin::kSelectLit[b];
            return (wide ? skin::kSelectWide : skin::kSelectNarrow)[b];
        case ButtonKind::kPhase:
            return (state.pressed ? skin::kPhasePressed : skin::kPhase)[b];
        case ButtonKind::kChannelMute:
            if (value.on) return skin::kMuteOn[b];
            return (wide ? skin::kMuteOffWide : skin::kMuteOffNarrow)[b];
        case ButtonKind::kMasterMute:
            return (value.on ? skin::kMasterMuteOn : skin::kMasterMuteOff)[b];
        case ButtonKind::kTextButton:
            return state.pressed ? skin::kTextButtonPressed : skin::kTextButton;
        case ButtonKind::kTextButton2:
            return state.pressed ? skin::kTextButton2Pressed : skin::kTextButton2;
        case ButtonKind::kDelayUnit:
            return skin::kDelayUnit[b];
        case ButtonKind::kMinimise:
            return (state.pressed ? skin::kMinimisePressed : skin::kMinimise)[b];
        case ButtonKind::kClose:
            return (state.pressed ? skin::kClosePressed : skin::kClose)[b];
        case ButtonKind::kSettings:
            return (state.pressed ? skin::kSettingsPressed : skin::kSettings)[b];
        case ButtonKind::kOverlay:
            // The overlay's index picks its own table row. The off picture is a single id per
            // overlay, with no band.
            return value.on ? skin::kOverlayOn[item.index][b] : skin::kOverlayOff[item.index];
        case ButtonKind::kLink:
            return LinkBitmap(value.linkGroup, b);
        case ButtonKind::kBridge:
            if (state.disabled) return skin::kBridgeDisabled[b];
            return (value.on ? skin::kBridgeOn : skin::kBridgeOff)[b];
        case ButtonKind::kHighLevelMix:
            if (value.unavailable) return skin::kMixUnavailable[b];
            return (value.on ? skin::kMixOn : skin::kMixOff)[b];
    }
    // Reached only for a kind value outside the listed enumerators.
    return 0;
}

bool WideModel(int model) {
    // Models 2, 8 and 9 take the narrow select and mute pictures; every other model number takes
    // the wide ones.
    return model != 2 && model != 8 && model != 9;
}

bool ChannelSelectLit(int channel, int current, std::span<const int, 6> bridges,
                      std::span<const int, 12> groups) {
    if (channel == current) return true;
    // channel ^ 1 is the pair partner, and channel / 2 is the pair's flag index. For example,
    // channel 5 is lit when channel 4 is current and bridges[2] (CH5/6) is set.
    if ((channel ^ 1) == current && bridges[channel / 2] != 0) return true;
    // Both bits must sit in the same group. For example, channel 2 with current 7 needs a group
    // containing 0x84; a group holding only one of them does not count.
    const int both = (1 << channel) | (1 << current);
    for (int g : groups) {
        if ((g & both) == both) return true;
    }
    return false;
}

int LinkGroupOf(int mask, std::span<const int, 12> groups) {
    for (int g = 0; g < kChannels; ++g) {
        // Any shared bit is enough, and the lowest group index wins when several groups match.
        if (groups[g] & mask) return g;
    }
    return -1;
}

int LinkBitmap(int group, int band) {
    // -1 or any other out-of-range group gives the no-link picture.
    return group >= 0 && group < kChannels ? skin::kLinkGroup[group][band] : skin::kLinkNone[band];
}

Caption CaptionOf(const OwnerDrawItem& item, bool phase180, bool delayInCm, bool peqMode) {
    switch (item.kind) {
        case ButtonKind::kChannelSelect:
            // Marked as a channel name so that the caller can replace the default title with the
            // channel's stored name, drawn in the larger face.
            return {kChannelTitleStringIds[item.index], true, kNameFace, kNameHeight};
        case ButtonKind::kPhase:
            return {phase180 ? IDS_PHASE_180 : IDS_PHASE_0, false, kCaptionFace, kCaptionHeight};
        case ButtonKind::kDelayUnit:
            return {delayInCm ? IDS_UNIT_CM : IDS_UNIT_MS, false, kCaptionFace, kCaptionHeight};
        case ButtonKind::kTextButton:
        case ButtonKind::kTextButton2:
            return {TextButtonStringId(item.id, peqMode), false, kCaptionFace, kCaptionHeight};
        default:
            return {};
    }
}

std::string ChannelNameText(const char* field, const std::string& fallback) {
    // At most kNameLen bytes are converted to UTF-8. An empty result falls back to the default
    // title.
    std::string name = sys::GbkFieldToUtf8(field, kNameLen).text;
    return name.empty() ? fallback : name;
}

unsigned CaptionFlags(bool channelName, int textWidth, int buttonWidth) {
    const unsigned left = gfx::kTextVCenter | gfx::kTextSingleLine;
    // For example, a 90-pixel name on an 80-pixel button is drawn from the left edge, while a
    // 60-pixel name is centred. Text that is not a channel name is always centred.
    return channelName && textWidth >= buttonWidth ? left : left | gfx::kTextCenter;
}

int InputLabelGroup(int id, int model) {
    // Every static and button asks on every paint: the input bit of each label id, found once.
    static const std::unordered_map<int, int> bitOfLabel = [] {
        std::unordered_map<int, int> m;
        for (const auto& row : g_InputLabelIds) {
            for (int j = 0; j < kInputs; ++j) m.emplace(row[j], j);  // the first row holding an id decides
        }
        return m;
    }();
    const auto it = bitOfLabel.find(id);
    // An id that is no input label gives group 0, which LabelTextColour draws white.
    if (it == bitOfLabel.end()) return 0;
    const int j = it->second;
    // On model 7, inputs 2..5 and 12..15 report group 10 whatever their source. For example, j =
    // 13 gives 10 on model 7 but SourceOfInput(13) on model 3.
    if (model == 7 && ((j >= 2 && j <= 5) || (j >= 12 && j <= 15))) return 10;
    return editing::SourceOfInput(j);
}

gfx::Color LabelTextColour(int group, int source) {
    // Group 0 is white without consulting the source.
    if (group == 0) return res::palette::kFullWhite;
    return editing::SourceFeeds(source, group) ? res::palette::kFullWhite : res::palette::kUnusedInputText;
}

int TcpPicture(int state, int band) {
    // Any state other than 1 or 2, including 0, shows the disconnected picture.
    if (state == 1) return skin::kTcpConnected[band];
    if (state == 2) return skin::kTcpNetworkDown[band];
    return skin::kTcpDisconnected[band];
}

int UsbPicture(bool connected, int band) {
    return (connected ? skin::kUsbConnected : skin::kUsbDisconnected)[band];
}

int LogoBitmap(int band) {
    return skin::kLogo[band];
}

int BackgroundBitmap(int lang) {
    // Every language id other than English gets the Chinese background.
    return lang == sys::kLangEnglish ? skin::kBackgroundEnglish : skin::kBackgroundChinese;
}

}  // namespace mainwnd
