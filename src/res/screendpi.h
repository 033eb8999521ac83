#pragma once
// The screen's DPI as the program's windows read it at start-up, and the one scaling rule at it.
#include "platform/res/dpi.h"

// The screen's DPI as the start-up read it (96 until then): a band's own DPI (res::NominalDpi), which the
// window's geometry, bitmaps and fonts all follow.
extern int g_ScreenDpiX;
extern int g_ScreenDpiY;
// res::DpiScale at the screen's DPI: x x g_ScreenDpiX / 96, truncated.
int DpiScale(int x);
