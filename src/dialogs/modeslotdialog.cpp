/*
 * Serves both saving into a device slot and recalling one, with Kind choosing the template, the
 * title items and whether a name is taken. The constructor converts all the slot names to UTF-8 up
 * front. OnInitDialog fills the list and shows the name of the starting slot, and each later
 * selection updates slot_ and the name shown. Accept checks and stores the typed name only when
 * saving, then ends with IDOK so the opener can read the slot and name.
 */
#include "dialogs/modeslotdialog.h"

#include "dialogs/sideids.h"
#include "dialogs/sidestrings.h"
#include "dialogs/sidetemplates.h"
#include "platform/sys/textcodec.h"
#include "res/skin/sidedialogskin.h"
#include "res/uilanguage.h"
#include "shell/shellstrings.h"

namespace {

dialogs::FrameFeatures SlotFeatures() {
    namespace skin = res::sideskin;
    return dialogs::OkCancelFrame(skin::kSmallBackground, skin::kTextButtonPressed, skin::kTextButton,
                                  res::palette::kWhite);
}

// In the UI language, with the limit in place of %1.
std::string MaxLengthMessage(int limit) {
    return res::LoadUiString(dialogs::IDS_TEXT_TOO_LONG, {std::to_string(limit)});
}

}  // namespace

CModeSlotDialog::CModeSlotDialog(Kind kind, int slot, const char names[][kNameLen + 1], ui::Window* parent,
                                 ui::Application* app)
    : dialogs::CSideDialog(
          dialogs::SideTemplate(kind == Kind::kSave ? IDD_SAVE_MODE_TO_DSP : IDD_IMPORT_MODE_DSP),
          SlotFeatures(), parent, app),
      kind_(kind),
      slot_(slot),
      list_(app),
      edit_(app) {
    SetTitleItem(kind == Kind::kSave ? IDC_SAVE_MODE_TITLE : IDC_IMPORT_MODE_TITLE);
    // Each name stops at its first zero byte and at 20 bytes.
    for (int i = 0; i < kModeSlots; ++i) slotNames_[i] = sys::GbkFieldToUtf8(names[i], kNameLen).text;
    BindItem(IDC_SLOT_LIST, list_);
    BindItem(IDC_NAME_EDIT, edit_);
    AddCommand(
        IDC_SLOT_LIST,
        [this](int) {
            // The list index is the slot: 0 is Default and 1..6 are the numbered slots.
            slot_ = list_.GetCurSel();
            ShowSlotName();
        },
        ui::CBN_SELCHANGE);
}

bool CModeSlotDialog::OnInitDialog() {
    // Only saving takes a typed name, and Accept still checks its length itself with NameFits.
    if (kind_ == Kind::kSave) edit_.SetLimitText(kMaxNameChars);
    list_.AddString(res::LoadUiString(IDS_DEFAULT_SLOT));
    for (int i = 1; i <= 6; ++i) list_.AddString(std::to_string(i));
    // Slot 7 is no item: the list then shows no selection.
    list_.SetCurSel(slot_);
    // This shows the starting slot's name; a slot outside the list leaves the box as created.
    ShowSlotName();
    const bool save = kind_ == Kind::kSave;
    const int title = save ? IDC_SAVE_MODE_TITLE : IDC_IMPORT_MODE_TITLE;
    // The title and the two labels all get size 12.
    SetFrameFont({title, save ? IDC_SAVE_MODE_SLOT_LABEL : IDC_IMPORT_MODE_SLOT_LABEL,
                  save ? IDC_SAVE_MODE_NAME_LABEL : IDC_IMPORT_MODE_NAME_LABEL},
                 12);
    SetDlgItemText(title,
                   res::LoadUiString(save ? dialogs::IDS_SAVE_TO_DEVICE : dialogs::IDS_LOAD_FROM_DEVICE));
    return dialogs::CSideDialog::OnInitDialog();
}

void CModeSlotDialog::ShowSlotName() {
    // A slot that is negative or not below kModeSlots leaves the text unchanged.
    if (slot_ >= 0 && slot_ < kModeSlots) edit_.SetWindowText(slotNames_[slot_]);
}

const gfx::Brush* CModeSlotDialog::OnCtlColor(gfx::Canvas& canvas, ui::Window* control, int kind) {
    // The recall dialog's read-only name: black on white.
    if (kind_ == Kind::kImport && control == &edit_ && kind == ui::CTLCOLOR_STATIC) {
        canvas.SetTextColor(res::palette::kBlack);
        canvas.SetBkColor(res::palette::kFullWhite);
        // The brush is a member, so the returned pointer stays valid while the dialog exists.
        return &whiteBrush_;
    }
    return dialogs::CSideDialog::OnCtlColor(canvas, control, kind);
}

bool CModeSlotDialog::NameFits() {
    // With the limit at 10, an 11-character name shows the warning and keeps the dialog open.
    if (edit_.GetTextLength() <= kMaxNameChars) return true;
    MessageBox(MaxLengthMessage(kMaxNameChars), g_MsgCaption, ui::MB_OK | ui::MB_ICONWARNING);
    // Focus returns to the box so the name can be shortened.
    edit_.SetFocus();
    return false;
}

void CModeSlotDialog::Accept() {
    // Recalling ends at once and leaves name_ empty.
    if (kind_ == Kind::kSave) {
        // One check, so a name too long is reported once.
        if (!NameFits()) return;
        name_ = edit_.GetWindowText();
    }
    EndDialog(ui::IDOK);
}
