/*
 * Index lookup and the shared clamp for the key steppers.
 */
#include "editing/indexes.h"

#include "device/model/channelmodel.h"

namespace editing {

int CurrentChannel() {
    return IsChannel(g_CurrentChannel) ? g_CurrentChannel : -1;
}

int KeyStep(int key) {
    return key == kKeyUp ? 1 : key == kKeyDown ? -1 : 0;
}

bool StepWithin(int& value, int step, int max) {
    // Example: a value of 0 stepped by -1 gives false, and the value stays 0.
    if (step > 0 ? value >= max : value <= 0) return false;
    value += step;
    return true;
}

}  // namespace editing
