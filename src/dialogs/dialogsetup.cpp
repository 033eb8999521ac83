/*
 * Runs the settings panel: a mix-volume edit whose value is kept in volume_ as dB of attenuation
 * (0..60, shown as 0dB or -NdB), a language list that writes the language file through
 * ApplyLanguageChoice, three skinned buttons and an owner-drawn mute switch. The edit reports
 * changes as WM_GAIN_STEPPED and WM_GAIN_COMMIT. Each accepted change updates volume_ and goes to
 * the main window as WM_MIX_VOLUME_CHANGED, then the text is redrawn. The switch draws from
 * shownMute_, read when the dialog opens and refreshed only through NoSignalMuteChanged.
 */
#include "dialogs/dialogsetup.h"

#include <cctype>
#include <optional>

#include "device/model/status.h"
#include "dialogs/languagefile.h"
#include "dialogs/sidestrings.h"
#include "dialogs/sidetemplates.h"
#include "platform/sys/language.h"
#include "platform/ui/controls/static.h"
#include "platform/ui/core/application.h"
#include "res/skin/sidedialogskin.h"
#include "res/uilanguage.h"
#include "shell/shellmessages.h"
#include "shell/shellstrings.h"

namespace {

// The largest attenuation in dB, and also the value that OFF maps to.
constexpr int kMaxVolume = 60;

dialogs::FrameFeatures SetupFeatures() {
    namespace skin = res::sideskin;
    dialogs::FrameFeatures f =
        dialogs::PanelFrame(res::palette::kFullWhite, dialogs::EditColours::kWhiteOnBlue);
    for (auto [id, text] : {std::pair{IDC_SETUP_UPGRADE, IDS_UPDATA},
                            std::pair{IDC_SETUP_FACTORY_RESET, dialogs::IDS_FACTORY_RESET},
                            std::pair{IDC_SETUP_ABOUT, IDS_ABOUT}})
        f.buttons.push_back(
            {id, skin::kTextButtonPressed, skin::kTextButton, text, res::palette::kLightGrey245});
    return f;
}

// The volume a typed text means, or nothing when it is refused. Texts longer than 3 characters never get
// here.
std::optional<int> ParseVolume(std::string text, int current) {
    // Cutting at the first 'd' drops the unit, so "-12dB" becomes "-12" and "0dB" becomes "0".
    if (const auto d = text.find('d'); d != std::string::npos) text.resize(d);
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    std::optional<int> value;
    if (text.size() == 3 && std::toupper(static_cast<unsigned char>(text[0])) == 'O' &&
        std::toupper(static_cast<unsigned char>(text[1])) == 'F' &&
        std::toupper(static_cast<unsigned char>(text[2])) == 'F') {
        // OFF, in any letter case, means the full attenuation of 60.
        value = kMaxVolume;
    } else if (text.size() == 3 && text[0] == '-' && digit(text[1]) && digit(text[2])) {
        const int v = (text[1] - '0') * 10 + (text[2] - '0');
        // Two digits above the limit, such as -75, leave value empty, so the text is refused.
        if (v <= kMaxVolume) value = v;
    } else if (text.size() == 2 && text[0] == '-' && digit(text[1])) {
        // A single digit needs the minus sign: "-5" gives 5, while a bare "5" matches no case and
        // is refused.
        value = text[1] - '0';
    } else if (text == "0") {
        value = 0;
    }
    // A value equal to the current one also counts as refused, so the caller sends nothing; for
    // example "-12" while at 12.
    if (value && *value == current) return std::nullopt;
    return value;
}

}  // namespace

