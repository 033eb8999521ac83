#pragma once
// What the user changed while the console was not in step with the device, kept across the next read. The
// base is the pair of images as the device is known to hold them: as the console last read them, with every
// chunk the push wrote since that the device proved it took (devicestep.h: it answered a status query queued
// after the chunk; a chunk lost with a break or a restart stays the user's change). After a recall is asked
// it is the images as they stood at that moment; before any read, as the console started; a change of the
// console's own (a model's routing chosen by hand) goes into it too. A value the push sent since the base
// last moved, and that no answer has proven yet, is not known on the device either way (an edit undone before
// the device answered equals the base, yet the device may hold the edit): images.h keeps its bits as
// unproven. When a read completes, every value where the model, packed over the base, differs from the base,
// or that is unproven, is the user's and is laid over what was read, value by value (a byte can hold bits of
// two values, and each of a mask's flags is a value of its own); the shadows keep what was read, so the push
// then sends exactly the user's values, inside chunks whose other bytes are the device's own. Without the
// push's part an edit one device took would be laid over the next device on the same address. UI thread; each
// call takes g_ImageMutex for the images.
#include <functional>

namespace device {

// The model, packed over the base, becomes the base, and nothing sent is unproven: at start-up (the
// console's start values are no change of the user's) and when a recall is asked (the recall replaces what
// was changed before it, not after).
void TakeModelAsBase();

// The device proved it took every chunk the push queued: the shadows are what it holds, and become the
// base; nothing sent is unproven. A short image's bytes past its size, never sent, keep theirs.
void TakeShadowsAsBase();

// The link dropped a chunk the push handed it: the shadows hold bytes the device never got. They take the
// base again, but where a bit was sent and not proven, so the push sends every value the device is not known
// to hold once more, one the user put back to the base included; they stay unproven until answered.
void TakeBaseAsShadows();

// Runs `change`, a change of the console's own: the bits it alters in the packed images become the base
// too, so they are no change of the user's, while what the user changed before stays the user's.
void RunConsoleChange(const std::function<void()>& change);

// A read of the device image completed: g_DeviceImage and its shadow hold what was read. Lays the user's
// values over g_DeviceImage (the caller then unpacks it into the model) and makes what was read the base.
// Returns how many values were laid over.
int MergeDeviceImageRead();
// The same for the routing image.
int MergeRoutingImageRead();

// Whether the model holds a change the device is not known to have taken: a value where the packed model
// differs from the base, or one sent and not proven.
bool ChangesNotTaken();
// How many such values there are.
int CountChangesNotTaken();

}  // namespace device
