// A typed band gain on the real main window reaches the device stand-in byte for byte, over both links.
#include <cstring>

#include "device/model/devicemodel.h"
#include "device/protocol/commands.h"
#include "mainwnd/quenbarids.h"
#include "windowfixture.h"

namespace {

using namespace std::chrono_literals;

// Run once with true (USB, a looped-back HID backend) and once with false (TCP on a free local
// port), as the instantiation's Values give.
class ValueEditsE2e : public WindowE2eTest, public ::testing::WithParamInterface<bool> {
  protected:
    // The window from its template, run modally against the stand-in; body runs once the window shows.
    void RunWindow(bool overUsb, const std::function<void()>& body) {
        stand =
            std::make_unique<standin::DeviceStandIn>(standin::Options{device::ModelCodeFor(4), 211118, "M"});
        device::LinkConfig config;
        if (overUsb) {
            usb = std::make_unique<standin::StandInUsb>(*stand, hid);
            usb->Plug();
            config = {&hid, "", 0};
        } else {
            server = std::make_unique<standin::StandInTcpServer>(*stand);
            ASSERT_TRUE(server->Start("127.0.0.1", 0));
            config = {nullptr, "127.0.0.1", server->Port()};
        }
        dlg = std::make_unique<StartedDlg>(&app);
        dlg->SetLinkConfig(config);
        app.SetMainWindow(dlg.get());
        // This observer replaces the fixture's, so OnModal does not run: the start-up chooser is
        // confirmed here and progress dialogs go uncounted. Body runs when the main window itself
        // goes modal; the posted close then ends DoModal.
        app.SetModalObserver([&](ui::Window& w) {
            if (dynamic_cast<CDialogLogo*>(&w))
                w.PostMessage(ui::WM_COMMAND, ui::MAKEWPARAM(ui::IDOK, ui::BN_CLICKED));
            if (&w != dlg.get()) return;
            body();
            dlg->PostMessage(ui::WM_CLOSE);
        });
        dlg->DoModal();
        // Cleared so the application holds no pointer to the window that TearDown later destroys.
        app.SetMainWindow(nullptr);
    }
    // True when the console's image and its shadow agree over their first EQ_USER_PARA_NUM bytes,
    // read under the image lock.
    static bool InStep() {
        std::lock_guard lock(g_ImageMutex);
        return std::memcmp(g_DeviceImage, g_DeviceImageShadow, EQ_USER_PARA_NUM) == 0;
    }
};

INSTANTIATE_TEST_SUITE_P(Link, ValueEditsE2e, ::testing::Values(true, false), LinkName);

TEST_P(ValueEditsE2e, ATypedBandGainReachesTheDeviceAndNothingElse) {
    RunWindow(GetParam(), [&] {
        ASSERT_TRUE(RunUntil([&] { return Synced() && InStep(); }));
        const std::vector<std::uint8_t> before = stand->MainImage();
        ASSERT_EQ(g_CurrentChannel, 0);
        TypeInto(*dlg, 1102, "-3.5");
        EXPECT_EQ(g_EqGain[0][4], 185);
        ASSERT_TRUE(RunUntil([&] {
            const std::vector<std::uint8_t> now = stand->MainImage();
            // 185 is 0xB9, stored high byte first at offsets 89 and 90.
            return now[89] == 0x00 && now[90] == 0xB9 && InStep();
        }));
        // Only those two bytes may differ from the image before the edit; any other write fails
        // the comparison.
        std::vector<std::uint8_t> expected = before;
        expected[89] = 0x00;
        expected[90] = 0xB9;
        EXPECT_EQ(stand->MainImage(), expected);
    });
}

}  // namespace
