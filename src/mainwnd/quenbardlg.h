#pragma once
// The main dialog, on template 102. Its start-up runs in one fixed order (OnInitDialog); the link's threads
// are started with the window and stopped and joined before its members go. The parts it owns (the link and
// status, the scene commands) reach it through mainwnd::WindowHost.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "controls/mycombobox.h"
#include "device/protocol/deviceimage.h"
#include "device/model/eqmodel.h"
#include "device/link/linklistener.h"
#include "mainwnd/channelstrips.h"
#include "mainwnd/channelties.h"
#include "mainwnd/drawchoices.h"
#include "mainwnd/eqpanel.h"
#include "mainwnd/linkstatus.h"
#include "mainwnd/routingpanel.h"
#include "mainwnd/scenecommands.h"
#include "mainwnd/windowhost.h"
#include "mainwnd/windowlayout.h"
#include "mainwnd/windowpainter.h"
#include "platform/ui/controls/combobox.h"
#include "platform/ui/controls/edit.h"
#include "platform/ui/controls/static.h"
#include "platform/ui/dialogs/templatedialog.h"
#include "platform/ui/controls/trackbar.h"
#include "res/screendpi.h"  // g_ScreenDpiX, DpiScale


class CQuenbarDlg : public ui::TemplateDialog,
                    public mainwnd::WindowHost {
  public:
    // sceneSteps: where the scene buttons, menu commands and requests go; without one, to Scenes().
    explicit CQuenbarDlg(ui::Application* app = nullptr, mainwnd::SceneSteps* sceneSteps = nullptr);
    ~CQuenbarDlg() override;

    // ---- Construction and start-up ----
    // The single-instance check of the start-up: false for a second instance, which then ends before any
    // thread or timer starts and never shows its window. Without one, every instance is the first.
    void SetInstanceCheck(std::function<bool()> check) { m_InstanceCheck = std::move(check); }
    // The start-up's steps as they ran, by name, for tests.
    const std::vector<std::string>& InitTrace() const { return m_InitTrace; }
    const std::string& SystemMenuAboutText() const { return m_SysMenuAbout; }
    CSpectrum& Spectrum() override { return m_Eq.Graph(); }
    // The parts: the link and status, the scene commands, the EQ, the channel strips and ties, the routing.
    mainwnd::LinkStatus& Status() { return m_LinkStatus; }
    mainwnd::SceneCommands& Scenes() { return m_Scenes; }
    mainwnd::EqPanel& Eq() { return m_Eq; }
    mainwnd::ChannelStrips& Strips() { return m_Strips; }
    mainwnd::ChannelTies& Ties() { return m_Ties; }
    mainwnd::RoutingPanel& Routing() { return m_Routing; }

    // WindowHost (the parts' view of the window).
    ui::Window& Frame() override { return *this; }
    ui::Window* Item(int id) override;
    void SetItemText(int id, const std::string& text) override;
    std::string ItemText(int id) override;
    void RedrawControl(int id) override;
    int Alert(const std::string& text, unsigned flags) override;
    ui::Window* Focus() override;
    ui::LRESULT SendToWindow(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;
    ui::Application& HostApp() override;

    int ScreenDpi() const override;
    bool Subclass(int id, ui::Window& control) override;
    const res::DialogTemplate* ItemTemplate() const override;
    res::Skin& Skin() override;
    gfx::Rect ClientRect() const override;
    int WindowWidth() const override;
    gfx::Size ShownExtent() const override;
    void ResizeClient(gfx::Size size) override;
    void InvalidateWindow() override;
    void ShowCurrentChannelEq() override;

    // The link part's entries that the program, the benchmarks and the device tests call.
    void SetLinkConfig(const device::LinkConfig& config) { m_LinkStatus.SetLinkConfig(config); }
    void StartLink() { m_LinkStatus.Start(); }
    void StopLink() { m_LinkStatus.Stop(); }
    device::DeviceLink& Link() { return m_LinkStatus.Link(); }
    void StartRecallRead(int slot) { m_LinkStatus.StartRecallRead(slot); }
    int LoadState() const { return m_LinkStatus.LoadState(); }
    const std::string& VersionText() const { return m_LinkStatus.VersionText(); }
    void LoadUpgradeFile(bool acceptAnyModel = false) {
        m_LinkStatus.Upgrade().LoadUpgradeFile(acceptAnyModel);
    }
    // The layout by DPI band and device model.
    mainwnd::WindowLayout& Layout() { return m_Layout; }

    // The delays the delay edits hold, packed with the main image.
    device::Delays& Delays() override { return m_Strips.Delays(); }


    // ---- Top bar, dialog launchers and command routing ----
    // The About entry of the system menu; the start-up appends it with string 101.
    static constexpr ui::UINT IDM_ABOUTBOX = 0x10;
    // The source dialog on the current source; on OK the chosen source and mix flag are stored and the source
    // is sent.
    void SelectInputSource();
    void ShowAbout();

    // ---- Reset of all settings and the save guard ----
    // Brings the parameter model to its factory values and every control that shows them into step. Sends
    // nothing: the change push carries the changes to the device.
    void ResetAllControls();
    // Refuses a save with the master volume off and asks before saving CH1..CH6 muted. True: go on.
    bool CheckBeforeSave() override;

  protected:
    // ---- Construction and start-up ----
    bool OnInitDialog() override;
    void ReadScreenDpi();

    // The value edits' links to the window: the grid's bands and neighbours, the gain rows' sliders, the
    // channels, the delays' places, the cut edits' partners and the master edit's slider and mute button.
    void InitValueEdits();

    // ---- Painting and owner-drawn buttons (m_Painter) ----
    void OnPaint(gfx::Canvas& canvas) override;
    bool OnEraseBkgnd(gfx::Canvas& canvas) override;
    const gfx::Brush* OnCtlColor(gfx::Canvas& canvas, ui::Window* control, int kind) override;
    bool OnDrawItem(int id, ui::DrawItemStruct& dis) override;

    void OnTimer(ui::UINT_PTR id) override;
    void OnOK() override {}
    void OnCancel() override {}
    void OnClose() override;
    void OnDestroy() override { StopLink(); }
    void Trace(const char* step) { m_InitTrace.emplace_back(step); }

    // Steps that later parts of the window fill in.
    // The layout pass for g_DeviceModel, run after the start-up's chooser, after every disconnection and
    // when a device identifies itself after a model chosen by hand.
    void ApplyModelLayout() override { m_Layout.ApplyModelLayout(); }
    void RedrawSourceControls(int shownSource) override;
    void SelectSourceCombo() override;
    void RedrawLinkButtons() override;
    void RedrawMatrixRow(int channel) override { m_Routing.RedrawMatrixRow(channel); }
    void RefreshLoadedControls() override;
    void RedrawOverlayButtons() override;

    // ---- Top bar, dialog launchers and command routing ----
    ui::LRESULT OnNcHitTest(gfx::Point screen) override;
    void OnSysCommand(ui::UINT id, ui::LPARAM lParam) override;
    // The button and combo entries of the message map and the side dialogs' requests; the constructor adds
    // them.
    void AddCommandHandlers();
    // Procedures the routing reaches that later parts of the window fill in.

    // ---- Reset of all settings and the save guard ----
    // Display steps of the reset that the window's drawing fills in.
    void RedrawChannelSelectButtons() override;

    // ---- The status display ----

  public:
    // The skin bitmap a status picture (1265 or 1266) shows, 0 before the first draw. The window paints it
    // over the picture's rectangle also where the template hides the picture.
    int StatusPictureBitmap(int pictureId) const override { return m_LinkStatus.Bar().PictureBitmap(pictureId); }

  protected:
    // The 240 cell buttons' clicks (one handler finds the cell by its id); the constructor adds them.
    void AddRoutingHandlers();
    void RedrawBridgeButtons() override { m_Routing.RedrawBridgeButtons(); }
    // ---- Channel and EQ editing (handlers registered by AddEditingHandlers) ----
  public:
    // The skin bitmap id of a link button: the lowest link group sharing a bit with mask, at the DPI band.
    static int LinkBitmapId(int channelMask);
    const gfx::Bitmap& LoadLinkBitmap(int channelMask);
    // Invalidates an enabled control's area of the window, background included; a disabled one is left.
    void InvalidateControl(int id) override;
    int PeqMode() const override { return m_Eq.PeqMode(); }

  protected:
    void AddEditingHandlers();
    void OnVScroll(unsigned code, int pos, ui::Window* bar) override;
    void OnResetAllButton();
    // Source labels.
    void UpdateBtInputLabels(int channel, int source);

  protected:
    // The filter-setup dialog; afterwards the cut edits show the current channel's frequencies again.
    void OnFilterSetupButton();

  private:
    // ---- Top bar, dialog launchers and command routing ----
    void OnMinimizeButton();
    void OnHighLevelMixButton();
    void OnSourceComboChanged();
    void OnSceneCommand(ui::WPARAM command);
    void OnSetupCommand(ui::WPARAM command);
    void OnFilterSetup(ui::WPARAM which, ui::LPARAM item);
    void OnComboChanged(ui::Window* combo);

    mainwnd::LinkStatus m_LinkStatus;
    mainwnd::SceneCommands m_Scenes;
    mainwnd::SceneSteps* m_SceneSteps;  // m_Scenes unless the window was given others

    mainwnd::EqPanel m_Eq;            // the band grid, the crossover and the graph
    mainwnd::ChannelStrips m_Strips;  // gain, mute, phase, delay, names, master volume
    mainwnd::ChannelTies m_Ties;      // bridge pairs, quad link, link groups
    mainwnd::RoutingPanel m_Routing;  // the matrix cells, the label kinds, the mix volume

    // ---- The window's own controls and start-up state ----
    ui::Static m_StaticSaveMode;
    ui::Static m_StaticCurMode;
    ui::Static m_StaticSource;
    std::array<CMyComboBox, 10> m_Combo;  // in the order of g_ComboIds

    std::function<bool()> m_InstanceCheck;
    std::vector<std::string> m_InitTrace;
    std::string m_SysMenuAbout;  // the system menu's About entry, empty without string 101

    mainwnd::WindowLayout m_Layout;
    mainwnd::WindowPainter m_Painter;
};
