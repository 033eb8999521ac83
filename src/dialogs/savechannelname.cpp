/*
 * Builds the channel name dialog on the shared side frame. The constructor converts the stored GBK
 * name to UTF-8 and binds the two edits. OnInitDialog fills both labels and the read-only
 * current-name edit and focuses the new-name edit. Accept copies the new edit's text into newName_
 * before ending with IDOK, so GetNewName yields an empty string unless the dialog was accepted.
 */
#include "dialogs/savechannelname.h"

#include "dialogs/sideids.h"
#include "dialogs/sidestrings.h"
#include "dialogs/sidetemplates.h"
#include "platform/sys/textcodec.h"
#include "res/skin/sidedialogskin.h"
#include "res/uilanguage.h"

namespace {

dialogs::FrameFeatures NameFeatures() {
    namespace skin = res::sideskin;
    // The frame's text is near white; only the drawn buttons' is light grey.
    dialogs::FrameFeatures f = dialogs::OkCancelFrame(skin::kPanelBackground, skin::kTextButtonPressed,
                                                      skin::kTextButton, res::palette::kLightGrey245);
    // This runs after OkCancelFrame has copied the grey into each DrawnButton's own textColour, so
    // the white reaches only what OnCtlColor colours, such as the labels.
    f.text = res::palette::kWhite;
    return f;
}

}  // namespace

CSaveChannelName::CSaveChannelName(int channel, const char* name, ui::Window* parent, ui::Application* app)
    : dialogs::CSideDialog(dialogs::SideTemplate(IDD_SAVE_CHANNEL_NAME), NameFeatures(), parent, app),
      channel_(channel),
      currentName_(name ? sys::GbkFieldToUtf8(name, kNameLen).text : std::string()),
      currentEdit_(app),
      newEdit_(app) {
    SetTitleItem(IDC_CHANNEL_NAME_TITLE);
    BindItem(IDC_NAME_EDIT, currentEdit_);
    BindItem(IDC_NEW_NAME_EDIT, newEdit_);
}

int CSaveChannelName::TitleStringId(int channel) {
    static constexpr int kIds[12] = {114, 115, 116, 117, 118, 119, 167, 168, 212, 213, 214, 215};
    return channel >= 0 && channel < 12 ? kIds[channel] : kIds[0];
}

bool CSaveChannelName::OnInitDialog() {
    dialogs::CSideDialog::OnInitDialog();
    SetFrameFont({IDC_CHANNEL_NAME_CURRENT_LABEL, IDC_CHANNEL_NAME_NEW_LABEL}, 12);
    SetDlgItemText(IDC_CHANNEL_NAME_CURRENT_LABEL, res::LoadUiString(dialogs::IDS_CURRENT_NAME));
    SetDlgItemText(IDC_CHANNEL_NAME_NEW_LABEL, res::LoadUiString(dialogs::IDS_NEW_NAME));
    // Example: channel 7 with an empty name shows string kIds[7] = 168. An out-of-range channel
    // such as 20 falls back to 114.
    currentEdit_.SetWindowText(currentName_.empty() ? res::LoadUiString(TitleStringId(channel_))
                                                    : currentName_);
    newEdit_.SetFocus();
    return false;
}

void CSaveChannelName::Accept() {
    // The text is read before EndDialog, while the edit still exists.
    newName_ = newEdit_.GetWindowText();
    EndDialog(ui::IDOK);
}
