/*
 * Carries out the scene commands: saving the screen's scene to a device slot, recalling one from
 * the device, saving and loading a PC scene file, and exporting both images as C source.
 * RunSceneRequest turns a side dialog's numbered request into one of the SceneSteps calls. Each
 * command opens a dialog first and returns unchanged on cancel. Afterwards it works through the
 * global parameter model, g_CurrentModeSlot, the link (store request or recall read) and the
 * SceneParts callbacks that redraw controls a loaded file changed.
 */
#include "mainwnd/scenecommands.h"

#include <charconv>
#include <cstring>
#include <mutex>
#include <string>

#include "device/link/sendcommands.h"
#include "device/link/storerequest.h"
#include "device/model/channelmodel.h"
#include "device/model/eqmodel.h"
#include "device/model/names.h"
#include "device/model/status.h"
#include "dialogs/modeslotdialog.h"
#include "dialogs/sidestrings.h"
#include "editing/channelgaintext.h"
#include "editing/delaytext.h"
#include "editing/eqgaintext.h"
#include "editing/mastervolumetext.h"
#include "files/mcuexport.h"
#include "files/modename.h"
#include "files/scenefile.h"
#include "mainwnd/linkstatus.h"
#include "mainwnd/linkstrings.h"
#include "mainwnd/quenbarids.h"
#include "mainwnd/routingids.h"
#include "mainwnd/windowhost.h"
#include "platform/ui/controls/combobox.h"
#include "platform/ui/controls/trackbar.h"
#include "platform/ui/core/application.h"
#include "platform/ui/dialogs/filedialog.h"
#include "res/uilanguage.h"
#include "shell/shellstrings.h"

