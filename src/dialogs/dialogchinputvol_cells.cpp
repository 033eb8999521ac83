// The input-volume dialog's handlers: a stepped, committed or slid cell brings only its own edit and slider
// in step; the page and arrow keys move between the cells the user can see; the colour step, the close
// button, the background and dragging by the body.
#include "device/model/status.h"
#include "dialogs/dialogchinputvol.h"
#include "dialogs/inputvolids.h"
#include "editing/inputsource.h"
#include "editing/mixcell.h"
#include "platform/res/dpi.h"
#include "platform/ui/core/application.h"
#include "res/skin/skinpalette.h"
#include "shell/shellmessages.h"

namespace iv = dialogs::inputvol;

namespace {

constexpr unsigned VK_PRIOR = 0x21, VK_NEXT = 0x22, VK_LEFT = 0x25, VK_RIGHT = 0x27;

// The cell the cell messages name: the output and the input bit's value.
bool CellOf(int channel, int inputBit, int& o, int& j) {
    if (channel < 0 || channel >= kChannels) return false;
    for (int bit = 0; bit < kInputs; ++bit) {
        if (inputBit == 1 << bit) {
            o = channel, j = bit;
            return true;
        }
    }
    return false;
}

}  // namespace

void CDialogChInputVol::OnCellStepped(int channel, int inputBit) {
    int o = 0, j = 0;
    if (!CellOf(channel, inputBit, o, j)) return;
    std::string text;
    editing::SyncMixCell(&m_sliderCell[o][j], text, o, 1 << j);
    m_editCell[o][j].SetWindowText(text);
}

void CDialogChInputVol::OnCellCommit(int channel, int inputBit) {
    int o = 0, j = 0;
    if (!CellOf(channel, inputBit, o, j)) return;
    CellEdit& edit = m_editCell[o][j];
    std::string text = edit.GetWindowText();
    if (editing::ParseMixCellText(text, o, 1 << j))
        editing::SyncMixCell(&m_sliderCell[o][j], text, o, 1 << j);
    else
        editing::FormatMixCell(text, o, 1 << j);
    edit.SetWindowText(text);
    edit.SetSel(0, -1, true);
}

void CDialogChInputVol::OnHScroll(unsigned code, int pos, ui::Window* bar) {
    for (int o = 0; bar && o < kChannels; ++o) {
        for (int j = 0; j < kInputs; ++j) {
            if (GetDlgItem(g_MixSliderIds[o][j]) != bar) continue;
            // Every notice, thumb tracking included, stores where the slider is now.
            editing::SetMixCell(o, 1 << j, m_sliderCell[o][j].GetPos());
            std::string text;
            editing::FormatMixCell(text, o, 1 << j);
            m_editCell[o][j].SetWindowText(text);
            o = kChannels;
            break;
        }
    }
    ui::TemplateDialog::OnHScroll(code, pos, bar);
}

int CDialogChInputVol::GetLastOutputChannel() {
    return iv::LastOutput(g_DeviceModel.load());
}
int CDialogChInputVol::GetFirstInputRow() {
    return iv::FirstRow(g_InputSource.load());
}
int CDialogChInputVol::GetLastInputRow() {
    return iv::LastRow(g_InputSource.load(), g_DeviceModel.load(), g_HideAux34.load() != 0);
}

bool CDialogChInputVol::NavigationTarget(unsigned key, int& o, int& r) const {
    const int last = GetLastOutputChannel(), first = GetFirstInputRow(), lastRow = GetLastInputRow();
    const int o0 = o, r0 = r;
    // A cell the layout hid or disabled is skipped, so the keys never lead into a cell the user cannot
    // see or use; the search wraps like the move itself and gives up when it is back where it began.
    for (;;) {
        switch (key) {
            case VK_RIGHT:
                o = o == last ? 0 : o + 1;
                break;
            case VK_LEFT:
                o = o == 0 ? last : o - 1;
                break;
            case VK_NEXT:
                r = r == lastRow ? first : r + 1;
                break;
            default:  // VK_PRIOR
                r = r == first ? lastRow : r - 1;
                break;
        }
        if (o == o0 && r == r0) return false;
        const CellEdit& edit = m_editCell[o][g_MixNavRowBits[r]];
        if ((edit.Style() & ui::WS_VISIBLE) && edit.IsWindowEnabled()) return true;
    }
}

