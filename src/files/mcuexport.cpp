/*
 * Turns the two packed parameter images and a scene slot's name into C source files for the
 * device. Both image exports share BuildArrayExportText and write two files through
 * WriteFileReplacing: the chosen path, and the same path with "2" appended. The name export writes
 * a UTF-16LE brace list to a NameN.c file beside the chosen file, with N taken from
 * g_NameFileCounter. Each write failure becomes an ExportResult that names the file, and a failed
 * first image file stops the export before the second.
 */
#include "files/mcuexport.h"

#include <algorithm>
#include <cassert>
#include <filesystem>
#include <mutex>

#include "device/model/names.h"
#include "device/protocol/deviceimage.h"
#include "device/protocol/images.h"
#include "device/protocol/packedover.h"
#include "device/protocol/routingimage.h"
#include "files/numbertext.h"

namespace files {

int g_NameFileCounter = 1;

void ResetNameFileCounter() {
    g_NameFileCounter = 1;
}

std::string BuildArrayExportText(std::string_view defineName, std::string_view declaration,
                                 std::span<const std::uint8_t> bytes) {
    std::string text;
    // As an estimate, each byte takes six characters ("0x", two digits, ", ") and each row of ten
    // adds a CR LF. The 128 extra covers the two header lines and the closing brace.
    text.reserve(bytes.size() * 6 + bytes.size() / kExportBytesPerRow * 2 + 128);
    text += "//#define ";
    text += defineName;
    text.append(17, ' ');
    AppendInt(text, static_cast<long long>(bytes.size()));
    text += "\r\n";
    text += declaration;
    text += " =\r\n{\r\n";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        AppendHexByte(text, bytes[i]);
        const bool last = i + 1 == bytes.size();
        if (!last) text += ", ";
        // The row break comes after the separator, so a full row ends in ", " before its CR LF.
        // With 25 bytes, rows end after bytes 10 and 20, and the 25th byte ends the last row
        // without a comma. With no bytes, the two brace lines follow each other directly.
        if (last || (i + 1) % kExportBytesPerRow == 0) text += "\r\n";
    }
    text += "};\r\n";
    return text;
}

std::string BuildDeviceImageExportText(std::span<const std::uint8_t> image) {
    // The image may be longer than the export and only its first kExportDeviceImageBytes are
    // written; a shorter image trips the assert in debug builds.
    assert(image.size() >= kExportDeviceImageBytes);
    return BuildArrayExportText("EQ_USER_PARA_NUM", "const unsigned char EqUser[EQ_USER_PARA_NUM]",
                                image.first(kExportDeviceImageBytes));
}

std::string BuildRoutingImageExportText(std::span<const std::uint8_t> image) {
    assert(image.size() >= kExportRoutingImageBytes);
    return BuildArrayExportText("SAVE_PARA_2_END", "const unsigned char EqUser2[SAVE_PARA_2_END]",
                                image.first(kExportRoutingImageBytes));
}

std::string BuildNameExportBytes(std::span<const std::uint8_t, kExportNameBytes> name) {
    std::string text = "{";
    for (int i = 0; i < kExportNameBytes; ++i) {
        AppendHexByte(text, name[i]);
        text += i + 1 < kExportNameBytes ? ", " : "}";
    }
    std::string bytes;
    bytes.reserve(text.size() * 2);
    // The brace list is 120 characters: one brace, twenty 4-character bytes, nineteen ", "
    // separators and one brace. The result is therefore 240 bytes, each character followed by a
    // zero byte.
    for (char c : text) {  // ASCII only, so each character is one unit
        bytes += c;
        bytes += '\0';
    }
    return bytes;
}

std::string RoutingExportPath(const std::string& chosenPath) {
    // For example, "/tmp/scene.c" becomes "/tmp/scene.c2", with the extension kept in front of the
    // digit.
    return chosenPath + "2";
}

std::string NameExportPath(const std::string& chosenPath, int counter) {
    std::filesystem::path folder = std::filesystem::path(chosenPath).parent_path();
    // A chosen path without a folder has an empty parent, so the result is just "Name<n>.c",
    // relative to the working folder. "/tmp/scene.c" with counter 3 gives "/tmp/Name3.c".
    return (folder / ("Name" + std::to_string(counter) + ".c")).string();
}

namespace {

ExportResult WriteExportFile(const std::string& path, std::string_view bytes) {
    const WriteResult w = WriteFileReplacing(path, bytes);
    ExportResult result;
    result.ok = w.ok;
    // Path, error and refusal are filled only on failure, so a successful result carries empty
    // strings.
    if (!w.ok) {
        result.failedPath = path;
        result.error = w.error;
        result.refusal = w.refusal;
    }
    return result;
}

}  // namespace

ExportResult ExportImageFiles(const std::string& chosenPath, std::span<const std::uint8_t> deviceImage,
                              std::span<const std::uint8_t> routingImage) {
    ExportResult result = WriteExportFile(chosenPath, BuildDeviceImageExportText(deviceImage));
    // If the first file fails, the second is never built or written. If the second fails, the
    // first stays written and failedPath names the second.
    if (!result.ok) return result;
    return WriteExportFile(RoutingExportPath(chosenPath), BuildRoutingImageExportText(routingImage));
}

ExportResult ExportNameFile(const std::string& chosenPath,
                            std::span<const std::uint8_t, kExportNameBytes> name) {
    const std::string path = NameExportPath(chosenPath, g_NameFileCounter);
    ++g_NameFileCounter;  // used up even when the file cannot be written
    return WriteExportFile(path, BuildNameExportBytes(name));
}

ExportResult ExportMcuImages(const std::string& chosenPath) {
    const auto deviceImage = device::PackedOver(g_DeviceImage, &device::PackDeviceImage);
    ExportResult result = WriteExportFile(chosenPath, BuildDeviceImageExportText(deviceImage));
    // The routing image is packed only after the first file has been written.
    if (!result.ok) return result;
    const auto routingImage = device::PackedOver(g_RoutingImage, &device::PackRoutingImage);
    return WriteExportFile(RoutingExportPath(chosenPath), BuildRoutingImageExportText(routingImage));
}

ExportResult ExportModeNameFile(const std::string& chosenPath, int slot) {
    // A bad slot returns before the counter is touched, with ok false, an error text and no
    // failedPath.
    if (slot < 0 || slot >= kModeSlots) {
        ExportResult result;
        result.error = "No scene slot " + std::to_string(slot);
        return result;
    }
    std::array<std::uint8_t, kExportNameBytes> name{};
    {
        // The 20 bytes are copied under g_NameMutex, so a StoreModeName running at the same time
        // is never seen half-done. The file write then runs after the lock is released.
        std::lock_guard lock(g_NameMutex);
        std::copy_n(reinterpret_cast<const std::uint8_t*>(g_ModeNames[slot]), kExportNameBytes, name.begin());
    }
    return ExportNameFile(chosenPath, name);
}

}  // namespace files