CDialogSetup::CDialogSetup(int highLevelMixVolume, ui::Window* parent, ui::Application* app)
    : dialogs::CSideDialog(dialogs::SideTemplate(IDD_DIALOG_SETUP), SetupFeatures(), parent, app),
      volume_(highLevelMixVolume),
      candidates_(sys::LanguageFileCandidates(sys::ProcessEnvironment(), App().Config().language_file)),
      volumeEdit_(app),
      languageList_(app) {
    SetTitleItem(IDC_SETUP_TITLE);
    BindItem(IDC_SETUP_MIX_VOLUME, volumeEdit_);
    BindItem(IDC_SETUP_LANGUAGE, languageList_);
    AddCommand(
        IDC_SETUP_UPGRADE, [this](int) { CloseAndSend(WM_SETUP_COMMAND, 0); }, ui::BN_CLICKED);
    AddCommand(
        IDC_SETUP_FACTORY_RESET,
        [this](int) {
            // Only Yes closes the dialog and sends 1; No leaves the dialog open and sends nothing.
            if (MessageBox(res::LoadUiString(IDS_FACTORY_RESET_WARNING), g_MsgCaption,
                           ui::MB_YESNO | ui::MB_ICONWARNING) == ui::IDYES)
                CloseAndSend(WM_SETUP_COMMAND, 1);
        },
        ui::BN_CLICKED);
    AddCommand(
        IDC_SETUP_ABOUT, [this](int) { CloseAndSend(WM_SETUP_COMMAND, 2); }, ui::BN_CLICKED);
    // The switch's label changes only when the device reports the new state.
    AddCommand(
        IDC_SETUP_NOSIGNAL_MUTE, [this](int) { dialogs::SendToMainWindow(App(), WM_SETUP_COMMAND, 3); },
        ui::BN_CLICKED);
    AddCommand(
        IDC_SETUP_LANGUAGE, [this](int) { OnLanguageChosen(); }, ui::CBN_SELCHANGE);
    // The volume edit's step (with the key) and commit.
    AddMessage<unsigned>(WM_GAIN_STEPPED, [this](unsigned key) { OnVolumeStepped(key); });
    AddMessage(WM_GAIN_COMMIT, [this] { OnVolumeCommit(); });
}

std::string CDialogSetup::FormatVolume(int volume) {
    if (volume == 0) return "0dB";
    if (volume >= 1 && volume <= kMaxVolume) return "-" + std::to_string(volume) + "dB";
    return {};
}

bool CDialogSetup::OnInitDialog() {
    ShowVolume();
    SizeItem(IDC_SETUP_MIX_VOLUME, {Scaled(70), Scaled(16)});
    for (int id : {dialogs::IDS_LANG_AUTO, dialogs::IDS_LANG_CHINESE, dialogs::IDS_LANG_ENGLISH})
        languageList_.AddItem(res::LoadUiString(id), 0, res::palette::kFullWhite);
    languageList_.SetTextFont(Scaled(12), "宋体", res::palette::kListText, res::palette::kWhite, 400);
    const dialogs::ListLook look = dialogs::kSetupListLooks[res::DpiBand(App().Dpi())];
    languageList_.SetArrowImages(look.arrowPng, look.arrowPng);
    languageList_.SetItemHeight(-1, look.fieldHeight);
    // The stored language source is used directly as the item index, the same numbering
    // OnLanguageChosen reads back.
    languageList_.SetCurSel(g_LangSource.load());
    SetFrameFont({IDC_SETUP_MIX_LABEL, IDC_SETUP_LANGUAGE_LABEL, IDC_SETUP_TITLE}, 12);
    // The caption stands on the line of the list's text, whatever the two fonts' heights.
    if (auto* caption = dynamic_cast<ui::Static*>(GetDlgItem(IDC_SETUP_LANGUAGE_LABEL)))
        caption->AlignBaseline(languageList_.RectInParent().top + languageList_.FaceBaseline());
    SetDlgItemText(IDC_SETUP_TITLE, res::LoadUiString(dialogs::IDS_SETUP_TITLE));
    // Seeds the switch state, so NoSignalMuteChanged repaints only on a later change.
    shownMute_ = g_HlNoSignalMute.load();
    return dialogs::CSideDialog::OnInitDialog();
}

