#pragma once
// The main dialog, on template 102. Its start-up runs in one fixed order (OnInitDialog); the link's threads
// are started with the window and stopped and joined before its members go. The parts it owns (the link and
// status, the scene commands) reach it through mainwnd::WindowHost.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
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
#include "platform/gfx/pen.h"
#include "platform/gfx/runimage.h"
#include "platform/ui/controls/combobox.h"
#include "platform/ui/controls/edit.h"
#include "platform/ui/controls/static.h"
#include "platform/ui/dialogs/templatedialog.h"
#include "platform/ui/controls/trackbar.h"

// The screen's DPI as the start-up read it (96 until then); the window's geometry follows its band.
extern int g_ScreenDpiX;
extern int g_ScreenDpiY;
// x x g_ScreenDpiX / 96, truncated.
int DpiScale(int x);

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

    int ModelLayoutsApplied() const { return m_LayoutsApplied; }

    // The delays the delay edits hold, packed with the main image.
    device::Delays& Delays() override { return m_Strips.Delays(); }

    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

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
    // The window's size: the shown controls' extent and the skin's margin (after the set-up and each layout
    // pass).
    void FitClientToControls();
    void ReadScreenDpi();

    // ---- Geometry (set-up steps, in the start-up's order, and the DPI-only layout steps) ----
    void SetupGainSliders();
    void SetupSpeakerGainEdits();
    void SetupComboBoxes();
    void SetupMasterVolume();
    void SetupBandSliders();
    void SetupBandFreqEdits();
    void SetupBandGainEdits();
    void SetupBandQEdits();
    void PlaceCommandButtons();
    void SubclassDelayEdits();
    void PlaceTopBarButtons();
    void SetupStaticTexts();
    void PlaceFilterPanel();
    void SizeStatusPictures();
    void PlaceDelayCaption();
    void PlaceStripCaptions();
    void PlaceMasterScaleLabels();
    void DrawMasterScale(gfx::Canvas& canvas);
    // The value edits' links to the window: the grid's bands and neighbours, the gain rows' sliders, the
    // channels, the delays' places, the cut edits' partners and the master edit's slider and mute button.
    void InitValueEdits();

    // ---- Painting ----
    void OnPaint(gfx::Canvas& canvas) override;
    bool OnEraseBkgnd(gfx::Canvas& canvas) override;
    const gfx::Brush* OnCtlColor(gfx::Canvas& canvas, ui::Window* control, int kind) override;
    // Places item id at rect (client pixels); sizes only when rect's position is to stay.
    void PlaceItem(int id, const gfx::Rect& rect);
    void SizeItem(int id, gfx::Size size);

    // ---- Owner-drawn buttons and the window's pictures ----
    bool OnDrawItem(int id, ui::DrawItemStruct& dis) override;
    // The model value a button shows, as far as it picks the button's bitmap.
    mainwnd::ButtonValue ShownValue(const mainwnd::OwnerDrawItem& item);
    void DrawCaption(const mainwnd::OwnerDrawItem& item, gfx::Canvas& canvas, const gfx::Rect& rect);
    // One font per face and height, made on first use.
    const gfx::Font& CaptionFont(const char* face, int height);
    // The TCP and USB pictures and the logo, on the window's own canvas.
    void DrawLinkPictures(gfx::Canvas& canvas);
    void DrawLogo(gfx::Canvas& canvas);
    // The selection shows through the channel buttons alone.
    void DrawChannelMarker() {}

    void OnTimer(ui::UINT_PTR id) override;
    void OnOK() override {}
    void OnCancel() override {}
    void OnClose() override;
    void OnDestroy() override { StopLink(); }
    void Trace(const char* step) { m_InitTrace.emplace_back(step); }

    // Steps that later parts of the window fill in.
    // The layout pass for g_DeviceModel, run after the start-up's chooser, after every disconnection and
    // when a device identifies itself after a model chosen by hand.
    void ApplyModelLayout() override;
    void RedrawSourceControls(int shownSource) override;
    void SelectSourceCombo() override;
    void RedrawLinkButtons() override;
    void RedrawMatrixRow(int channel) override { m_Routing.RedrawMatrixRow(channel); }
    void RefreshLoadedControls() override;
    void RedrawOverlayButtons() override;

    // ---- Top bar, dialog launchers and command routing ----
    ui::LRESULT OnNcHitTest(gfx::Point screen) override;
    void OnSysCommand(ui::UINT id, ui::LPARAM lParam) override;
    // The button and combo entries of the message map; the constructor adds them.
    void AddCommandHandlers();
    // The side dialogs' requests; true when message was one of them.
    bool OnShellMessage(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam);
    // Procedures the routing reaches that later parts of the window fill in.

    // ---- Reset of all settings and the save guard ----
    // Display steps of the reset that the window's drawing fills in.
    void RedrawChannelSelectButtons() override;

    // ---- Layout by device model and the status display ----
    // The steps of the layout pass, in its order.
    void UpdateLanguageAndModel();
    void RelabelInputs();
    void PlaceChannelSelectButtons();
    void PlaceChannelGainEdits();
    void PlaceMuteButtons();
    void PlacePhaseButtons();
    void PlaceDelayEdits();
    void PlaceDelayUnitButtons();
    void PlaceRoutingMatrix();
    void PlaceInputLabels();
    void PlaceChannelGainSliders();
    void PlaceBridgeButtons();
    void PlaceLinkButtons();
    void PlaceOverlayButtons();
    void PlaceGainScaleLabels();
    void PlaceStripRow(const std::array<int, kChannels>& ids, const gfx::Rect& first, int pitch);
    // Shows or hides every control for the model, whatever the last pass showed.
    void OnApplyModelLayout();

  public:
    // The skin bitmap a status picture (1265 or 1266) shows, 0 before the first draw.
    int StatusPictureBitmap(int pictureId) const { return m_LinkStatus.Bar().PictureBitmap(pictureId); }

  private:
    int m_LastLayoutModel = 255;  // the model of the last layout pass; 255 before the first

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

  protected:
    void AddEditingHandlers();
    bool OnEditingMessage(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam);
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
    int m_LayoutsApplied = 0;

    // ---- Members of the window, in the original's order ----
    mainwnd::EqPanel m_Eq;  // the band grid, the crossover and the graph
    mainwnd::ChannelStrips m_Strips;  // gain, mute, phase, delay, names, master volume
    mainwnd::ChannelTies m_Ties;      // bridge pairs, quad link, link groups
    mainwnd::RoutingPanel m_Routing;  // the matrix cells, the label kinds, the mix volume
    gfx::Font m_BandEditFont;
    gfx::Brush m_DialogBrush;
    gfx::Brush m_EditBrush;
    ui::Static m_StaticSaveMode;
    ui::Static m_StaticCurMode;
    ui::Static m_StaticSource;
    std::array<CMyComboBox, 10> m_Combo;  // in the order of g_ComboIds
    gfx::Font m_LabelFont;
    gfx::Font m_LabelFont2;
    gfx::Font m_DelayLabelFont;

    std::function<bool()> m_InstanceCheck;
    std::vector<std::string> m_InitTrace;
    std::string m_SysMenuAbout;  // the system menu's About entry, empty without string 101

    // Owner-drawn captions: fonts by face and height.
    std::map<std::pair<std::string, int>, gfx::Font> m_CaptionFonts;
    // The background skin of the UI language as runs, and its bitmap id.
    gfx::RunImage m_BkRuns;
    int m_BkRunsId = 0;
};
