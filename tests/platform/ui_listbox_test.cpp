// The list box's rows: a line of the list's font high and a gap scaled to the DPI, so at every DPI band
// each name is drawn whole in its own row (16 pixels at every DPI cut the descenders at 144 DPI and let the
// names overlap at 192).
#include "platform/gfx/drawntext.h"
#include "platform/res/dialogunits.h"
#include "platform/ui/controls/listbox.h"
#include "ui_controls_fixture.h"

namespace ui::testing {
namespace {

using ListBoxTest = ControlTest;

TEST_F(ListBoxTest, ARowIsALineOfTheListsFontAndTheNamesStayInTheirRows) {
    for (int dpi : {96, 120, 144, 168, 192}) {
        SCOPED_TRACE(dpi);
        hl.SetDpi(dpi);
        // The dialogs' font: "MS Shell Dlg" 8 points at the DPI.
        const gfx::Font font{"MS Shell Dlg", -res::MulDiv(8, dpi, 72), 400};
        ListBox list(&app);
        list.SetControlStyle(res::kBorder);
        list.SetFont(font, false);
        list.Create(&parent, 1120, gfx::RectFromSize(0, 0, 380, 290), "", WS_VISIBLE);
        for (const char* name : {"Gypsy jQuery.txt", "Quay 2.txt", "车载 1.txt", "Old scenes/"})
            list.AddString(name);
        gfx::Bitmap probe(1, 1);
        const int line = gfx::Canvas(probe).MeasureText("Ag", font).cy;
        EXPECT_EQ(list.GetItemHeight(), line + 3 * dpi / 96);
        if (dpi == 96) {
            EXPECT_EQ(list.GetItemHeight(), 16);
        }
        EXPECT_EQ(list.GetItemRect(1).top, list.GetItemRect(0).bottom);
        gfx::DrawnTextLog log;
        list.Render();
        ASSERT_EQ(log.Texts().size(), 4u);
        int previousBottom = 0;
        for (const gfx::DrawnText& t : log.Texts()) {
            SCOPED_TRACE(t.text);
            EXPECT_TRUE(t.ink.left >= t.clip.left && t.ink.top >= t.clip.top && t.ink.right <= t.clip.right &&
                        t.ink.bottom <= t.clip.bottom)
                << "cut by its row";
            EXPECT_GE(t.ink.top, previousBottom) << "on the row above";
            previousBottom = t.ink.bottom;
        }
        // A larger font makes the rows taller; a height set by the program holds whatever the font.
        list.SetFont({font.face, font.height * 2, font.weight}, false);
        EXPECT_GT(list.GetItemHeight(), line + 3 * dpi / 96);
        list.SetItemHeight(20);
        EXPECT_EQ(list.GetItemHeight(), 20);
        list.SetFont(font, false);
        EXPECT_EQ(list.GetItemHeight(), 20);
    }
}

}  // namespace
}  // namespace ui::testing
