/*
 * Runs the input-source side dialog around two fields: the chosen source index and the high-level
 * mix flag. The constructor stores both and wires the list's selection change and the switch's
 * click to handlers that update them. OnInitDialog fills the list and selects the stored index.
 * DrawOwnItem paints the switch from the same two fields, so each handler invalidates the switch
 * after a change. The opener reads both fields back through the accessors once the dialog has
 * closed.
 */
#include "dialogs/inputaudiosource.h"

#include "dialogs/sidestrings.h"
#include "dialogs/sidetemplates.h"
#include "res/skin/sidedialogskin.h"
#include "res/uilanguage.h"
#include "shell/shellstrings.h"

namespace {

// High level, low level, Bluetooth, optical/coaxial, USB.
constexpr int kSourceStringIds[] = {IDS_SOURCE_HIGH_LEVEL, IDS_SOURCE_LOW_LEVEL, IDS_SOURCE_BLUETOOTH,
                                    IDS_SOURCE_OPTICAL, IDS_SOURCE_USB};

// Built anew for each dialog and handed to the base constructor; it pairs the source-button
// bitmaps with light grey text.
dialogs::FrameFeatures SourceFeatures() {
    namespace skin = res::sideskin;
    // The buttons' text in their own font.
    return dialogs::OkCancelFrame(skin::kSmallBackground, skin::kSourceButtonPressed, skin::kSourceButton,
                                  res::palette::kLightGrey250, false);
}

}  // namespace

CInputAudioSource::CInputAudioSource(int source, std::uint8_t highLevelMix, ui::Window* parent,
                                     ui::Application* app)
    : dialogs::CSideDialog(dialogs::SideTemplate(IDD_INPUT_AUDIO_SOURCE), SourceFeatures(), parent, app),
      list_(app),
      source_(source),
      mix_(highLevelMix) {
    SetTitleItem(IDC_SOURCE_TITLE);
    BindItem(IDC_SOURCE_LIST, list_);
    AddCommand(
        IDC_SOURCE_LIST,
        [this](int) {
            // The list index is the source index, and 0 is high level, the value that makes the
            // switch inert; the switch is redrawn so it shows that state at once.
            source_ = list_.GetCurSel();
            if (ui::Window* sw = GetDlgItem(IDC_SOURCE_MIX)) sw->Invalidate();
        },
        ui::CBN_SELCHANGE);
    AddCommand(
        IDC_SOURCE_MIX,
        [this](int) {
            // High level mixes in by itself: the switch is inert then.
            if (source_ == 0) return;
            // 1 becomes 0 and any other value becomes 1, so a stored 2 turns the switch on.
            mix_ = mix_ == 1 ? 0 : 1;
            if (ui::Window* sw = GetDlgItem(IDC_SOURCE_MIX)) sw->Invalidate();
        },
        ui::BN_CLICKED);
}

bool CInputAudioSource::OnInitDialog() {
    // Strings are added in table order, so list index 0 is high level and 4 is USB, matching
    // source_.
    for (int id : kSourceStringIds) list_.AddString(res::LoadUiString(id));
    // An index past the list selects nothing.
    list_.SetCurSel(source_);
    SetDlgItemText(IDC_SOURCE_MIX_LABEL, res::LoadUiString(IDS_CAPTION_HIGH_LEVEL_MIX));
    SizeItem(IDC_SOURCE_MIX, {Scaled(12), Scaled(12)});
    // Both notes are set only here, whatever the source: the general note shows and the optical
    // note stays hidden.
    ShowItem(IDC_SOURCE_NOTE, true);
    ShowItem(IDC_SOURCE_NOTE_OPTICAL, false);
    return dialogs::CSideDialog::OnInitDialog();
}

bool CInputAudioSource::DrawOwnItem(int id, ui::DrawItemStruct& dis) {
    // False reports that this item was not drawn here.
    if (id != IDC_SOURCE_MIX) return false;
    namespace skin = res::sideskin;
    // Source 0 shows the unavailable switch whatever mix_ holds; otherwise only a mix of exactly 1
    // shows on.
    DrawBitmap(dis, source_ == 0 ? skin::kSwitchUnavailable : mix_ == 1 ? skin::kSwitchOn : skin::kSwitchOff);
    return true;
}
