#pragma once
// The band row and graph refreshes that the window's other steps ask of the EQ panel, written into a log in
// the order they come and then run on the panel.
#include <string>
#include <vector>

#include "mainwnd/eqpanel.h"

class EqLog : public mainwnd::EqDisplay {
  public:
    mainwnd::EqPanel* panel = nullptr;  // set once the window is made
    std::vector<std::string> log;

    void RefreshEqRow() override {
        log.push_back("RefreshEqRow");
        panel->RefreshEqRow();
    }
    void UpdateEqCurve(bool redraw) override {
        log.push_back(redraw ? "UpdateEqCurve(1)" : "UpdateEqCurve(0)");
        panel->UpdateEqCurve(redraw);
    }
};
