/*
 * Copies the whole tunable model into a SceneData, and writes one back. CaptureScene only reads
 * the globals. ApplyScene overwrites them and also derives state the scene does not hold: mute
 * bits from gains at their maximum, Q indexes from Q values, and a cleared quad link mode. Both
 * copy channel names under g_NameMutex, and ApplyScene reports which routing masks changed and
 * whether the mix-in switch changed.
 */
#include "files/scenemodel.h"

#include <cstring>
#include <mutex>

#include "device/model/eqmodel.h"

namespace files {

namespace {

// The six pair bridge flags, CH1/2 first.
std::array<int*, kBridgePairs> BridgeFlags() {
    // This order fixes which bridges[k] belongs to which pair, and both directions use this one
    // list.
    return {&g_BridgeCh12, &g_BridgeCh34, &g_BridgeCh56, &g_BridgeCh78, &g_BridgeCh910, &g_BridgeCh1112};
}

void SetBits(int& mask, int bits, bool on) {
    // For example, mask 0b0101 with bits 0b0010 becomes 0b0111 when on; with bits 0b0100 and off,
    // it becomes 0b0001.
    mask = on ? (mask | bits) : (mask & ~bits);
}

}  // namespace

SceneData CaptureScene() {
    SceneData s;
    for (int ch = 0; ch < kChannels; ++ch) {
        SceneChannel& c = s.channels[ch];
        c.delay = g_ChannelDelay[ch];
        c.gain = g_ChannelGain[ch];
        c.phase = (g_PhaseMask >> ch) & 1;
        for (int b = 0; b < kBands; ++b) {
            c.eqFreq[b] = g_EqFreq[ch][b];
            c.eqGain[b] = g_EqGain[ch][b];
            c.eqQ[b] = g_EqQ[ch][b];
        }
        c.highPassType = g_HighPassType[ch];
        c.highPassFreq = g_HighPassFreq[ch];
        c.highPassSlope = g_HighPassSlope[ch];
        c.lowPassType = g_LowPassType[ch];
        c.lowPassFreq = g_LowPassFreq[ch];
        c.lowPassSlope = g_LowPassSlope[ch];
        std::copy(std::begin(g_InputVolume[ch]), std::end(g_InputVolume[ch]), c.inputVolume.begin());
        s.routingMask[ch] = g_RoutingMask[ch];
        s.linkGroupMask[ch] = g_LinkGroupMask[ch];
    }
    {
        std::lock_guard lock(g_NameMutex);
        for (int ch = 0; ch < kChannels; ++ch)
            std::memcpy(s.channels[ch].name.data(), g_ChannelNames[ch], kNameLen);
    }
    s.masterVolume = g_MasterVolume;
    s.mixVolume = g_HighLevelMixVolume;
    // Only the value 1 counts as on, for the mix-in switch and the bridge flags alike; any other
    // value is saved as off.
    s.mixIn = g_HighLevelMixIn == 1;
    s.overlayMask = g_OverlayMask;
    const auto flags = BridgeFlags();
    for (int k = 0; k < kBridgePairs; ++k) s.bridges[k] = *flags[k] == 1;
    return s;
}

SceneApplyResult ApplyScene(const SceneData& s) {
    SceneApplyResult result;
    for (int ch = 0; ch < kChannels; ++ch) {
        const SceneChannel& c = s.channels[ch];
        g_ChannelDelay[ch] = c.delay;
        SetBits(g_PhaseMask, 1 << ch, c.phase);
        g_ChannelGain[ch] = c.gain;
        // A gain at kChannelGainMax sets the channel's mute bit and any other gain clears it, so
        // the scene's gains alone decide mute.
        SetBits(g_MuteMask, device::MuteBit(ch), c.gain == kChannelGainMax);
        for (int b = 0; b < kBands; ++b) {
            g_EqFreq[ch][b] = c.eqFreq[b];
            g_EqGain[ch][b] = c.eqGain[b];
            g_EqQ[ch][b] = c.eqQ[b];
            g_EqQIndex[ch][b] = device::QIndexFor(c.eqQ[b]);
        }
        g_HighPassType[ch] = c.highPassType;
        g_HighPassFreq[ch] = c.highPassFreq;
        g_HighPassSlope[ch] = c.highPassSlope;
        g_LowPassType[ch] = c.lowPassType;
        g_LowPassFreq[ch] = c.lowPassFreq;
        g_LowPassSlope[ch] = c.lowPassSlope;
        std::copy(c.inputVolume.begin(), c.inputVolume.end(), g_InputVolume[ch]);
        // This comparison must come before the assignment below; with the order swapped, it would
        // always report no change.
        result.routingChanged[ch] = g_RoutingMask[ch] != s.routingMask[ch];
        g_RoutingMask[ch] = s.routingMask[ch];
        g_LinkGroupMask[ch] = s.linkGroupMask[ch];
    }
    g_MasterVolume = s.masterVolume;
    SetBits(g_MuteMask, kMasterMuteBit, s.masterVolume == kMasterVolumeMax);
    const unsigned char mixIn = s.mixIn ? 1 : 0;
    result.mixInChanged = g_HighLevelMixIn != mixIn;
    g_HighLevelMixIn = mixIn;
    g_HighLevelMixVolume = s.mixVolume;
    g_OverlayMask = s.overlayMask;
    const auto flags = BridgeFlags();
    for (int k = 0; k < kBridgePairs; ++k) *flags[k] = s.bridges[k] ? 1 : 0;
    g_QuadLinkMode = 0;
    {
        std::lock_guard lock(g_NameMutex);
        for (int ch = 0; ch < kChannels; ++ch) {
            std::memcpy(g_ChannelNames[ch], s.channels[ch].name.data(), kNameLen);
            // Every channel is marked changed, even one whose name stays the same, and each name
            // gets a terminator past its kNameLen bytes.
            g_ChannelNames[ch][kNameLen] = 0;
            g_ChannelNameChangedHere[ch] = true;
        }
    }
    return result;
}

}  // namespace files
