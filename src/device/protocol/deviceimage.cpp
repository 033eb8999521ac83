/*
 * Converts between the channel, EQ and crossover globals and the device image's bytes.
 * PackDeviceImage writes gains, delays, phase bits, master volume and each channel's band and
 * crossover values. UnpackDeviceImage reads them back, clamping out-of-range values; for gains and
 * master volume it corrects the bytes in place too, and it also derives the mute mask and Q
 * indexes. The forms without arguments work on g_DeviceImage under g_ImageMutex. DeviceImageFields
 * lists the same positions as masked fields, and the size functions choose a short or full image
 * from the model and firmware date.
 */
#include "device/protocol/deviceimage.h"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "device/model/channelmodel.h"
#include "device/model/status.h"
#include "device/protocol/imagebytes.h"

namespace device {

namespace {

// Where a channel's gain-and-delay byte, delay low byte and phase-and-gain byte sit.
struct LevelBytes {
    int gainDelay, delayLow, phaseGain;
};
LevelBytes LevelBytesOf(int c) {
    // Channels 0..5 keep their level bytes at the image start; channel 2, for example, uses bytes
    // 4, 5 and 14. Channels 6..11 keep theirs in the first three bytes of their record.
    if (c < 6) return {2 * c, 2 * c + 1, 12 + c};
    const int rec = DeviceRecordOffset(c);
    return {rec, rec + 1, rec + 2};
}

// Offsets within a record of the band tables and the crossover fields, by form.
struct RecordLayout {
    int freq, gain, q;
    int hpType, hpFreq, hpSlope, lpType, lpFreq, lpSlope;
};
constexpr RecordLayout kFormA = {0, 62, 124, 186, 187, 189, 190, 191, 193};
// Form B's tables start 4 bytes later, past the level bytes at the record's start. Each slope byte
// also sits before its frequency word instead of after it.
constexpr RecordLayout kFormB = {4, 66, 128, 190, 192, 191, 194, 196, 195};
const RecordLayout& LayoutOf(int c) {
    return c < 6 ? kFormA : kFormB;
}

int QHundredths(double q) {
    // Rounding rather than truncating keeps 4.32 at 432 instead of 431.
    return int(std::lround(q * 100.0));
}

}  // namespace

void PackDeviceImage(DeviceImageBytes image) {
    std::uint8_t* img = image.data();
    for (int c = 0; c < kChannels; ++c) {
        const LevelBytes at = LevelBytesOf(c);
        const int gain = g_ChannelGain[c];
        const int delay = g_ChannelDelay[c];
        // The 12-bit delay and 11-bit gain share this byte: delay bits 8..11 go in the low nibble
        // and gain bits 7..10 in the high one. For example, gain 300 with delay 0x234 gives 0x22
        // here, 0x34 in delayLow, and 0x2C plus the phase bit in phaseGain.
        img[at.gainDelay] = std::uint8_t((delay >> 8 & 0x0F) | (gain >> 7 & 0x0F) << 4);
        img[at.delayLow] = std::uint8_t(delay);
        img[at.phaseGain] = std::uint8_t((gain & 0x7F) | ((g_PhaseMask >> c & 1) ? 0x80 : 0));
    }
    img[18] = std::uint8_t(g_MasterVolume);

    for (int c = 0; c < kChannels; ++c) {
        std::uint8_t* rec = img + DeviceRecordOffset(c);
        const RecordLayout& f = LayoutOf(c);
        for (int b = 0; b < kBands; ++b) {
            Put16(rec + f.freq + 2 * b, g_EqFreq[c][b]);
            Put16(rec + f.gain + 2 * b, g_EqGain[c][b]);
            Put16(rec + f.q + 2 * b, QHundredths(g_EqQ[c][b]));
        }
        rec[f.hpType] = std::uint8_t(g_HighPassType[c]);
        Put16(rec + f.hpFreq, g_HighPassFreq[c]);
        rec[f.hpSlope] = std::uint8_t(g_HighPassSlope[c]);
        rec[f.lpType] = std::uint8_t(g_LowPassType[c]);
        Put16(rec + f.lpFreq, g_LowPassFreq[c]);
        rec[f.lpSlope] = std::uint8_t(g_LowPassSlope[c]);
    }
}

void PackDeviceImage() {
    std::lock_guard lock(g_ImageMutex);
    PackDeviceImage(g_DeviceImage);
}

void UnpackDeviceImage(DeviceImageBytes image) {
    std::uint8_t* img = image.data();
    for (int c = 0; c < kChannels; ++c) {
        const LevelBytes at = LevelBytesOf(c);
        // Rebuilds the delay from the low nibble and the low byte, so the range is 0..4095.
        g_ChannelDelay[c] = (img[at.gainDelay] & 0x0F) * 256 + img[at.delayLow];

        const bool inverted = img[at.phaseGain] & 0x80;
        g_PhaseMask = inverted ? g_PhaseMask | 1 << c : g_PhaseMask & ~(1 << c);

        int gain = (img[at.gainDelay] >> 4) << 7 | (img[at.phaseGain] & 0x7F);
        // A gain above the maximum becomes 0, and its bits are cleared in the image too, so the
        // bytes match the model. The phase bit is kept.
        if (gain > kChannelGainMax) {
            gain = 0;
            img[at.phaseGain] &= 0x80;
            img[at.gainDelay] &= 0x0F;
        }
        g_ChannelGain[c] = gain;
        // The gain code kChannelGainMax counts as muted.
        g_MuteMask = gain == kChannelGainMax ? g_MuteMask | MuteBit(c) : g_MuteMask & ~MuteBit(c);
    }

    // The master volume is clamped in the image as well as in the model.
    if (img[18] > kMasterVolumeMax) img[18] = kMasterVolumeMax;
    g_MasterVolume = img[18];
    g_MuteMask =
        g_MasterVolume == kMasterVolumeMax ? g_MuteMask | kMasterMuteBit : g_MuteMask & ~kMasterMuteBit;

    for (int c = 0; c < kChannels; ++c) {
        const std::uint8_t* rec = img + DeviceRecordOffset(c);
        const RecordLayout& f = LayoutOf(c);
        for (int b = 0; b < kBands; ++b) {
            g_EqFreq[c][b] = std::clamp(Get16(rec + f.freq + 2 * b), kEqFreqMin, kEqFreqMax);
            g_EqGain[c][b] = std::min(Get16(rec + f.gain + 2 * b), kEqGainMax);
            // The value is stored in hundredths. A stored 5 reads as 0.05 and is raised to 0.10,
            // and 1500 is lowered to 10.00.
            g_EqQ[c][b] = std::clamp(Get16(rec + f.q + 2 * b) / 100.0, kEqQMin, kEqQMax);
            // The index is recomputed from the clamped Q, so the two agree.
            g_EqQIndex[c][b] = QIndexFor(g_EqQ[c][b]);
        }
        g_HighPassType[c] = std::min<int>(rec[f.hpType], kFilterTypeMax);
        g_HighPassFreq[c] = std::clamp(Get16(rec + f.hpFreq), kEqFreqMin, kEqFreqMax);
        // Any slope above kSlopeOff reads as off.
        g_HighPassSlope[c] = std::min<int>(rec[f.hpSlope], kSlopeOff);
        g_LowPassType[c] = std::min<int>(rec[f.lpType], kFilterTypeMax);
        g_LowPassFreq[c] = std::clamp(Get16(rec + f.lpFreq), kEqFreqMin, kEqFreqMax);
        g_LowPassSlope[c] = std::min<int>(rec[f.lpSlope], kSlopeOff);
    }
}

void UnpackDeviceImage() {
    std::lock_guard lock(g_ImageMutex);
    UnpackDeviceImage(g_DeviceImage);
}

namespace {
ImageFields MakeDeviceImageFields() {
    ImageFields fields;
    for (int c = 0; c < kChannels; ++c) {
        const LevelBytes at = LevelBytesOf(c);
        // The gain's high bits share a byte with the delay's, its low bits one with the phase.
        fields.push_back({{{{at.gainDelay, 0xF0}, {at.phaseGain, 0x7F}}}, 2});
        fields.push_back({{{{at.gainDelay, 0x0F}, {at.delayLow, 0xFF}}}, 2});
        fields.push_back({{{{at.phaseGain, 0x80}}}, 1});
    }
    fields.push_back(ByteField(18));
    for (int c = 0; c < kChannels; ++c) {
        const int rec = DeviceRecordOffset(c);
        const RecordLayout& f = LayoutOf(c);
        for (int b = 0; b < kBands; ++b) {
            // Fields go band by band (frequency, gain, Q) rather than table by table as the bytes
            // lie.
            for (int table : {f.freq, f.gain, f.q}) fields.push_back(WordField(rec + table + 2 * b));
        }
        for (int byte : {f.hpType, f.hpSlope, f.lpType, f.lpSlope}) fields.push_back(ByteField(rec + byte));
        for (int word : {f.hpFreq, f.lpFreq}) fields.push_back(WordField(rec + word));
    }
    return fields;
}
}  // namespace

const ImageFields& DeviceImageFields() {
    // The list is built once, on first call, and C++ makes that static initialization thread-safe.
    static const ImageFields fields = MakeDeviceImageFields();
    return fields;
}

int GetDeviceImageSize() {
    // Only model 1 with a firmware date below kShortImageFirmwareDate gets the short image. The
    // start values, model 4 and date 222222, give the full size.
    return g_FirmwareDate.load() < kShortImageFirmwareDate && g_DeviceModel.load() == 1
               ? kShortDeviceImageSize
               : EQ_USER_PARA_NUM;
}

int DeviceImageBlockCount() {
    // Rounds up: with 32-byte blocks, a 100-byte image needs 4 blocks.
    return (GetDeviceImageSize() + kDeviceImageBlockSize - 1) / kDeviceImageBlockSize;
}

int DeviceImageLastBlockLength() {
    // With the same numbers, the last block holds 100 - 3 * 32 = 4 bytes. An exact multiple gives
    // a full last block, never 0.
    return GetDeviceImageSize() - (DeviceImageBlockCount() - 1) * kDeviceImageBlockSize;
}

}  // namespace device
