// The delay calculator: distances typed in centimetres, and the results sent for every channel, hidden rows
// included.
#include <gtest/gtest.h>

#include <vector>

#include "device/model/status.h"
#include "dialogs/dialogdelaycale.h"
#include "sidedialogfixture.h"

namespace {

// The device model and firmware date are set back after each test because the cases change them.
// Results keeps only the WM_DELAY_RESULT requests sent to the main window, in the order they were
// sent.
class DelayCaleTest : public SideDialogTest {
  protected:
    void TearDown() override {
        g_DeviceModel = 4;
        g_FirmwareDate = 222222;
    }
    std::vector<RequestWindow::Request> Results() const { return main.Of(WM_DELAY_RESULT); }
};

TEST_F(DelayCaleTest, ButtonsSendDistanceAndDelayBehindTheFarthestForEveryChannel) {
    // The farthest distance is 300, at channels 1 and 3. Each result packs the distance in the
    // high 16 bits and the delay behind the farthest, 300 minus the distance, in the low bits. For
    // channel 0 that is 10 << 16 | 290. Clear sends 0 for all twelve channels.
    const int distances[12] = {10, 300, 40, 300, 0, 5, 6, 7, 8, 9, 1, 2};
    struct Case {
        int button;
        std::vector<RequestWindow::Request> expected;
    } cases[] = {{IDC_DELAY_CALE_APPLY, {}}, {IDC_DELAY_CALE_CLEAR, {}}};
    for (int i = 0; i < 12; ++i) {
        cases[0].expected.emplace_back(WM_DELAY_RESULT, i,
                                       ui::LPARAM(distances[i]) << 16 | (300 - distances[i]));
        cases[1].expected.emplace_back(WM_DELAY_RESULT, i, 0);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        main.requests.clear();
        CDialogDelayCale dialog(nullptr, &app);
        dialog.SetDistances(distances);
        OnModal([&](ui::Dialog& w) {
            // One click sends all twelve results. The Esc that follows adds nothing, so the list
            // compares exactly.
            hl.ClickItem(w, c.button);
            hl.KeyPress(ui::VK_ESCAPE);
        });
        dialog.DoModal();
        EXPECT_EQ(Results(), c.expected);
    }
}

TEST_F(DelayCaleTest, ATypedDistanceIsReadInCentimetresOnFocusLossAndOnEnter) {
    struct Case {
        int firmwareDate;
        const char* typed;
        bool byEnter;
        const char* shown;
        int held;
    } cases[] = {
        {211117, "1000", false, "424.286", 599},  // beyond the largest step: the largest
        {211118, "1000", true, "680.000", 960},  {211117, "34", true, "34.000", 48},
        {211117, "12,5", false, "1.428", 2},  // refused: the held value shows again
        {211117, "abc", true, "1.428", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        g_FirmwareDate = c.firmwareDate;
        // Only channel 0 gets a distance (2); the other eleven are zero-initialised.
        const int distances[12] = {2};
        CDialogDelayCale d(nullptr, &app);
        d.SetDistances(distances);
        OnModal([&](ui::Dialog& w) {
            Settle();
            EXPECT_EQ(d.DistanceEdit(0).GetWindowText(), "1.428");
            d.DistanceEdit(0).SetFocus();
            // Selecting the whole text makes the typed value replace "1.428" instead of being
            // added to it.
            d.DistanceEdit(0).SetSel(0, -1);
            hl.Type(c.typed);
            Settle();
            if (c.byEnter)
                hl.KeyPress(ui::VK_RETURN);
            else
                d.DistanceEdit(1).SetFocus();
            Settle();
            EXPECT_FALSE(w.IsEnded()) << "Enter never closes the calculator";
            EXPECT_EQ(d.DistanceEdit(0).GetWindowText(), c.shown);
            EXPECT_EQ(d.Distances()[0], c.held);
            hl.KeyPress(ui::VK_ESCAPE);
        });
        d.DoModal();
        EXPECT_TRUE(Results().empty()) << "closing sends nothing";
    }
}

// A distance typed and left without Enter is read when the calculator closes by Esc or its close box (the
// edit loses the focus first); closing still sends nothing.
TEST_F(DelayCaleTest, ADistanceTypedWithoutEnterIsReadWhenTheCalculatorCloses) {
    // With date 211117 the limit is 599, and 34 cm, held as 48, lies well inside it, so no cutting
    // hides whether the read happened.
    g_FirmwareDate = 211117;
    for (const bool byEscape : {true, false}) {
        SCOPED_TRACE(byEscape ? "Esc" : "WM_CLOSE");
        main.requests.clear();
        const int distances[12] = {2};
        CDialogDelayCale d(nullptr, &app);
        d.SetDistances(distances);
        OnModal([&](ui::Dialog& w) {
            d.DistanceEdit(0).SetFocus();
            d.DistanceEdit(0).SetSel(0, -1);
            hl.Type("34");
            Settle();
            if (byEscape)
                hl.KeyPress(ui::VK_ESCAPE);
            else
                w.PostMessage(ui::WM_CLOSE);
        });
        EXPECT_EQ(d.DoModal(), ui::IDCANCEL);
        // The typed text was read on the way out: 34 is held as 48 steps and shown in the
        // calculator's own format.
        EXPECT_EQ(d.Distances()[0], 48);
        EXPECT_EQ(d.DistanceEdit(0).GetWindowText(), "34.000");
        EXPECT_TRUE(Results().empty()) << "closing sends nothing";
    }
}

// Up and Down in a distance edit step its held distance within the firmware's range, and Calculate sends it.
TEST_F(DelayCaleTest, KeysStepTheDistanceWithinTheLargestStepAndCalculateSendsIt) {
    // Up and Down move the held distance by one step. Down stops at 0. Up stops at 599 before date
    // 211118 and at 960 from it, so 599 moves to 600 only with the later firmware.
    struct Case {
        int firmwareDate;
        int start;
        unsigned key;
        int held;
        const char* shown;
    } cases[] = {
        {211117, 598, ui::VK_UP, 599, "424.286"}, {211117, 599, ui::VK_UP, 599, "424.286"},
        {211118, 599, ui::VK_UP, 600, "425.000"}, {211118, 960, ui::VK_UP, 960, "680.000"},
        {211117, 1, ui::VK_DOWN, 0, "0.000"},     {211117, 0, ui::VK_DOWN, 0, "0.000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.firmwareDate << " " << c.start << " " << c.key);
        g_FirmwareDate = c.firmwareDate;
        main.requests.clear();
        // Only channel 2 has a distance, so it is the farthest and its delay is 0. Its result is
        // simply held << 16; for a held 0 the result is 0.
        const int distances[12] = {0, 0, c.start};
        CDialogDelayCale d(nullptr, &app);
        d.SetDistances(distances);
        OnModal([&](ui::Dialog& w) {
            d.DistanceEdit(2).SetFocus();
            hl.KeyPress(c.key);
            Settle();
            EXPECT_EQ(d.Distances()[2], c.held);
            EXPECT_EQ(d.DistanceEdit(2).GetWindowText(), c.shown);
            hl.ClickItem(w, IDC_DELAY_CALE_APPLY);
            hl.KeyPress(ui::VK_ESCAPE);
        });
        d.DoModal();
        const std::vector<RequestWindow::Request> results = Results();
        ASSERT_EQ(results.size(), 12u);
        EXPECT_EQ(results[2], RequestWindow::Request(WM_DELAY_RESULT, 2, ui::LPARAM(c.held) << 16));
    }
}

// The model decides which of rows CH9 to CH12 show. Models 1 and 5 hide all four; 3 and 4 show CH9
// and CH10; 2, 8 and 7 show all four. All twelve results are still sent.
TEST_F(DelayCaleTest, HiddenRowsStillTakePartAndTheFirstLargestDistanceIsTheReference) {
    struct Case {
        int model;
        bool ch9and10, ch11and12;
    } cases[] = {{1, false, false}, {5, false, false}, {3, true, false}, {4, true, false},
                 {2, true, true},   {8, true, true},   {7, true, true}};
    // Channels 10 and 11 both hold the largest distance, 90. Both get delay 0, and channel 0 gets
    // 10 << 16 | 80.
    const int distances[12] = {10, 20, 0, 0, 0, 0, 0, 0, 0, 0, 90, 90};  // CH11 first of the two largest
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        main.requests.clear();
        g_DeviceModel = c.model;
        CDialogDelayCale d(nullptr, &app);
        d.SetDistances(distances);
        OnModal([&](ui::Dialog& w) {
            for (int ch : {8, 9, 10, 11}) {
                // Indexes 8 and 9 are rows CH9 and CH10; 10 and 11 are CH11 and CH12.
                const bool shown = ch < 10 ? c.ch9and10 : c.ch11and12;
                EXPECT_EQ(w.GetDlgItem(kDelayCaleEditIds[ch])->IsWindowVisible(), shown) << ch;
                EXPECT_EQ(w.GetDlgItem(kDelayCaleLabelIds[ch])->IsWindowVisible(), shown) << ch;
            }
            hl.ClickItem(w, IDC_DELAY_CALE_APPLY);
            hl.KeyPress(ui::VK_ESCAPE);
        });
        d.DoModal();
        const auto results = Results();
        ASSERT_EQ(results.size(), 12u);
        EXPECT_EQ(std::get<2>(results[0]), ui::LPARAM(10) << 16 | 80);
        EXPECT_EQ(std::get<2>(results[10]), ui::LPARAM(90) << 16 | 0);
        EXPECT_EQ(std::get<2>(results[11]), ui::LPARAM(90) << 16 | 0);
    }
}

// Distances remembered from a device that takes 960 steps go to one that takes 599: they are cut to its
// limit, in the edits and in the results, also when the limit drops while the calculator is open.
TEST_F(DelayCaleTest, RememberedDistancesAreCutToTheLimitOfTheDeviceTheResultsGoTo) {
    // Both cases calculate under date 211117, whose limit is 599. The second case opens under the
    // 960 limit and only loses it before Calculate.
    struct Case {
        int dateAtOpen, dateAtCalculate;
    } cases[] = {{211117, 211117}, {211118, 211117}};
    const int distances[12] = {960, 700, 599, 100};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dateAtOpen);
        main.requests.clear();
        g_FirmwareDate = c.dateAtOpen;
        CDialogDelayCale d(nullptr, &app);
        d.SetDistances(distances);
        OnModal([&](ui::Dialog& w) {
            const bool limited = c.dateAtOpen < 211118;
            // Opened under the 599 limit, channel 0's 960 already shows cut to "424.286". Opened
            // under the 960 limit, it shows "680.000" until Calculate.
            EXPECT_EQ(d.DistanceEdit(0).GetWindowText(), limited ? "424.286" : "680.000");
            g_FirmwareDate = c.dateAtCalculate;
            hl.ClickItem(w, IDC_DELAY_CALE_APPLY);
            Settle();
            // After Calculate, channel 1's 700 shows cut to the limit in both cases.
            EXPECT_EQ(d.DistanceEdit(1).GetWindowText(), "424.286");
            hl.KeyPress(ui::VK_ESCAPE);
        });
        d.DoModal();
        const auto results = Results();
        ASSERT_EQ(results.size(), 12u);
        // Channels 0 to 2 are cut to 599, which makes 599 the farthest, so their delays are 0.
        // Channel 3's 100 gets 499. Channel 4's 0 gets the full 599 as its delay.
        for (int ch : {0, 1, 2}) EXPECT_EQ(std::get<2>(results[ch]), ui::LPARAM(599) << 16) << ch;
        EXPECT_EQ(std::get<2>(results[3]), ui::LPARAM(100) << 16 | 499);
        EXPECT_EQ(std::get<2>(results[4]), ui::LPARAM(599));
    }
}

}  // namespace
