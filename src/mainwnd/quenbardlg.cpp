#include "mainwnd/quenbardlg.h"

#include <cstring>
#include <mutex>

#include "device/link/linkstate.h"
#include "device/model/status.h"
#include "dialogs/dialoglogo.h"
#include "mainwnd/linkmessages.h"
#include "mainwnd/linkstrings.h"
#include "mainwnd/mainresources.h"
#include "mainwnd/quenbarids.h"
#include "mainwnd/quenbartemplate.h"
#include "res/skin/skinpalette.h"
#include "shell/shellstrings.h"
#include "platform/res/dpi.h"
#include "platform/res/pngimages.h"
#include "platform/ui/core/application.h"
#include "res/skinids.h"
#include "res/stringids.h"
#include "res/uilanguage.h"

namespace {
constexpr unsigned kPollMs = 10;
constexpr unsigned kGraphSyncMs = 120;
constexpr unsigned kStatusMs = 300;
}  // namespace

CQuenbarDlg::CQuenbarDlg(ui::Application* app, mainwnd::SceneSteps* sceneSteps)
    : ui::TemplateDialog(IDD_QUENBAR_DIALOG, nullptr, app),
      m_LinkStatus(*this),
      m_Scenes(*this, m_LinkStatus),
      m_SceneSteps(sceneSteps ? sceneSteps : &m_Scenes),
      m_Eq(*this, &App()),
      m_Strips(*this, m_Eq),
      m_Ties(*this, m_Eq, m_Strips),
      m_Routing(*this),
      m_Layout(*this, {m_Strips.GainSliders(), m_Strips.GainEdits(), m_Combo, m_Strips.MasterSlider(),
                       m_Strips.MasterEdit(), m_Eq.BandSliders(), m_Eq.FreqEdits(), m_Eq.GainEdits(),
                       m_Eq.QEdits(), m_Strips.DelayEdits()}),
      m_Painter(*this) {
    mainwnd::RegisterMainWindowResources(App());
    // Dialog data exchange: these items are created as the members; the rest are subclassed by the set-up.
    for (int c = 0; c < 8; ++c) BindItem(g_ChannelGainSliderIds[c], m_Strips.GainSliders()[c]);
    BindItem(IDC_MASTER_SLIDER, m_Strips.MasterSlider());
    for (int k = 0; k < kBands; ++k) BindItem(g_BandSliderIds[k], m_Eq.BandSliders()[k]);
    BindItem(IDC_SPECTRUM, m_Eq.Graph());
    BindItem(IDC_STATIC_SAVE_MODE, m_StaticSaveMode);
    BindItem(IDC_STATIC_CUR_MODE, m_StaticCurMode);
    BindItem(IDC_STATIC_SOURCE, m_StaticSource);
    for (std::size_t i = 0; i < g_ComboIds.size(); ++i) BindItem(g_ComboIds[i], m_Combo[i]);
    for (int c = 8; c < kChannels; ++c) {
        BindItem(g_ChannelGainEditIds[c], m_Strips.GainEdits()[c]);
        BindItem(g_DelayEditIds[c], m_Strips.DelayEdits()[c]);
        BindItem(g_ChannelGainSliderIds[c], m_Strips.GainSliders()[c]);
    }
    SetBackground(res::palette::kBack);
    AddCommandHandlers();
    AddRoutingHandlers();
    AddEditingHandlers();
    // The link's steps, sent or posted by its threads.
    for (const ui::UINT message : {WM_DEVICE_IDENTIFIED, WM_DEVICE_DISCONNECTED, WM_DEVICE_IMAGE_LOADED,
                                   WM_ROUTING_IMAGE_LOADED, WM_UPGRADE_REQUEST, WM_USB_REMOVED})
        AddMessage(message, [this, message] { m_LinkStatus.OnLinkMessage(message); });
    AddMessage<int>(WM_CHANNEL_NAME_CHANGED, [this](int channel) { m_Strips.OnChannelNameChanged(channel); });
}

CQuenbarDlg::~CQuenbarDlg() {
    StopLink();
}

