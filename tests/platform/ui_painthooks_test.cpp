// The stock controls' paint hooks: each hook gets its part's rectangle and state, a subclass that replaces
// one hook changes the pixels of that part only, and the stock look keeps the system palette.
#include <functional>

#include "platform/res/dpi.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/combobox.h"
#include "platform/ui/controls/edit.h"
#include "platform/ui/controls/listbox.h"
#include "platform/ui/controls/progressbar.h"
#include "platform/ui/controls/trackbar.h"
#include "ui_controls_fixture.h"

namespace ui::testing {
namespace {

// Every skinned hook fills with this one colour, so WrongPixels can tell a skinned pixel from a
// stock one by its value alone.
constexpr gfx::Color kSkin = gfx::Rgb(255, 0, 255);

// Skinned controls: each records what its hooks were given and, for the part named by `skin`, fills the
// hook's rectangle with kSkin instead of drawing the stock part.
enum class Part { kNone, kChannel, kThumb, kFace, kField, kArrow, kItem, kFrame, kText };

// Each hook stores its arguments before choosing between skin and stock, so any render, skinned or
// not, leaves the last channel and thumb arguments here for the tests to read.
class SkinnedTrackBar : public TrackBar {
  public:
    using TrackBar::TrackBar;
    // With kNone every hook falls through to the stock drawing.
    Part skin = Part::kNone;
    Parts channel_parts, thumb_parts;
    PaintState channel_state, thumb_state;

  protected:
    // The skin fills parts.client, the whole client area, not parts.channel, which is why the
    // channel test expects every pixel outside the thumb to change.
    void PaintChannel(gfx::Canvas& canvas, const Parts& parts, const gfx::Brush& background,
                      const PaintState& state) override {
        channel_parts = parts;
        channel_state = state;
        if (skin == Part::kChannel)
            canvas.FillRect(parts.client, kSkin);
        else
            TrackBar::PaintChannel(canvas, parts, background, state);
    }
    // The thumb is skinned by filling parts.thumb only, the same rectangle the test reads from
    // GetThumbRect.
    void PaintThumb(gfx::Canvas& canvas, const Parts& parts, const PaintState& state) override {
        thumb_parts = parts;
        thumb_state = state;
        if (skin == Part::kThumb)
            canvas.FillRect(parts.thumb, kSkin);
        else
            TrackBar::PaintThumb(canvas, parts, state);
    }
};

// Keeps the rectangle and state of the last face paint.
class SkinnedButton : public Button {
  public:
    using Button::Button;
    Part skin = Part::kNone;
    gfx::Rect face;
    PaintState state;

  protected:
    // The face gets the whole client rectangle, so a skinned face turns every pixel of the button
    // to kSkin.
    void PaintFace(gfx::Canvas& canvas, const gfx::Rect& client, const gfx::Brush& background,
                   const PaintState& s) override {
        face = client;
        state = s;
        if (skin == Part::kFace)
            canvas.FillRect(client, kSkin);
        else
            Button::PaintFace(canvas, client, background, s);
    }
};

// Records the last field and arrow paints, and every item paint in the order it happened.
class SkinnedCombo : public ComboBox {
  public:
    using ComboBox::ComboBox;
    Part skin = Part::kNone;
    int skin_item = -1;  // with Part::kItem: the one item drawn by the skin
    Parts parts;
    gfx::Rect arrow;
    PaintState field_state, arrow_state;
    std::vector<std::pair<int, PaintState>> items;  // the items painted, in order