void CDialogChInputVol::OnCellNavigate(unsigned key) {
    if (key != VK_LEFT && key != VK_RIGHT && key != VK_PRIOR && key != VK_NEXT) return;
    ui::Window* focus = GetFocus();
    if (!focus) return;
    const int last = GetLastOutputChannel();
    for (int o = 0; o <= last; ++o) {
        const int first = GetFirstInputRow(), lastRow = GetLastInputRow();
        for (int r = first; r <= lastRow; ++r) {
            if (&m_editCell[o][g_MixNavRowBits[r]] != focus) continue;
            int to = o, tr = r;
            if (!NavigationTarget(key, to, tr)) return;
            CellEdit& target = m_editCell[to][g_MixNavRowBits[tr]];
            // The cell takes the focus and selects its text; the one left commits its own first.
            target.SendMessage(WM_MOVE_FOCUS, 0, 0);
            return;
        }
    }
}

int CDialogChInputVol::GetRowGroup(int controlId) {
    for (int bit = 0; bit < kInputs; ++bit) {
        if (g_MixRowLabelIds[bit] == controlId) return editing::SourceOfInput(bit);
    }
    return 10;
}

const gfx::Brush* CDialogChInputVol::OnCtlColor(gfx::Canvas& canvas, ui::Window* control, int kind) {
    static const gfx::Brush kNull = gfx::Brush::Null();
    const gfx::Brush* base = ui::TemplateDialog::OnCtlColor(canvas, control, kind);
    switch (kind) {
        case ui::CTLCOLOR_STATIC:
        case ui::CTLCOLOR_BTN: {
            const int id = control ? control->GetDlgCtrlID() : 0;
            const ui::Window* item = GetDlgItem(id);
            if (item && !item->IsWindowEnabled()) {
                canvas.SetTextColor(res::palette::kGreyText);
                canvas.SetBkColor(res::palette::kBlack);
                return &m_brushCell;
            }
            const int g = GetRowGroup(id);
            const bool lit = g == 10 || editing::SourceFeeds(g_InputSource.load(), g);
            canvas.SetTextColor(lit ? res::palette::kWhite : res::palette::kGreyText);
            canvas.SetBkMode(gfx::BkMode::kTransparent);
            return &kNull;
        }
        case ui::CTLCOLOR_EDIT:
        case ui::CTLCOLOR_LISTBOX:
            canvas.SetTextColor(res::palette::kFullWhite);
            canvas.SetBkColor(res::palette::kBack);
            return &m_brushCell;
        default:
            return base;
    }
}

bool CDialogChInputVol::OnDrawItem(int id, ui::DrawItemStruct& dis) {
    if (id == ui::IDCANCEL && dis.canvas) {
        const iv::CloseLook look = iv::kBandLayouts[Band()].close;
        const int bitmap = dis.itemState & ui::ODS_SELECTED ? look.pressed : look.normal;
        const gfx::Bitmap& bmp = App().Skin().Get(bitmap);
        if (bmp.Width() > 0)
            dis.canvas->StretchBlt(dis.rcItem, bmp, gfx::RectFromSize(0, 0, bmp.Width(), bmp.Height()));
    }
    return ui::TemplateDialog::OnDrawItem(id, dis);
}

void CDialogChInputVol::OnPaint(gfx::Canvas& canvas) {
    // No background (a model left to the template): the erased dialog colour stays.
    if (m_bmpBackground == 0) return;
    const gfx::Bitmap& bmp = App().Skin().Get(m_bmpBackground);
    canvas.StretchBlt(GetClientRect(), bmp, gfx::RectFromSize(0, 0, m_bmBackground.cx, m_bmBackground.cy));
}

ui::LRESULT CDialogChInputVol::OnNcHitTest(gfx::Point screen) {
    const ui::LRESULT hit = ui::TemplateDialog::OnNcHitTest(screen);
    return hit == ui::HTCLIENT ? ui::LRESULT(ui::HTCAPTION) : hit;
}
