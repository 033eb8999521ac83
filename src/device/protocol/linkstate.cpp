/*
 * Keeps the state that the link timers and dispatch threads share in atomics, read and written
 * through the functions here: the pending read, the firmware transfer's flags and activity time,
 * the waiting store's send time, and per-connection counts of status queries and answers. Only the
 * clock, a std::function, sits behind a mutex. BeginConnection restarts the counts under a new
 * connection number, and ResetLinkState returns the rest to its start values.
 */
#include "device/protocol/linkstate.h"

#include <mutex>

#include "device/model/status.h"
#include "device/protocol/connectioncounter.h"

std::atomic<int> g_LoadWatchdogTicks{0};

namespace device {

namespace {
// The value is held as int in the atomic and converted back by GetPendingRead.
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

ConnectionCounter g_StatusQueries;
ConnectionCounter g_StatusQueriesSent;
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
    // The clock is called under the lock, so SetLinkClock cannot replace it mid-call; with none
    // set the time is 0.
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
    // A second store sent before the answer moves the time to the newer send.
    g_StoreAwaitedSinceMs = LinkNowMs();
}

void MarkStoreAnswered() {
    g_StoreAwaitedSinceMs = -1;
}

void BeginConnection() {
    g_DeviceIdentified = 0;
    g_MediaVersionReceived = 0;
    // The pre-increment gives the new number, so the first connection is 1 and each restarted
    // count belongs to it.
    const unsigned connection = ++g_Connections;
    g_StatusQueries.Start(connection);
    g_StatusQueriesSent.Start(connection);
    g_StatusAnswers.Start(connection);
}

unsigned ConnectionCount() {
    return g_Connections.load();
}

void MarkStatusQueryQueued() {
    g_StatusQueries.Count(g_Connections.load());
}

void MarkStatusQuerySent() {
    g_StatusQueriesSent.Count(g_Connections.load());
}

void MarkStatusAnswered() {
    // Only an answer to a query outstanding on the connection: a device that answers twice proves nothing
    // with its second answer.
    const unsigned connection = g_Connections.load();
    // The answer time moves only when the count accepts the answer.
    if (g_StatusAnswers.Count(connection, g_StatusQueriesSent.In(connection)))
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

// The connection count and the three status counters are left as they are; BeginConnection
// restarts the counters.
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
