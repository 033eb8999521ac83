// The difference sync packs both images every 100 ms, and every command is queued through one entry point:
// both must stay far below a tick and must not allocate.
#include <benchmark/benchmark.h>

#include "device/link/rings.h"
#include "device/link/sendtodevice.h"
#include "device/model/channelmodel.h"
#include "device/model/eqmodel.h"
#include "device/protocol/deviceimage.h"
#include "device/protocol/routingimage.h"

namespace {

void BM_PackDeviceImage(benchmark::State& state) {
    device::ResetEqModel();
    device::ResetChannelModel();
    for (auto _ : state) {
        device::PackDeviceImage();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PackDeviceImage);

void BM_UnpackDeviceImage(benchmark::State& state) {
    device::ResetEqModel();
    device::PackDeviceImage();
    for (auto _ : state) {
        device::UnpackDeviceImage();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_UnpackDeviceImage);

void BM_PackRoutingImage(benchmark::State& state) {
    device::ResetChannelModel();
    g_OverlayMask = 0x0FFF;
    for (auto _ : state) {
        device::PackRoutingImage();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PackRoutingImage);

// Queue a 62-byte chunk write and take it out again, as the UI thread and the send thread do.
void BM_SendToDeviceAndConsume(benchmark::State& state) {
    std::uint8_t payload[62] = {0x11};
    TcpFrame frame;
    for (auto _ : state) {
        device::SendToDevice(sizeof payload, payload);
        g_TcpTxRing.Pop(frame);
    }
    benchmark::DoNotOptimize(frame);
}
BENCHMARK(BM_SendToDeviceAndConsume);

}  // namespace
