/*
 * Starts, repeats and ends device image reads. Each start records the read as pending and zeroes
 * the watchdog count, then begins the matching block tracker and sends the request.
 */
#include "device/link/readrequests.h"

#include "device/link/sendtodevice.h"
#include "device/link/storerequest.h"
#include "device/model/status.h"
#include "device/protocol/blocktracker.h"
#include "device/protocol/commandbuilders.h"
#include "device/protocol/linkstate.h"

namespace device {

namespace {

bool Request(PendingRead read) {
    switch (read) {
        case PendingRead::FullRead:
            g_DeviceImageRead.Begin();
            // A full read and a recall differ only in the flag passed to RequestModeImage.
            return RequestModeImage(ToDevice(), false);
        case PendingRead::Recall:
            g_DeviceImageRead.Begin();
            return RequestModeImage(ToDevice(), true);
        case PendingRead::RoutingImage:
            g_RoutingImageRead.Begin();
            return RequestRoutingImage(ToDevice());
        case PendingRead::None:
            return false;
    }
    return false;
}

bool Start(PendingRead read) {
    SetPendingRead(read);
    g_LoadWatchdogTicks = 0;
    // The state is recorded before sending, so a refused send still leaves a pending read for the
    // watchdog to resend.
    return Request(read);
}

}  // namespace

bool StartFullRead() {
    CancelStore();
    return Start(PendingRead::FullRead);
}

bool StartRecall() {
    CancelStore();
    return Start(PendingRead::Recall);
}

bool StartRoutingRead() {
    return Start(PendingRead::RoutingImage);
}

bool ResendPendingRead() {
    return Request(GetPendingRead());
}

void EndPendingRead() {
    SetPendingRead(PendingRead::None);
}

}  // namespace device