namespace mainwnd {

// Each case returns the void call, so nothing falls through; a request such as 7 reaches default
// and does nothing.
void RunSceneRequest(SceneSteps& steps, ui::WPARAM command) {
    switch (command) {
        case 0:
            return steps.ImportModeFromDsp();
        case 1:
            return steps.SaveModeToDsp();
        case 2:
            return steps.LoadSceneFile();
        case 3:
            return steps.SaveSceneFile();
        default:
            return;
    }
}

namespace {

constexpr const char* kSceneOpenFilter = "(*.txt)|*.txt|(*.*)|*.*||";
constexpr const char* kExportFilter = "文本文件(*.c)|*.c|所有文件(*.*)|*.*||";
constexpr const char* kExportName = "UserEq";
constexpr const char* kExportTitle = "导出";
constexpr unsigned kSaveFlags = ui::OFN_HIDEREADONLY | ui::OFN_OVERWRITEPROMPT;
// The hidden pair and quad lists a loaded scene sets back to their first entry.
constexpr int kPairComboIds[] = {IDC_COMBO_BRIDGE12, IDC_COMBO_BRIDGE34, IDC_COMBO_QUAD, IDC_COMBO_BRIDGE56,
                                 IDC_COMBO_BRIDGE78};

// The slot names as the slot dialogs take them, copied under the names' lock.
struct ModeNamesCopy {
    // One row per slot, each with room for kNameLen characters and a terminator.
    char names[kModeSlots][kNameLen + 1];
    ModeNamesCopy() {
        // The lock lives only in the constructor, so it is released before any dialog runs; the
        // dialog works on this copy, not on g_ModeNames.
        std::lock_guard lock(g_NameMutex);
        std::memcpy(names, g_ModeNames, sizeof names);
    }
};

// A stored slot outside 0..kModeSlots-1, such as -1, opens the dialog on slot 0.
int CurrentSlot() {
    const int slot = g_CurrentModeSlot.load();
    return slot >= 0 && slot < kModeSlots ? slot : 0;
}

// The save dialog of a scene slot. Returns the slot, or -1 when cancelled; `typed` takes the name typed.
int ChooseSlotAndName(ui::Application& app, std::string& typed) {
    int slot = 0;
    {
        const ModeNamesCopy copy;
        CSaveModeToDsp dialog(CurrentSlot(), copy.names, nullptr, &app);
        // Ending the block also ends the dialog and the copied names before the slot is checked.
        if (dialog.DoModal() != ui::IDOK) return -1;
        slot = dialog.GetSlot();
        dialog.GetName(typed);
    }
    // A slot the dialog returns outside the table counts as a cancel, so callers only test for -1.
    if (slot < 0 || slot >= kModeSlots) return -1;
    return slot;
}

// A null window or one that is not a trackbar is skipped; the invalidate makes the new thumb
// position draw.
void SetSliderPos(ui::Window* w, int pos) {
    if (auto* slider = dynamic_cast<ui::TrackBar*>(w)) {
        slider->SetPos(pos);
        slider->Invalidate(true);
    }
}

// As above for a list: a missing or non-combo control is skipped.
void SelectItem(ui::Window* w, int item) {
    if (auto* combo = dynamic_cast<ui::ComboBox*>(w)) {
        combo->SetCurSel(item);
        combo->Invalidate(true);
    }
}

// "%.2lf" of the Q, whatever the process locale is.
std::string FormatQ(double q) {
    char text[32];
    // to_chars ignores the locale, so 0.707 gives "0.71" with a dot even where the decimal
    // separator is a comma.
    const auto end = std::to_chars(text, text + sizeof text, q, std::chars_format::fixed, 2);
    return std::string(text, end.ptr);
}

}  // namespace

SceneCommands::SceneCommands(WindowHost& host, SceneParts& parts, LinkStatus& link)
    : m_Host(host), m_Parts(parts), m_Link(link) {}

void SceneCommands::SaveModeToDsp() {
    ui::Window& window = m_Host.Frame();
    // A store is whole or not at all: only a device in step with the screen stores the scene on it, under
    // its new name. Asked again after the dialog, which the link may have outlasted.
    const auto refused = [&] {
        if (m_Link.InStep()) return false;
        window.MessageBox(res::LoadUiString(IDS_STORE_NOT_IN_STEP), g_MsgCaption,
                          ui::MB_OK | ui::MB_ICONWARNING);
        return true;
    };
    // The link check comes before the save guard, so no mute questions are asked when the store
    // would be refused anyway.
    if (refused() || !m_Parts.CheckBeforeSave()) return;
    std::string name;
    const int slot = ChooseSlotAndName(window.App(), name);
    // A cancel or a link lost while the dialog was open both leave g_CurrentModeSlot untouched; it
    // changes only after both checks pass.
    if (slot < 0 || refused()) return;
    g_CurrentModeSlot = slot;
    // The name and the store go out together after what is pending, with the slot chosen: a status reply in
    // between cannot move either.
    device::RequestStore(slot, files::ModeNameField(name));
}

void SceneCommands::ImportModeFromDsp() {
    ui::Window& window = m_Host.Frame();
    int slot = 0;
    {
        const ModeNamesCopy copy;
        CImportModeDsp dialog(CurrentSlot(), copy.names, nullptr, &window.App());
        if (dialog.DoModal() != ui::IDOK) return;
        slot = dialog.GetSlot();
    }
    // An out-of-range slot starts no read; only StartRecallRead changes anything, once the images
    // of the slot arrive.
    if (slot < 0 || slot >= kModeSlots) return;
    m_Link.StartRecallRead(slot);
}

void SceneCommands::SaveSceneFile() {
    ui::Window& window = m_Host.Frame();
    ui::FileDialog dialog(false, "txt", res::LoadUiString(dialogs::IDS_SCENE_FILE_NAME), kSaveFlags,
                          res::LoadUiString(dialogs::IDS_SCENE_FILTER), &window, &window.App());
    dialog.SetTitle(res::LoadUiString(dialogs::IDS_SCENE_SAVE_TITLE));
    if (dialog.DoModal() != ui::IDOK) return;
    // The result carries ok, the error and refusal for the failure text, and the message shown on
    // success.
    const files::SceneSaveResult result = files::SaveSceneFile(dialog.GetPathName());
    if (!result.ok) {
        window.MessageBox(dialogs::FileErrorText(result.error, result.refusal, true), g_MsgCaption,
                          ui::MB_OK | ui::MB_ICONWARNING);
        return;
    }
    window.MessageBox(res::LoadUiString(result.messageId), g_MsgCaption, ui::MB_OK);
}

void SceneCommands::LoadSceneFile() {
    ui::Window& window = m_Host.Frame();
    ui::FileDialog dialog(true, "txt", "", 0, kSceneOpenFilter, &window, &window.App());
    if (dialog.DoModal() != ui::IDOK) return;
    const files::SceneLoadResult result = files::LoadSceneFile(dialog.GetPathName());
    // Only kLoaded goes on; open failures show the file error, a refused file shows the reader's
    // own message, and neither touches the controls.
    switch (result.status) {
        case files::SceneLoadStatus::kOpenFailed:
            window.MessageBox(dialogs::FileErrorText(result.error, result.refusal, false), g_MsgCaption,
                              ui::MB_OK | ui::MB_ICONWARNING);
            return;
        case files::SceneLoadStatus::kRefused:
            window.MessageBox(res::LoadUiString(result.messageId), g_MsgCaption, ui::MB_OK);
            return;
        case files::SceneLoadStatus::kLoaded:
            break;
    }
    // The model already holds the file's values; from here the controls follow them, the hidden
    // pair lists go back to their first item, the button rows redraw and the channel names are
    // sent.
    ShowLoadedScene(result.changes);
    for (int id : kPairComboIds) SelectItem(window.GetDlgItem(id), 0);
    m_Parts.RedrawChannelSelectButtons();
    m_Parts.RedrawLinkButtons();
    m_Parts.RedrawOverlayButtons();
    device::SendAllChannelNames();
    // A message id of 0 means the load has nothing more to say.
    if (result.messageId != 0)
        window.MessageBox(res::LoadUiString(result.messageId), g_MsgCaption, ui::MB_OK);
}

void SceneCommands::ShowLoadedScene(const files::SceneApplyResult& changes) {
    ui::Window& window = m_Host.Frame();
    std::string text;
    // Both phase texts are loaded once, not once per channel.
    const std::string phase0 = res::LoadUiString(IDS_PHASE_0);
    const std::string phase180 = res::LoadUiString(IDS_PHASE_180);
    for (int c = 0; c < kChannels; ++c) {
        // The delay is shown in centimetres when g_DelayInCm is set, otherwise in the other unit
        // FormatDelay uses.
        editing::FormatDelay(&g_ChannelDelay[c], text, g_DelayInCm != 0);
        window.SetDlgItemText(g_DelayEditIds[c], text);
        SetSliderPos(window.GetDlgItem(g_ChannelGainSliderIds[c]), g_ChannelGain[c]);
        editing::FormatChannelGain(text, c);
        window.SetDlgItemText(g_ChannelGainEditIds[c], text);
        // Bit c of g_PhaseMask picks the text: a mask of 0b101 shows 180 on channels 0 and 2 and 0
        // elsewhere.
        window.SetDlgItemText(g_PhaseButtonIds[c], (g_PhaseMask >> c) & 1 ? phase180 : phase0);
        // A gain equal to kChannelGainMax is the muted value, so the mute button shows on exactly
        // when the gain slider sits there.
        window.SetDlgItemText(g_MuteButtonIds[c],
                              std::string(g_ChannelGain[c] == kChannelGainMax ? kMuteOnText : kMuteOffText));
        // Only rows whose routing the file changed are redrawn.
        if (changes.routingChanged[c]) m_Parts.RedrawMatrixRow(c);
    }
    editing::FormatMasterVolume(text);
    window.SetDlgItemText(IDC_MASTER_EDIT, text);
    SetSliderPos(window.GetDlgItem(IDC_MASTER_SLIDER), g_MasterVolume);
    window.SetDlgItemText(IDC_MASTER_MUTE,
                          std::string(g_MasterVolume == kMasterVolumeMax ? kMuteOnText : kMuteOffText));
    if (changes.mixInChanged) {
        if (ui::Window* mix = window.GetDlgItem(IDC_HIGH_LEVEL_MIX)) mix->Invalidate(true);
    }
    // The current channel's bands and crossovers.
    const int ch = g_CurrentChannel >= 0 && g_CurrentChannel < kChannels ? g_CurrentChannel : 0;
    // ch falls back to channel 0 when g_CurrentChannel is out of range, so every index below stays
    // inside the per-channel tables.
    for (int b = 0; b < kBands; ++b) {
        window.SetDlgItemText(g_BandFreqEditIds[b], std::to_string(g_EqFreq[ch][b]));
        SetSliderPos(window.GetDlgItem(g_BandSliderIds[b]), g_EqGain[ch][b]);
        editing::FormatEqGain(text, b);
        window.SetDlgItemText(g_BandGainEditIds[b], text);
        window.SetDlgItemText(g_BandQEditIds[b], FormatQ(g_EqQ[ch][b]));
    }
    // The filter lists select the stored type and slope by item index.
    SelectItem(window.GetDlgItem(IDC_COMBO_HP_TYPE), g_HighPassType[ch]);
    SelectItem(window.GetDlgItem(IDC_COMBO_HP_SLOPE), g_HighPassSlope[ch]);
    SelectItem(window.GetDlgItem(IDC_COMBO_LP_TYPE), g_LowPassType[ch]);
    SelectItem(window.GetDlgItem(IDC_COMBO_LP_SLOPE), g_LowPassSlope[ch]);
    window.SetDlgItemText(IDC_EDIT_LOW_CUT, std::to_string(g_HighPassFreq[ch]));
    window.SetDlgItemText(IDC_EDIT_HIGH_CUT, std::to_string(g_LowPassFreq[ch]));
}

void SceneCommands::OnExportMcuParams() {
    ui::Window& window = m_Host.Frame();
    // The save guard runs before any dialog, so a refused export asks for no path.
    if (!m_Parts.CheckBeforeSave()) return;
    ui::FileDialog dialog(false, "txt", kExportName, kSaveFlags, kExportFilter, &window, &window.App());
    dialog.SetTitle(kExportTitle);
    if (dialog.DoModal() != ui::IDOK) return;
    const std::string path = dialog.GetPathName();
    // The images are written first; on failure no slot dialog follows and the slot stays as it
    // was.
    const files::ExportResult images = files::ExportMcuImages(path);
    if (!images.ok) {
        window.MessageBox(dialogs::FileErrorText(images.error, images.refusal, true), g_MsgCaption,
                          ui::MB_OK | ui::MB_ICONWARNING);
        return;
    }
    std::string name;
    const int slot = ChooseSlotAndName(window.App(), name);
    // A cancel here leaves the image files written but no name file, and the current slot
    // unchanged.
    if (slot < 0) return;
    // The chosen slot becomes the one in use, named as typed.
    g_CurrentModeSlot = slot;
    // The typed name is stored for the slot before the slot's name file is written.
    files::StoreModeName(slot, name);
    const files::ExportResult nameFile = files::ExportModeNameFile(path, slot);
    // A failing name file is only reported; the slot and name already set stay as they are.
    if (!nameFile.ok) {
        window.MessageBox(dialogs::FileErrorText(nameFile.error, nameFile.refusal, true), g_MsgCaption,
                          ui::MB_OK | ui::MB_ICONWARNING);
    }
}

}  // namespace mainwnd
