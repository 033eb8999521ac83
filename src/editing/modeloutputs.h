#pragma once
// Which outputs a device model has: CH1..CHn, n by model. The windows go by this one table; where one shows
// other than what the model has, it says so where it uses the table.
#include <array>

#include "device/model/eqmodel.h"

namespace editing {

// Outputs by device model 0..9 (0: not yet known, laid out as the twelve-output models).
inline constexpr std::array<int, 10> kModelOutputs = {12, 8, 12, 10, 10, 8, 8, 10, 12, 12};

// The number of outputs of model, CH1 first; a model outside the table has all twelve.
constexpr int ModelOutputs(int model) {
    return model >= 0 && model < static_cast<int>(kModelOutputs.size()) ? kModelOutputs[model] : kChannels;
}

}  // namespace editing
