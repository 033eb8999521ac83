#include "device/protocol/linkstate.h"

#include <mutex>

#include "device/model/status.h"

std::atomic<int> g_LoadWatchdogTicks{0};

namespace device {

namespace {
std::atomic<int> g_PendingRead{int(PendingRead::None)};
std::atomic<std::int64_t> g_UpgradeActivityMs{0};
std::atomic<bool> g_UpgradeDataSent{false};
std::atomic<bool> g_UpgradeBlockTaken{false};
std::atomic<unsigned> g_Connections{0};
std::atomic<int> g_UpgradeEnds{0};
std::atomic<std::int64_t> g_StoreAwaitedSinceMs{-1};
std::atomic<std::int64_t> g_LastStatusAnswerMs{-1};
std::mutex g_ClockMutex;
LinkClock g_Clock;

// A count that belongs to one connection: the connection in the high half, the count in the low half, so a
// reader never takes one connection's count for another's (it reads 0 for any but the newest).
class ConnectionCounter {
  public:
    void Count(unsigned connection) {
        std::uint64_t now = value_.load();
        std::uint64_t next;
        do {
            // A count for a connection older than the one counted now (its thread was held up across a new
            // connection's start) belongs to no connection that is still followed.
            if (std::int32_t(connection - Connection(now)) < 0) return;
            next = Connection(now) == connection ? now + 1 : Pack(connection, 1);
        } while (!value_.compare_exchange_weak(now, next));
    }
    void Start(unsigned connection) { value_ = Pack(connection, 0); }
    unsigned In(unsigned connection) const {
        const std::uint64_t v = value_.load();
        return Connection(v) == connection ? unsigned(v) : 0;
    }

  private:
    static std::uint64_t Pack(unsigned connection, unsigned count) {
        return std::uint64_t(connection) << 32 | count;
    }
    static unsigned Connection(std::uint64_t v) { return unsigned(v >> 32); }
    std::atomic<std::uint64_t> value_{0};
};
ConnectionCounter g_StatusQueries;
ConnectionCounter g_StatusAnswers;
}  // namespace

PendingRead GetPendingRead() {
    return PendingRead(g_PendingRead.load());
}

void SetPendingRead(PendingRead read) {
    g_PendingRead = int(read);
}

void SetLinkClock(LinkClock clock) {
    std::lock_guard lock(g_ClockMutex);
    g_Clock = std::move(clock);
}

std::int64_t LinkNowMs() {
    std::lock_guard lock(g_ClockMutex);
    return g_Clock ? g_Clock() : 0;
}

std::int64_t UpgradeActivityMs() {
    return g_UpgradeActivityMs.load();
}

void MarkUpgradeActivity() {
    g_UpgradeActivityMs = LinkNowMs();
}

void BeginUpgradeTransfer() {
    g_UpgradeLastBlock = 0;
    g_UpgradeDataSent = false;
    g_UpgradeBlockTaken = false;
    MarkUpgradeActivity();
    g_UpgradeRunning = 1;
}

bool UpgradeBlockTaken() {
    return g_UpgradeBlockTaken.load();
}

void MarkUpgradeBlockTaken() {
    g_UpgradeBlockTaken = true;
}

bool UpgradeDataSent() {
    return g_UpgradeDataSent.load();
}

void MarkUpgradeDataSent() {
    g_UpgradeDataSent = true;
}

int UpgradeEnds() {
    return g_UpgradeEnds.load();
}

void MarkUpgradeEnd() {
    ++g_UpgradeEnds;
}

std::int64_t StoreAwaitedSinceMs() {
    return g_StoreAwaitedSinceMs.load();
}

void MarkStoreSent() {
    g_StoreAwaitedSinceMs = LinkNowMs();
}

void MarkStoreAnswered() {
    g_StoreAwaitedSinceMs = -1;
}

void BeginConnection() {
    g_DeviceIdentified = 0;
    g_MediaVersionReceived = 0;
    const unsigned connection = ++g_Connections;
    g_StatusQueries.Start(connection);
    g_StatusAnswers.Start(connection);
}

unsigned ConnectionCount() {
    return g_Connections.load();
}

void MarkStatusQueryQueued() {
    g_StatusQueries.Count(g_Connections.load());
}

void MarkStatusAnswered() {
    g_StatusAnswers.Count(g_Connections.load());
    g_LastStatusAnswerMs = LinkNowMs();
}

unsigned StatusQueriesQueued(unsigned connection) {
    return g_StatusQueries.In(connection);
}

unsigned StatusAnswers(unsigned connection) {
    return g_StatusAnswers.In(connection);
}

std::int64_t LastStatusAnswerMs() {
    return g_LastStatusAnswerMs.load();
}

void ResetLinkState() {
    g_LoadWatchdogTicks = 0;
    g_PendingRead = int(PendingRead::None);
    g_UpgradeActivityMs = 0;
    g_UpgradeDataSent = false;
    g_UpgradeBlockTaken = false;
    g_UpgradeEnds = 0;
    g_StoreAwaitedSinceMs = -1;
    g_LastStatusAnswerMs = -1;
}

}  // namespace device
