/*
 * Each push tick packs both images, sends at most the first chunk of each that differs from its
 * shadow, and folds the sent bytes into the shadow while marking the bits that changed as
 * unproven. DeviceImageChunk and RoutingImageChunk give the chunk layouts, and both the comparison
 * and the send use them, so a chunk is compared and written over the same bytes. The comparisons
 * and shadow updates take g_ImageMutex. A requested store waits until neither image has a
 * differing chunk.
 */
#include "device/link/diffsync.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <mutex>

#include "device/link/sendtodevice.h"
#include "device/protocol/commandbuilders.h"
#include "device/protocol/images.h"
#include "device/protocol/routingimage.h"

namespace device {

namespace {

// Chunk stride in bytes. Device chunk 0 is one byte shorter, so device chunk i starts at 56i-1
// (chunk 1 at 55).
constexpr int kChunk = 56;

// The first chunk of [0, count) that differs from its shadow, or -1.
template <typename ChunkOf>
int FirstChangedChunk(const std::uint8_t* image, const std::uint8_t* shadow, int count, ChunkOf chunkOf) {
    std::lock_guard lock(g_ImageMutex);
    for (int i = 0; i < count; ++i) {
        const ChunkSpan c = chunkOf(i);
        // A zero-length chunk, which is any chunk past a short image's size, never counts as
        // changed.
        if (c.length > 0 && std::memcmp(image + c.offset, shadow + c.offset, c.length) != 0) return i;
    }
    return -1;
}

// The bits the chunk changes on the device are sent and not proven until the device answers after them.
void TakeIntoShadow(const std::uint8_t* image, std::uint8_t* shadow, std::uint8_t* unproven, ChunkSpan c) {
    std::lock_guard lock(g_ImageMutex);
    for (int i = c.offset; i < c.offset + c.length; ++i) {
        // Flipped bits are marked before the shadow takes them: shadow 0x0F and image 0x05 give
        // unproven |= 0x0A.
        unproven[i] |= std::uint8_t(shadow[i] ^ image[i]);
        shadow[i] = image[i];
    }
}

// Sends the first changed chunk; true when one was sent. `pending` tells whether any chunk differs still.
template <typename ChunkOf, typename Send>
bool SyncImage(const std::uint8_t* image, std::uint8_t* shadow, std::uint8_t* unproven, int count,
               ChunkOf chunkOf, Send send, bool& pending) {
    const int i = FirstChangedChunk(image, shadow, count, chunkOf);
    pending = i >= 0;
    if (i < 0) return false;
    const ChunkSpan c = chunkOf(i);
    // A refused send leaves the shadow as it was, so the same chunk is picked again on the next
    // tick.
    if (!send(c.offset, c.length)) return false;
    TakeIntoShadow(image, shadow, unproven, c);
    // This is rechecked after the shadow took the chunk, so pending is false when the sent chunk
    // was the last one that differed.
    pending = FirstChangedChunk(image, shadow, count, chunkOf) >= 0;
    return true;
}

}  // namespace

ChunkSpan DeviceImageChunk(int i, int size) {
    ChunkSpan c;
    if (i == 0) {
        c = {0, kChunk - 1};
    } else if (i < kDeviceImageChunks - 1) {
        c = {kChunk * i - 1, kChunk};
    } else if (i == kDeviceImageChunks - 1) {
        c = {kChunk * i - 1, EQ_USER_PARA_NUM - (kChunk * i - 1)};
    } else {
        return {};
    }
    // With size 1579, chunk 28 starts at 1567 and is cut to 12 bytes, and chunk 29 starts at 1623
    // and gets length 0.
    if (c.offset >= size) return {c.offset, 0};
    c.length = std::min(c.length, size - c.offset);
    return c;
}

ChunkSpan RoutingImageChunk(int i) {
    if (i < 0 || i >= kRoutingImageChunks) return {};
    return {kChunk * i, std::min(kChunk, SAVE_PARA_2_END - kChunk * i)};
}

SyncResult SyncChangedChunks() {
    const int size = GetDeviceImageSize();
    SyncResult r;
    bool devicePending = false;
    bool routingPending = false;
    r.deviceChunkSent = SyncImage(
        g_DeviceImage, g_DeviceImageShadow, g_DeviceImageUnproven, kDeviceImageChunks,
        [size](int i) { return DeviceImageChunk(i, size); },
        [](int addr, int n) { return SendDeviceImageChunk(ToDevice(), addr, n); }, devicePending);
    r.routingChunkSent = SyncImage(
        g_RoutingImage, g_RoutingImageShadow, g_RoutingImageUnproven, kRoutingImageChunks, RoutingImageChunk,
        [](int addr, int n) { return SendRoutingImageChunk(ToDevice(), addr, n); }, routingPending);
    // Both images are tried on every tick, even when the other one's send was refused.
    r.imagesMatchShadows = !devicePending && !routingPending;
    return r;
}

SyncResult PushChanges() {
    PackDeviceImage();
    PackRoutingImage();
    SyncResult r = SyncChangedChunks();
    // The store goes only once every changed chunk has been handed off, so it follows the last
    // change.
    if (r.imagesMatchShadows) r.store = SendPendingStore();
    return r;
}

}  // namespace device
