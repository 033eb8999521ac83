#pragma once
// The main dialog, on template 102. It owns its parts and routes its controls' notices, its messages and its
// timer ticks to them; each part reaches the window only through mainwnd::WindowHost (MainWindowHost), never
// through this class, and another part through a narrow interface (EqDisplay, EditNotices, or PartSteps'
// LinkParts, SceneParts and PainterParts). The parts:
// - LinkStatus: the link and its threads, its timers and messages, the status bar, the firmware upgrade.
// - SceneCommands: the device's scene slots, the PC scene file, the C-source export.
// - EqPanel: the band grid, the EQ buttons, the crossover lists and cut edits, the graph and its overlays.
// - ChannelStrips: per output gain, mute, phase, delay, name and selection; the master volume.
// - ChannelTies: bridge pairs, the quad link, link groups.
// - RoutingPanel: the matrix cells, the input labels, the input source, the mix volume.
// - SettingsReset: the reset of all settings and the guard before a save.
// - WindowLayout: the controls' set-up and the layout by DPI band and device model.
// - WindowPainter: the window's own paint, its controls' colours, its owner-drawn buttons.
// The window keeps the top bar, the side dialogs' launchers and requests, and its start-up, which runs in one
// fixed order (OnInitDialog); the link's threads are started with the window and stopped and joined before
// its members go.
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "controls/mycombobox.h"
#include "mainwnd/channelstrips.h"
#include "mainwnd/channelties.h"
#include "mainwnd/eqpanel.h"
#include "mainwnd/linkstatus.h"
#include "mainwnd/mainwindowhost.h"
#include "mainwnd/partsteps.h"
#include "mainwnd/routingpanel.h"
#include "mainwnd/scenecommands.h"
#include "mainwnd/settingsreset.h"
#include "mainwnd/windowhost.h"
#include "mainwnd/windowlayout.h"
#include "mainwnd/windowpainter.h"
#include "platform/ui/controls/static.h"
#include "platform/ui/dialogs/templatedialog.h"
#include "res/screendpi.h"  // g_ScreenDpiX, DpiScale

class CDialogSetup;

namespace mainwnd {

// What a test may put between the window and its parts; each one left null is the window's own.
struct WindowSeams {
    SceneSteps* scenes = nullptr;  // the scene buttons, menu commands and requests
    EqDisplay* eq = nullptr;       // the band row and graph refreshes that other steps ask for
    EditNotices* edits = nullptr;  // the value edits' messages
    WindowHost* host = nullptr;    // the parts' view of the window (the window's own is Host())
    LinkParts* link = nullptr;     // what the link asks of the other parts (the window's own is Steps())
};

}  // namespace mainwnd

class CQuenbarDlg : public ui::TemplateDialog {
  public:
    explicit CQuenbarDlg(ui::Application* app = nullptr, const mainwnd::WindowSeams& seams = {});
    ~CQuenbarDlg() override;

    // ---- Start-up ----
    // The single-instance check of the start-up: false for a second instance, which then ends before any
    // thread or timer starts and never shows its window. Without one, every instance is the first.
    void SetInstanceCheck(std::function<bool()> check) { m_InstanceCheck = std::move(check); }
    // The start-up's steps as they ran, by name, for tests.
    const std::vector<std::string>& InitTrace() const { return m_InitTrace; }
    // The About entry of the system menu; the start-up appends it with string 101.
    static constexpr ui::UINT IDM_ABOUTBOX = 0x10;

    // ---- The parts ----
    mainwnd::WindowHost& Host() { return m_OwnHost; }
    mainwnd::PartSteps& Steps() { return m_Steps; }
    mainwnd::LinkStatus& Status() { return m_LinkStatus; }
    mainwnd::SceneCommands& Scenes() { return m_Scenes; }
    mainwnd::EqPanel& Eq() { return m_Eq; }
    mainwnd::ChannelStrips& Strips() { return m_Strips; }
    mainwnd::ChannelTies& Ties() { return m_Ties; }
    mainwnd::RoutingPanel& Routing() { return m_Routing; }
    mainwnd::SettingsReset& Reset() { return m_Reset; }
    mainwnd::WindowLayout& Layout() { return m_Layout; }

    // ---- Forwards that the program, the benchmarks and the tests call ----
    void SetLinkConfig(const device::LinkConfig& config) { m_LinkStatus.SetLinkConfig(config); }
    void StartLink() { m_LinkStatus.Start(); }
    void StopLink() { m_LinkStatus.Stop(); }
    device::DeviceLink& Link() { return m_LinkStatus.Link(); }
    void LoadUpgradeFile(bool acceptAnyModel = false) {
        m_LinkStatus.Upgrade().LoadUpgradeFile(acceptAnyModel);
    }
    void ShowAbout();

  protected:
    // ---- Start-up and end ----
    bool OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}
    void OnClose() override;
    void OnDestroy() override;

    // ---- Painting (m_Painter) ----
    void OnPaint(gfx::Canvas& canvas) override;
    bool OnEraseBkgnd(gfx::Canvas& canvas) override;
    const gfx::Brush* OnCtlColor(gfx::Canvas& canvas, ui::Window* control, int kind) override;
    bool OnDrawItem(int id, ui::DrawItemStruct& dis) override;

    // ---- Routing to the parts ----
    void OnTimer(ui::UINT_PTR id) override;
    void OnVScroll(unsigned code, int pos, ui::Window* bar) override;
    ui::LRESULT OnNcHitTest(gfx::Point screen) override;
    void OnSysCommand(ui::UINT id, ui::LPARAM lParam) override;

  private:
    // The entries of the message map; the constructor adds them. The top bar, the launchers and the side
    // dialogs' requests (quenbardlg_commands.cpp), the editing controls (quenbardlg_editing.cpp).
    void AddCommandHandlers();
    void AddEditingHandlers();
    void OnSetupCommand(ui::WPARAM command);
    // The filter-setup dialog; afterwards the cut edits show the current channel's frequencies again.
    void OnFilterSetupButton();
    void OnFilterSetup(ui::WPARAM which, ui::LPARAM item);

    // The parts, and what stands between them (the window's own or a test's).
    mainwnd::MainWindowHost m_OwnHost;
    mainwnd::PartSteps m_Steps;
    mainwnd::WindowHost& m_Host;
    mainwnd::LinkParts& m_LinkParts;
    mainwnd::LinkStatus m_LinkStatus;
    mainwnd::SceneCommands m_Scenes;
    mainwnd::SceneSteps& m_SceneSteps;
    mainwnd::EqPanel m_Eq;
    mainwnd::EqDisplay& m_EqDisplay;
    mainwnd::ChannelStrips m_Strips;
    mainwnd::EditNotices& m_EditNotices;
    mainwnd::ChannelTies m_Ties;
    mainwnd::RoutingPanel m_Routing;
    mainwnd::SettingsReset m_Reset;

    // The window's own controls and start-up state.
    ui::Static m_StaticSaveMode;
    ui::Static m_StaticCurMode;
    ui::Static m_StaticSource;
    std::array<CMyComboBox, 10> m_Combo;  // in the order of g_ComboIds

    std::function<bool()> m_InstanceCheck;
    std::vector<std::string> m_InitTrace;
    // The settings dialog while it runs: told when the device's no-signal mute changes.
    CDialogSetup* m_Setup = nullptr;

    mainwnd::WindowLayout m_Layout;
    mainwnd::WindowPainter m_Painter;
};
