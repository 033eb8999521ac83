#pragma once
// The widest texts each kind of value edit of the main window shows, with the edits that show them.
#include <string>
#include <vector>

#include "mainwnd/quenbarids.h"

struct ValueKind {
    const char* what;
    std::vector<int> ids;
    std::vector<std::string> widest;
};

inline std::vector<ValueKind> WidestValues() {
    const auto all = [](const auto& table) { return std::vector<int>(table.begin(), table.end()); };
    return {
        {"band frequency", all(g_BandFreqEditIds), {"20000", "14555", "10000"}},
        {"band Q", all(g_BandQEditIds), {"10.00", "0.40"}},
        {"band gain", all(g_BandGainEditIds), {"-15.0", "-12.5"}},
        {"crossover frequency", {IDC_EDIT_LOW_CUT, IDC_EDIT_HIGH_CUT}, {"20000"}},
        {"channel gain", all(g_ChannelGainEditIds), {"-59.9dB", "-10.0dB"}},
        {"delay", all(g_DelayEditIds), {"680.000", "20.000"}},
        {"master volume", {IDC_MASTER_EDIT}, {"-59dB"}},
    };
}
