/*
 * Links the scene model to files. Saving captures the model, formats and encodes it as text, and
 * writes it through WriteFileReplacing. Loading reads the file, parses it against g_FirmwareDate,
 * and applies it only when the parser refuses nothing.
 */
#include "files/scenefile.h"

#include "device/model/status.h"
#include "files/replacingfile.h"
#include "files/scenewriter.h"
#include "platform/sys/regularfile.h"

namespace files {

SceneSaveResult SaveSceneFile(const std::string& path) {
    SceneSaveResult result;
    const WriteResult w = WriteFileReplacing(path, EncodeSceneFile(FormatSceneText(CaptureScene())));
    result.ok = w.ok;
    result.error = w.error;
    result.refusal = w.refusal;
    result.messageId = w.ok ? kStrSaveSuccess : 0;
    return result;
}

SceneLoadResult LoadSceneFile(const std::string& path) {
    SceneLoadResult result;
    std::string bytes;
    // kCut reads at most kSceneFileReadLimit bytes of a larger file instead of failing, and leaves
    // the parser to judge what it got.
    if (!sys::ReadRegularFile(path, kSceneFileReadLimit, sys::OverLimit::kCut, bytes, result.error,
                              &result.refusal)) {
        result.status = SceneLoadStatus::kOpenFailed;
        return result;
    }
    result.read = ParseSceneFile(bytes, g_FirmwareDate.load());
    if (result.read.refusal != SceneRefusal::kNone) {
        result.status = SceneLoadStatus::kRefused;
        result.messageId = kStrSceneRefused;
        return result;
    }
    result.changes = ApplyScene(result.read.scene);
    result.status = SceneLoadStatus::kLoaded;
    result.messageId = result.read.repaired ? kStrSceneRepaired : 0;
    return result;
}

}  // namespace files
