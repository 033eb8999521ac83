#pragma once
// The bottom bar: the source text, the two (hidden) scene-slot texts, the link pictures, the USB text and the
// upgrade text. The start-up draws them once; the status tick shows what changed since.
#include <memory>

#include "device/link/devicestep.h"
#include "platform/ui/controls/static.h"

namespace device {
class DeviceLink;
}

namespace mainwnd {

class WindowHost;

// What the bar asks of the other parts when the device reports another source.
class BarParts {
  public:
    // The input labels of the source last shown (shownSource) and of the current one draw again.
    virtual void RedrawSourceControls(int shownSource) = 0;
    // The source list and the mix button follow the current source.
    virtual void SelectSourceCombo() = 0;

  protected:
    ~BarParts() = default;
};

class StatusBar {
  public:
    StatusBar(WindowHost& host, BarParts& parts, const device::DeviceLink& link);

    // The status tick's part before the store and upgrade watches: the texts and pictures whose state
    // changed.
    void ShowChanges();
    // The status tick's last part: "updating" while a transfer runs, then "updated" for a while.
    void ShowUpgradeText();
    // The step's text: out of step with a device that is there, or a device in step that does not answer
    // while it has not taken every change (device::DeviceStep::Bar).
    void ShowStepText(device::StepBar bar);

    void UpdateSourceText();
    void UpdateCurrentModeText();
    void UpdateSaveModeText();
    void DrawTcpStatus();
    void DrawUsbStatus();
    // The skin bitmap a status picture (1265 or 1266) shows, 0 before the first draw. The window paints it
    // over the picture's rectangle also where the template hides the picture.
    int PictureBitmap(int pictureId) const;

  private:
    void ShowPicture(int pictureId, int bitmapId, int& shown);

    WindowHost& m_Host;
    BarParts& m_Parts;
    const device::DeviceLink& m_Link;
    // As last shown.
    int m_SaveModeSlotShown = 0;
    int m_CurrentModeSlotShown = 0;
    int m_InputSourceShown = 1;
    int m_UsbConnectedShown = 0;
    int m_UpgradeTextHold = 0;
    int m_TcpPictureShown = 0;
    int m_UsbPictureShown = 0;
    device::StepBar m_StepBarShown = device::StepBar::None;
    std::unique_ptr<ui::Static> m_StepText;  // IDC_STATIC_STEP, made when first shown
};

}  // namespace mainwnd
