// These only read state; the start-up, the status timer and the paint decide when they run.
#include "mainwnd/statusbar.h"

#include <string>

#include "device/link/devicelink.h"
#include "device/model/status.h"
#include "mainwnd/drawchoices.h"
#include "mainwnd/linkmessages.h"
#include "mainwnd/linkstrings.h"
#include "mainwnd/modellayout.h"
#include "mainwnd/quenbarids.h"
#include "mainwnd/windowhost.h"
#include "platform/res/dpi.h"
#include "platform/ui/core/window.h"
#include "res/screendpi.h"
#include "res/uilanguage.h"
#include "shell/shellstrings.h"

namespace mainwnd {

namespace {

constexpr int kUpdatedHoldTicks = 13;

// "<prefix>3", or "<prefix>Default" for slot 0.
std::string SlotText(int prefix, int slot) {
    return res::LoadUiString(prefix) +
           (slot != 0 ? std::to_string(slot) : res::LoadUiString(IDS_DEFAULT_SLOT));
}

}  // namespace

StatusBar::StatusBar(WindowHost& host, BarParts& parts, const device::DeviceLink& link)
    : m_Host(host), m_Parts(parts), m_Link(link) {}

void StatusBar::ShowChanges() {
    ui::Window& window = m_Host.Frame();
    if (g_SaveModeSlot.load() != m_SaveModeSlotShown) {
        m_SaveModeSlotShown = g_SaveModeSlot.load();
        UpdateSaveModeText();
    }
    if (g_CurrentModeSlot.load() != m_CurrentModeSlotShown) {
        m_CurrentModeSlotShown = g_CurrentModeSlot.load();
        UpdateCurrentModeText();
    }
    if (g_InputSource.load() != m_InputSourceShown) {
        m_Parts.RedrawSourceControls(m_InputSourceShown);
        m_InputSourceShown = g_InputSource.load();
        UpdateSourceText();
        m_Parts.SelectSourceCombo();
    }
    DrawTcpStatus();
    if (g_UsbConnected.load() != m_UsbConnectedShown) {
        m_UsbConnectedShown = g_UsbConnected.load();
        DrawUsbStatus();
        window.SetDlgItemText(IDC_STATIC_USB,
                              res::LoadUiString(m_UsbConnectedShown == 0 ? IDS_DISCONNECT : IDS_CONNECTED));
        if (m_UsbConnectedShown == 0) window.PostMessage(WM_DEVICE_DISCONNECTED);
        m_Host.InvalidateControl(IDC_STATIC_USB);
    }
}

// The link pictures only tell that a device is there; this tells the user that edits do not reach it.
void StatusBar::ShowStepText(device::StepBar bar) {
    if (bar == m_StepBarShown) return;
    if (!m_StepText) {
        // Made the first time it shows, in the bar's font, where the template keeps its two hidden slot
        // texts, so the window's template stays as it is.
        auto text = std::make_unique<ui::Static>(&m_Host.HostApp());
        const gfx::Rect at = layout::StatusBarItemRect(IDC_STATIC_STEP, m_Host.ScreenDpi());
        if (!text->Create(&m_Host.Frame(), IDC_STATIC_STEP, at, "", 0)) return;
        if (ui::Window* source = m_Host.Item(IDC_STATIC_SOURCE)) text->SetFont(source->GetFont(), false);
        m_StepText = std::move(text);
    }
    // Noted once the text is there: a text that could not be made is tried again on the next tick.
    m_StepBarShown = bar;
    if (bar != device::StepBar::None)
        m_StepText->SetWindowText(
            res::LoadUiString(bar == device::StepBar::DeviceSilent ? IDS_DEVICE_SILENT : IDS_OUT_OF_STEP));
    m_StepText->ShowWindow(bar != device::StepBar::None ? ui::SW_SHOW : ui::SW_HIDE);
    m_Host.InvalidateControl(IDC_STATIC_STEP);
}

void StatusBar::ShowUpgradeText() {
    ui::Window& window = m_Host.Frame();
    const std::string updating = res::LoadUiString(IDS_UPDATING);
    const std::string updated = res::LoadUiString(IDS_UPDATED);
    const std::string upgradeText = window.GetDlgItemText(IDC_STATIC_UPGRADE);
    if (g_UpgradeRunning.load() == 1) {
        if (upgradeText != updating) window.SetDlgItemText(IDC_STATIC_UPGRADE, updating);
    } else if (upgradeText == updating) {
        window.SetDlgItemText(IDC_STATIC_UPGRADE, updated);
        m_UpgradeTextHold = 0;
    } else if (upgradeText == updated && ++m_UpgradeTextHold > kUpdatedHoldTicks) {
        m_UpgradeTextHold = 0;
        window.SetDlgItemText(IDC_STATIC_UPGRADE, "");
    }
}

void StatusBar::UpdateSourceText() {
    m_Host.Frame().SetDlgItemText(
        IDC_STATIC_SOURCE,
        res::LoadUiString(IDS_SOURCE_PREFIX) + res::LoadUiString(SourceNameStringId(m_InputSourceShown)));
    m_Host.InvalidateControl(IDC_STATIC_SOURCE);
}

void StatusBar::UpdateCurrentModeText() {
    m_Host.Frame().SetDlgItemText(IDC_STATIC_CUR_MODE, SlotText(IDS_CURRENT_MODE, g_CurrentModeSlot.load()));
    m_Host.InvalidateControl(IDC_STATIC_CUR_MODE);
}

void StatusBar::UpdateSaveModeText() {
    m_Host.Frame().SetDlgItemText(IDC_STATIC_SAVE_MODE, SlotText(IDS_SAVE_MODE, g_SaveModeSlot.load()));
    m_Host.InvalidateControl(IDC_STATIC_SAVE_MODE);
}

void StatusBar::DrawTcpStatus() {
    ShowPicture(IDC_PICTURE_TCP, TcpPicture(m_Link.TcpState(), res::DpiBand(g_ScreenDpiX)),
                m_TcpPictureShown);
}

void StatusBar::DrawUsbStatus() {
    ShowPicture(IDC_PICTURE_USB, UsbPicture(g_UsbConnected.load() != 0, res::DpiBand(g_ScreenDpiX)),
                m_UsbPictureShown);
}

int StatusBar::PictureBitmap(int pictureId) const {
    return pictureId == IDC_PICTURE_TCP   ? m_TcpPictureShown
           : pictureId == IDC_PICTURE_USB ? m_UsbPictureShown
                                          : 0;
}

// The window's paint draws the picture over the control's rectangle (the Chinese template hides 1265), so
// the area is painted again only when the picture changes: a repaint of the same bitmap would change no
// pixel.
void StatusBar::ShowPicture(int pictureId, int bitmapId, int& shown) {
    if (bitmapId == shown) return;
    shown = bitmapId;
    ui::Window& window = m_Host.Frame();
    if (ui::Window* w = window.GetDlgItem(pictureId)) {
        const gfx::Rect r = w->RectInParent();
        window.InvalidateRect(&r, true);
    }
}

}  // namespace mainwnd
