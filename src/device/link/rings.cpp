/*
 * Defines the four rings; each starts empty with no drains counted.
 */
#include "device/link/rings.h"

UsbTxRing g_UsbTxRing;
UsbRxRing g_UsbRxRing;
TcpTxRing g_TcpTxRing;
TcpRxRing g_TcpRxRing;
