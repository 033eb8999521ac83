/*
 * Tests the pending store: RequestStore records a slot and a mode name, and SendPendingStore later
 * puts the name and the store command onto the TCP ring as a pair, only when both fit, and the
 * name table takes the name once they are out. The pending request, the current slot, the upgrade
 * flag and the link clock are shared globals, so the fixture cancels the store and resets link
 * state and names both before and after each test.
 */
#include "device/link/storerequest.h"

#include <gtest/gtest.h>

#include <cstring>
#include <mutex>
#include <string>

#include "device/link/readrequests.h"
#include "device/link/sendcommands.h"
#include "device/protocol/commands.h"
#include "device/protocol/linkstate.h"
#include "dispatchtarget.h"

namespace {

using Payloads = std::vector<std::vector<std::uint8_t>>;

// Copies the text into a zeroed field, so the rest of the field stays zero; the text must fit in
// the field.
device::ModeNameField Field(const char* text) {
    device::ModeNameField f{};
    std::memcpy(f.data(), text, std::strlen(text));
    return f;
}

// The payload expected for a name: code, slot, then the whole field.
std::vector<std::uint8_t> NamePayload(int slot, const char* text) {
    std::vector<std::uint8_t> p = {CMD_SET_MODE_NAME, std::uint8_t(slot)};
    const device::ModeNameField f = Field(text);
    p.insert(p.end(), f.begin(), f.end());
    return p;
}

// Reads the name table under its mutex.
std::string ModeName(int slot) {
    std::lock_guard lock(g_NameMutex);
    return g_ModeNames[slot];
}

class StoreRequestTest : public LinkTest {
  protected:
    void SetUp() override {
        LinkTest::SetUp();
        device::CancelStore();
        device::ResetLinkState();
        device::ResetNames();
    }
    void TearDown() override {
        device::CancelStore();
        device::ResetLinkState();
        device::ResetNames();
        LinkTest::TearDown();
    }
};

// The name and the store go out together, with the slot confirmed, and the console's table takes the name
// only then.
TEST_F(StoreRequestTest, NameAndStoreGoTogetherToTheSlotConfirmed) {
    EXPECT_EQ(device::SendPendingStore(), device::StoreSend::None);
    EXPECT_TRUE(TakeTcpPayloads().empty());
    device::RequestStore(5, Field("Road"));
    // The store goes to slot 5, the one asked for, whatever slot the device reports in the
    // meantime.
    g_CurrentModeSlot = 2;  // a status reply in between
    EXPECT_EQ(ModeName(5), "") << "not before it goes out";
    EXPECT_EQ(device::SendPendingStore(), device::StoreSend::Sent);
    EXPECT_EQ(TakeTcpPayloads(), (Payloads{NamePayload(5, "Road"), {CMD_STORE_MODE, 5}}));
    EXPECT_EQ(g_StoreModeRequest, 0);
    EXPECT_EQ(ModeName(5), "Road");
    EXPECT_EQ(device::SendPendingStore(), device::StoreSend::None);  // sent once
    EXPECT_TRUE(TakeTcpPayloads().empty());
}

// A ring with room for one of the two takes neither: the name never goes alone.
TEST_F(StoreRequestTest, ARingWithRoomForOneTakesNeither) {
    // 48 queued queries leave the ring room for one more frame, not for the pair.
    for (int i = 0; i < 48; ++i) ASSERT_TRUE(device::SendStatusQuery());
    device::RequestStore(3, Field("Jazz"));
    // Later keeps the request pending, to be tried again.
    EXPECT_EQ(device::SendPendingStore(), device::StoreSend::Later);
    EXPECT_EQ(g_StoreModeRequest, 1);
    EXPECT_EQ(TakeTcpPayloads().size(), 48u) << "nothing of the store";
    // Taking the payloads emptied the ring, so the pair now fits.
    g_CurrentModeSlot = 7;
    EXPECT_EQ(device::SendPendingStore(), device::StoreSend::Sent);
    EXPECT_EQ(TakeTcpPayloads(), (Payloads{NamePayload(3, "Jazz"), {CMD_STORE_MODE, 3}}));
}

TEST_F(StoreRequestTest, RequestsThatNeverStore) {
    // Slots -1 and 8 fall outside the range and are never recorded, so CancelStore finds nothing
    // to drop; a pending request is dropped by CancelStore, by starting a full read or by starting
    // a recall.
    const struct {
        const char* name;
        int slot;
        bool (*after)();  // whether it dropped a pending request
        bool cancelled;
    } cases[] = {
        {"slot below the range", -1, [] { return device::CancelStore(); }, false},
        {"slot past the range", 8, [] { return device::CancelStore(); }, false},
        {"cancelled", 2, [] { return device::CancelStore(); }, true},
        {"a full read started", 2, [] { return device::StartFullRead() && g_StoreModeRequest == 0; }, true},
        {"a recall started", 2, [] { return device::StartRecall() && g_StoreModeRequest == 0; }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        device::RequestStore(c.slot, Field("Gone"));
        EXPECT_EQ(c.after(), c.cancelled);
        EXPECT_EQ(g_StoreModeRequest, 0);
        DrainAll();
        EXPECT_EQ(device::SendPendingStore(), device::StoreSend::None);
        EXPECT_TRUE(TakeTcpPayloads().empty());
        EXPECT_EQ(ModeName(2), "");
        // Clears the link state before the next case.
        device::ResetLinkState();
    }
}

// A store that went out waits for the device's answer, which ends the wait; one that never went out waits
// for nothing.
TEST_F(StoreRequestTest, AQueuedStoreAwaitsTheDevicesAnswer) {
    RecordingTarget target;
    // -1 means that no store awaits an answer.
    EXPECT_EQ(device::StoreAwaitedSinceMs(), -1);
    // A fixed clock makes the send time known: 4200.
    device::SetLinkClock([] { return std::int64_t{4200}; });
    device::RequestStore(6, Field("Six"));
    EXPECT_EQ(device::StoreAwaitedSinceMs(), -1) << "asked, not sent";
    EXPECT_EQ(device::SendPendingStore(), device::StoreSend::Sent);
    EXPECT_EQ(device::StoreAwaitedSinceMs(), 4200);
    const std::uint8_t done[] = {RSP_SAVE_DONE};
    // RSP_SAVE_DONE ends the wait, and the target records it as saved.
    device::DispatchPayload(device::Link::Tcp, done, 1, target, device::ToDevice());
    EXPECT_EQ(device::StoreAwaitedSinceMs(), -1);
    EXPECT_EQ(target.calls, std::vector<std::string>{"saved"});
    // Restores the default clock for the tests that follow.
    device::SetLinkClock(nullptr);
}

TEST_F(StoreRequestTest, TheUpgradeFilterDropsTheRequestAndSaysSo) {
    device::RequestStore(1, Field("One"));
    // While an upgrade runs, the request is dropped, not kept for later.
    g_UpgradeRunning = 1;
    EXPECT_EQ(device::SendPendingStore(), device::StoreSend::Dropped);
    EXPECT_EQ(g_StoreModeRequest, 0);
    EXPECT_EQ(device::StoreAwaitedSinceMs(), -1) << "nothing went out to answer";
    // Once the upgrade flag is cleared there is nothing left to send, and the name was never
    // taken.
    g_UpgradeRunning = 0;
    EXPECT_EQ(device::SendPendingStore(), device::StoreSend::None);
    EXPECT_TRUE(TakeTcpPayloads().empty());
    EXPECT_EQ(ModeName(1), "");
}

}  // namespace
