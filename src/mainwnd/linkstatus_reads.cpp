// The reads of the device's settings: the connection's full read with its progress dialog, a recall, the
// watchdog that repeats and gives them up, and what the window does with the images they bring.
#include <mutex>
#include <utility>

#include "device/link/readmerge.h"
#include "device/link/readrequests.h"
#include "device/link/sendcommands.h"
#include "device/model/status.h"
#include "device/protocol/linkstate.h"
#include "device/protocol/routingimage.h"
#include "dialogs/dialoglogo.h"
#include "dialogs/loadpercent.h"
#include "editing/modelrouting.h"
#include "mainwnd/linkmessages.h"
#include "mainwnd/linkstatus.h"
#include "mainwnd/linkstrings.h"
#include "mainwnd/quenbarids.h"
#include "mainwnd/windowhost.h"
#include "platform/sys/textcodec.h"
#include "platform/ui/core/application.h"
#include "res/uilanguage.h"

namespace mainwnd {

// Every end of a load closes the progress dialog and stops its watchdog.
void LinkStatus::EndLoad() {
    g_Progress = kProgressDone;
    m_Host.Frame().KillTimer(TIMER_LOAD_WATCHDOG);
    device::EndPendingRead();
}

void LinkStatus::StartConnectionRead() {
    if (m_Step.ConnectionReadDue()) ReadConnection();
}

void LinkStatus::ReadConnection() {
    ui::Window& window = m_Host.Frame();
    if (!m_Step.Identified() || !m_Link.LinkUp()) return;
    // No chunk is written while the images are read, nor before.
    BeforeRead();
    m_Step.ReadStarted();
    ShowStep();
    g_Progress = 0;
    m_NamesRequested = false;
    device::StartFullRead();
    window.SetTimer(TIMER_LOAD_WATCHDOG, kWatchdogMs);
    CLoadPercent progress(&window.App());
    progress.DoModal();
}

void LinkStatus::StartRecallRead(int slot) {
    BeforeRead();
    m_Step.ReadStarted();
    ShowStep();
    // What the user changed before asking is what the recall replaces; what is changed from now on is kept.
    device::TakeModelAsBase();
    g_CurrentModeSlot = slot;
    device::StartRecall();
    m_Host.Frame().SetTimer(TIMER_LOAD_WATCHDOG, kWatchdogMs);
}

void LinkStatus::OnLoadWatchdogTick() {
    if (g_DeviceIdentified.load() != 1) return;
    const int ticks = ++g_LoadWatchdogTicks;
    if (ticks == 10 || ticks == 20 || ticks == 30) {
        const device::PendingRead read = device::GetPendingRead();
        if (read == device::PendingRead::FullRead) m_NamesRequested = false;
        if (read != device::PendingRead::RoutingImage) g_Progress = 0;
        device::ResendPendingRead();
    }
    if (ticks > kWatchdogGiveUp) {
        // The console does not know what the device holds now (it may run the recall late): it stays out of
        // step as since the read's start, the edits are kept, and the first block the device sends again
        // starts a new full read.
        EndLoad();
        g_LoadWatchdogTicks = 0;
        m_Step.GaveUp();
        m_Host.Frame().MessageBox(res::LoadUiString(IDS_IMPORT_FAILED), g_MsgCaption, ui::MB_OK);
    }
}

void LinkStatus::OnDeviceIdentified() {
    {
        // The device's text is GBK, as the names are.
        std::lock_guard lock(g_VersionMutex);
        m_VersionText = sys::GbkFieldToUtf8(g_DeviceVersion, kDeviceVersionLen).text;
    }
    if (ui::Window* version = m_Host.Frame().GetDlgItem(IDC_STATIC_VERSION)) {
        version->SetWindowText(m_VersionText);
        version->Invalidate(true);
    }
    // Another model behind the same address (a device swapped over TCP) gets its own layout before the read's
    // values are shown, as a model chosen by hand does.
    const bool chosen = g_ModelChosenManually.exchange(0) == 1;
    if (chosen || g_DeviceModel.load() != m_Parts.ShownModel()) m_Parts.ApplyModelLayout();
    FollowConnection(m_Link.LinkUp());
    m_Step.DeviceIdentified();
    if (m_Chooser) m_Chooser->DeviceIdentified();
    // The read runs its progress dialog's loop: not inside this send, which the dispatch thread waits for.
    m_Host.Frame().PostMessage(WM_START_CONNECTION_READ);
}

void LinkStatus::RunChooser() {
    // The device lost again before it identified itself (restarting into its upgrade mode, say): the open
    // chooser waits for it already. A second one above it would take the identification alone.
    if (m_Chooser && !m_Chooser->IsEnded()) return;
    const auto identified = [this] { return m_Step.Identified() && m_Link.LinkUp(); };
    CDialogLogo chooser(&m_Host.Frame().App());
    if (identified()) chooser.DeviceIdentified();
    // Choosers nest only above an ended one whose loop has not returned yet; each gives back the one below.
    CDialogLogo* const outer = std::exchange(m_Chooser, &chooser);
    chooser.DoModal();
    m_Chooser = outer;
    const std::optional<int> model = chooser.ChosenModel();
    // A device that identified itself as the chooser ended has its own model: the choice gives way to it.
    if (!model || identified()) return;
    // The model and its own routing are the console's, no change of the user's to lay over a device; what the
    // user changed before (after a USB removal, say) stays a change, for the next device.
    device::RunConsoleChange([model = *model] {
        if (model != 0) g_DeviceModel = model;
        editing::ApplyModelRouting();
    });
    g_ModelChosenManually = 1;
}

void LinkStatus::OnDeviceAnsweredAgain() {
    // Only a device that is still there and read by nothing else; during a firmware transfer, once it ends.
    if (m_Step.AnsweredAgain(m_Link.LinkUp())) ReadConnection();
}

void LinkStatus::OnDeviceDisconnected() {
    RunChooser();
    m_Parts.ApplyModelLayout();
}

void LinkStatus::OnDeviceImageLoaded() {
    // What the user changed since the last read goes over what was read, and the screen shows the result.
    // The watchdog goes on watching the routing read that follows.
    device::MergeDeviceImageRead();
    device::UnpackDeviceImage();
    m_Parts.RefreshLoadedControls();
    device::StartRoutingRead();
    if (!m_NamesRequested) {
        m_NamesRequested = true;
        device::RequestNames();
    }
}

void LinkStatus::OnRoutingImageLoaded() {
    EndLoad();
    device::MergeRoutingImageRead();
    const device::RoutingImageLoad load = device::UnpackRoutingImage();
    for (int c = 0; c < kChannels; ++c) {
        if (load.maskChanged[c]) m_Parts.RedrawMatrixRow(c);
    }
    if (load.mixInChanged) m_Host.RedrawControl(IDC_HIGH_LEVEL_MIX);
    if (load.linksRead) {
        // The unpack wrote the overlay mask the graph draws.
        m_Parts.RedrawOverlays();
        m_Parts.RedrawBridgeButtons();
    }
    m_Parts.RedrawLinkButtons();
    // Both images are read, and are the base: the push sends the user's changes from here, its period
    // starting now.
    m_Step.ReadDone();
    m_PushTimerOn = false;
    ShowStep();
}

}  // namespace mainwnd
