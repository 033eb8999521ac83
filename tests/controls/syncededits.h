#pragma once
// The name a test gives an edit that the graph sync writes: "freq 5", "q 5" or "gain 5" for band 6's edits,
// "high-pass" or "low-pass" for a corner's.
#include <string>

#include "controls/graphsync.h"

inline std::string SyncedEdit(controls::BandRow row, int band) {
    const char* const rows[] = {"freq ", "q ", "gain "};
    return rows[static_cast<int>(row)] + std::to_string(band);
}

inline std::string SyncedEdit(controls::FilterCorner corner) {
    return corner == controls::FilterCorner::kHighPass ? "high-pass" : "low-pass";
}
