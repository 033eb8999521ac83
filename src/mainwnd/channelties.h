#pragma once
// Ties between channels: the six bridge pairs, the quad link and the link groups. What a tie does to later
// edits is the propagation rule (editing/propagation.h); here a tie is made or broken, and whatever is
// copied at that moment is copied with the graph's sync shadows, so the next sync tick sees no change.
#include "mainwnd/channelstrips.h"
#include "mainwnd/eqpanel.h"
#include "mainwnd/windowhost.h"

namespace mainwnd {

class ChannelTies {
  public:
    ChannelTies(WindowHost& host, EqDisplay& eq, ChannelStrips& strips);

    // Pair 0 is CH1/2, 5 is CH11/12. Made, the pair's second channel takes the first's gain, mute, phase,
    // routing, delay, crossover and bands, and the first becomes current.
    void ToggleBridge(int pair);
    // The quad list's selection (0..4) as the quad link mode.
    void OnQuadModeChanged();
    // A link button: bitA is the channel's bit. Joining a group copies its EQ to the new member.
    void ToggleLinkGroup(int bitA);
    // The link buttons draw again (their bitmaps follow the groups).
    void RedrawLinkButtons();
    // The skin bitmap id of a link button: the lowest link group sharing a bit with mask, at the DPI band.
    static int LinkBitmapId(int channelMask);

  private:
    void CopyEqToLinkedChannels(int k);

    WindowHost& host_;
    EqDisplay& eq_;
    ChannelStrips& strips_;
};

}  // namespace mainwnd
