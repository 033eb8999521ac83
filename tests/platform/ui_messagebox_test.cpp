// Message boxes: the test responder and the drawn box (boxes posted from workers: ui_send_tsan_test.cpp).
#include <algorithm>

#include "platform/gfx/drawntext.h"
#include "platform/ui/core/uilanguage.h"
#include "platform/ui/dialogs/messagebox.h"
#include "ui_fixture.h"

namespace ui::testing {
namespace {

using UiMessageBoxTest = UiTest;

TEST_F(UiMessageBoxTest, TheResponderRecordsEachBoxAndAnswersIt) {
    MessageBoxRecorder boxes(app);
    // The queued answer is used for the next box. The box after it has none queued and is answered
    // IDOK.
    boxes.QueueAnswer(IDNO);
    EXPECT_EQ(
        top.MessageBox("This operation will restore factory settings!", "Alert", MB_YESNO | MB_ICONQUESTION),
        IDNO);
    EXPECT_EQ(top.MessageBox("Import failed", "Alert"), IDOK);
    ASSERT_EQ(boxes.Boxes().size(), 2u);
    EXPECT_EQ(boxes.Boxes()[0].text, "This operation will restore factory settings!");
    EXPECT_EQ(boxes.Boxes()[0].caption, "Alert");
    EXPECT_EQ(boxes.Boxes()[0].flags, unsigned{MB_YESNO | MB_ICONQUESTION});
    // With no flags given, the box is recorded as MB_OK.
    EXPECT_EQ(boxes.Boxes()[1].flags, unsigned{MB_OK});
}

TEST_F(UiMessageBoxTest, TheDrawnBoxIsModalAndAnswersKeysAndClicks) {
    struct Case {
        unsigned flags;
        std::vector<unsigned> keys;
        // Handles the Yes/No box, where Esc alone ends nothing.
        int click;  // button id to click after the keys, 0 for none
        int expected;
    } cases[] = {
        {MB_OK | MB_ICONWARNING, {VK_RETURN}, 0, IDOK},
        {MB_OK, {VK_ESCAPE}, 0, IDOK},
        {MB_YESNO | MB_ICONQUESTION, {VK_RETURN}, 0, IDYES},
        {MB_YESNO | MB_DEFBUTTON2, {VK_RETURN}, 0, IDNO},
        {MB_YESNO, {VK_ESCAPE}, IDNO, IDNO},  // Esc does nothing in a Yes/No box
        {MB_YESNO, {VK_TAB, VK_RETURN}, 0, IDNO},
        {MB_OKCANCEL, {VK_RETURN}, 0, IDOK},
        {MB_OKCANCEL | MB_DEFBUTTON2, {VK_RETURN}, 0, IDCANCEL},
        {MB_OKCANCEL, {VK_ESCAPE}, 0, IDCANCEL},
        {MB_OKCANCEL, {}, IDCANCEL, IDCANCEL},
    };
    for (const Case& c : cases) {
        // Read inside the observer: the owner must be disabled while the box is modal and enabled
        // again once it returns.
        bool owner_disabled = false;
        app.SetModalObserver([&](Window& box) {
            owner_disabled = !top.IsWindowEnabled();
            // Keys are pressed while the box is modal. Tab moves from Yes to No, so Return picks
            // No.
            for (unsigned k : c.keys) hl.KeyPress(k);
            // Posted, so the click comes after the keys are handled. The button id is captured by
            // value.
            if (c.click) app.Post([&, id = c.click] { hl.ClickWindow(*box.GetDlgItem(id)); });
        });
        EXPECT_EQ(top.MessageBox("Error checksum, upgrade failed!", "Alert", c.flags), c.expected) << c.flags;
        EXPECT_TRUE(owner_disabled);
        EXPECT_TRUE(top.IsWindowEnabled());
    }
}

// The frame's close (the window manager's close button, Alt+F4) answers with what changes nothing: OK in an
// OK box, Cancel in an OK/Cancel box, No in a Yes/No box, whichever button is the default.
TEST_F(UiMessageBoxTest, TheFramesCloseAnswersWhatChangesNothing) {
    const struct {
        unsigned flags;
        bool altF4;  // else the window manager's close
        int expected;
    } cases[] = {
        {MB_OK | MB_ICONWARNING, false, IDOK},
        {MB_OKCANCEL, false, IDCANCEL},
        {MB_YESNO | MB_ICONQUESTION, false, IDNO},
        {MB_YESNO | MB_DEFBUTTON2, false, IDNO},
        {MB_YESNO, true, IDNO},
        {MB_OKCANCEL, true, IDCANCEL},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.flags) + (c.altF4 ? " Alt+F4" : " close"));
        app.SetModalObserver([&](Window& box) {
            if (c.altF4)
                hl.KeyPress(VK_F4, kModAlt);
            else
                hl.CloseByWindowManager(box.Handle());
            // A box the close left open is ended with an answer no button gives.
            app.Post([this, h = box.Handle()] {
                // Looks the box up by handle, because the close may already have destroyed the
                // Window `box` names.
                if (auto* open = dynamic_cast<Dialog*>(app.FromHandle(h)); open && !open->IsEnded())
                    open->EndDialog(999);
            });
        });
        EXPECT_EQ(top.MessageBox("This operation will restore factory settings!", "Alert", c.flags),
                  c.expected);
        EXPECT_TRUE(top.IsWindowEnabled());
    }
    // Cleared so that later modal loops run with no observer.
    app.SetModalObserver({});
}

