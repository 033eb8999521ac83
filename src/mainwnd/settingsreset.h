#pragma once
// The reset of all settings and the guard in front of a save to the device. The reset writes the model and
// the controls that show it; the change push then takes the changed chunks of both images to the device.
#include "mainwnd/channelstrips.h"
#include "mainwnd/eqpanel.h"
#include "mainwnd/routingpanel.h"
#include "mainwnd/windowhost.h"

namespace mainwnd {

class SettingsReset {
  public:
    SettingsReset(WindowHost& host, EqDisplay& eq, ChannelStrips& strips, RoutingPanel& routing);

    // Brings the parameter model to its factory values and every control that shows them into step. Sends
    // nothing: the change push carries the changes to the device.
    void ResetAllControls();
    // The reset button: asks first.
    void OnResetAllButton();
    // Refuses a save with the master volume off and asks before saving CH1..CH6 muted. True: go on.
    bool CheckBeforeSave();

  private:
    WindowHost& host_;
    EqDisplay& eq_;
    ChannelStrips& strips_;
    RoutingPanel& routing_;
};

}  // namespace mainwnd
