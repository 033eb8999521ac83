// The step with the device, alone: sequences of what happens on the link, each with the step it leaves, the
// push, the bottom bar and what became the base.
#include "device/link/devicestep.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using device::DeviceStep;
using device::StepBar;
using device::StepState;

enum class Ev {
    Up,           // the link is up on the connection followed (the first one at the start)
    Down,         // the link went down
    Another,      // a connection other than the one followed is up
    Identified,   // the device identified itself
    Read,         // a read of its settings starts (the connection's, a recall, one again)
    Done,         // the read completed
    GiveUp,       // the read's watchdog gave up
    Transfer,     // a firmware transfer holds the push
    EndedBefore,  // the transfer ended before the device took a block
    EndedAfter,   // ... after it took one
    UsbRemoved,
    Chunk,   // the push queued a chunk
    Query,   // a status query was queued
    Answer,  // the device answered the oldest query not answered yet
    Drop,    // the link dropped a queued write
    Block,   // an image block no read asked for came (the device answers again)
};

// Plays events on a step the way the window does, with the link's counts of one connection.
struct Player {
    DeviceStep step;
    unsigned connection = 1, queries = 0, answers = 0, dropped = 0;
    int taken = 0;     // how often the shadows became the base
    int resent = 0;    // how often the base became the shadows again (a write dropped)
    int readsDue = 0;  // new full reads due after a give-up
    void Play(Ev e) {
        switch (e) {
            case Ev::Up:
                step.Follow(true, connection);
                break;
            case Ev::Down:
                step.Follow(false, connection);
                break;
            case Ev::Another:
                ++connection, queries = answers = 0;
                step.Follow(true, connection);
                break;
            case Ev::Identified:
                step.DeviceIdentified();
                break;
            case Ev::Read:
                step.ReadStarted();
                break;
            case Ev::Done:
                step.ReadDone();
                break;
            case Ev::GiveUp:
                step.GaveUp();
                break;
            case Ev::Transfer:
                step.TransferStarted();
                break;
            case Ev::EndedBefore:
                readsDue += step.TransferEnded(false);
                break;
            case Ev::EndedAfter:
                readsDue += step.TransferEnded(true);
                break;
            case Ev::UsbRemoved:
                step.UsbRemoved();
                break;
            case Ev::Chunk:
                step.ChunkPushed(queries, dropped);
                break;
            case Ev::Query:
                ++queries;
                break;
            case Ev::Answer: {
                if (answers < queries) ++answers;
                const DeviceStep::Proof proof = step.TakeAsBase(answers, dropped);
                taken += proof == DeviceStep::Proof::Taken;
                resent += proof == DeviceStep::Proof::Dropped;
                break;
            }
            case Ev::Drop:
                ++dropped;
                break;
            case Ev::Block:
                if (step.BlockAfterGiveUp())
                    readsDue += step.AnsweredAgain(step.State() != StepState::NoLink);
                break;
        }
    }
};

constexpr Ev kInStep[] = {Ev::Up, Ev::Identified, Ev::Read, Ev::Done};

struct Case {
    const char* name;
    std::vector<Ev> events;  // after kInStep when inStepFirst
    bool inStepFirst;
    StepState state;
    bool push;
    StepBar bar;       // with the device silent and changes not taken, no transfer running
    int taken;         // the shadows became the base
    int resent = 0;    // the base became the shadows again, so what was not proven goes out once more
    int readsDue = 0;  // a new full read became due
};

