/*
 * Converts delay between sample counts and text in milliseconds or centimetres, and steps it by
 * key. Parsing snaps the typed value to a sample count and rewrites the text from that count, so
 * the text always shows a value a count produces.
 */
#include "editing/delaytext.h"

#include <cstdint>

#include "device/model/channelmodel.h"
#include "device/model/status.h"
#include "editing/indexes.h"
#include "editing/textscan.h"

namespace editing {

namespace {

// A firmware date at or after this one allows up to 960 samples; any earlier date allows 599.
constexpr int kLongDelayFirmware = 211118;
constexpr std::size_t kMsChars = 6;
constexpr std::size_t kCmChars = 8;
constexpr double kCmPerMs = 34.0;

// Centimetres are used when the caller asks for them or when the global g_DelayInCm setting is on.
bool InCm(bool bCm) {
    return bCm || g_DelayInCm != 0;
}

}  // namespace

int MaxDelaySamples() {
    return g_FirmwareDate >= kLongDelayFirmware ? 960 : 599;
}

double DelaySamplesToUnit(int samples, bool bCm) {
    // Unsigned 32-bit product: a count too large for it wraps rather than overflowing.
    const std::uint32_t product = static_cast<std::uint32_t>(samples) * 1000u;
    // Converts at 48 samples per millisecond and rounds to whole microseconds. Example: 100
    // samples is 100000 / 48 = 2083.33, so 2083 us and 2.083 ms; in centimetres, 2.083 × 34 =
    // 70.822.
    const auto us = static_cast<std::int64_t>(static_cast<double>(product) / 48.0 + 0.5);
    double value = static_cast<double>(us) / 1000.0;
    if (InCm(bCm)) value *= kCmPerMs;
    return value;
}

void FormatDelay(const int* samples, std::string& text, bool bCm) {
    if (!samples) return;
    text = FormatFixed(DelaySamplesToUnit(*samples, bCm), 3);
}

int ParseDelayText(int* samples, std::string& text, bool bCm) {
    if (!samples) return 0;
    // Only the first 8 characters count in centimetres and the first 6 in milliseconds. A sign or
    // any other non-digit character other than a dot rejects the text.
    const std::string_view head = LeadingChars(text, InCm(bCm) ? kCmChars : kMsChars);
    if (!AllDigitsOrDots(head)) return 0;
    const double typed = ReadNumber(head);
    const int largest = MaxDelaySamples();
    // Picks the smallest count whose three-decimal text reaches the typed value, capped at the
    // maximum. Example: 2.08 ms gives 100, because 99 gives 2.063.
    int s = 0;
    while (s < largest && ReadNumber(FormatFixed(DelaySamplesToUnit(s, bCm), 3)) < typed) ++s;
    *samples = s;
    FormatDelay(samples, text, bCm);
    return 1;
}

// StepWithin changes *samples in place. Any key other than Up or Down gives true and changes
// nothing.
bool StepDelayByKey(int key, int* samples) {
    if (!samples) return false;
    const int step = KeyStep(key);
    if (step != 0 && !StepWithin(*samples, step, MaxDelaySamples())) return false;
    return true;
}

}  // namespace editing
