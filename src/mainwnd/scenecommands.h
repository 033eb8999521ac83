#pragma once
// Scenes: the device's scene slots (save and recall), the PC scene file (save and load) and the C-source
// export of both images. Each command asks the user first (a slot dialog or a file dialog) and changes
// nothing when that is cancelled; a file that cannot be written or read is reported with its reason.
#include "platform/ui/core/messages.h"

namespace files {
struct SceneApplyResult;
}

namespace mainwnd {

class LinkStatus;
class WindowHost;

// The scene procedures the window's buttons, its menu commands and the scene menu's requests reach.
class SceneSteps {
  public:
    virtual ~SceneSteps() = default;
    virtual void ImportModeFromDsp() = 0;
    virtual void SaveModeToDsp() = 0;
    virtual void LoadSceneFile() = 0;
    virtual void SaveSceneFile() = 0;
};

// A scene request of the side dialogs (WM_SCENE_COMMAND): 0 recall from the device, 1 save to it, 2 load a
// file, 3 save one; any other does nothing.
void RunSceneRequest(SceneSteps& steps, ui::WPARAM command);

// What the scene commands ask of the window's other parts: the guard before a save, and the controls a
// loaded scene file changes under them.
class SceneParts {
  public:
    // Refuses a save the device would store badly, or asks first; true: go on.
    virtual bool CheckBeforeSave() = 0;
    // An output's row of the routing matrix draws again.
    virtual void RedrawMatrixRow(int channel) = 0;
    // The channel select, link and overlay buttons draw again.
    virtual void RedrawChannelSelectButtons() = 0;
    virtual void RedrawLinkButtons() = 0;
    virtual void RedrawOverlayButtons() = 0;

  protected:
    ~SceneParts() = default;
};

class SceneCommands : public SceneSteps {
  public:
    // link: where a recall from the device reads the slot's images.
    SceneCommands(WindowHost& host, SceneParts& parts, LinkStatus& link);

    // The slot dialog of a recall; on OK the slot's images are read.
    void ImportModeFromDsp() override;
    // The save guard and the slot dialog; on OK the name goes out and the device stores the scene in the
    // slot.
    void SaveModeToDsp() override;
    // A scene file into the model and every control that shows it; the names go out to the device.
    void LoadSceneFile() override;
    void SaveSceneFile() override;
    // Both images as C source, then the slot dialog and the slot name's file.
    void OnExportMcuParams();

  private:
    // A loaded scene file shown in the controls the reader's table names.
    void ShowLoadedScene(const files::SceneApplyResult& changes);

    WindowHost& m_Host;
    SceneParts& m_Parts;
    LinkStatus& m_Link;
};

}  // namespace mainwnd