// Each kind of box, drawn in each UI language: its buttons, left to right, carry the language's labels and
// show them whole on the button.
TEST_F(UiMessageBoxTest, TheButtonsSpeakTheUiLanguage) {
    struct Case {
        unsigned flags;
        std::vector<std::pair<int, std::string>> english, chinese;
    } cases[] = {
        {MB_OK | MB_ICONERROR, {{IDOK, "OK"}}, {{IDOK, "确定"}}},
        {MB_OKCANCEL, {{IDOK, "OK"}, {IDCANCEL, "Cancel"}}, {{IDOK, "确定"}, {IDCANCEL, "取消"}}},
        {MB_YESNO | MB_ICONQUESTION, {{IDYES, "Yes"}, {IDNO, "No"}}, {{IDYES, "是"}, {IDNO, "否"}}},
    };
    // Restores English on scope exit, even when an ASSERT leaves the test early.
    struct English {
        ~English() { SetUiLanguage(sys::kLangEnglish); }
    } restore;
    for (sys::LangId lang : {sys::kLangEnglish, sys::kLangChinese}) {
        SetUiLanguage(lang);
        for (const Case& c : cases) {
            const auto& expected = lang == sys::kLangChinese ? c.chinese : c.english;
            SCOPED_TRACE(std::to_string(c.flags) + (lang == sys::kLangChinese ? " Chinese" : " English"));
            std::vector<std::string> labels;
            std::vector<gfx::Rect> boxes;
            std::vector<gfx::DrawnText> drawn;
            app.SetModalObserver([&](Window& box) {
                // Posted, so the buttons are read and drawn from within the running modal loop.
                app.Post([&] {
                    // Starts below any x coordinate, so the first button always passes the
                    // left-to-right check.
                    int left = -1;
                    for (const auto& [id, label] : expected) {
                        Window* b = box.GetDlgItem(id);
                        // A missing button still gets an entry, so `labels` lines up with
                        // `expected` and the comparison names it.
                        if (!b) {
                            labels.push_back("(no button " + std::to_string(id) + ")");
                            boxes.push_back({});
                            continue;
                        }
                        EXPECT_GT(b->RectInParent().left, left) << "left to right";
                        left = b->RectInParent().left;
                        labels.push_back(b->GetWindowText());
                        boxes.push_back(b->RectInParent());
                    }
                    // Created just before `Render`, so it collects the texts that `Render` draws.
                    gfx::DrawnTextLog log;
                    box.Render();
                    drawn = log.Texts();
                    static_cast<Dialog&>(box).EndDialog(IDOK);
                });
            });
            top.MessageBox("保存失败", "Alert", c.flags);
            ASSERT_EQ(labels.size(), expected.size());
            for (std::size_t i = 0; i < expected.size(); ++i) {
                EXPECT_EQ(labels[i], expected[i].second);
                // Finds the drawn text that carries this button's label.
                const auto shown = std::find_if(drawn.begin(), drawn.end(), [&](const gfx::DrawnText& t) {
                    return t.text == expected[i].second;
                });
                if (shown == drawn.end()) {
                    ADD_FAILURE() << expected[i].second << " is not drawn";
                    continue;
                }
                EXPECT_TRUE(shown->ink.left >= boxes[i].left && shown->ink.right <= boxes[i].right &&
                            shown->ink.top >= boxes[i].top && shown->ink.bottom <= boxes[i].bottom)
                    << expected[i].second << " leaves its button";
            }
        }
    }
}

