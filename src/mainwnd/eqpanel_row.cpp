// The EQ row and the graph brought in line with the model after a change the handlers do not show
// themselves (another current channel, a copied channel, a reset, a bypass of everything, the EQ mode).
// Texts and selections set here raise no notice, so no commit and no list handler runs; the graph's sync
// shadows are left alone, so the next sync tick still compares the model with what it last exchanged.
// Also the crossover controls of the current channel: four lists and two cut-frequency edits. A list's
// selection is stored, copied to the tied channels and drawn on the graph at once; a typed frequency is left
// to the graph's sync tick, which finds the changed corner.
#include <string>

#include "device/model/channelmodel.h"
#include "device/model/eqmodel.h"
#include "editing/eqgaintext.h"
#include "editing/freqtext.h"
#include "editing/propagation.h"
#include "editing/textscan.h"
#include "mainwnd/eqpanel.h"
#include "mainwnd/quenbarids.h"
#include "platform/ui/controls/combobox.h"

namespace {

constexpr int kHighPassMarker = 0;
constexpr int kLowPassMarker = 1;

void SelectItem(ui::Window* w, int index) {
    if (auto* combo = dynamic_cast<ui::ComboBox*>(w)) {
        combo->SetCurSel(index);
        combo->Invalidate(true);
    }
}

}  // namespace