TEST(DeviceStepTest, EventSequences) {
    using enum Ev;
    using S = StepState;
    using B = StepBar;
    // clang-format off
    const Case cases[] = {
        {"a new connection waits for its read", {Up, Identified}, false, S::Unread, false, B::None, 0},
        {"reading", {Up, Identified, Read}, false, S::Reading, false, B::None, 0},
        {"read: in step, and a silent device with changes is told", {}, true, S::InStep, true, B::DeviceSilent, 0},
        {"a chunk with no answer is not taken", {Chunk, Query}, true, S::InStep, true, B::DeviceSilent, 0},
        {"the answer to a query queued after the chunk takes it", {Chunk, Query, Answer}, true, S::InStep, true,
         B::DeviceSilent, 1},
        {"the answer to a query queued before it does not", {Query, Chunk, Answer}, true, S::InStep, true,
         B::DeviceSilent, 0},
        {"... the next one does", {Query, Chunk, Answer, Query, Answer}, true, S::InStep, true, B::DeviceSilent,
         1},
        {"a chunk after the query waits for a later answer", {Chunk, Query, Chunk, Answer}, true, S::InStep,
         true, B::DeviceSilent, 0},
        {"... which takes both", {Chunk, Query, Chunk, Answer, Query, Answer}, true, S::InStep, true,
         B::DeviceSilent, 1},
        {"a write dropped meanwhile keeps the change, and what is not proven goes out again",
         {Chunk, Drop, Query, Answer}, true, S::InStep, true, B::DeviceSilent, 0, 1},
        {"... and a later proof takes only what it proves", {Chunk, Drop, Query, Answer, Chunk, Query, Answer},
         true, S::InStep, true, B::DeviceSilent, 1, 1},
        {"a write dropped between two chunks that wait for the same proof", {Chunk, Drop, Chunk, Query, Answer},
         true, S::InStep, true, B::DeviceSilent, 0, 1},
        {"the link goes before the answer", {Chunk, Query, Down, Answer}, true, S::NoLink, false, B::None, 0},
        {"another connection before the answer", {Chunk, Query, Another, Query, Answer}, true, S::Unread, false,
         B::None, 0},
        {"a read starts before the answer", {Chunk, Query, Read, Answer}, true, S::Reading, false, B::None, 0},
        {"a read gives up", {Read, GiveUp}, true, S::OutOfStep, false, B::OutOfStep, 0},
        {"... the device answers again: one read is due", {Read, GiveUp, Block, Block}, true, S::OutOfStep,
         false, B::OutOfStep, 0, 0, 1},
        {"... during a transfer: due once it ends without the upgrade", {Read, GiveUp, Transfer, Block,
         EndedBefore}, true, S::OutOfStep, false, B::OutOfStep, 0, 0, 1},
        {"... not once the device took a block", {Read, GiveUp, Transfer, Block, EndedAfter}, true,
         S::OutOfStep, false, B::OutOfStep, 0, 0, 0},
        {"... and is read again", {Read, GiveUp, Read, Done}, true, S::InStep, true, B::DeviceSilent, 0},
        {"a transfer holds the push", {Transfer}, true, S::Transfer, false, B::OutOfStep, 0},
        {"... and gives it back when the device took no block", {Transfer, Transfer, EndedBefore}, true,
         S::InStep, true, B::DeviceSilent, 0},
        {"... but not once it took one", {Transfer, EndedAfter}, true, S::OutOfStep, false, B::OutOfStep, 0},
        {"... nor to a device out of step before", {Read, GiveUp, Transfer, EndedBefore}, true, S::OutOfStep,
         false, B::OutOfStep, 0},
        {"... nor to another connection", {Transfer, Another, Identified, EndedBefore}, true, S::Unread, false,
         B::None, 0},
        {"a proof the transfer outlives still takes", {Chunk, Query, Transfer, Answer}, true, S::Transfer,
         false, B::OutOfStep, 1},
        {"a USB removal stops the push", {Chunk, UsbRemoved}, true, S::NoLink, false, B::None, 0},
        {"out of step with no device says nothing", {Read, GiveUp, Down}, true, S::NoLink, false, B::None, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player p;
        if (c.inStepFirst)
            for (Ev e : kInStep) p.Play(e);
        for (Ev e : c.events) p.Play(e);
        EXPECT_EQ(p.step.State(), c.state);
        EXPECT_EQ(p.step.PushOn(), c.push);
        EXPECT_EQ(p.step.Bar(false, true, true), c.bar);
        EXPECT_EQ(p.taken, c.taken);
        EXPECT_EQ(p.resent, c.resent);
        EXPECT_EQ(p.readsDue, c.readsDue);
    }
}

// The bar's words follow what it is given: silence is told in step only with changes not taken; out of step
// only where no transfer runs.
TEST(DeviceStepTest, TheBarTellsSilenceOnlyWithChangesAndOutOfStepOnlyWithoutATransfer) {
    Player inStep;
    for (Ev e : kInStep) inStep.Play(e);
    EXPECT_EQ(inStep.step.Bar(false, true, true), StepBar::DeviceSilent);
    EXPECT_EQ(inStep.step.Bar(false, true, false), StepBar::None);
    EXPECT_EQ(inStep.step.Bar(false, false, true), StepBar::None);
    Player transfer;
    for (Ev e : kInStep) transfer.Play(e);
    transfer.Play(Ev::Transfer);
    EXPECT_EQ(transfer.step.Bar(true, false, true), StepBar::None) << "the upgrade text says it";
    EXPECT_EQ(transfer.step.Bar(false, false, true), StepBar::OutOfStep);
}

// A block after a give-up asks for one read, once; a read started since, a transfer, or another connection
// asks for none.
TEST(DeviceStepTest, ABlockAfterAGiveUpAsksForOneReadOnlyWhereNothingElseRuns) {
    const struct {
        const char* name;
        std::vector<Ev> after;  // between the give-up and the block
        bool armed, due;
    } cases[] = {
        {"the device answers again", {}, true, true},
        {"a read started since", {Ev::Read}, false, false},
        {"a transfer runs", {Ev::Transfer}, true, false},
        {"another connection", {Ev::Another, Ev::Identified}, false, false},
        {"no device", {Ev::Down}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Player p;
        for (Ev e : {Ev::Up, Ev::Identified, Ev::Read, Ev::GiveUp}) p.Play(e);
        for (Ev e : c.after) p.Play(e);
        const bool up = p.step.State() != StepState::NoLink;
        EXPECT_EQ(p.step.BlockAfterGiveUp(), c.armed);
        EXPECT_FALSE(p.step.BlockAfterGiveUp()) << "once per give-up";
        EXPECT_EQ(p.step.AnsweredAgain(up), c.due);
    }
}

// The connection's read is due once per connection, after the device identified itself; the close asks
// only with a link up and changes not taken; a proof asks for one status query after the last chunk.
TEST(DeviceStepTest, TheConnectionsReadTheCloseAndTheQueryTheProofNeeds) {
    Player p;
    p.Play(Ev::Up);
    EXPECT_FALSE(p.step.ConnectionReadDue());
    p.Play(Ev::Identified);
    EXPECT_TRUE(p.step.ConnectionReadDue());
    p.Play(Ev::Read);
    p.Play(Ev::GiveUp);
    EXPECT_FALSE(p.step.ConnectionReadDue()) << "a give-up keeps the read started";
    EXPECT_TRUE(DeviceStep::AskBeforeClose(true, true));
    EXPECT_FALSE(DeviceStep::AskBeforeClose(true, false));
    EXPECT_FALSE(DeviceStep::AskBeforeClose(false, true));
    p.Play(Ev::Read);
    p.Play(Ev::Done);
    EXPECT_FALSE(p.step.QueryNeeded(p.queries));
    p.Play(Ev::Chunk);
    EXPECT_TRUE(p.step.QueryNeeded(p.queries));
    p.Play(Ev::Query);
    EXPECT_FALSE(p.step.QueryNeeded(p.queries));
    p.Play(Ev::Another);
    EXPECT_FALSE(p.step.ConnectionReadDue());
    EXPECT_FALSE(p.step.ProofAwaited());
    p.Play(Ev::Identified);
    EXPECT_TRUE(p.step.ConnectionReadDue());
}

}  // namespace
