#include "res/screendpi.h"

int g_ScreenDpiX = 96;
int g_ScreenDpiY = 96;

// Horizontal DPI only: at 144 DPI, 10 gives 15.
int DpiScale(int x) {
    return res::DpiScale(x, g_ScreenDpiX);
}
