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

#include "controls/bandedit.h"
#include "controls/editcutfreq.h"
#include "controls/editdelay.h"
#include "controls/editgain.h"
#include "controls/editsystemvol.h"
#include "controls/graphsync.h"
#include "controls/mycombobox.h"
#include "controls/newsliderctrl.h"
#include "controls/spectrum.h"
#include "device/protocol/deviceimage.h"
#include "device/model/eqmodel.h"
#include "mainwnd/drawchoices.h"
#include "mainwnd/linkstatus.h"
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
// The master volume the master mute button saved for its next unmute (0 until then, never reset).
extern int g_MasterVolumeBeforeMute;

class CQuenbarDlg : public ui::TemplateDialog,
                    public mainwnd::WindowHost,
                    public controls::GraphSyncControls {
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
    CSpectrum& Spectrum() override { return m_Spectrum; }
    // The link and status part and the scene commands.
    mainwnd::LinkStatus& Status() { return m_LinkStatus; }
    mainwnd::SceneCommands& Scenes() { return m_Scenes; }

    // GraphSyncControls (TIMER_GRAPH_SYNC).
    void SetEditText(int id, const std::string& text) override;
    void SetGainSlider(int band, int code) override;
    void RedrawControl(int id) override;  // also the parts' (WindowHost)
    void RedrawGraph() override;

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
    device::Delays& Delays() override { return m_Delays; }
    ui::Window& Frame() override { return *this; }

    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

    // ---- Top bar, dialog launchers and command routing ----
    // The About entry of the system menu; the start-up appends it with string 101.
    static constexpr ui::UINT IDM_ABOUTBOX = 0x10;
    // The source dialog on the current source; on OK the chosen source and mix flag are stored and the source
    // is sent.
    void SelectInputSource();
    void ShowAbout();
    // The distances the delay calculator opens on (48 kHz steps, CH1 first); it reports new ones back.
    int m_DelayCalcDistance[12] = {};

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
    void RedrawMatrixRow(int channel) override;
    virtual void OnChannelNameChanged(int channel);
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
    virtual void OnHighPassTypeChanged();
    virtual void OnHighPassSlopeChanged();
    virtual void OnLowPassTypeChanged();
    virtual void OnLowPassSlopeChanged();
    virtual void OnQuadModeChanged();
    virtual void ToggleBridge12();
    virtual void ToggleBridge34();
    virtual void ToggleBridge56();
    virtual void ToggleBridge78();

    // ---- Reset of all settings and the save guard ----
    // Display steps of the reset that the window's drawing fills in.
    void RedrawChannelSelectButtons() override;
    virtual void RefreshEqRow();
    virtual void UpdateEqCurve(bool redraw);
    // Zeroes every mix cell and redraws the matrix.
    void ResetInputVolume();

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

  public:
    // ---- Input routing matrix and mix volume ----
    // The input source a matrix label belongs to: 1 high level, 2 AUX, 3 Bluetooth (or USB), 5 optical,
    // 10 no source (model 7's unused inputs); 0 for a control that is no input label.
    int GetInputLabelKind(int controlId) const;

  protected:
    // The 240 cell buttons' clicks (one handler finds the cell by its id); the constructor adds them.
    void AddRoutingHandlers();
    void OnRoutingCellClicked(int id);
    // Toggles input j of output o; a bridged pair's partner takes the same state.
    void ToggleRoutingCell(int o, int j);
    // The six pair buttons, after a load read the bridge flags.
    void RedrawBridgeButtons() override;
    void OnMixVolumeChanged(ui::WPARAM volume);
    // ---- Channel and EQ editing (handlers registered by AddEditingHandlers) ----
  public:
    // The skin bitmap id of a link button: the lowest link group sharing a bit with mask, at the DPI band.
    static int LinkBitmapId(int channelMask);
    const gfx::Bitmap& LoadLinkBitmap(int channelMask);
    // What a channel's select button names: its name, or its default title while the name is empty.
    static std::string ChannelSelectTitle(int channel);
    // Invalidates an enabled control's area of the window, background included; a disabled one is left.
    void InvalidateControl(int id) override;
    // The stores the channel-gain setter and the loaded-value refresh write through.
    void SetChannelGain(int channel, int value, ui::TrackBar* slider);
    void ShowChannelGainText(int channel, int editId);
    void UpdateMuteButton(ui::Window* button, int channel);
    int PeqMode() const { return m_bPeqMode; }

  protected:
    void AddEditingHandlers();
    bool OnEditingMessage(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam);
    void OnVScroll(unsigned code, int pos, ui::Window* bar) override;
    // EQ bands.
    void OnBandBypassButton(int band);
    void ToggleBandBypass(int band);
    void OnBandEditSetFocus(int band);
    void OnBandFreqKillFocus(int band);
    void OnBandQKillFocus(int band);
    void OnBandGainKillFocus(int band);
    void OnEqGainSlider(int band, ui::TrackBar* slider, int gainEditId);
    void OnEqModeButton();
    void OnBypassAllButton();
    void OnResetAllButton();
    void OnResetEqButton();
    bool ResetAllEq();
    void UpdateEqEditEnabling();
    void EnableParametricEdits() { UpdateEqEditEnabling(); }
    // Crossover.
    void OnCrossoverListChanged(int listId, int (&table)[kChannels], int marker);
    void OnCutFreqKillFocus(int editId, int kind);
    void OnHighPassFreqKillFocus();
    void OnLowPassFreqKillFocus();
    // Channel selection and naming.
    void OnChannelSelectButton(int channel);
    void OnChannelSelectDoubleClick(int channel);
    void RenameChannel(int channel);
    // Attenuation, mute, phase, master volume.
    void OnChannelGainSlider(int channel);
    void OnMasterSlider();
    void OnGainEditKillFocus(int channel);
    void OnGainCommit(int channel);
    void OnGainStepped(int channel);
    void RefreshChannelGain(int channel);
    void OnMuteButton(int channel);
    void OnPhaseButton(int channel);
    void OnMasterMuteButton();
    void OnMasterMute() { OnMasterMuteButton(); }
    void OnMasterVolumeKillFocus();
    void ShowMasterMute();
    void OnMoveFocus(ui::WPARAM key);
    // Delays.
    void ShowDelay(int channel);
    void CopyDelayToPartner(int channel);
    void OnDelayEditKillFocus(int channel);
    void OnDelayChanged();
    void OnDelayResult(ui::WPARAM channel, ui::LPARAM value);
    void OnDelayUnitButton();
    // Bridge pairs, quad link, link groups.
    void ToggleBridge(int pair);
    virtual void ToggleBridge910();
    virtual void ToggleBridge1112();
    void ToggleLinkGroup(int bitA);
    void CopyEqToLinkedChannels(int k);
    // Overlays and source labels.
    void OnOverlayButton(int channel);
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
    device::Delays m_Delays{};
    int m_LayoutsApplied = 0;

    // ---- Members of the window, in the original's order ----
    std::array<CEditDelay, kChannels> m_EditDelay;  // CH1..CH12
    std::array<CNewSliderCtrl, kChannels> m_SliderGain;
    std::array<CEditGain, kChannels> m_EditGain;
    CNewSliderCtrl m_SliderMaster;
    CEditSystemVol m_EditMaster;
    std::array<CNewSliderCtrl, kBands> m_SliderBand;  // band k + 1 at index k
    std::array<CEditFre, kBands> m_EditFre;
    std::array<CEditFreqGain, kBands> m_EditFreqGain;
    std::array<CEditQ, kBands> m_EditQ;
    CEidtLowCutFreq m_EditLowCut;
    CEditHighCutFreq m_EditHighCut;
    gfx::Font m_BandEditFont;
    gfx::Brush m_DialogBrush;
    gfx::Brush m_EditBrush;
    CSpectrum m_Spectrum;
    int m_bPeqMode = 1;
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
