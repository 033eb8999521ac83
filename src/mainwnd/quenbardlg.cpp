// The window made from its parts, its start-up in order, its timer ticks and its paint, handed to the parts.
#include "mainwnd/quenbardlg.h"

#include <cstring>
#include <mutex>

#include "device/model/status.h"
#include "device/protocol/linkstate.h"
#include "mainwnd/linkmessages.h"
#include "mainwnd/linkstrings.h"
#include "mainwnd/mainresources.h"
#include "mainwnd/quenbarids.h"
#include "mainwnd/quenbartemplate.h"
#include "platform/res/dpi.h"
#include "platform/res/pngimages.h"
#include "platform/ui/core/application.h"
#include "res/skin/skinpalette.h"
#include "res/skinids.h"
#include "res/stringids.h"
#include "res/uilanguage.h"
#include "shell/shellstrings.h"

namespace {
constexpr unsigned kGraphSyncMs = 120;
}  // namespace

CQuenbarDlg::CQuenbarDlg(ui::Application* app, const mainwnd::WindowSeams& seams)
    : ui::TemplateDialog(IDD_QUENBAR_DIALOG, nullptr, app),
      m_OwnHost(*this),
      // The steps keep references to the parts made after them; nothing calls them before they are made.
      m_Steps({m_LinkStatus, m_Eq, seams.eq, m_Strips, m_Ties, m_Routing, m_Reset, m_Layout}),
      m_Host(seams.host ? *seams.host : m_OwnHost),
      m_LinkParts(seams.link ? *seams.link : m_Steps),
      m_LinkStatus(m_Host, m_LinkParts),
      m_Scenes(m_Host, m_Steps, m_LinkStatus),
      m_SceneSteps(seams.scenes ? *seams.scenes : m_Scenes),
      m_Eq(m_Host, &App()),
      m_EqDisplay(seams.eq ? *seams.eq : m_Eq),
      m_Strips(m_Host, m_EqDisplay),
      m_EditNotices(seams.edits ? *seams.edits : m_Strips),
      m_Ties(m_Host, m_EqDisplay, m_Strips),
      m_Routing(m_Host),
      m_Reset(m_Host, m_EqDisplay, m_Strips, m_Routing),
      m_Layout(m_Host, m_EqDisplay,
               {m_Strips.GainSliders(), m_Strips.GainEdits(), m_Combo, m_Strips.MasterSlider(),
                m_Strips.MasterEdit(), m_Eq.BandSliders(), m_Eq.FreqEdits(), m_Eq.GainEdits(), m_Eq.QEdits(),
                m_Strips.DelayEdits(), m_Eq.Graph()}),
      m_Painter(m_Host, m_Steps) {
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
    AddEditingHandlers();
    // The link's steps, sent or posted by its threads.
    for (const ui::UINT message :
         {WM_DEVICE_IDENTIFIED, WM_DEVICE_DISCONNECTED, WM_DEVICE_IMAGE_LOADED, WM_ROUTING_IMAGE_LOADED,
          WM_UPGRADE_REQUEST, WM_USB_REMOVED, WM_DEVICE_ANSWERED_AGAIN, WM_START_CONNECTION_READ})
        AddMessage(message, [this, message] { m_LinkStatus.OnLinkMessage(message); });
    AddMessage<int>(WM_CHANNEL_NAME_CHANGED, [this](int channel) { m_Strips.OnChannelNameChanged(channel); });
}

CQuenbarDlg::~CQuenbarDlg() {
    StopLink();
}

void CQuenbarDlg::OnDestroy() {
    // Destroyed by a quit without its close: a lost display met inside a call into the display library, where
    // the loop cannot run again. The quit's close part still runs (it sends what is pending and says what the
    // device has not taken); after a close it finds the link stopped and does nothing. Its wait for the
    // device is half the close's: the backend ends the process 1.5 s after such a loss, and the count must be
    // said before that.
    if (App().QuitRequested()) m_LinkStatus.PrepareClose(mainwnd::LinkStatus::kCloseFlush / 2);
    StopLink();
}