  protected:
    // The field skin fills the whole client; the field test expects the arrow box to keep its
    // stock pixels, which holds when the arrow is drawn after the field.
    void PaintField(gfx::Canvas& canvas, const Parts& p, const gfx::Brush& background,
                    const PaintState& state) override {
        parts = p;
        field_state = state;
        if (skin == Part::kField)
            canvas.FillRect(p.client, kSkin);
        else
            ComboBox::PaintField(canvas, p, background, state);
    }
    // The arrow skin fills only the box this hook is given, the same box stored in `arrow`.
    void PaintArrow(gfx::Canvas& canvas, const gfx::Rect& box, const PaintState& state) override {
        arrow = box;
        arrow_state = state;
        if (skin == Part::kArrow)
            canvas.FillRect(box, kSkin);
        else
            ComboBox::PaintArrow(canvas, box, state);
    }
    // Every call is appended and nothing clears the vector here, so it grows across renders; a
    // test must clear it before the render it checks.
    void PaintItem(gfx::Canvas& canvas, int index, const gfx::Rect& rect, const PaintState& state) override {
        items.emplace_back(index, state);
        if (skin == Part::kItem && index == skin_item)
            canvas.FillRect(rect, kSkin);
        else
            ComboBox::PaintItem(canvas, index, rect, state);
    }
};

// Keeps the last frame rectangle and the whole TextLayout, including area, text, selection and
// caret, for the tests to compare.
class SkinnedEdit : public Edit {
  public:
    using Edit::Edit;
    Part skin = Part::kNone;
    gfx::Rect frame;
    TextLayout layout;
    PaintState frame_state, text_state;

