#pragma once
// Between the parameter model and a SceneData.

#include <array>

#include "files/scenedata.h"

namespace files {

// The scene as the model holds it now.
SceneData CaptureScene();

// What the window has to redraw beyond the controls it refreshes from the model anyway.
struct SceneApplyResult {
    std::array<bool, kChannels> routingChanged{};  // the output's routing mask changed
    bool mixInChanged = false;                     // the high-level mix-in switch changed
};

// Writes a scene into the model in one step: EQ (with the Q indexes), crossovers, delays, gains with the
// phase and mute bits, the master volume with its mute bit, routing, mix, links, bridges, the overlay mask
// and names; the four-channel link mode goes back to 0.
SceneApplyResult ApplyScene(const SceneData& scene);

}  // namespace files
