#pragma once
// The rows of the EQ grid's edits, top to bottom.

namespace controls {

enum class BandRow { kFreq, kQ, kGain };

}  // namespace controls