bool CQuenbarDlg::OnInitDialog() {
    Trace("base");
    // 2: the system menu's About entry.
    m_SysMenuAbout = res::LoadUiString(IDS_ABOUT);
    Trace("system menu");
    // 3: icon 128, which the desktop shows for the window and in its window menu.
    SetIcon(res::ProgramImages().Get(res::skinid::kAppIcon));
    Trace("icon");
    // 4: a second instance ends here, before any thread or timer exists, and never shows.
    Trace("single instance");
    if (m_InstanceCheck && !m_InstanceCheck()) {
        EndDialog(ui::IDCANCEL);
        return false;
    }
    ReadScreenDpi();
    Trace("dpi");
    g_MsgCaption = res::LoadUiString(res::IDS_ALERT);
    Trace("caption");
    m_Painter.CreateBrushes(res::palette::kBack);
    Trace("brushes");
    SubclassDlgItem(IDC_EDIT_LOW_CUT, m_Eq.LowCutEdit());
    SubclassDlgItem(IDC_EDIT_HIGH_CUT, m_Eq.HighCutEdit());
    Trace("cut edits");
    m_Layout.SetupGainSliders();
    m_Layout.SetupSpeakerGainEdits();
    m_Layout.SetupComboBoxes();
    m_Layout.SetupMasterVolume();
    m_Layout.SetupBandSliders();
    m_Layout.SetupBandFreqEdits();
    m_Layout.SetupBandGainEdits();
    m_Layout.SetupBandQEdits();
    m_Layout.PlaceCommandButtons();
    m_Layout.SubclassDelayEdits();
    InitValueEdits();
    m_Layout.PlaceTopBarButtons();
    m_Layout.SetupStaticTexts();
    m_Layout.PlaceFilterPanel();
    Trace("set-up");
    m_LinkStatus.Bar().UpdateCurrentModeText();
    m_LinkStatus.Bar().UpdateSaveModeText();
    m_LinkStatus.Bar().UpdateSourceText();
    Trace("status texts");
    ResetAllControls();
    Trace("reset");
    m_LinkStatus.StartThreads();
    Trace("threads");
    m_Layout.SizeStatusPictures();
    m_Layout.FitClientToControls();
    m_LinkStatus.Bar().DrawUsbStatus();
    m_LinkStatus.Bar().DrawTcpStatus();
    Trace("pictures");
    SetTimer(TIMER_POLL, kPollMs);
    SetTimer(TIMER_GRAPH_SYNC, kGraphSyncMs);
    SetTimer(TIMER_STATUS, kStatusMs);
    Trace("timers");
    SetDlgItemText(IDC_STATIC_BUILD_TAG, std::string(kBuildTag));
    Trace("build tag");
    {
        CDialogLogo chooser(&App());
        chooser.DoModal();
    }
    Trace("chooser");
    ApplyModelLayout();
    Trace("layout");
    SetDefID(IDC_CAPTION_FREQ);
    if (ui::Window* caption = GetDlgItem(IDC_CAPTION_FREQ)) caption->SetFocus();
    Trace("focus");
    return false;
}

void CQuenbarDlg::ReadScreenDpi() {
    // The backend's logical DPI (DSP_CONSOLE_DPI overrides it); 96 when it knows none.
    const int dpi = App().Dpi();
    g_ScreenDpiX = g_ScreenDpiY = dpi > 0 ? dpi : 96;
}

// The parts' view of the window.
ui::Window* CQuenbarDlg::Item(int id) {
    return GetDlgItem(id);
}
void CQuenbarDlg::SetItemText(int id, const std::string& text) {
    SetDlgItemText(id, text);
}
std::string CQuenbarDlg::ItemText(int id) {
    return GetDlgItemText(id);
}
void CQuenbarDlg::InvalidateControl(int id) {
    ui::Window* w = GetDlgItem(id);
    if (!w || !w->IsWindowEnabled()) return;
    const gfx::Rect r = w->RectInParent();
    InvalidateRect(&r, true);
}
void CQuenbarDlg::RedrawControl(int id) {
    if (ui::Window* w = GetDlgItem(id)) w->Invalidate();
}
int CQuenbarDlg::Alert(const std::string& text, unsigned flags) {
    return MessageBox(text, g_MsgCaption, flags);
}
ui::Window* CQuenbarDlg::Focus() {
    return GetFocus();
}
ui::LRESULT CQuenbarDlg::SendToWindow(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) {
    return SendMessage(message, wParam, lParam);
}
ui::Application& CQuenbarDlg::HostApp() {
    return App();
}

void CQuenbarDlg::OnTimer(ui::UINT_PTR id) {
    if (id == TIMER_GRAPH_SYNC)
        controls::GraphSyncTick(m_Eq.Graph(), m_Eq);
    else
        m_LinkStatus.OnTimer(id);
    ui::Dialog::OnTimer(id);
}
