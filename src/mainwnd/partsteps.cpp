#include "mainwnd/partsteps.h"

#include "mainwnd/channelstrips.h"
#include "mainwnd/channelties.h"
#include "mainwnd/eqpanel.h"
#include "mainwnd/routingpanel.h"
#include "mainwnd/settingsreset.h"
#include "mainwnd/windowlayout.h"

namespace mainwnd {

PartSteps::PartSteps(const WindowParts& parts) : parts_(parts) {}

EqDisplay& PartSteps::Refreshes() {
    if (parts_.eqDisplay) return *parts_.eqDisplay;
    return parts_.eq;
}

// The layout's.
int PartSteps::ShownModel() const {
    return parts_.layout.LayoutModel();
}
void PartSteps::ApplyModelLayout() {
    parts_.layout.ApplyModelLayout();
}

// The strips' and the EQ panel's.
void PartSteps::RefreshLoadedControls() {
    parts_.strips.ShowLoadedValues();
    // The current channel's bands and crossover; the graph takes them at its next sync tick.
    Refreshes().RefreshEqRow();
}
void PartSteps::RedrawOverlays() {
    parts_.eq.Graph().Invalidate(true);
    parts_.eq.RedrawOverlayButtons();
}
void PartSteps::RedrawOverlayButtons() {
    parts_.eq.RedrawOverlayButtons();
}
int PartSteps::PeqMode() const {
    return parts_.eq.PeqMode();
}
void PartSteps::RedrawChannelSelectButtons() {
    parts_.strips.RedrawChannelSelectButtons();
}

// The routing panel's and the ties'.
void PartSteps::RedrawMatrixRow(int channel) {
    parts_.routing.RedrawMatrixRow(channel);
}
void PartSteps::RedrawBridgeButtons() {
    parts_.routing.RedrawBridgeButtons();
}
void PartSteps::RedrawSourceControls(int shownSource) {
    parts_.routing.RedrawSourceControls(shownSource);
}
void PartSteps::SelectSourceCombo() {
    parts_.routing.SelectSourceCombo();
}
void PartSteps::RedrawLinkButtons() {
    parts_.ties.RedrawLinkButtons();
}

// The reset's and the link's.
bool PartSteps::CheckBeforeSave() {
    return parts_.reset.CheckBeforeSave();
}
int PartSteps::StatusPictureBitmap(int pictureId) const {
    return parts_.link.Bar().PictureBitmap(pictureId);
}

}  // namespace mainwnd
