// The message map of the channel and EQ editing: one entry per control of every family, each running the
// family's routine with its own band or channel, and the editing messages the edit controls and the delay
// calculator send.
#include "mainwnd/quenbardlg.h"
#include "mainwnd/quenbarids.h"
#include "mainwnd/routingids.h"
#include "shell/shellmessages.h"

void CQuenbarDlg::AddEditingHandlers() {
    using ui::BN_CLICKED;
    using ui::BN_DOUBLECLICKED;
    using ui::CBN_SELCHANGE;
    using ui::EN_KILLFOCUS;
    using ui::EN_SETFOCUS;
    // Each entry drops the control id the command passes and runs its captured step for that id
    // and notification code; the step is moved into the handler, so each call owns its own copy.
    const auto on = [this](int id, unsigned code, std::function<void()> step) {
        AddCommand(
            id, [step = std::move(step)](int) { step(); }, code);
    };
    // One pass per band k wires that band's bypass button and its three edits, so band 2's
    // controls all reach the EQ routines with k = 2.
    for (int k = 0; k < kBands; ++k) {
        on(g_BandButtonIds[k], BN_CLICKED, [this, k] { m_Eq.OnBandBypassButton(k); });
        // The frequency, Q and gain edits of a band share one set-focus routine, which is told
        // only the band and not which edit took the focus.
        for (int id : {g_BandFreqEditIds[k], g_BandQEditIds[k], g_BandGainEditIds[k]})
            on(id, EN_SETFOCUS, [this, k] { m_Eq.OnBandEditSetFocus(k); });
        on(g_BandFreqEditIds[k], EN_KILLFOCUS, [this, k] { m_Eq.OnBandFreqKillFocus(k); });
        on(g_BandQEditIds[k], EN_KILLFOCUS, [this, k] { m_Eq.OnBandQKillFocus(k); });
        on(g_BandGainEditIds[k], EN_KILLFOCUS, [this, k] { m_Eq.OnBandGainKillFocus(k); });
    }
    on(IDC_EQ_MODE, BN_CLICKED, [this] { m_Eq.OnEqModeButton(); });
    on(IDC_BYPASS_ALL, BN_CLICKED, [this] { m_Eq.OnBypassAllButton(); });
    on(IDC_RESET_ALL, BN_CLICKED, [this] { m_Reset.OnResetAllButton(); });
    on(IDC_RESET_EQ, BN_CLICKED, [this] { m_Eq.OnResetEqButton(); });

    on(IDC_COMBO_HP_TYPE, CBN_SELCHANGE, [this] { m_Eq.OnHighPassTypeChanged(); });
    on(IDC_COMBO_LP_TYPE, CBN_SELCHANGE, [this] { m_Eq.OnLowPassTypeChanged(); });
    on(IDC_COMBO_HP_SLOPE, CBN_SELCHANGE, [this] { m_Eq.OnHighPassSlopeChanged(); });
    on(IDC_COMBO_LP_SLOPE, CBN_SELCHANGE, [this] { m_Eq.OnLowPassSlopeChanged(); });
    on(IDC_EDIT_LOW_CUT, EN_KILLFOCUS, [this] { m_Eq.OnHighPassFreqKillFocus(); });
    on(IDC_EDIT_HIGH_CUT, EN_KILLFOCUS, [this] { m_Eq.OnLowPassFreqKillFocus(); });

    // Each channel c wires its select button, gain edit, mute, phase, delay edit, delay unit, link
    // and overlay buttons with c captured.
    for (int c = 0; c < kChannels; ++c) {
        on(g_ChannelSelectButtonIds[c], BN_CLICKED, [this, c] { m_Strips.OnChannelSelectButton(c); });
        // A double-click arrives after the single click's handler has already run for the same
        // button.
        on(g_ChannelSelectButtonIds[c], BN_DOUBLECLICKED,
           [this, c] { m_Strips.OnChannelSelectDoubleClick(c); });
        on(g_ChannelGainEditIds[c], EN_KILLFOCUS, [this, c] { m_Strips.OnGainEditKillFocus(c); });
        on(g_MuteButtonIds[c], BN_CLICKED, [this, c] { m_Strips.OnMuteButton(c); });
        on(g_PhaseButtonIds[c], BN_CLICKED, [this, c] { m_Strips.OnPhaseButton(c); });
        on(g_DelayEditIds[c], EN_KILLFOCUS, [this, c] { m_Strips.OnDelayEditKillFocus(c); });
        // Every channel's unit button runs the same toggle, which captures no channel because the
        // unit is one setting for all delays.
        on(g_DelayUnitButtonIds[c], BN_CLICKED, [this] { m_Strips.OnDelayUnitButton(); });
        // The link routine takes a one-bit channel mask: channel 3 passes 1 << 3 = 8.
        on(g_LinkButtonIds[c], BN_CLICKED, [this, c] { m_Ties.ToggleLinkGroup(1 << c); });
        on(g_OverlayButtonIds[c], BN_CLICKED, [this, c] { m_Eq.OnOverlayButton(c); });
    }
    on(IDC_MASTER_MUTE, BN_CLICKED, [this] { m_Strips.OnMasterMuteButton(); });
    on(IDC_MASTER_EDIT, EN_KILLFOCUS, [this] { m_Strips.OnMasterVolumeKillFocus(); });

    // The pair and quad lists toggle like their buttons; the entry chosen is not read.
    for (int p = 0; p < kPairs; ++p)
        on(g_BridgeButtonIds[p], BN_CLICKED, [this, p] { m_Ties.ToggleBridge(p); });
    const int pairLists[] = {IDC_COMBO_BRIDGE12, IDC_COMBO_BRIDGE34, IDC_COMBO_BRIDGE56, IDC_COMBO_BRIDGE78};
    // Only the first four pairs have a list, and list p toggles the same pair as bridge button p,
    // so the list for channels 3 and 4 toggles pair 1.
    for (int p = 0; p < 4; ++p) on(pairLists[p], CBN_SELCHANGE, [this, p] { m_Ties.ToggleBridge(p); });
    on(IDC_COMBO_QUAD, CBN_SELCHANGE, [this] { m_Ties.OnQuadModeChanged(); });

    // The routing matrix's 240 cells: one handler finds the cell by its id.
    for (const auto& row : g_RoutingButtonIds) {
        // Unlike the entries above, this handler keeps the id it is passed and hands it on, so a
        // single handler serves every cell.
        for (int id : row)
            AddCommand(
                id, [this](int clicked) { m_Routing.OnCellClicked(clicked); }, ui::BN_CLICKED);
    }

    // What the edit controls and the delay calculator send.
    AddMessage<int>(WM_GAIN_COMMIT, [this](int channel) { m_EditNotices.OnGainCommit(channel); });
    AddMessage<int>(WM_GAIN_STEPPED, [this](int channel) { m_EditNotices.OnGainStepped(channel); });
    AddMessage<ui::WPARAM>(WM_MOVE_FOCUS, [this](ui::WPARAM key) { m_EditNotices.OnMoveFocus(key); });
    AddMessage(WM_DELAY_CHANGED, [this] { m_EditNotices.OnDelayChanged(); });
    // The result's high word and low word are passed on as two separate ints, high first, after
    // the channel.
    AddMessage<int, ui::WordPair>(WM_DELAY_RESULT, [this](int channel, ui::WordPair result) {
        m_Strips.OnDelayResult(channel, int(result.high), int(result.low));
    });
}
