#pragma once
// The device as seen from its own side of the command set. It keeps what the device keeps (both parameter
// images, eight scene slots with names, the channel names, its version texts, input source and flags) and
// answers each command the way the device does. It has no transport of its own: StandInTcpServer and
// StandInUsb carry its messages. Every member may be called from any thread.
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "device-stand-in/commandlog.h"

namespace standin {

struct Options {
    std::string modelCode = "0NC";  // characters 0..2 of the version text
    int firmwareDate = 221130;      // yymmdd, characters 6..11
    std::string mediaVersion = "MEDIA-01.02";
};

// Faults played on request.
struct Faults {
    int badSumReplies = 0;               // this many next messages go out with a wrong sum
    int missingBlock = -1;               // a main-image block left out of reads...
    int missingBlockReads = 0;           // ...in this many reads (-1: every read)
    int repeatedBlock = -1;              // a main-image block sent twice in every read
    int reorderedBlock = -1;             // a main-image block sent after the one that follows it
    int silentReads = 0;                 // this many next read requests get no answer at all
    bool silent = false;                 // nothing is answered
    int disconnectAfter = -1;            // TCP: the connection is dropped after this many more messages
    bool upgradeRequestPastEnd = false;  // asks for a block far past the end before block 0
    bool noUpgradeMode = false;          // CMD_ENTER_UPGRADE is taken and ignored
    // The device pauses (see Pause) on taking the pauseOnNth-th command coded pauseOnCode (-1: never): a cue
    // for a test that must stop the device at one point of a conversation.
    int pauseOnCode = -1;
    int pauseOnNth = 1;
    // The answer to a names request (the names as they were when asked) goes out only after the next
    // channel rename is taken: a slow answer that crosses a rename.
    bool namesAnswerAfterRename = false;
    // The answer to the next command coded cutAnswerCode (-1: none) stops after cutAnswerAfter messages; the
    // rest goes out just before the answer to the next command answered, as from a device still sending when
    // that command arrives. Paused on that command (pauseOnCode), the device holds the rest with it: stopped
    // in the middle of an answer, so the read it answers does not complete until the device goes on.
    int cutAnswerCode = -1;
    int cutAnswerAfter = 0;
    // Each status query is answered twice, as through a proxy that repeats what the device says.
    bool statusAnsweredTwice = false;
};

// One message for the console: the payload and whether its sum is spoiled.
struct Message {
    std::vector<std::uint8_t> payload;
    bool badSum = false;
};

struct Outcome {
    std::vector<Message> messages;
    bool disconnect = false;  // TCP: drop the connection after sending
    enum class Restart { None, AsUpgradeDevice, AsNormalDevice } restart = Restart::None;
};

constexpr int kMainImageSize = 3163;
constexpr int kShortMainImageSize = 1579;
constexpr int kRoutingImageSize = 405;
constexpr int kSlots = 8;
constexpr int kChannelCount = 12;
constexpr int kNameSize = 20;

class DeviceStandIn {
  public:
    explicit DeviceStandIn(Options options = {});

    // Takes one command (payload[0] its code) and returns the device's answer. While paused, the command is
    // logged and held, and the answer is empty.
    Outcome Handle(Via via, const std::uint8_t* payload, int len);

    // Pause makes the device go silent as a stopped process would: every command is still logged as it
    // arrives, but held unanswered. Resume lets the device go on: the transports then collect the answers to
    // the held commands, in their order, with TakeHeldAnswers (they call it in every turn of their loops),
    // and a command arriving meanwhile is answered after them. Resume(false) is a device that restarted: what
    // it held is forgotten.
    void Pause();
    void Resume(bool answerHeld = true);
    bool Paused() const;
    // The answers to the commands held during a pause, once resumed; empty while paused or none are held.
    Outcome TakeHeldAnswers();

