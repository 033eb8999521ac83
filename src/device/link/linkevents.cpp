/*
 * Holds the six link events as file-scope objects, all created auto-reset. Each one is handed out
 * by reference, so every waiter and signaller shares the same instance.
 */
#include "device/link/linkevents.h"

namespace device {

namespace {
using Mode = sys::Event::Mode;
sys::Event g_UsbTx(Mode::kAutoReset);
sys::Event g_TcpTx(Mode::kAutoReset);
sys::Event g_UsbRx(Mode::kAutoReset);
sys::Event g_TcpRx(Mode::kAutoReset);
sys::Event g_UsbOpened(Mode::kAutoReset);
sys::Event g_LinkDown(Mode::kAutoReset);
}  // namespace

sys::Event& UsbTxReady() {
    return g_UsbTx;
}
sys::Event& TcpTxReady() {
    return g_TcpTx;
}
sys::Event& UsbRxReady() {
    return g_UsbRx;
}
sys::Event& TcpRxReady() {
    return g_TcpRx;
}
sys::Event& UsbOpened() {
    return g_UsbOpened;
}
sys::Event& LinkDown() {
    return g_LinkDown;
}

}  // namespace device
