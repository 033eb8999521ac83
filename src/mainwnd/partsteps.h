#pragma once
// The steps one part of the main window asks of another, each handed to the part that owns it. The window
// makes this before its parts, which take it as their narrow interfaces (LinkParts, SceneParts,
// PainterParts); it only keeps references to them until then.
#include "mainwnd/linkstatus.h"
#include "mainwnd/scenecommands.h"
#include "mainwnd/windowpainter.h"

namespace mainwnd {

class ChannelStrips;
class ChannelTies;
class EqDisplay;
class EqPanel;
class RoutingPanel;
class SettingsReset;
class WindowLayout;

// The parts the steps are handed to; they need not be made yet when the steps are.
struct WindowParts {
    LinkStatus& link;
    EqPanel& eq;
    // Where the row and graph refreshes go when set (a test's), else to eq.
    EqDisplay* eqDisplay;
    ChannelStrips& strips;
    ChannelTies& ties;
    RoutingPanel& routing;
    SettingsReset& reset;
    WindowLayout& layout;
};

class PartSteps : public LinkParts, public SceneParts, public PainterParts {
  public:
    explicit PartSteps(const WindowParts& parts);

    // LinkParts (its bar's too).
    int ShownModel() const override;
    void ApplyModelLayout() override;
    void RefreshLoadedControls() override;
    void RedrawOverlays() override;
    void RedrawBridgeButtons() override;
    void RedrawSourceControls(int shownSource) override;
    void SelectSourceCombo() override;
    // LinkParts and SceneParts.
    void RedrawMatrixRow(int channel) override;
    void RedrawLinkButtons() override;
    // SceneParts.
    bool CheckBeforeSave() override;
    void RedrawChannelSelectButtons() override;
    void RedrawOverlayButtons() override;
    // PainterParts.
    int StatusPictureBitmap(int pictureId) const override;
    int PeqMode() const override;

  private:
    EqDisplay& Refreshes();

    WindowParts parts_;
};

}  // namespace mainwnd
