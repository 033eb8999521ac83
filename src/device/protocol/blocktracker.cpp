/*
 * Defines the two image-read trackers and their bitset logic. Each call takes the tracker's own
 * lock.
 */
#include "device/protocol/blocktracker.h"

namespace device {

BlockTracker g_DeviceImageRead;
BlockTracker g_RoutingImageRead;

void BlockTracker::Begin() {
    std::lock_guard lock(mutex_);
    seen_.reset();
}

bool BlockTracker::Arrive(int block, int blocks) {
    // Bad numbers are rejected before the lock and leave the seen blocks untouched. For example,
    // block 5 of 3 returns false.
    if (blocks <= 0 || blocks > kMaxBlocks || block < 0 || block >= blocks) return false;
    std::lock_guard lock(mutex_);
    seen_.set(block);
    // Only the last block can complete a read. With three blocks arriving 0, 2, 1, block 2 finds
    // block 1 missing, and block 1 is not last. The read then completes only when block 2 arrives
    // again.
    if (block != blocks - 1) return false;
    for (int b = 0; b < blocks; ++b)
        if (!seen_.test(b)) return false;
    seen_.reset();
    return true;
}

int BlockTracker::Received() const {
    std::lock_guard lock(mutex_);
    return int(seen_.count());
}

}  // namespace device
