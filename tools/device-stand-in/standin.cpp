/*
 * Plays the device's side of the link from an in-memory state: the scene in use (main and routing
 * images), the stored slots, mode and channel names, input source, slot numbers and flags, all
 * guarded by mutex_, which every public method takes. Handle is the entry for each received
 * command: it logs it, then holds it while the device is paused or while earlier commands still
 * wait, or passes it to Respond. Respond wraps Answer, which acts on the command code and collects
 * reply messages in an Outcome; codes Answer does not know go to HandleUpgrade. Faults set through
 * SetFaults bend these answers for tests, and KeptState and RestoreKeptState turn the whole state
 * into one byte block and back.
 */
#include "device-stand-in/standin.h"

#include <algorithm>
#include <cstring>

#include "device/model/devicemodel.h"
#include "device/protocol/commands.h"
#include "device/protocol/frames.h"

namespace standin {

namespace {

// The main image goes out in 32-byte blocks and the routing image in 56-byte blocks, each message
// headed by its one-byte block number.
constexpr int kMainBlock = 32;
constexpr int kRoutingBlock = 56;

// Text up to the first NUL, or all size bytes when there is none, so a full-length name needs no
// terminator.
std::string Field(const char* bytes, int size) {
    return std::string(bytes, std::find(bytes, bytes + size, '\0'));
}

// Zero-fills first, so a short name is NUL-padded; a name of kNameSize bytes or more fills the
// field with no NUL and is cut at kNameSize.
void CopyName(char (&dst)[kNameSize], const std::string& name) {
    std::memset(dst, 0, kNameSize);
    std::memcpy(dst, name.data(), std::min<std::size_t>(name.size(), kNameSize));
}

}  // namespace

// Every slot starts as a copy of the factory scene; mode 0 is named "Default" and modes 1 to 6
// take their number as their name.
DeviceStandIn::DeviceStandIn(Options options) : options_(std::move(options)) {
    current_ = {FactoryMainImage(), FactoryRoutingImage()};
    for (auto& slot : slots_) slot = current_;
    CopyName(modeNames_[0], "Default");
    for (int s = 1; s < 7; ++s) CopyName(modeNames_[s], std::to_string(s));
}

std::string DeviceStandIn::VersionText() const {
    char date[8];
    // The modulo keeps the date to six digits, which with the NUL fits date[8].
    std::snprintf(date, sizeof date, "%06d", options_.firmwareDate % 1000000);
    // The model code is padded with '0' and cut to three characters: "AB" with date 190821 gives
    // "AB0" + "_V1" + "190821" + "00", the 14 characters "AB0_V119082100".
    std::string text = (options_.modelCode + "000").substr(0, 3) + "_V1" + date + "00";
    return text.substr(0, 14);
}

int DeviceStandIn::MainImageSize() const {
    const int model = device::ModelFromVersion(options_.modelCode.c_str(), int(options_.modelCode.size()), 4);
    // Model 1 with firmware dated before 190821 answers reads with the short main image; every
    // other combination sends the full one.
    return model == 1 && options_.firmwareDate < 190821 ? kShortMainImageSize : kMainImageSize;
}

// badSumReplies counts messages, not commands: a value of 2 marks the first two messages sent,
// even when both answer one command.
void DeviceStandIn::Reply(Outcome& out, std::vector<std::uint8_t> payload) {
    Message m{std::move(payload)};
    if (faults_.badSumReplies > 0) {
        --faults_.badSumReplies;
        m.badSum = true;
    }
    out.messages.push_back(std::move(m));
}

void DeviceStandIn::SendStatus(Outcome& out) {
    // Status layout: code, subcode, save slot, the 14 version characters, input source, current
    // slot, flags.
    std::vector<std::uint8_t> p = {RSP_STATUS, kStatusSubCode, std::uint8_t(saveSlot_)};
    const std::string version = VersionText();
    p.insert(p.end(), version.begin(), version.end());
    p.push_back(std::uint8_t(inputSource_));
    p.push_back(std::uint8_t(currentSlot_));
    p.push_back(flags_);
    Reply(out, std::move(p));
    std::vector<std::uint8_t> media = {RSP_MEDIA_VERSION, kStatusSubCode, 0};
    std::string text = options_.mediaVersion;
    // The media version is NUL-padded or cut to exactly 11 bytes.
    text.resize(11, '\0');
    media.insert(media.end(), text.begin(), text.end());
    Reply(out, std::move(media));
}

void DeviceStandIn::SendMainImage(Outcome& out) {
    const int size = MainImageSize();
    // Rounds up: a 100-byte image makes 4 blocks, the last carrying 4 bytes.
    const int blocks = (size + kMainBlock - 1) / kMainBlock;
    std::vector<int> order;
    for (int b = 0; b < blocks; ++b) {
        // missingBlock is left out while missingBlockReads is nonzero; only a positive count is
        // used up, so a negative one leaves the block out of every read.
        if (b == faults_.missingBlock && faults_.missingBlockReads != 0) continue;
        order.push_back(b);
        if (b == faults_.repeatedBlock) order.push_back(b);
    }
    if (faults_.missingBlockReads > 0) --faults_.missingBlockReads;
    // reorderedBlock changes places with the block sent after it; nothing moves when it is last or
    // not sent at all.
    const auto at = std::find(order.begin(), order.end(), faults_.reorderedBlock);
    if (at != order.end() && at + 1 != order.end()) std::iter_swap(at, at + 1);
    for (int b : order) {
        // Clamps the last block to the bytes left.
        const int count = std::min(kMainBlock, size - b * kMainBlock);
        std::vector<std::uint8_t> p = {RSP_DEVICE_IMAGE_BLOCK, std::uint8_t(b)};
        p.insert(p.end(), current_.main.begin() + b * kMainBlock,
                 current_.main.begin() + b * kMainBlock + count);
        Reply(out, std::move(p));
    }
}

void DeviceStandIn::SendRoutingImage(Outcome& out) {
    // The routing image has no block faults: every block is sent once, in order.
    for (int b = 0; b * kRoutingBlock < kRoutingImageSize; ++b) {
        const int count = std::min(kRoutingBlock, kRoutingImageSize - b * kRoutingBlock);
        std::vector<std::uint8_t> p = {RSP_ROUTING_IMAGE_BLOCK, std::uint8_t(b)};
        p.insert(p.end(), current_.routing.begin() + b * kRoutingBlock,
                 current_.routing.begin() + b * kRoutingBlock + count);
        Reply(out, std::move(p));
    }
}

// One message per mode slot, then one per channel, each carrying the raw field of kNameSize bytes,
// NULs included.
void DeviceStandIn::SendNames(Outcome& out) {
    for (int s = 0; s < kSlots; ++s) {
        std::vector<std::uint8_t> p = {RSP_MODE_NAME, std::uint8_t(s)};
        p.insert(p.end(), modeNames_[s], modeNames_[s] + kNameSize);
        Reply(out, std::move(p));
    }
    for (int c = 0; c < kChannelCount; ++c) {
        std::vector<std::uint8_t> p = {RSP_CHANNEL_NAME, std::uint8_t(c)};
        p.insert(p.end(), channelNames_[c], channelNames_[c] + kNameSize);
        Reply(out, std::move(p));
    }
}

// Uses up one silent read per call: with silentReads 2 the first two reads go unanswered and the
// third is answered.
bool DeviceStandIn::ReadAnswered() {
    if (faults_.silentReads <= 0) return true;
    --faults_.silentReads;
    return false;
}

Outcome DeviceStandIn::Handle(Via via, const std::uint8_t* p, int len) {
    std::lock_guard lock(mutex_);
    // An empty payload is neither logged nor answered.
    if (len < 1) return {};
    log_.Add(via, p, len);
    // Counts commands whose code is pauseOnCode; the pauseOnNth of them pauses the device and is
    // itself held. SetFaults restarts the count.
    if (faults_.pauseOnCode == p[0] && ++pauseCueSeen_ == faults_.pauseOnNth) paused_ = true;
    // Answering at once only when nothing is held keeps answers in arrival order; after a resume,
    // the next command is queued behind the held ones and all are answered together.
    if (!paused_ && held_.empty()) return Respond(via, p, len);
    held_.push_back({via, std::vector<std::uint8_t>(p, p + len)});
    return paused_ ? Outcome{} : AnswerHeld();
}

void DeviceStandIn::Pause() {
    std::lock_guard lock(mutex_);
    paused_ = true;
}

// With answerHeld false the held commands and any cut-off answer rest are dropped; otherwise they
// are answered at the next Handle or TakeHeldAnswers.
void DeviceStandIn::Resume(bool answerHeld) {
    std::lock_guard lock(mutex_);
    paused_ = false;
    if (!answerHeld) {
        held_.clear();
        answerRest_.clear();
    }
}

bool DeviceStandIn::Paused() const {
    std::lock_guard lock(mutex_);
    return paused_;
}

Outcome DeviceStandIn::TakeHeldAnswers() {
    std::lock_guard lock(mutex_);
    return paused_ ? Outcome{} : AnswerHeld();
}

// Merges the answers in order: messages are concatenated, any disconnect wins, and the last
// restart other than None is kept.
Outcome DeviceStandIn::AnswerHeld() {
    Outcome all;
    for (const Held& h : held_) {
        Outcome one = Respond(h.via, h.payload.data(), int(h.payload.size()));
        for (Message& m : one.messages) all.messages.push_back(std::move(m));
        all.disconnect = all.disconnect || one.disconnect;
        if (one.restart != Outcome::Restart::None) all.restart = one.restart;
    }
    held_.clear();
    return all;
}

// Messages cut from an earlier answer go ahead of this one's. A cut is one-shot: with 5 messages
// and cutAnswerAfter 2, two are sent now and three are put before the next command's answer.
Outcome DeviceStandIn::Respond(Via via, const std::uint8_t* p, int len) {
    Outcome out = Answer(via, p, len);
    std::vector<Message> rest = std::move(answerRest_);
    answerRest_.clear();
    if (p[0] == faults_.cutAnswerCode) {
        faults_.cutAnswerCode = -1;
        const auto cut =
            out.messages.begin() + std::clamp(faults_.cutAnswerAfter, 0, int(out.messages.size()));
        answerRest_.assign(std::make_move_iterator(cut), std::make_move_iterator(out.messages.end()));
        out.messages.erase(cut, out.messages.end());
    }
    out.messages.insert(out.messages.begin(), std::make_move_iterator(rest.begin()),
                        std::make_move_iterator(rest.end()));
    return out;
}

Outcome DeviceStandIn::Answer(Via via, const std::uint8_t* p, int len) {
    Outcome out;
    // Counts TCP commands only: disconnectAfter 2 lets two through and disconnects on the third,
    // once, then the fault is off (-1).
    if (faults_.disconnectAfter >= 0 && via == Via::Tcp) {
        if (faults_.disconnectAfter == 0) {
            faults_.disconnectAfter = -1;
            out.disconnect = true;
            return out;
        }
        --faults_.disconnectAfter;
    }
    // A silent device still logs and still counts the disconnect above, but answers nothing.
    if (faults_.silent) return out;
    // Reads past the end of a short command give 0 instead of reading outside the payload.
    const auto at = [&](int i) { return i < len ? p[i] : std::uint8_t(0); };
    switch (p[0]) {
        case CMD_QUERY_STATUS:
            if (at(1) != kStatusSubCode) break;
            SendStatus(out);
            if (faults_.statusAnsweredTwice) SendStatus(out);
            break;
        case CMD_READ_MODE: {
            const int slot = at(2);
            // kSettingsInUse sends the scene in use without switching; a slot number loads that
            // slot into the scene in use and makes it current; any other slot is ignored and uses
            // up no silent read.
            if (slot != kSettingsInUse && slot >= kSlots) break;
            if (!ReadAnswered()) break;
            if (slot < kSlots) {
                current_ = slots_[slot];
                currentSlot_ = slot;
            }
            SendMainImage(out);
            break;
        }
        case CMD_REQUEST_ROUTING_IMAGE:
            if (ReadAnswered()) SendRoutingImage(out);
            break;
        case CMD_REQUEST_NAMES:
            // The names answer is built now, before the rename, but sent only with the next
            // channel rename, so it carries the names as they were.
            if (faults_.namesAnswerAfterRename) {
                Outcome held;
                SendNames(held);
                heldNames_ = std::move(held.messages);
            } else {
                SendNames(out);
            }
            break;
        case CMD_WRITE_DEVICE_IMAGE:
        case CMD_WRITE_ROUTING_IMAGE: {
            auto& image = p[0] == CMD_WRITE_DEVICE_IMAGE ? current_.main : current_.routing;
            // Address is big-endian in bytes 1 and 2, count in byte 3, data from byte 4; a write
            // missing data or running past the image is ignored, and no write gets a reply.
            const int addr = at(1) << 8 | at(2);
            const int n = at(3);
            if (len >= 4 + n && addr + n <= int(image.size())) std::memcpy(image.data() + addr, p + 4, n);
            break;
        }
        case CMD_STORE_MODE:
            // Stores the scene in use into the slot and makes that slot both the save slot and the
            // current one.
            if (at(1) < kSlots && len >= 2) {
                slots_[at(1)] = current_;
                saveSlot_ = at(1);
                currentSlot_ = at(1);
                Reply(out, {RSP_SAVE_DONE});
            }
            break;
        case CMD_SET_MODE_NAME:
            // Mode names are taken as kNameSize raw bytes; shorter commands or slots out of range
            // are ignored.
            if (len >= 2 + kNameSize && at(1) < kSlots) std::memcpy(modeNames_[at(1)], p + 2, kNameSize);
            break;
        case CMD_SET_CHANNEL_NAME:
            if (len >= 2 + kNameSize && at(1) < kChannelCount)
                std::memcpy(channelNames_[at(1)], p + 2, kNameSize);
            for (Message& m : heldNames_) out.messages.push_back(std::move(m));
            heldNames_.clear();
            break;
        case CMD_SET_INPUT_SOURCE:
            // Source 0 is ignored, the same value RestoreKeptState refuses.
            if (len >= 2 && at(1) != 0) inputSource_ = at(1);
            break;
        case CMD_FACTORY_RESET:
            // Resets the scene in use and the input source only; slots, names, slot numbers and
            // flags stay.
            current_ = {FactoryMainImage(), FactoryRoutingImage()};
            inputSource_ = 1;
            break;
        case CMD_SET_HL_NOSIGNAL_MUTE:
            // Only bit 0 of the flags is set by this command; the other bits are kept.
            if (len >= 2) flags_ = std::uint8_t((flags_ & ~1) | (at(1) & 1));
            break;
        default:
            HandleUpgrade(via, p, len, out);
            break;
    }
    return out;
}

// Over TCP the upgrade runs on the same link; over USB entering and ending it restart the device
// in the other mode. Blocks are requested one by one: START asks for 0, each block k asks for k+1,
// the checksum asks for 0xFFFF.
void DeviceStandIn::HandleUpgrade(Via via, const std::uint8_t* p, int len, Outcome& out) {
    const auto request = [&](int block) {
        Reply(out, {RSP_UPGRADE_BLOCK_REQUEST, std::uint8_t(block >> 8), std::uint8_t(block)});
    };
    switch (p[0]) {
        case CMD_ENTER_UPGRADE:
            if (faults_.noUpgradeMode) break;
            if (via == Via::Tcp)
                Reply(out, {RSP_UPGRADE_READY});
            else
                out.restart = Outcome::Restart::AsUpgradeDevice;
            break;
        case CMD_UPGRADE_START:
            firmware_.clear();
            firmwareVerified_ = false;
            // Block size follows the link: 56 bytes over USB, 512 over TCP.
            upgradeBlockSize_ = via == Via::Usb ? 56 : 512;
            if (faults_.upgradeRequestPastEnd) request(0x7FFF);
            request(0);
            break;
        case CMD_UPGRADE_BLOCK: {
            // A block before START or after END (size 0) or shorter than a whole block is ignored
            // and no further block is requested.
            if (upgradeBlockSize_ == 0 || len < 3 + upgradeBlockSize_) break;
            const std::size_t k = std::size_t(p[1]) << 8 | p[2];
            // Grows the buffer to cover block k, filling with 0xFF: with 512-byte blocks, block 3
            // makes it 2048 bytes long; blocks that never came stay 0xFF.
            if (firmware_.size() < (k + 1) * upgradeBlockSize_)
                firmware_.resize((k + 1) * upgradeBlockSize_, 0xFF);
            std::memcpy(firmware_.data() + k * upgradeBlockSize_, p + 3, upgradeBlockSize_);
            request(int(k + 1));
            break;
        }
        case CMD_UPGRADE_CHECKSUM: {
            // The last block is filled up with 0xFF; the data ends before that filling.
            while (!firmware_.empty() && firmware_.back() == 0xFF) firmware_.pop_back();
            // Byte 1 of the command is compared with the 8-bit checksum of the trimmed data; a
            // command without it is not verified.
            firmwareVerified_ = len >= 2 && device::Checksum8(firmware_.data(), firmware_.size()) == p[1];
            request(0xFFFF);
            break;
        }
        case CMD_UPGRADE_END:
            ++upgradesCompleted_;
            upgradeBlockSize_ = 0;
            if (via == Via::Usb)
                out.restart = Outcome::Restart::AsNormalDevice;
            else
                out.disconnect = true;
            break;
        default:
            break;
    }
}

namespace {

// The scene in use plus each slot, then every mode and channel name, then four bytes: input
// source, current slot, save slot, flags.
constexpr int kKeptStateSize =
    (1 + kSlots) * (kMainImageSize + kRoutingImageSize) + (kSlots + kChannelCount) * kNameSize + 4;

}  // namespace

std::vector<std::uint8_t> DeviceStandIn::KeptState() const {
    std::lock_guard lock(mutex_);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(kKeptStateSize);
    const auto add = [&bytes](const auto& range) {
        bytes.insert(bytes.end(), std::begin(range), std::end(range));
    };
    // The scene in use, then the eight slots.
    for (int slot = -1; slot < kSlots; ++slot) {
        const Scene& scene = slot < 0 ? current_ : slots_[slot];
        add(scene.main);
        add(scene.routing);
    }
    for (const auto& name : modeNames_) add(name);
    for (const auto& name : channelNames_) add(name);
    // Each of the four values is kept in one byte.
    for (int value : {inputSource_, currentSlot_, saveSlot_, int(flags_)})
        bytes.push_back(std::uint8_t(value));
    return bytes;
}

bool DeviceStandIn::RestoreKeptState(const std::vector<std::uint8_t>& bytes, std::string& why) {
    if (bytes.size() != std::size_t(kKeptStateSize)) {
        why = "it holds " + std::to_string(bytes.size()) + " bytes of settings, not " +
              std::to_string(kKeptStateSize);
        return false;
    }
    const std::uint8_t* at = bytes.data();
    const std::uint8_t* tail = at + kKeptStateSize - 4;
    // Checked before taking the lock or copying anything, so a refused block leaves the state as
    // it was; the flags byte is taken as it stands.
    if (tail[0] == 0 || tail[1] >= kSlots || tail[2] >= kSlots) {
        why = "its input source or slots are out of range";
        return false;
    }
    // Copies the next bytes into a fixed-size range and moves past them, in the order KeptState
    // wrote them.
    const auto take = [&at](auto& range) {
        std::copy(at, at + std::size(range), std::begin(range));
        at += std::size(range);
    };
    std::lock_guard lock(mutex_);
    for (int slot = -1; slot < kSlots; ++slot) {
        Scene& scene = slot < 0 ? current_ : slots_[slot];
        take(scene.main);
        take(scene.routing);
    }
    for (auto& name : modeNames_) take(name);
    for (auto& name : channelNames_) take(name);
    inputSource_ = tail[0];
    currentSlot_ = tail[1];
    saveSlot_ = tail[2];
    flags_ = tail[3];
    return true;
}

std::vector<std::uint8_t> DeviceStandIn::MainImage() const {
    std::lock_guard lock(mutex_);
    return current_.main;
}
std::vector<std::uint8_t> DeviceStandIn::RoutingImage() const {
    std::lock_guard lock(mutex_);
    return current_.routing;
}
std::vector<std::uint8_t> DeviceStandIn::SlotMainImage(int slot) const {
    std::lock_guard lock(mutex_);
    // Slots out of range are clamped rather than refused: -1 reads slot 0, 99 the last slot.
    return slots_[std::clamp(slot, 0, kSlots - 1)].main;
}
std::vector<std::uint8_t> DeviceStandIn::SlotRoutingImage(int slot) const {
    std::lock_guard lock(mutex_);
    return slots_[std::clamp(slot, 0, kSlots - 1)].routing;
}
std::string DeviceStandIn::ModeName(int slot) const {
    std::lock_guard lock(mutex_);
    return Field(modeNames_[std::clamp(slot, 0, kSlots - 1)], kNameSize);
}
std::string DeviceStandIn::ChannelName(int channel) const {
    std::lock_guard lock(mutex_);
    return Field(channelNames_[std::clamp(channel, 0, kChannelCount - 1)], kNameSize);
}
int DeviceStandIn::InputSource() const {
    std::lock_guard lock(mutex_);
    return inputSource_;
}
int DeviceStandIn::CurrentSlot() const {
    std::lock_guard lock(mutex_);
    return currentSlot_;
}
int DeviceStandIn::SaveSlot() const {
    std::lock_guard lock(mutex_);
    return saveSlot_;
}
std::uint8_t DeviceStandIn::Flags() const {
    std::lock_guard lock(mutex_);
    return flags_;
}
void DeviceStandIn::SetMainImageByte(int offset, std::uint8_t value) {
    std::lock_guard lock(mutex_);
    // Offsets are bounded by kMainImageSize, not by the short image size; out-of-range offsets are
    // ignored.
    if (offset >= 0 && offset < kMainImageSize) current_.main[offset] = value;
}
void DeviceStandIn::SetRoutingImageByte(int offset, std::uint8_t value) {
    std::lock_guard lock(mutex_);
    if (offset >= 0 && offset < kRoutingImageSize) current_.routing[offset] = value;
}
void DeviceStandIn::SetChannelName(int channel, const std::string& name) {
    std::lock_guard lock(mutex_);
    if (channel >= 0 && channel < kChannelCount) CopyName(channelNames_[channel], name);
}
void DeviceStandIn::SetInputSource(std::uint8_t source) {
    std::lock_guard lock(mutex_);
    inputSource_ = source;
}
void DeviceStandIn::SetModeName(int slot, const std::string& name) {
    std::lock_guard lock(mutex_);
    if (slot >= 0 && slot < kSlots) CopyName(modeNames_[slot], name);
}
void DeviceStandIn::SetFaults(const Faults& faults) {
    std::lock_guard lock(mutex_);
    // Replaces every fault at once and restarts the count of commands that leads to a pause.
    faults_ = faults;
    pauseCueSeen_ = 0;
}
Faults DeviceStandIn::GetFaults() const {
    std::lock_guard lock(mutex_);
    return faults_;
}
std::vector<Received> DeviceStandIn::Log() const {
    std::lock_guard lock(mutex_);
    // A copy taken under the lock; the log keeps only the last commands, while ReceivedTotal
    // counts all of them.
    return log_.Entries();
}
std::uint64_t DeviceStandIn::ReceivedTotal() const {
    std::lock_guard lock(mutex_);
    return log_.Total();
}
int DeviceStandIn::CountReceived(std::uint8_t code) const {
    std::lock_guard lock(mutex_);
    return log_.Count(code);
}
void DeviceStandIn::ClearLog() {
    std::lock_guard lock(mutex_);
    log_.Clear();
}
std::vector<std::uint8_t> DeviceStandIn::ReceivedFirmware() const {
    std::lock_guard lock(mutex_);
    // Blocks as received, with 0xFF filling until the checksum command trims it.
    return firmware_;
}
bool DeviceStandIn::FirmwareVerified() const {
    std::lock_guard lock(mutex_);
    return firmwareVerified_;
}
int DeviceStandIn::UpgradesCompleted() const {
    std::lock_guard lock(mutex_);
    return upgradesCompleted_;
}

}  // namespace standin