  protected:
    void PaintFrame(gfx::Canvas& canvas, const gfx::Rect& client, const gfx::Brush& background,
                    const PaintState& state) override {
        frame = client;
        frame_state = state;
        if (skin == Part::kFrame)
            canvas.FillRect(client, kSkin);
        else
            Edit::PaintFrame(canvas, client, background, state);
    }
    // A text skin fills only l.area, leaving the frame around it stock.
    void PaintText(gfx::Canvas& canvas, const TextLayout& l, const PaintState& state) override {
        layout = l;
        text_state = state;
        if (skin == Part::kText)
            canvas.FillRect(l.area, kSkin);
        else
            Edit::PaintText(canvas, l, state);
    }
};

// Pixels where `skinned` is not what it should be: kSkin where in_skin holds, the stock pixel elsewhere.
int WrongPixels(const gfx::Bitmap& stock, const gfx::Bitmap& skinned,
                const std::function<bool(gfx::Point)>& in_skin) {
    // Size mismatches are reported without stopping the count.
    EXPECT_EQ(stock.Width(), skinned.Width());
    EXPECT_EQ(stock.Height(), skinned.Height());
    int wrong = 0;
    for (int y = 0; y < stock.Height(); ++y) {
        for (int x = 0; x < stock.Width(); ++x) {
            // The predicate decides per pixel whether the skin must show there; everywhere else
            // the stock pixel is wanted.
            const gfx::Color want = in_skin({x, y}) ? kSkin : stock.PixelAt(x, y);
            if (skinned.PixelAt(x, y) != want) ++wrong;
        }
    }
    // Zero means the skinned bitmap differs from the stock one exactly where the predicate says
    // and nowhere else.
    return wrong;
}

// Builds a PaintState in the argument order pressed, hot, focused, disabled, selected; selected
// defaults to false because only list items use it.
PaintState State(bool pressed, bool hot, bool focused, bool disabled, bool selected = false) {
    PaintState s;
    s.pressed = pressed, s.hot = hot, s.focused = focused, s.disabled = disabled, s.selected = selected;
    return s;
}

// Integer division rounds down for non-negative edges, e.g. {0, 0, 7, 5} gives (3, 2).
gfx::Point Centre(const gfx::Rect& r) {
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

class PaintHookTest : public ControlTest {
  protected:
    // Every control is created as a child of the fixture's parent with its own id; `other` sits
    // away from the rest at (200, 200) so moving the pointer or the focus to it leaves the others
    // cold and unfocused.
    PaintHookTest() : track(&app), button(&app), combo(&app), edit(&app), other(&app) {
        track.Create(&parent, 10, gfx::RectFromSize(10, 10, 160, 26));
        // Range 0..100 at position 30 puts the thumb in the left part of the 160-wide track.
        track.SetRange(0, 100);
        track.SetPos(30);
        button.Create(&parent, 11, gfx::RectFromSize(10, 50, 80, 24));
        button.SetWindowText("Push");
        // The strings are added before Create, and SetCurSel(1) then selects "Chinese".
        for (const char* s : {"Auto", "Chinese", "English"}) combo.AddString(s);
        combo.Create(&parent, 12, gfx::RectFromSize(10, 90, 120, 100));
        combo.SetCurSel(1);
        // The border style is set before Create.
        edit.SetControlStyle(res::kBorder);
        edit.Create(&parent, 13, gfx::RectFromSize(10, 130, 100, 22));
        edit.SetWindowText("12.5 dB");
        other.Create(&parent, 14, gfx::RectFromSize(200, 200, 60, 20));
        // Flushes the messages queued by creation so each test starts from settled states.
        hl.RunPending();
    }
    // The skinned rendering of `part` against the same control's stock rendering in the same state.
    template <class Control>
    int WrongWithSkin(Control& c, Part part, const std::function<bool(gfx::Point)>& in_skin,
                      Window* render = nullptr) {
        // The rendered window may differ from the control whose hooks are skinned: the open
        // combo's items are painted into its drop list.
        Window& target = render ? *render : static_cast<Window&>(c);
        // The stock render comes first, and the skin is reset afterwards so later renders in the
        // same test are stock again.
        c.skin = Part::kNone;
        const gfx::Bitmap stock = target.Render();
        c.skin = part;
        const gfx::Bitmap skinned = target.Render();
        c.skin = Part::kNone;
        return WrongPixels(stock, skinned, in_skin);
    }
    SkinnedTrackBar track;
    SkinnedButton button;
    SkinnedCombo combo;
    SkinnedEdit edit;
    Edit other;  // takes the focus away
};

TEST_F(PaintHookTest, ASkinnedPartChangesOnlyItsOwnPixels) {
    const gfx::Rect thumb = track.GetThumbRect();
    // The thumb rectangle is taken from the control itself, so it is known without a render.
    EXPECT_EQ(WrongWithSkin(track, Part::kThumb, [&](gfx::Point p) { return thumb.Contains(p); }), 0);
    // The track covers the client area; the stock thumb is drawn over it.
    EXPECT_EQ(WrongWithSkin(track, Part::kChannel, [&](gfx::Point p) { return !thumb.Contains(p); }), 0);

    EXPECT_EQ(WrongWithSkin(button, Part::kFace, [](gfx::Point) { return true; }), 0);

    // A render first makes PaintArrow store the arrow box that the predicates then read.
    combo.Render();
    const gfx::Rect arrow = combo.arrow;
    EXPECT_EQ(WrongWithSkin(combo, Part::kArrow, [&](gfx::Point p) { return arrow.Contains(p); }), 0);
    EXPECT_EQ(WrongWithSkin(combo, Part::kField, [&](gfx::Point p) { return !arrow.Contains(p); }), 0);

    // A render first fills edit.layout so its area is known.
    edit.Render();
    const gfx::Rect area = edit.layout.area;
    EXPECT_EQ(WrongWithSkin(edit, Part::kText, [&](gfx::Point p) { return area.Contains(p); }), 0);
    // Around the text area only the frame shows; inside it the stock text stands over the frame.
    edit.skin = Part::kFrame;
    // Renders once with only the frame skinned, to check pixels outside the text area.
    const gfx::Bitmap framed = edit.Render();
    edit.skin = Part::kNone;
    // With the client at 0,0 and 100x22, the text area is {2, 1, 98, 21}; all four points lie in
    // the frame margin outside it.
    for (gfx::Point p : {gfx::Point{0, 0}, gfx::Point{99, 21}, gfx::Point{1, 10}, gfx::Point{98, 1}})
        EXPECT_EQ(framed.PixelAt(p.x, p.y), kSkin) << p.x << "," << p.y;
}

TEST_F(PaintHookTest, ASkinnedItemChangesOnlyThatItemOfTheOpenList) {
    // A click on the combo opens its drop list; RunPending lets it appear before GetDropList is
    // read.
    hl.ClickWindow(combo);
    hl.RunPending();
    ListBox* list = combo.GetDropList();
    ASSERT_NE(list, nullptr);
    // Index 2 is "English", the last of the three items.
    combo.skin_item = 2;
    // The item rectangle is in the list's own coordinates, matching the bitmap rendered from the
    // list.
    const gfx::Rect item = list->GetItemRect(2);
    EXPECT_EQ(WrongWithSkin(
                  combo, Part::kItem, [&](gfx::Point p) { return item.Contains(p); }, list),
              0);
}

// The first render shows the hooks the control's own geometry, with nothing hot, pressed or
// focused yet.
TEST_F(PaintHookTest, TheTrackBarsHooksGetItsPartsAndStates) {
    track.Render();
    EXPECT_EQ(track.channel_parts.client, track.GetClientRect());
    EXPECT_EQ(track.channel_parts.channel, track.GetChannelRect());
    EXPECT_EQ(track.thumb_parts.thumb, track.GetThumbRect());
    EXPECT_FALSE(track.thumb_parts.vertical);
    EXPECT_EQ(track.channel_state, State(false, false, false, false));

    // Pointer over the thumb: the thumb and the track are hot; a press there drags.
    const gfx::Point on_thumb = hl.ScreenPointOf(track, Centre(track.GetThumbRect()));
    hl.MouseMove(on_thumb);
    hl.RunPending();
    track.Render();
    EXPECT_EQ(track.thumb_state, State(false, true, false, false));
    EXPECT_EQ(track.channel_state, State(false, true, false, false));
    hl.MouseDown(on_thumb);
    hl.RunPending();
    track.Render();
    // A press on the thumb also gives the track the focus, so both parts show focused from here
    // on.
    EXPECT_EQ(track.thumb_state, State(true, true, true, false));
    EXPECT_EQ(track.channel_state, State(false, true, true, false));
    hl.MouseUp(on_thumb);

    // A press on the channel pages: the track is pressed, the thumb is not (nor hot).
    const gfx::Point on_channel = hl.ScreenPointOf(track, gfx::Point{150, 13});
    // With the thumb in the left part of the track, x 150 lies on the channel to its right.
    hl.MouseDown(on_channel);
    hl.RunPending();
    track.Render();
    EXPECT_EQ(track.channel_state, State(true, true, true, false));
    // The pointer is off the thumb, so the thumb is neither hot nor pressed, only focused.
    EXPECT_EQ(track.thumb_state, State(false, false, true, false));
    hl.MouseUp(on_channel);
    hl.RunPending();

    // The focus moves away first so the disabled state is checked with focused false.
    other.SetFocus();
    track.EnableWindow(false);
    track.Render();
    EXPECT_EQ(track.channel_state, State(false, false, false, true));
    EXPECT_EQ(track.thumb_state, State(false, false, false, true));
}

TEST_F(PaintHookTest, TheButtonsFaceGetsPressedHotFocusAndDisabled) {
    button.Render();
    EXPECT_EQ(button.face, button.GetClientRect());
    EXPECT_EQ(button.state, State(false, false, false, false));
    // The press gives the button both hot and focus.
    hl.MouseDown(hl.ScreenPointOf(button));
    hl.RunPending();
    button.Render();
    EXPECT_EQ(button.state, State(true, true, true, false));
    hl.MouseUp(hl.ScreenPointOf(button));
    // After the release the pointer moves onto `other`, which clears hot while the button keeps
    // the focus.
    hl.MouseMove(hl.ScreenPointOf(other));
    hl.RunPending();
    button.Render();
    EXPECT_EQ(button.state, State(false, false, true, false));
    other.SetFocus();
    button.EnableWindow(false);
    button.Render();
    EXPECT_EQ(button.state, State(false, false, false, true));
}

TEST_F(PaintHookTest, TheCombosFieldArrowAndItemsGetTheirPartsAndStates) {
    combo.Render();
    const gfx::Rect c = combo.GetClientRect();
    // E.g. a client 120 wide with an arrow of 17 gives the arrow box x 102..119 and the field x
    // 2..102.
    const int arrow = res::DpiScale(17, app.Dpi());
    EXPECT_EQ(combo.parts.client, c);
    EXPECT_EQ(combo.parts.arrow, (gfx::Rect{c.right - arrow - 1, c.top + 1, c.right - 1, c.bottom - 1}));
    EXPECT_EQ(combo.arrow, combo.parts.arrow);
    EXPECT_EQ(combo.parts.field, (gfx::Rect{c.left + 2, c.top + 2, combo.parts.arrow.left, c.bottom - 2}));
    EXPECT_EQ(combo.field_state, State(false, false, false, false));

    // Focus alone marks the field focused, with nothing pressed or hot.
    combo.SetFocus();
    combo.Render();
    EXPECT_EQ(combo.field_state, State(false, false, true, false));

    // Open: the field and the arrow show pressed, the focus shows in the list; the item under the pointer is
    // the selected one.
    hl.ClickWindow(combo);
    hl.RunPending();
    ListBox* list = combo.GetDropList();
    ASSERT_NE(list, nullptr);
    combo.Render();
    // While the list is open the arrow shows pressed and hot but not focused, as the focus is in
    // the list.
    EXPECT_EQ(combo.arrow_state, State(true, true, false, false));
    // Moving the pointer over item 2 selects that item.
    hl.MouseMove(list->ClientToScreen(Centre(list->GetItemRect(2))));
    hl.RunPending();
    // Cleared so that only this one list render's item paints are counted.
    combo.items.clear();
    list->Render();
    // Each of the three items is painted once, in index order, and only index 2 is selected.
    ASSERT_EQ(combo.items.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(combo.items[i].first, i);
        EXPECT_EQ(combo.items[i].second, State(false, false, false, false, i == 2)) << i;
    }
    // Escape closes the list before the disabled check.
    hl.KeyPress(VK_ESCAPE);
    hl.RunPending();

    other.SetFocus();
    combo.EnableWindow(false);
    combo.Render();
    EXPECT_EQ(combo.field_state, State(false, false, false, true));
    EXPECT_EQ(combo.arrow_state, combo.field_state);
}

TEST_F(PaintHookTest, TheEditsTextHookGetsTheTextItsPlaceTheSelectionAndTheCaret) {
    edit.Render();
    const gfx::Rect c = edit.GetClientRect();
    EXPECT_EQ(edit.frame, c);
    // The text area is the client inset by 2 pixels left and right and 1 pixel top and bottom.
    EXPECT_EQ(edit.layout.area, (gfx::Rect{c.left + 2, c.top + 1, c.right - 2, c.bottom - 1}));
    EXPECT_EQ(edit.layout.text, U"12.5 dB");
    // Left-aligned text starts at the area's left edge.
    EXPECT_EQ(edit.layout.left, edit.layout.area.left);
    EXPECT_GT(edit.layout.line, 0);
    EXPECT_EQ(edit.text_state, State(false, false, false, false));

    edit.SetFocus();
    // Selects "2.5", characters 1 to 3 of "12.5 dB"; the caret goes to the selection's end, 4.
    edit.SetSel(1, 4);
    edit.Render();
    EXPECT_EQ(edit.layout.sel_start, 1);
    EXPECT_EQ(edit.layout.sel_end, 4);
    EXPECT_EQ(edit.layout.caret, 4);
    EXPECT_EQ(edit.text_state, State(false, false, true, false));
    // Frame and text are given the same focused state.
    EXPECT_EQ(edit.frame_state, edit.text_state);

    // Centred text starts right of the area's left edge.
    edit.ModifyControlStyle(0, res::kTextCenter);
    // The centred style is added after Create and takes effect on the next render.
    edit.Render();
    EXPECT_GT(edit.layout.left, edit.layout.area.left);

    other.SetFocus();
    edit.EnableWindow(false);
    edit.Render();
    EXPECT_EQ(edit.text_state, State(false, false, false, true));
}

// The stock parts draw in the system palette, state by state.
TEST_F(PaintHookTest, TheStockPartsKeepTheSystemPalette) {
    // Renders anew on each call so the pixel reflects the state at that moment.
    auto thumb_inside = [&] {
        const gfx::Point p = Centre(track.GetThumbRect());
        return track.Render().PixelAt(p.x, p.y);
    };
    EXPECT_EQ(thumb_inside(), syscolor::kHighlight);
    const gfx::Rect ch = track.GetChannelRect();
    // One pixel below the channel's top edge is its fill; the top row itself is the shadow line; 3
    // pixels in from the right keeps both points clear of the thumb at position 30.
    EXPECT_EQ(track.Render().PixelAt(ch.right - 3, ch.top + 1), syscolor::kChannel);
    EXPECT_EQ(track.Render().PixelAt(ch.right - 3, ch.top), syscolor::kShadow);
    const gfx::Point on_thumb = hl.ScreenPointOf(track, Centre(track.GetThumbRect()));
    hl.MouseDown(on_thumb);
    hl.RunPending();
    EXPECT_EQ(thumb_inside(), syscolor::kPressedFace);
    hl.MouseUp(on_thumb);
    hl.RunPending();
    // The focus moves away before disabling, as with the hooks' disabled checks.
    other.SetFocus();
    track.EnableWindow(false);
    EXPECT_EQ(thumb_inside(), syscolor::kFace);

    // (3, 3) lies inside the face; (0, 0) is the border, which turns to the highlight colour while
    // pressed.
    EXPECT_EQ(button.Render().PixelAt(3, 3), syscolor::kButtonFace);
    EXPECT_EQ(button.Render().PixelAt(0, 0), syscolor::kBorder);
    hl.MouseDown(hl.ScreenPointOf(button));
    hl.RunPending();
    EXPECT_EQ(button.Render().PixelAt(3, 3), syscolor::kPressedFace);
    EXPECT_EQ(button.Render().PixelAt(0, 0), syscolor::kHighlight);
    hl.MouseUp(hl.ScreenPointOf(button));
    hl.RunPending();

    // Three pixels in from the client's right and top edges, inside the arrow box.
    const gfx::Point arrow_corner{combo.GetClientRect().right - 3, 3};
    EXPECT_EQ(combo.Render().PixelAt(arrow_corner.x, arrow_corner.y), syscolor::kFace);
    hl.ClickWindow(combo);
    hl.RunPending();
    // The pressed-arrow colour is only checked once the list is known to be open.
    ASSERT_TRUE(combo.GetDroppedState());
    EXPECT_EQ(combo.Render().PixelAt(arrow_corner.x, arrow_corner.y), syscolor::kPressedFace);
    hl.KeyPress(VK_ESCAPE);
    hl.RunPending();

    ProgressBar bar(&app);
    bar.Create(&parent, 15, gfx::RectFromSize(200, 10, 100, 10));
    // At position 50 the test expects x 10 inside the fill and x 90 in the trough.
    bar.SetPos(50);
    const gfx::Bitmap b = bar.Render();
    EXPECT_EQ(b.PixelAt(0, 0), syscolor::kBorder);
    EXPECT_EQ(b.PixelAt(10, 5), syscolor::kProgressFill);
    EXPECT_EQ(b.PixelAt(90, 5), syscolor::kProgressTrough);
}

// A skin that replaces one part keeps the owner-draw path of the others.
TEST_F(PaintHookTest, AnOwnerDrawnFieldStillReachesTheParentUnderASkinnedArrow) {
    // Owns the combo: draws every WM_DRAWITEM in green and passes all other messages to
    // NoticeParent.
    class DrawingParent : public NoticeParent {
      public:
        using NoticeParent::NoticeParent;
        UINT field_state = 0;
        LRESULT WindowProc(UINT m, WPARAM w, LPARAM l) override {
            if (m != WM_DRAWITEM) return NoticeParent::WindowProc(m, w, l);
            auto* dis = reinterpret_cast<DrawItemStruct*>(l);
            // Only the field's call carries ODS_COMBOBOXEDIT, so item calls cannot overwrite the
            // recorded field state.
            if (dis->itemState & ODS_COMBOBOXEDIT) field_state = dis->itemState;
            dis->canvas->FillRect(dis->rcItem, gfx::Rgb(0, 200, 0));
            // Returning 1 tells the combo the item was drawn.
            return 1;
        }
    } owner(&app);
    owner.Create(&top, 2, gfx::RectFromSize(0, 0, 300, 200));
    SkinnedCombo drawn(&app);
    // The owner-draw style is set before Create.
    drawn.SetControlStyle(res::kOwnerDrawList);
    drawn.AddString("a");
    drawn.Create(&owner, 20, gfx::RectFromSize(10, 10, 120, 100));
    drawn.SetCurSel(0);
    // Only the arrow is skinned, so the field still goes to the parent through WM_DRAWITEM.
    drawn.skin = Part::kArrow;
    drawn.SetFocus();
    const gfx::Bitmap r = drawn.Render();
    // Both rectangles are the ones the hooks stored during the render just done.
    const gfx::Point field = Centre(drawn.parts.field), arrow = Centre(drawn.arrow);
    EXPECT_EQ(r.PixelAt(field.x, field.y), gfx::Rgb(0, 200, 0));
    EXPECT_EQ(r.PixelAt(arrow.x, arrow.y), kSkin);
    // The focused combo's field arrives at the parent as selected and focused.
    EXPECT_EQ(owner.field_state, UINT{ODS_COMBOBOXEDIT | ODS_SELECTED | ODS_FOCUS});
}

}  // namespace
}  // namespace ui::testing
