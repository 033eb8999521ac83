/*
 * Calls each device module's own reset in turn, restarts both image reads with Begin, then drains
 * the USB and TCP rings in both directions.
 */
#pragma once
// Brings every process-wide table the link touches back to its start value, between end-to-end tests.
#include "device/link/rings.h"
#include "device/model/channelmodel.h"
#include "device/model/firmwarestate.h"
#include "device/model/names.h"
#include "device/model/status.h"
#include "device/protocol/blocktracker.h"
#include "device/protocol/images.h"
#include "device/protocol/linkstate.h"
#include "device/protocol/upgradeblocks.h"

inline void ResetLinkGlobals() {
    device::ResetStatus();
    device::ResetImages();
    device::ResetNames();
    device::ResetFirmware();
    device::ResetLinkState();
    device::ResetEqModel();
    device::ResetChannelModel();
    device::ClearTcpUpgradeFrame();
    device::g_DeviceImageRead.Begin();
    device::g_RoutingImageRead.Begin();
    // Draining all four rings drops bytes a previous test left queued or unread, so none of them
    // reach the next test's link.
    g_UsbTxRing.Drain();
    g_TcpTxRing.Drain();
    g_UsbRxRing.Drain();
    g_TcpRxRing.Drain();
}
