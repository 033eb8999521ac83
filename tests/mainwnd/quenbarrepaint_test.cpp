// The window repaints only what changed: during a graph drag the back buffer, made of partial repaints, must
// hold what one repaint of the whole window draws, overlays of tied channels included.
#include <cairo.h>

#include <cstring>
#include <string>

#include "editingfixture.h"

namespace {

bool SameBytes(const gfx::Bitmap& a, const gfx::Bitmap& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
    cairo_surface_flush(a.Surface());
    cairo_surface_flush(b.Surface());
    return std::memcmp(cairo_image_surface_get_data(a.Surface()), cairo_image_surface_get_data(b.Surface()),
                       static_cast<size_t>(cairo_image_surface_get_stride(a.Surface())) * a.Height()) == 0;
}

class RepaintTest : public EditingWindowTest {
  protected:
    void DragWithATiedOverlay(int dpi) {
        Run(
            [&](EditingDlg& dlg) {
                Click(g_LinkButtonIds[1]);     // CH2 joins CH1's group: a drag of CH1 moves CH2 too
                Click(g_OverlayButtonIds[1]);  // and CH2's curve shows
                hl().AdvanceClock(300);
                ASSERT_TRUE(SameBytes(dlg.BackBuffer(), dlg.Render())) << "before the drag";
                CSpectrum& graph = dlg.Spectrum();
                const controls::Point p = graph.Bezier().m_ptBand[12][3];
                const gfx::Point at = graph.ClientToScreen({p.x, p.y});
                hl().MouseMove(at);
                hl().MouseDown(at);
                hl().RunPending();
                const int gain = g_EqGain[1][12];
                for (int frame = 1; frame <= 40; ++frame) {
                    hl().MouseMove({at.x + frame / 4, at.y - 2 * frame});
                    hl().AdvanceClock(8);
                    if (frame % 8 == 0) {
                        EXPECT_TRUE(SameBytes(dlg.BackBuffer(), dlg.Render())) << dpi << " frame " << frame;
                    }
                }
                hl().MouseUp({at.x + 10, at.y - 80});
                hl().AdvanceClock(300);
                EXPECT_NE(g_EqGain[1][12], gain) << "the tie took the drag to CH2";
                EXPECT_EQ(g_EqGain[1][12], g_EqGain[0][12]);
                EXPECT_TRUE(SameBytes(dlg.BackBuffer(), dlg.Render())) << dpi << " after the drag";
            },
            dpi);
    }
};

TEST_F(RepaintTest, DragFramesLeaveWhatAWholeRepaintDrawsAt96Dpi) {
    DragWithATiedOverlay(96);
}

TEST_F(RepaintTest, DragFramesLeaveWhatAWholeRepaintDrawsAt192Dpi) {
    DragWithATiedOverlay(192);
}

}  // namespace