// Both ends are hard stops: Down at 60 or Up at 0 changes nothing and sends nothing.
void CDialogSetup::OnVolumeStepped(unsigned key) {
    // Down is more attenuation, Up less.
    if (key == ui::VK_DOWN && volume_ < kMaxVolume) {
        ++volume_;
        dialogs::SendToMainWindow(App(), WM_MIX_VOLUME_CHANGED, ui::WPARAM(volume_));
    } else if (key == ui::VK_UP && volume_ != 0) {
        --volume_;
        dialogs::SendToMainWindow(App(), WM_MIX_VOLUME_CHANGED, ui::WPARAM(volume_));
    }
    // Redrawn even when nothing changed, so the edit always ends up showing volume_ formatted.
    ShowVolume();
}

void CDialogSetup::OnVolumeCommit() {
    const std::string text = volumeEdit_.GetWindowText();
    // A shown value such as "-12dB" has five characters, so committing the unchanged text takes
    // this branch and sends volume_ again.
    if (volumeEdit_.GetTextLength() > 3) {
        // The edit's own text ("-12dB") is not read again: the volume is sent as it is.
        dialogs::SendToMainWindow(App(), WM_MIX_VOLUME_CHANGED, ui::WPARAM(volume_));
    } else if (const std::optional<int> value = ParseVolume(text, volume_)) {
        volume_ = *value;
        dialogs::SendToMainWindow(App(), WM_MIX_VOLUME_CHANGED, ui::WPARAM(volume_));
    }
    ShowVolume();
    // Selecting the whole text lets the next typing replace it.
    volumeEdit_.SetSel(0, -1);
}

void CDialogSetup::ShowVolume() {
    volumeEdit_.SetWindowText(FormatVolume(volume_));
}

void CDialogSetup::OnLanguageChosen() {
    const int item = languageList_.GetCurSel();
    // No selection (-1), or any index past the three items, is ignored.
    if (item < 0 || item > 2) return;
    // Item 0 is the automatic choice and is passed as no language.
    const std::optional<sys::LangId> choice =
        item == 0 ? std::nullopt
                  : std::optional<sys::LangId>(item == 1 ? sys::kLangChinese : sys::kLangEnglish);
    const dialogs::LanguageChoiceResult result = dialogs::ApplyLanguageChoice(candidates_, choice);
    // takesEffect chooses between the restart notice and a warning that carries result.report.
    if (result.takesEffect)
        MessageBox(res::LoadUiString(dialogs::IDS_RESTART_TO_APPLY), g_MsgCaption, ui::MB_OK);
    else
        MessageBox(result.report, g_MsgCaption, ui::MB_OK | ui::MB_ICONWARNING);
}

void CDialogSetup::NoSignalMuteChanged() {
    const std::uint8_t state = g_HlNoSignalMute.load();
    // Comparing with the shown state skips a repaint when the device repeats the same value.
    if (state == shownMute_) return;
    shownMute_ = state;
    if (ui::Window* button = GetDlgItem(IDC_SETUP_NOSIGNAL_MUTE)) button->Invalidate();
}

bool CDialogSetup::DrawOwnItem(int id, ui::DrawItemStruct& dis) {
    if (id != IDC_SETUP_NOSIGNAL_MUTE) return false;
    DrawBitmap(dis, res::sideskin::kTextButtonPressed);
    if (dis.canvas) {
        const bool pressed = (dis.itemState & ui::ODS_SELECTED) != 0;
        // Only state 1 shows the muted text; any other value shows the unmuted one.
        const int text = shownMute_ == 1 ? dialogs::IDS_NOSIGNAL_MUTED : dialogs::IDS_NOSIGNAL_UNMUTED;
        // Without a control window, the template's font is used instead.
        const gfx::Font font = dis.hwndItem ? dis.hwndItem->GetFont() : TemplateFont();
        dis.canvas->DrawText(res::LoadUiString(text), dis.rcItem, font,
                             pressed ? res::palette::kPressedMuteText : res::palette::kFullWhite,
                             gfx::kTextCenter | gfx::kTextVCenter | gfx::kTextSingleLine);
    }
    return true;
}