    std::string VersionText() const;  // 14 characters
    std::vector<std::uint8_t> MainImage() const;
    std::vector<std::uint8_t> RoutingImage() const;
    std::vector<std::uint8_t> SlotMainImage(int slot) const;
    std::vector<std::uint8_t> SlotRoutingImage(int slot) const;
    std::string ModeName(int slot) const;
    std::string ChannelName(int channel) const;
    int InputSource() const;
    int CurrentSlot() const;
    int SaveSlot() const;
    std::uint8_t Flags() const;
    // Bytes of the main image this device reads out (1579 for the short image of model 1).
    int MainImageSize() const;

    // What the device keeps across a power cycle, as bytes (statefile.h keeps them in a file): both images,
    // the eight scenes, the scene and channel names, the input source, the current and saved slot and the
    // flags. Not its version (the options), faults, log or firmware conversation.
    std::vector<std::uint8_t> KeptState() const;
    // Takes what KeptState gave; false, with the reason and nothing changed, for bytes it did not give.
    bool RestoreKeptState(const std::vector<std::uint8_t>& bytes, std::string& why);

    void SetMainImageByte(int offset, std::uint8_t value);
    void SetRoutingImageByte(int offset, std::uint8_t value);
    void SetChannelName(int channel, const std::string& name);
    void SetModeName(int slot, const std::string& name);
    // Reports any source code from now on, also those no command sets (0) or the console does not list.
    void SetInputSource(std::uint8_t source);
    // Writes values no console would: gains, master, frequencies, Q and filter bytes past their ranges.
    void InjectOutOfRangeValues();

    void SetFaults(const Faults& faults);
    Faults GetFaults() const;

    // The last commands received (at most CommandLog::kKept), oldest first.
    std::vector<Received> Log() const;
    // Commands received since the last ClearLog, including those the log no longer holds.
    std::uint64_t ReceivedTotal() const;
    // The number of commands with this code received since the last ClearLog.
    int CountReceived(std::uint8_t code) const;
    void ClearLog();

    // The firmware conversation: the data bytes received, whether the checksum matched them, and the number
    // of transfers that ended with FF FF.
    std::vector<std::uint8_t> ReceivedFirmware() const;
    bool FirmwareVerified() const;
    int UpgradesCompleted() const;

  private:
    struct Scene {
        std::vector<std::uint8_t> main;
        std::vector<std::uint8_t> routing;
    };
    struct Held {
        Via via;
        std::vector<std::uint8_t> payload;
    };

    // Answers one command (logged already): the rest of a cut answer first, then its own answer, cut when
    // the faults say so. The caller holds the lock.
    Outcome Respond(Via via, const std::uint8_t* p, int len);
    // The device's whole answer to one command.
    Outcome Answer(Via via, const std::uint8_t* p, int len);
    // Answers the held commands in order; the caller holds the lock.
    Outcome AnswerHeld();

    void Reply(Outcome& out, std::vector<std::uint8_t> payload);
    void SendStatus(Outcome& out);
    void SendMainImage(Outcome& out);
    void SendRoutingImage(Outcome& out);
    void SendNames(Outcome& out);
    void HandleUpgrade(Via via, const std::uint8_t* p, int len, Outcome& out);
    bool ReadAnswered();

    const Options options_;
    mutable std::mutex mutex_;
    Scene current_;
    Scene slots_[kSlots];
    char modeNames_[kSlots][kNameSize] = {};
    char channelNames_[kChannelCount][kNameSize] = {};
    int inputSource_ = 1;
    int currentSlot_ = 0;
    int saveSlot_ = 0;
    std::uint8_t flags_ = 0;
    Faults faults_;
    std::vector<Message> heldNames_;   // a names answer waiting for a rename
    std::vector<Message> answerRest_;  // what a cut answer has still to send
    bool paused_ = false;
    int pauseCueSeen_ = 0;    // commands coded faults_.pauseOnCode taken so far
    std::vector<Held> held_;  // commands taken while paused, not answered yet
    CommandLog log_;
    std::vector<std::uint8_t> firmware_;
    int upgradeBlockSize_ = 0;
    bool firmwareVerified_ = false;
    int upgradesCompleted_ = 0;
};

// The image a device leaves its factory with: default bands, flat gains, filters off.
std::vector<std::uint8_t> FactoryMainImage();
std::vector<std::uint8_t> FactoryRoutingImage();

}  // namespace standin
