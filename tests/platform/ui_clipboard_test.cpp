// The clipboard keys of the edit: Ctrl+A, Ctrl+C, Ctrl+X, Ctrl+V and Shift+Insert, from key presses, on the
// headless backend's clipboard.
#include "platform/ui/controls/edit.h"
#include "ui_controls_fixture.h"

namespace ui::testing {
namespace {

class ClipboardTest : public ControlTest {
  protected:
    // The edit is visible and a tab stop, and it is focused so that key presses reach it.
    ClipboardTest() : edit(&app) {
        edit.Create(&parent, 1001, gfx::RectFromSize(10, 10, 120, 20), "", WS_VISIBLE | WS_TABSTOP);
        hl.RunPending();
        edit.SetFocus();
        hl.RunPending();
    }
    // Runs the pending messages after the key so its effect is visible before the next assertion.
    void Press(unsigned vk, unsigned modifiers) {
        hl.KeyPress(vk, modifiers);
        hl.RunPending();
    }
    // Reads the backend's clipboard directly rather than through the edit.
    std::string Clipboard() { return app.GetBackend().GetClipboardText(); }
    Edit edit;
};

TEST_F(ClipboardTest, CopyCutAndPasteActOnTheSelection) {
    edit.SetWindowText("1000");
    Press('A', kModControl);
    Press('C', kModControl);
    EXPECT_EQ(Clipboard(), "1000");
    // On "1000", the selection 1 to 3 is "00"; cutting it leaves "10" with the caret at 1, so
    // pasting "7" gives "170" and pasting again gives "1770".
    edit.SetSel(1, 3);
    Press('X', kModControl);
    EXPECT_EQ(Clipboard(), "00");
    EXPECT_EQ(edit.GetWindowText(), "10");
    app.GetBackend().SetClipboardText("7");
    Press(VK_INSERT, kModShift);
    EXPECT_EQ(edit.GetWindowText(), "170");
    parent.Take();
    Press('V', kModControl);
    EXPECT_EQ(edit.GetWindowText(), "1770");
    EXPECT_EQ(parent.Take(), std::vector<std::string>{"COMMAND 1001 " + std::to_string(EN_CHANGE)});
}

// Cases: only the first line "-3.5" is kept; the tab and \x01 are dropped, giving "abc"; a number
// edit keeps only digits, "123"; a limit of 4 cuts "123456" to "1234" and raises EN_MAXTEXT; a
// leading newline pastes nothing and raises no change notice.
TEST_F(ClipboardTest, APasteActsAsTypingItsFirstLine) {
    const struct {
        const char* clip;
        bool number;
        int limit;
        std::string text;
        bool maxText;
    } cases[] = {
        {"-3.5\r\nx", false, 0, "-3.5", false},
        {"a\tb\x01"
         "c",
         false, 0, "abc", false},
        {"12a3", true, 0, "123", false},
        {"123456", false, 4, "1234", true},
        {"\nx", false, 0, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clip);
        edit.SetWindowText("");
        // Sets or clears kNumber in each case so the style of a previous case does not carry over.
        edit.ModifyControlStyle(c.number ? 0u : uint32_t{res::kNumber},
                                c.number ? uint32_t{res::kNumber} : 0u);
        edit.SetLimitText(c.limit);
        app.GetBackend().SetClipboardText(c.clip);
        // Empties the log so the counts below cover only this paste.
        parent.Take();
        Press('V', kModControl);
        EXPECT_EQ(edit.GetWindowText(), c.text);
        EXPECT_EQ(parent.Count("COMMAND 1001 " + std::to_string(EN_CHANGE)), c.text.empty() ? 0 : 1);
        EXPECT_EQ(parent.Count("COMMAND 1001 " + std::to_string(EN_MAXTEXT)), c.maxText ? 1 : 0);
    }
}

// The selection from Ctrl+A stays; the cut and the paste leave both the text and the clipboard
// alone, while the copy still puts "42" on the clipboard.
TEST_F(ClipboardTest, AReadOnlyEditCopiesButNeitherCutsNorPastes) {
    edit.SetWindowText("42");
    edit.SetReadOnly(true);
    Press('A', kModControl);
    app.GetBackend().SetClipboardText("x");
    Press('X', kModControl);
    EXPECT_EQ(edit.GetWindowText(), "42");
    EXPECT_EQ(Clipboard(), "x");
    Press('V', kModControl);
    EXPECT_EQ(edit.GetWindowText(), "42");
    Press('C', kModControl);
    EXPECT_EQ(Clipboard(), "42");
}

// With all selected and the edit disabled, neither the paste nor the cut changes the text or the
// clipboard.
TEST_F(ClipboardTest, ADisabledEditDoesNothing) {
    edit.SetWindowText("42");
    edit.SetSel(0, -1);
    edit.EnableWindow(false);
    app.GetBackend().SetClipboardText("x");
    Press('V', kModControl);
    Press('X', kModControl);
    EXPECT_EQ(edit.GetWindowText(), "42");
    EXPECT_EQ(Clipboard(), "x");
}

}  // namespace
}  // namespace ui::testing