TEST_F(UiMessageBoxTest, TheDrawnBoxShowsItsTextOnWhite) {
    gfx::Bitmap shot;
    app.SetModalObserver([&](Window& box) {
        app.Post([&] {
            shot = box.Render();
            static_cast<Dialog&>(box).EndDialog(IDOK);
        });
    });
    top.MessageBox("Please import the upgrade file.", "Alert", MB_OK | MB_ICONINFORMATION);
    ASSERT_FALSE(shot.IsNull());
    EXPECT_GE(shot.Width(), 200);
    // Five pixels in from the top-right corner must be white.
    EXPECT_EQ(shot.PixelAt(shot.Width() - 5, 5), gfx::Rgb(255, 255, 255));
    // Some dark text pixels in the text band.
    int dark = 0;
    // Counts pixels whose red channel is below 100 as dark, within x 60 to width−24 and y 24 to
    // 56.
    for (int x = 60; x < shot.Width() - 24; ++x) {
        for (int y = 24; y < 56; ++y) dark += shot.PixelAt(x, y).r < 100;
    }
    EXPECT_GT(dark, 20);
}

// Every line of a text shows in the white band, whole: the text's own lines, and a line too long for the
// widest box wrapped into several.
TEST_F(UiMessageBoxTest, EveryLineOfTheTextShowsInTheBox) {
    std::string longLine;
    // 60 × "HELLO " is 360 characters on one line.
    for (int i = 0; i < 60; ++i) longLine += "HELLO ";
    const struct {
        std::string text;
        int lines;  // at least
        bool widest;
    } cases[] = {
        {"ONE", 1, false},
        {"ONE\nTWO\nTHREE\nFOUR", 4, false},
        {longLine, 3, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        gfx::Bitmap shot;
        app.SetModalObserver([&](Window& box) {
            app.Post([&] {
                shot = box.Render();
                static_cast<Dialog&>(box).EndDialog(IDOK);
            });
        });
        top.MessageBox(c.text, "Alert", MB_OK | MB_ICONWARNING);
        ASSERT_FALSE(shot.IsNull());
        // Only the long line widens the box to 700 pixels.
        EXPECT_EQ(shot.Width() == 700, c.widest);
        // Rows of the text column with dark pixels, in bands: one band per line.
        const int whiteBottom = shot.Height() - (14 + 23 + 14);
        int bands = 0, lastDark = -1;
        bool inBand = false;
        for (int y = 0; y < whiteBottom; ++y) {
            bool dark = false;
            // A row counts as dark once any pixel in the text column is dark. The scan of a row
            // stops there.
            for (int x = 68; x < shot.Width() - 24 && !dark; ++x) dark = shot.PixelAt(x, y).r < 100;
            // A band begins at each dark row that follows a light one. Example: dark rows 30–40
            // and 45–55 with light rows between make 2 bands.
            if (dark && !inBand) ++bands;
            if (dark) lastDark = y;
            inBand = dark;
        }
        EXPECT_GE(bands, c.lines);
        // Only text with no wrapping must give exactly one band per line. The wrapped line only
        // needs at least 3.
        if (!c.widest) {
            EXPECT_EQ(bands, c.lines);
        }
        EXPECT_LT(lastDark, whiteBottom - 8) << "the last line ends above the buttons' strip";
        EXPECT_GT(shot.PixelAt(70, 23).r, 200) << "the first line starts below the top margin";
    }
}

}  // namespace
}  // namespace ui::testing