bool CQuenbarDlg::OnInitDialog() {
    const auto trace = [this](const char* step) { m_InitTrace.emplace_back(step); };
    trace("base");
    // 2: the system menu's About entry; none without string 101.
    if (const std::string about = res::LoadUiString(IDS_ABOUT); !about.empty())
        AppendSystemMenu(IDM_ABOUTBOX, about);
    trace("system menu");
    // 3: icon 128, which the desktop shows for the window and in its window menu; the dialogs and message
    // boxes, which set none, show it too (a program file's icon there).
    const gfx::Bitmap icon = res::ProgramImages().Get(res::skinid::kAppIcon);
    App().SetProgramIcon(icon);
    SetIcon(icon);
    trace("icon");
    // 4: a second instance ends here, before any thread or timer exists, and never shows.
    trace("single instance");
    if (m_InstanceCheck && !m_InstanceCheck()) {
        EndDialog(ui::IDCANCEL);
        return false;
    }
    // The application's DPI: the nominal DPI of the desktop's band, or of a lower one the start-up settled.
    const int dpi = App().Dpi();
    g_ScreenDpiX = g_ScreenDpiY = dpi > 0 ? dpi : 96;
    trace("dpi");
    g_MsgCaption = res::LoadUiString(res::IDS_ALERT);
    trace("caption");
    m_Painter.CreateBrushes(res::palette::kBack);
    trace("brushes");
    SubclassDlgItem(IDC_EDIT_LOW_CUT, m_Eq.LowCutEdit());
    SubclassDlgItem(IDC_EDIT_HIGH_CUT, m_Eq.HighCutEdit());
    trace("cut edits");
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
    // The value edits' links to the window: the grid's bands and neighbours, the gain rows' sliders, the
    // channels, the delays' places, the cut edits' partners and the master edit's slider and mute button.
    m_Eq.ConnectEdits();
    m_Strips.ConnectEdits(GetDlgItem(IDC_MASTER_MUTE));
    m_Layout.PlaceTopBarButtons();
    m_Layout.SetupStaticTexts();
    m_Layout.PlaceFilterPanel();
    trace("set-up");
    m_LinkStatus.Bar().UpdateCurrentModeText();
    m_LinkStatus.Bar().UpdateSaveModeText();
    m_LinkStatus.Bar().UpdateSourceText();
    trace("status texts");
    m_Reset.ResetAllControls();
    trace("reset");
    m_LinkStatus.StartThreads();
    trace("threads");
    m_Layout.SizeStatusPictures();
    m_Layout.FitClientToControls();
    m_LinkStatus.Bar().DrawUsbStatus();
    m_LinkStatus.Bar().DrawTcpStatus();
    trace("pictures");
    SetTimer(TIMER_POLL, mainwnd::LinkStatus::kPollMs);
    SetTimer(TIMER_GRAPH_SYNC, kGraphSyncMs);
    SetTimer(TIMER_STATUS, mainwnd::LinkStatus::kStatusMs);
    trace("timers");
    SetDlgItemText(IDC_STATIC_BUILD_TAG, std::string(kBuildTag));
    trace("build tag");
    m_LinkStatus.RunChooser();
    trace("chooser");
    m_Layout.ApplyModelLayout();
    trace("layout");
    SetDefID(IDC_CAPTION_FREQ);
    if (ui::Window* caption = GetDlgItem(IDC_CAPTION_FREQ)) caption->SetFocus();
    trace("focus");
    return false;
}

void CQuenbarDlg::OnTimer(ui::UINT_PTR id) {
    if (id == TIMER_GRAPH_SYNC)
        controls::GraphSyncTick(m_Eq.Graph(), m_Eq);
    else
        m_LinkStatus.OnTimer(id);
    ui::Dialog::OnTimer(id);
}

void CQuenbarDlg::OnVScroll(unsigned code, int pos, ui::Window* bar) {
    // The notifying control is compared with each slider in the tables' order.
    m_Strips.OnSliderScroll(bar);
    m_Eq.OnSliderScroll(bar);
    ui::TemplateDialog::OnVScroll(code, pos, bar);
}

// The window's paint and drawing, handed to its painter.
bool CQuenbarDlg::OnEraseBkgnd(gfx::Canvas&) {
    return true;  // OnPaint covers the whole client area
}

void CQuenbarDlg::OnPaint(gfx::Canvas& canvas) {
    m_Painter.Paint(canvas);
}

const gfx::Brush* CQuenbarDlg::OnCtlColor(gfx::Canvas& canvas, ui::Window* control, int kind) {
    if (const gfx::Brush* brush = m_Painter.ControlColours(canvas, control, kind)) return brush;
    return ui::TemplateDialog::OnCtlColor(canvas, control, kind);
}

bool CQuenbarDlg::OnDrawItem(int id, ui::DrawItemStruct& dis) {
    m_Painter.DrawItem(id, dis);
    return ui::TemplateDialog::OnDrawItem(id, dis);
}
