#pragma once
// State the link timers and the dispatch threads share: the load watchdog's count, which read it watches,
// where a firmware transfer stands, and whether a store waits for the device's answer. Atomics: the dispatch
// threads write them while the UI thread's timers read them. It lives beside the dispatcher, which writes
// most of it, so the link above reads it and the dispatcher needs nothing of the link.
#include <atomic>
#include <cstdint>
#include <functional>

// TIMER_LOAD_WATCHDOG ticks since the last received image block.
extern std::atomic<int> g_LoadWatchdogTicks;

namespace device {

// The read the watchdog repeats when blocks stop coming.
enum class PendingRead : int {
    None,
    FullRead,      // CMD_READ_MODE for the settings in use
    Recall,        // CMD_READ_MODE for a slot
    RoutingImage,  // CMD_REQUEST_ROUTING_IMAGE
};

PendingRead GetPendingRead();
void SetPendingRead(PendingRead read);

// The clock the link's timed rules run on, in milliseconds: the application's clock, handed over when the
// link starts (DeviceLink::Start) and taken back when it stops, so the window's timers and the link measure
// time alike, and tests move both with the application's clock. Without one the link's time stands at 0.
// Any thread may read it.
using LinkClock = std::function<std::int64_t()>;
void SetLinkClock(LinkClock clock);
std::int64_t LinkNowMs();

// When the firmware transfer last moved (its start or an answered request), on the link's clock.
std::int64_t UpgradeActivityMs();
void MarkUpgradeActivity();

// A transfer starts: g_UpgradeRunning 1, no block sent yet, its activity now.
void BeginUpgradeTransfer();
// True once the device asked for a block in this transfer: it may have begun to write its new firmware.
bool UpgradeBlockTaken();
void MarkUpgradeBlockTaken();
// True once the block with the end of the data went out in this transfer: the device then checks the image
// and ends, which can take long, and may restart without a word.
bool UpgradeDataSent();
void MarkUpgradeDataSent();
// Transfers the device ended with FF FF since the start, whenever that came.
int UpgradeEnds();
void MarkUpgradeEnd();

// When the last store command went out unanswered, on the link's clock; -1 when none waits for the device's
// RSP_SAVE_DONE.
std::int64_t StoreAwaitedSinceMs();
void MarkStoreSent();
void MarkStoreAnswered();

// Links come and go faster than the window looks: each attempt at one (a TCP connect, failed ones too; a USB
// device opened) counts one, so a reconnection between two looks is still seen. A transport calls
// BeginConnection before it marks its link up: the new device has to identify itself again.
void BeginConnection();
unsigned ConnectionCount();

// The device answers each status query once, in the order it takes commands, and nothing queued for one
// connection reaches another (each transport drains both rings before its connection begins): so once it has
// answered n status queries of a connection, it has taken every command queued on that connection before the
// n-th query. Both counts start at 0 with each connection and are counted against the newest one. So a
// transport never begins a connection while the other's link is up (a count begun by a link that then gives
// way would take the answers of the one that stays). Queued: SendToDevice counts each status query it queues
// (any thread); answered: the dispatch threads count each status reply that answers a query outstanding on
// the connection (answers beyond the queries sent prove nothing), and note when it came on the link's clock.
void MarkStatusQueryQueued();
// A transport counts each status query as it takes it to write, before the device can answer it. An answer
// counts only against a query sent: a late repeat of an earlier answer cannot pass for the answer to a query
// still waiting in the ring.
void MarkStatusQuerySent();
void MarkStatusAnswered();
unsigned StatusQueriesQueued(unsigned connection);
unsigned StatusAnswers(unsigned connection);
// When the last status reply that was counted came, on the link's clock; -1 before any.
std::int64_t LastStatusAnswerMs();

// Start values of everything above but the clock and the count of connections.
void ResetLinkState();

}  // namespace device
