// The drop-down list combo box: selection from code, opening, following the mouse, picking, keys, owner draw.
#include "platform/ui/controls/combobox.h"
#include "platform/ui/controls/listbox.h"
#include "ui_controls_fixture.h"

namespace ui::testing {
namespace {

// Items Auto, Chinese and English take indexes 0 to 2.
class ComboTest : public ControlTest {
  protected:
    // The 100 passed as height is not the window's height; the first test shows the window shrinks
    // to the field.
    ComboTest() : combo(&app) {
        combo.Create(&parent, 1534, gfx::RectFromSize(20, 20, 120, 100), "", WS_VISIBLE | WS_TABSTOP);
        for (const char* s : {"Auto", "Chinese", "English"}) combo.AddString(s);
        hl.RunPending();
    }
    // The screen point in the middle of list item i of the open list.
    gfx::Point ItemPoint(int i) {
        // The list exists only while open; when it is missing the EXPECT records a failure and an
        // empty point is returned instead of dereferencing null.
        ListBox* list = combo.GetDropList();
        EXPECT_NE(list, nullptr);
        if (!list) return {};
        const gfx::Rect r = list->GetItemRect(i);
        // Takes the centre of the item's rectangle in list coordinates and converts it to screen
        // coordinates, as the headless mouse expects.
        return list->ClientToScreen({(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    }
    ComboBox combo;
};

// Setting the field's item height to 18 makes the window 24 high, 6 more than the item; a height
// of 0 is refused.
TEST_F(ComboTest, TheWindowIsTheFieldsHeightAndSetItemHeightMinusOneChangesIt) {
    EXPECT_LT(combo.RectInParent().Height(), 100);
    EXPECT_TRUE(combo.SetItemHeight(-1, 18));
    EXPECT_EQ(combo.RectInParent().Height(), 24);
    EXPECT_EQ(combo.GetItemHeight(-1), 18);
    EXPECT_FALSE(combo.SetItemHeight(-1, 0));
}

// SetCurSel returns the new selection; 3 is past the three items, so it returns -1 and clears, as
// do -1 and -7. No selection from code logs a notice.
TEST_F(ComboTest, ASelectionFromCodeRaisesNoNoticeAndOutOfRangeClearsIt) {
    EXPECT_EQ(combo.GetCurSel(), -1);
    EXPECT_EQ(combo.SetCurSel(2), 2);
    EXPECT_EQ(combo.GetCurSel(), 2);
    EXPECT_EQ(combo.SetCurSel(3), -1);
    EXPECT_EQ(combo.GetCurSel(), -1);
    combo.SetCurSel(1);
    EXPECT_EQ(combo.SetCurSel(-1), -1);
    EXPECT_EQ(combo.GetCurSel(), -1);
    combo.SetCurSel(-7);
    EXPECT_EQ(combo.GetCurSel(), -1);
    PaintAll();  // a face without a selection paints safely
    hl.RunPending();
    EXPECT_TRUE(parent.log.empty());
}

// The press opens the list with the current item 0 shown selected. Hovering moves only the list's
// selection; the click on item 2 closes the list, sets the combo to 2 and logs one notice, code 1,
// before anything else.
TEST_F(ComboTest, APressOpensTheListAndAPickRaisesOneSelectionChange) {
    combo.SetCurSel(0);
    hl.ClickWindow(combo);
    hl.RunPending();
    ASSERT_TRUE(combo.GetDroppedState());
    EXPECT_TRUE(combo.HasFocus());
    EXPECT_EQ(combo.GetDropList()->GetCurSel(), 0);
    parent.Take();
    hl.MouseMove(ItemPoint(1));
    hl.MouseMove(ItemPoint(2));
    hl.RunPending();
    EXPECT_EQ(combo.GetDropList()->GetCurSel(), 2);  // the list follows the mouse
    EXPECT_EQ(combo.GetCurSel(), 0);                 // the combo's selection waits for the pick
    EXPECT_TRUE(parent.log.empty());
    hl.Click(ItemPoint(2));
    hl.RunPending();
    EXPECT_FALSE(combo.GetDroppedState());
    EXPECT_EQ(combo.GetCurSel(), 2);
    EXPECT_EQ(parent.Count("COMMAND 1534 1"), 1);  // CBN_SELCHANGE
    EXPECT_EQ(parent.log.front(), "COMMAND 1534 1");
}

// One gesture, press on the field, move onto item 1 and release there, opens and picks without a
// second click.
TEST_F(ComboTest, PressingAndDraggingOntoAnItemPicksItAtTheRelease) {
    hl.MouseDown(hl.ScreenPointOf(combo));
    hl.RunPending();
    ASSERT_TRUE(combo.GetDroppedState());
    const gfx::Point p = ItemPoint(1);
    hl.MouseMove(p);
    hl.MouseUp(p);
    hl.RunPending();
    EXPECT_EQ(combo.GetCurSel(), 1);
    EXPECT_EQ(parent.Count("COMMAND 1534 1"), 1);
}

// A pick of the already selected item still logs code 1.
TEST_F(ComboTest, PickingTheSelectedItemAgainStillNotifies) {
    combo.SetCurSel(1);
    hl.ClickWindow(combo);
    hl.RunPending();
    hl.Click(ItemPoint(1));
    hl.RunPending();
    EXPECT_EQ(parent.Count("COMMAND 1534 1"), 1);
}

// (390,290) in top lies outside both the combo and its list. Each of the three ways closes the
// list, keeps selection 0 and logs no notice.
TEST_F(ComboTest, APressOutsideEscapeOrTheLossOfFocusClosesWithoutAChange) {
    combo.SetCurSel(0);
    hl.ClickWindow(combo);
    hl.RunPending();
    hl.MouseMove(ItemPoint(2));
    hl.Click(hl.ScreenPointOf(top, gfx::Point{390, 290}));
    hl.RunPending();
    EXPECT_FALSE(combo.GetDroppedState());
    hl.ClickWindow(combo);
    hl.KeyPress(VK_ESCAPE);
    hl.RunPending();
    EXPECT_FALSE(combo.GetDroppedState());
    hl.ClickWindow(combo);
    hl.RunPending();
    parent.SetFocus();
    hl.RunPending();
    EXPECT_FALSE(combo.GetDroppedState());
    EXPECT_EQ(combo.GetCurSel(), 0);
    EXPECT_EQ(parent.Count("COMMAND 1534 1"), 0);
}

// From no selection, three Down keys step to 0, 1 and 2 with a notice each; the fourth at the last
// item does nothing.
TEST_F(ComboTest, KeysOnTheClosedComboChangeTheSelectionWithANotice) {
    combo.SetFocus();
    hl.KeyPress(VK_DOWN);
    hl.KeyPress(VK_DOWN);
    hl.KeyPress(VK_DOWN);
    hl.KeyPress(VK_DOWN);  // at the end: nothing
    hl.RunPending();
    EXPECT_EQ(combo.GetCurSel(), 2);
    EXPECT_EQ(parent.Count("COMMAND 1534 1"), 3);
}

// F4 opens the list and Down moves only the list's selection; Enter copies it into the combo with
// one notice.
TEST_F(ComboTest, EnterPicksTheItemShownSelectedInTheOpenList) {
    combo.SetCurSel(0);
    combo.SetFocus();
    hl.KeyPress(VK_F4);
    hl.KeyPress(VK_DOWN);
    hl.RunPending();
    EXPECT_EQ(combo.GetCurSel(), 0);
    hl.KeyPress(VK_RETURN);
    hl.RunPending();
    EXPECT_EQ(combo.GetCurSel(), 1);
    EXPECT_EQ(parent.Count("COMMAND 1534 1"), 1);
}

// At y 260 in a 300-high parent, eight items do not fit below, so the list is placed above the
// field.
TEST_F(ComboTest, TheListOpensAboveTheFieldWhenThereIsNoRoomBelow) {
    ComboBox low(&app);
    low.Create(&parent, 1286, gfx::RectFromSize(20, 260, 120, 100));
    for (int i = 0; i < 8; ++i) low.AddString("item " + std::to_string(i));
    hl.RunPending();
    hl.ClickWindow(low);
    hl.RunPending();
    ASSERT_NE(low.GetDropList(), nullptr);
    ListBox* list = low.GetDropList();
    EXPECT_LE(list->GetWindowRect().bottom, low.GetWindowRect().top);
    // On top of everything in the window, the combo above it included.
    const gfx::Rect r = list->GetItemRect(7);
    // A point inside the bottom item, next to the combo's top, must hit the list, showing the list
    // is stacked above the combo.
    EXPECT_EQ(app.Input().WindowFromPoint(list->ClientToScreen({r.left + 3, r.top + 3})), list);
}

// A combo that finds the item under the pointer while its list paints, as the skinned combo does.
class HoverCombo : public ComboBox {
  public:
    using ComboBox::ComboBox;
    // The index under the pointer when the list last asked for its colours; -1 until then.
    int hovered = -1;

  protected:
    // For list colour requests, converts the cursor to list coordinates and stores the first item
    // whose rectangle holds it, then leaves the colours to ComboBox.
    const gfx::Brush* OnCtlColor(gfx::Canvas& canvas, Window* control, int kind) override {
        if (auto* list = dynamic_cast<ListBox*>(control); list && kind == CTLCOLOR_LISTBOX) {
            const gfx::Point p = list->ScreenToClient(GetCursorPos(App()));
            for (int i = 0; i < list->GetCount(); ++i) {
                if (list->GetItemRect(i).Contains(p)) {
                    hovered = i;
                    break;
                }
            }
        }
        return ComboBox::OnCtlColor(canvas, control, kind);
    }
};

// Moving the pointer over item 1 makes the list repaint, so the colour step runs and finds item 1
// there.
TEST_F(ComboTest, TheListsItemRectanglesAndThePointerAreThereForTheColourStep) {
    HoverCombo hover(&app);
    hover.Create(&parent, 1055, gfx::RectFromSize(200, 20, 120, 100));
    for (const char* s : {"Butterworth", "Bessel"}) hover.AddString(s);
    hl.RunPending();
    hl.ClickWindow(hover);
    hl.RunPending();
    ListBox* list = hover.GetDropList();
    ASSERT_NE(list, nullptr);
    const gfx::Rect r = list->GetItemRect(1);
    hl.MouseMove(list->ClientToScreen({r.left + 4, r.top + 2}));
    hl.RunPending();
    EXPECT_EQ(hover.hovered, 1);
}

// A parent that measures and draws the combo's items and answers the list's colour step.
class OwnerParent : public NoticeParent {
  public:
    using NoticeParent::NoticeParent;
    // The order in which measure, colour and draw calls arrive, such as "draw 1 sel h30".
    std::vector<std::string> steps;

  protected:
    // Every item is measured 30 high.
    bool OnMeasureItem(int, MeasureItemStruct& mis) override {
        steps.push_back("measure");
        mis.itemHeight = 30;
        return true;
    }
    bool OnDrawItem(int, DrawItemStruct& dis) override {
        // Drawing of the closed field is skipped, so the steps list only the drop list's items.
        if (dis.itemState & ODS_COMBOBOXEDIT) return true;
        steps.push_back("draw " + std::to_string(dis.itemID) +
                        ((dis.itemState & ODS_SELECTED) ? " sel" : "") + " h" +
                        std::to_string(dis.rcItem.Height()));
        return true;
    }
    // List colour requests are logged and answered with brush_; every other kind goes to
    // NoticeParent.
    const gfx::Brush* OnCtlColor(gfx::Canvas& canvas, Window* control, int kind) override {
        if (kind != CTLCOLOR_LISTBOX) return NoticeParent::OnCtlColor(canvas, control, kind);
        steps.push_back("color");
        return &brush_;
    }

  private:
    // Held by the parent, so the brush pointer handed out stays valid as long as the parent
    // exists.
    gfx::Brush brush_ = gfx::Brush::Solid(gfx::Rgb(33, 44, 61));
};

TEST_F(ComboTest, OwnerDrawnItemsAreMeasuredAndDrawnAfterTheColourStepAndFollowTheMouse) {
    OwnerParent owner(&app);
    // The owner is raised above the fixture's parent at the same spot, so clicks reach the combo
    // inside it.
    owner.Create(&top, 2, gfx::RectFromSize(0, 0, 400, 300));
    owner.BringWindowToTop();
    ComboBox drawn(&app);
    drawn.SetControlStyle(res::kOwnerDrawList);
    drawn.Create(&owner, 1056, gfx::RectFromSize(20, 20, 120, 100));
    for (const char* s : {"6dB/Oct", "12dB/Oct", "18dB/Oct"}) drawn.AddString(s);
    drawn.SetCurSel(0);
    hl.RunPending();
    owner.steps.clear();
    hl.ClickWindow(drawn);
    hl.RunPending();
    ASSERT_NE(drawn.GetDropList(), nullptr);
    // Opening measures once, then runs the colour step, then draws each item 30 high with item 0
    // selected.
    EXPECT_EQ(owner.steps,
              (std::vector<std::string>{"measure", "color", "draw 0 sel h30", "draw 1 h30", "draw 2 h30"}));
    owner.steps.clear();
    ListBox* list = drawn.GetDropList();
    const gfx::Rect r = list->GetItemRect(1);
    // Hovering item 1 moves the list's selection there, so items 0 and 1 are repainted.
    hl.MouseMove(list->ClientToScreen({r.left + 5, r.top + 5}));
    hl.RunPending();
    // The old and the new item are repainted, after the colour step.
    EXPECT_EQ(owner.steps, (std::vector<std::string>{"color", "draw 0 h30", "draw 1 sel h30"}));
}

}  // namespace
}  // namespace ui::testing