namespace mainwnd {

EqPanel::EqPanel(WindowHost& host, ui::Application* app) : host_(host), m_Spectrum(app) {}

void EqPanel::ConnectEdits() {
    controls::ConnectBandGrid(m_EditFre, m_EditQ, m_EditFreqGain);
    for (int k = 0; k < kBands; ++k) m_EditFreqGain[k].SetSlider(&m_SliderBand[k]);
    m_EditLowCut.SetPartner(&m_EditHighCut);
    m_EditHighCut.SetPartner(&m_EditLowCut);
}

void EqPanel::RefreshEqRow() {
    const int c = g_CurrentChannel;
    if (c < 0 || c >= kChannels) return;
    std::string gain;
    for (int k = 0; k < kBands; ++k) {
        const std::string freq = std::to_string(g_EqFreq[c][k]);
        gain = m_EditFreqGain[k].GetWindowText();
        editing::FormatEqGain(gain, k);
        m_EditFreqGain[k].SetWindowText(gain);
        if (ui::Window* button = host_.Item(g_BandButtonIds[k])) button->Invalidate(true);
        const std::string q = editing::FormatFixed(g_EqQ[c][k], 2);
        m_SliderBand[k].SetPos(g_EqGain[c][k]);
        m_EditQ[k].SetWindowText(q);
        m_EditFre[k].SetWindowText(freq);
    }
    m_EditHighCut.SetWindowText(std::to_string(g_LowPassFreq[c]));
    SelectItem(host_.Item(IDC_COMBO_LP_TYPE), g_LowPassType[c]);
    SelectItem(host_.Item(IDC_COMBO_LP_SLOPE), g_LowPassSlope[c]);
    m_EditLowCut.SetWindowText(std::to_string(g_HighPassFreq[c]));
    SelectItem(host_.Item(IDC_COMBO_HP_TYPE), g_HighPassType[c]);
    SelectItem(host_.Item(IDC_COMBO_HP_SLOPE), g_HighPassSlope[c]);
}

void EqPanel::UpdateEqCurve(bool redraw) {
    const int c = g_CurrentChannel;
    if (c < 0 || c >= kChannels) return;
    const gfx::Rect r = m_Spectrum.GetClientRect();
    m_Spectrum.SetBandQs(g_EqQ[c], kBands);
    m_Spectrum.SetBandFreqs(g_EqFreq[c], kBands);
    m_Spectrum.SetBandGains(g_EqGain[c], kBands);
    m_Spectrum.SetAllChannelQs(&g_EqQ[0][0], kChannels * kBands);
    m_Spectrum.SetAllChannelFreqs(&g_EqFreq[0][0], kChannels * kBands);
    m_Spectrum.SetAllChannelGains(&g_EqGain[0][0], kChannels * kBands);
    m_Spectrum.SetGraphRect(r.left, r.top, r.right, r.bottom);
    m_Spectrum.SetFilters(g_HighPassFreq[c], g_LowPassFreq[c], g_HighPassSlope[c], g_LowPassSlope[c],
                          g_HighPassType[c], g_LowPassType[c], false);
    m_Spectrum.SetAllChannelFilters(g_HighPassFreq, g_LowPassFreq, g_HighPassSlope, g_LowPassSlope,
                                    g_HighPassType, g_LowPassType);
    m_Spectrum.SetCurrentChannel(c, redraw);
    m_Spectrum.SelectFilter(-1);
    m_Spectrum.SetFreeDrag(m_bPeqMode != 0);
}

void EqPanel::UpdateEqEditEnabling() {
    const bool parametric = m_bPeqMode != 0;
    for (int k = 0; k < kBands; ++k) {
        m_EditFre[k].EnableWindow(parametric);
        m_EditQ[k].EnableWindow(parametric);
    }
    m_Spectrum.SetFreeDrag(parametric);
}

void EqPanel::OnHighPassTypeChanged() {
    OnCrossoverListChanged(IDC_COMBO_HP_TYPE, g_HighPassType, kHighPassMarker);
}
void EqPanel::OnLowPassTypeChanged() {
    OnCrossoverListChanged(IDC_COMBO_LP_TYPE, g_LowPassType, kLowPassMarker);
}
void EqPanel::OnHighPassSlopeChanged() {
    OnCrossoverListChanged(IDC_COMBO_HP_SLOPE, g_HighPassSlope, kHighPassMarker);
}
void EqPanel::OnLowPassSlopeChanged() {
    OnCrossoverListChanged(IDC_COMBO_LP_SLOPE, g_LowPassSlope, kLowPassMarker);
}

void EqPanel::OnCrossoverListChanged(int listId, int (&table)[kChannels], int marker) {
    const int c = g_CurrentChannel;
    auto* list = dynamic_cast<ui::ComboBox*>(host_.Item(listId));
    if (!list || c < 0 || c >= kChannels) return;
    // A list without a selection, or with one past its items, changes nothing.
    const int value = list->GetCurSel();
    const int maxValue =
        listId == IDC_COMBO_HP_TYPE || listId == IDC_COMBO_LP_TYPE ? kFilterTypeMax : kSlopeOff;
    if (value < 0 || value >= list->GetCount() || value > maxValue) return;
    table[c] = value;
    editing::PropagateChannelValue(table);
    m_Spectrum.SetAllChannelFilters(g_HighPassFreq, g_LowPassFreq, g_HighPassSlope, g_LowPassSlope,
                                    g_HighPassType, g_LowPassType);
    m_Spectrum.SelectFilter(marker);
    m_Spectrum.SetFilters(g_HighPassFreq[c], g_LowPassFreq[c], g_HighPassSlope[c], g_LowPassSlope[c],
                          g_HighPassType[c], g_LowPassType[c], true);
}

void EqPanel::OnHighPassFreqKillFocus() {
    OnCutFreqKillFocus(IDC_EDIT_LOW_CUT, editing::kFreqHighPass);
}
void EqPanel::OnLowPassFreqKillFocus() {
    OnCutFreqKillFocus(IDC_EDIT_HIGH_CUT, editing::kFreqLowPass);
}

void EqPanel::OnCutFreqKillFocus(int editId, int kind) {
    const int c = g_CurrentChannel;
    ui::Window* edit = host_.Item(editId);
    if (!edit || c < 0 || c >= kChannels) return;
    // A high-pass corner above the low-pass one is accepted; each is limited on its own.
    if (editing::SetFreqFromText(edit->GetWindowText(), 0, kind) != 0) return;
    edit->SetWindowText(
        std::to_string(kind == editing::kFreqHighPass ? g_HighPassFreq[c] : g_LowPassFreq[c]));
}

void EqPanel::OnOverlayButton(int channel) {
    m_Spectrum.ToggleChannel(channel);
    m_Spectrum.Invalidate(true);
    // The button shows whether its curve is drawn.
    if (ui::Window* button = host_.Item(g_OverlayButtonIds[channel])) button->Invalidate(true);
}

void EqPanel::RedrawOverlayButtons() {
    RedrawItems(host_, g_OverlayButtonIds);
}

// TIMER_GRAPH_SYNC's view of the panel.
void EqPanel::SetBandText(controls::BandRow row, int band, const std::string& text) {
    if (band < 0 || band >= kBands) return;
    const IdTable<kBands>& ids = row == controls::BandRow::kFreq ? g_BandFreqEditIds
                                 : row == controls::BandRow::kQ  ? g_BandQEditIds
                                                                 : g_BandGainEditIds;
    host_.SetItemText(ids[band], text);
}
void EqPanel::SetCornerText(controls::FilterCorner corner, const std::string& text) {
    host_.SetItemText(corner == controls::FilterCorner::kHighPass ? IDC_EDIT_LOW_CUT : IDC_EDIT_HIGH_CUT,
                      text);
}
void EqPanel::SetGainSlider(int band, int code) {
    if (band < 0 || band >= kBands) return;
    m_SliderBand[band].SetPos(code);
    m_SliderBand[band].Invalidate();
}
void EqPanel::RedrawBandButton(int band) {
    if (band >= 0 && band < kBands) host_.RedrawControl(g_BandButtonIds[band]);
}
void EqPanel::RedrawGraph() {
    // The tick asks after taking a drag into the model and giving the model's values back to the graph's
    // copies of every channel: of those only the overlays show, and a drag repaints the current curve
    // itself. Without a change there a second repaint of the graph in the frame would draw the same pixels.
    if (m_Spectrum.OverlaysOutdated()) m_Spectrum.Invalidate();
}

}  // namespace mainwnd
