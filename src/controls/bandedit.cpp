/*
 * Implements the three band-edit rows as one template whose row is picked at compile time with if
 * constexpr, and instantiates it once per row. Step changes the stored value for one key press or
 * wheel notch, and Commit hands the typed text to the row's parser. Both then show the result and
 * copy it to the tied channels. PreKeyDown sends Enter to Commit and the arrow and page keys to
 * the neighbours that ConnectBandGrid wired.
 */
#include "controls/bandedit.h"

#include <string>

#include "controls/editmessages.h"
#include "editing/indexes.h"
#include "editing/propagation.h"
#include "editing/textscan.h"
#include "editing/valuetext.h"

namespace controls {

namespace {

// Frequencies are stepped as an offset above kMinFreq: StepWithin gets that offset and a limit of
// 19980, and 20 is added back afterwards.
constexpr int kMinFreq = 20;
constexpr int kMaxFreq = 20000;
// The upper limit StepWithin is given for a gain code.
constexpr int kMaxGainCode = 300;

// The Q text has two decimals and is read from the stored table, not from the edit's text.
std::string QText(int ch, int band) {
    return editing::FormatFixed(g_EqQ[ch][band], 2);
}

}  // namespace

template <BandRow Row>
bool CBandEdit<Row>::Step(unsigned vk, int delta) {
    const int ch = editing::CurrentChannel();
    // Nothing steps without a current channel or with a band outside 0..kBands-1; on false the
    // text is left as it was.
    if (ch < 0 || band_ < 0 || band_ >= kBands) return false;
    const int b = band_;
    if constexpr (Row == BandRow::kFreq) {
        int above = g_EqFreq[ch][b] - kMinFreq;
        if (!editing::StepWithin(above, editing::KeyStep(static_cast<int>(vk)), kMaxFreq - kMinFreq))
            return false;
        g_EqFreq[ch][b] = above + kMinFreq;
        SetWindowText(std::to_string(g_EqFreq[ch][b]));
        editing::PropagateBandFreq(b);
    } else if constexpr (Row == BandRow::kQ) {
        // A nonzero delta means a wheel notch; a key press goes through StepQByKey instead, and
        // the text is then re-read from the stored Q.
        const bool moved =
            delta ? editing::StepQByWheel(delta, b) : editing::StepQByKey(static_cast<int>(vk), b);
        if (!moved) return false;
        const std::string text = QText(ch, b);
        editing::PropagateBandQ(b);
        SetWindowText(text);
    } else {
        // Up is louder: a smaller code.
        if (!editing::StepWithin(g_EqGain[ch][b], -editing::KeyStep(static_cast<int>(vk)), kMaxGainCode))
            return false;
        editing::PropagateBandGain(b);
        ShowStored();
        if (slider_) slider_->SetPos(g_EqGain[ch][b]);
    }
    return true;
}

template <BandRow Row>
void CBandEdit<Row>::ShowStored() {
    const int ch = editing::CurrentChannel();
    if (ch < 0) return;
    if constexpr (Row == BandRow::kFreq) {
        SetWindowText(std::to_string(g_EqFreq[ch][band_]));
    } else if constexpr (Row == BandRow::kQ) {
        SetWindowText(QText(ch, band_));
    } else {
        // Unlike the other rows, the gain text starts from the edit's current text, which
        // FormatEqGain rewrites for the band.
        std::string text = GetWindowText();
        editing::FormatEqGain(text, band_);
        SetWindowText(text);
    }
}

template <BandRow Row>
void CBandEdit<Row>::Commit() {
    const int ch = editing::CurrentChannel();
    if (ch < 0 || band_ < 0 || band_ >= kBands) return;
    const std::string text = GetWindowText();
    if constexpr (Row == BandRow::kFreq) {
        // An accepted text stays as typed ("0101"); the parser has stored and copied it.
        if (!editing::SetFreqFromText(text, band_, editing::kFreqBand)) ShowStored();
    } else if constexpr (Row == BandRow::kQ) {
        // The Q is copied whether the text was taken or not.
        editing::SetBandQFromText(band_, text);
        // The shown text is the stored Q after the parse, so a rejected text is replaced as well;
        // all of it is then selected for the next entry.
        const std::string shown = QText(ch, band_);
        editing::PropagateBandQ(band_);
        SetWindowText(shown);
        SelectAll();
    } else {
        // Only an accepted gain moves the slider and is copied; either way the stored gain is
        // shown again and selected.
        if (editing::SetBandGainFromText(band_, text)) {
            if (slider_) slider_->SetPos(g_EqGain[ch][band_]);
            editing::PropagateBandGain(band_);
        }
        ShowStored();
        SelectAll();
    }
}

template <BandRow Row>
void CBandEdit<Row>::PreKeyDown(unsigned vk) {
    ui::Window* to = nullptr;
    // Only Enter and the four focus keys are handled; any other key returns with nothing done.
    switch (vk) {
        case ui::VK_RETURN:
            // A disabled edit (graphic mode) commits nothing.
            if (IsWindowEnabled()) Commit();
            return;
        case ui::VK_RIGHT:
            to = right_;
            break;
        case ui::VK_LEFT:
            to = left_;
            break;
        case ui::VK_NEXT:
            to = pageDown_;
            break;
        case ui::VK_PRIOR:
            to = pageUp_;
            break;
        default:
            return;
    }
    // The neighbour gets WM_MOVE_FOCUS with wParam and lParam 0, which for an edit means take the
    // focus and select all.
    SendTo(to, WM_MOVE_FOCUS, 0, 0);
}

template <BandRow Row>
void CBandEdit<Row>::PreKeyUp(unsigned vk) {
    // Only the frequency row selects on Enter's release, because its Commit leaves an accepted
    // text unselected; the other rows select inside Commit.
    if constexpr (Row == BandRow::kFreq) {
        if (vk == ui::VK_RETURN) SelectAll();
    } else {
        (void)vk;
    }
}

// The members are defined only in this file, so the code for all three rows must be instantiated
// here.
template class CBandEdit<BandRow::kFreq>;
template class CBandEdit<BandRow::kQ>;
template class CBandEdit<BandRow::kGain>;

void ConnectBandGrid(std::array<CEditFre, kBands>& freq, std::array<CEditQ, kBands>& q,
                     std::array<CEditFreqGain, kBands>& gain) {
    for (int k = 0; k < kBands; ++k) {
        // The neighbours wrap: with 31 bands, index 30 has right 0 and index 0 has left 30.
        const int right = (k + 1) % kBands, left = (k + kBands - 1) % kBands;
        freq[k].SetBand(k);
        q[k].SetBand(k);
        gain[k].SetBand(k);
        // Page Down goes one row down and Page Up one row up, the rows wrapping around.
        freq[k].SetNeighbours(&freq[right], &freq[left], &q[k], &gain[k]);
        q[k].SetNeighbours(&q[right], &q[left], &gain[k], &freq[k]);
        gain[k].SetNeighbours(&gain[right], &gain[left], &freq[k], &q[k]);
    }
}

}  // namespace controls
