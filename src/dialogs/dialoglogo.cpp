#include "dialogs/dialoglogo.h"

#include "device/model/status.h"
#include "dialogs/sidestrings.h"
#include "dialogs/sidetemplates.h"
#include "platform/res/dpi.h"
#include "platform/ui/core/application.h"
#include "res/skin/sidedialogskin.h"
#include "res/uilanguage.h"

namespace {
// Posted to itself when a device identified itself before the chooser showed.
constexpr ui::UINT WM_IDENTIFIED_BEFORE = ui::WM_USER + 1;

dialogs::FrameFeatures LogoFeatures() {
    dialogs::FrameFeatures f;
    f.enterAccepts = true;  // the background goes by DPI band
    return f;
}
}  // namespace

CDialogLogo::CDialogLogo(ui::Application* app)
    : dialogs::CSideDialog(dialogs::SideTemplate(IDD_DIALOG_LOGO), LogoFeatures(), nullptr, app) {
    for (const dialogs::ChooserOption& o : dialogs::kChooserOptions) {
        for (int id : {o.mark, o.label}) {
            AddCommand(
                id, [this, option = o.option](int) { Choose(option); }, ui::BN_CLICKED);
        }
    }
    AddCommand(
        IDC_LOGO_MARK_DOUBLE_CLICK, [this](int) { Choose(5); }, ui::BN_DOUBLECLICKED);
    AddCommand(
        IDC_LOGO_CONFIRM, [this](int) { Accept(); }, ui::BN_CLICKED);
    AddMessage(WM_IDENTIFIED_BEFORE, [this] { EndDialog(ui::IDOK); });
}

int CDialogLogo::ModelOfOption(int option) {
    static constexpr int kModels[] = {0, 5, 4, 2, 6, 7, 1, 8, 9};
    return option >= 1 && option <= 8 ? kModels[option] : 0;
}

bool CDialogLogo::OnInitDialog() {
    namespace skin = res::sideskin;
    const int band = res::DpiBand(App().Dpi());
    SetBackground(skin::kChooserBackground[band]);
    const gfx::Size bk = App().Skin().SizeOf(skin::kChooserBackground[band]);
    const gfx::Rect r = GetWindowRect();
    MoveWindow(gfx::RectFromSize(r.left, r.top, bk.cx, bk.cy));
    SizeItem(ui::IDCANCEL, App().Skin().SizeOf(CloseBitmap(App().Dpi(), false)));
    for (const dialogs::ChooserOption& o : dialogs::kChooserOptions) {
        SizeItem(o.mark, App().Skin().SizeOf(skin::kMarkChosen[band]));
        ShowItem(o.mark, o.visible);
        ShowItem(o.label, o.visible);
    }
    SizeItem(IDC_LOGO_CONFIRM, App().Skin().SizeOf(skin::kEnter[band]));
    // The picture is made for the band's own DPI, the template's items are placed by the true DPI in whole
    // base units: where they reach past the picture (higher in a band, and at 168 DPI, whose units round
    // up), the window grows to hold them with the 6 pixels (96 DPI) the picture leaves right of the close
    // box.
    const gfx::Size extent = ui::ShownChildrenExtent(*this);
    const int margin = res::DpiScale(6, App().Dpi());
    const gfx::Size size{extent.cx > bk.cx ? extent.cx + margin : bk.cx,
                         extent.cy > bk.cy ? extent.cy + margin : bk.cy};
    if (size != bk) MoveWindow(gfx::RectFromSize(r.left, r.top, size.cx, size.cy));
    // It shows, and ends at once, as it would for a device identified a moment later.
    if (identified_ || g_DeviceIdentified.load() == 1) PostMessage(WM_IDENTIFIED_BEFORE);
    return dialogs::CSideDialog::OnInitDialog();
}

void CDialogLogo::Choose(int option) {
    option_ = option;
    for (int id : {IDC_LOGO_MARK_TOP, IDC_LOGO_MARK_BOTTOM}) {
        if (ui::Window* mark = GetDlgItem(id)) mark->Invalidate();
    }
}

void CDialogLogo::DeviceIdentified() {
    // The device's own model is in g_DeviceModel already.
    if (IsCreated() && !IsEnded())
        EndDialog(ui::IDOK);
    else
        identified_ = true;
}

void CDialogLogo::Accept() {
    // The window applies the choice (LinkStatus::RunChooser): the model's routing is the console's own.
    chosen_ = ModelOfOption(option_);
    EndDialog(ui::IDOK);
}

void CDialogLogo::OnCancel() {
    if (ui::Window* main = App().MainWindow()) main->SendMessage(ui::WM_CLOSE);
    EndDialog(ui::IDCANCEL);
}

bool CDialogLogo::DrawOwnItem(int id, ui::DrawItemStruct& dis) {
    namespace skin = res::sideskin;
    const int band = res::DpiBand(App().Dpi());
    const bool pressed = (dis.itemState & ui::ODS_SELECTED) != 0;
    if (id == ui::IDCANCEL) {
        DrawBitmap(dis, CloseBitmap(App().Dpi(), pressed));
        return true;
    }
    if (id == IDC_LOGO_CONFIRM) {
        DrawBitmap(dis, pressed ? skin::kEnterPressed[band] : skin::kEnter[band]);
        if (dis.canvas)
            dis.canvas->DrawText(res::LoadUiString(dialogs::IDS_ENTER), dis.rcItem, FrameFont(12),
                                 res::palette::kWhite,
                                 gfx::kTextCenter | gfx::kTextVCenter | gfx::kTextSingleLine);
        return true;
    }
    for (const dialogs::ChooserOption& o : dialogs::kChooserOptions) {
        if (o.mark != id) continue;
        const bool chosen = o.drawnAsChosen && o.option == option_;
        DrawBitmap(dis, chosen ? skin::kMarkChosen[band] : skin::kMarkNotChosen[band]);
        return true;
    }
    return false;
}
