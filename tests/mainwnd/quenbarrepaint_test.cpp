// The window repaints only what changed: during graph drags the back buffer, made of partial repaints, must
// hold what one repaint of the whole window draws, a selection moved to another band and the overlay of a
// tied channel included.
#include <cairo.h>

#include <cstring>
#include <functional>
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
    // Presses the band's peak, moves by offset(frame) at 120 Hz for the frames and releases; every fourth
    // frame the back buffer must equal a whole repaint.
    void Drag(EditingDlg& dlg, int band, int frames, const std::function<gfx::Point(int)>& offset) {
        CSpectrum& graph = dlg.Eq().Graph();
        const controls::Point p = graph.Bezier().m_ptBand[band][3];
        const gfx::Point at = graph.ClientToScreen({p.x, p.y});
        hl().MouseMove(at);
        hl().MouseDown(at);
        hl().RunPending();
        gfx::Point to = at;
        for (int frame = 1; frame <= frames; ++frame) {
            const gfx::Point d = offset(frame);
            to = {at.x + d.x, at.y + d.y};
            hl().MouseMove(to);
            hl().AdvanceClock(8);
            if (frame % 4 == 0) {
                EXPECT_TRUE(SameBytes(dlg.BackBuffer(), dlg.Render()))
                    << "band " << band + 1 << " frame " << frame;
            }
        }
        hl().MouseUp(to);
        hl().AdvanceClock(8);
    }

    void Drags(int dpi) {
        Run(
            [&](EditingDlg& dlg) {
                Click(g_OverlayButtonIds[1]);  // CH2's curve shows
                hl().AdvanceClock(300);
                ASSERT_TRUE(SameBytes(dlg.BackBuffer(), dlg.Render())) << "before the drags";
                // A band dragged and dropped first: its shading and Q handles must go when band 13 is taken.
                Drag(dlg, 4, 8, [](int frame) { return gfx::Point{frame, -frame}; });
                // Band 13 up, over the graph's top edge and back, and to the right (the free drag moves its
                // frequency).
                auto upAndBack = [](int frame) {
                    return gfx::Point{frame / 2, frame < 30 ? -12 * frame : -12 * (60 - frame)};
                };
                Drag(dlg, 12, 48, upAndBack);
                // CH2 joins CH1's group: the sync tick takes the drag to CH2, whose overlay moves with it.
                Click(g_LinkButtonIds[1]);
                hl().AdvanceClock(300);
                const int gain = g_EqGain[1][20];
                Drag(dlg, 20, 24, upAndBack);
                hl().AdvanceClock(300);
                EXPECT_NE(g_EqGain[1][20], gain) << "the tie took the drag to CH2";
                EXPECT_EQ(g_EqGain[1][20], g_EqGain[0][20]);
                EXPECT_TRUE(SameBytes(dlg.BackBuffer(), dlg.Render())) << dpi << " after the drags";
            },
            dpi);
    }
};

TEST_F(RepaintTest, DragFramesLeaveWhatAWholeRepaintDrawsAt96Dpi) {
    Drags(96);
}

TEST_F(RepaintTest, DragFramesLeaveWhatAWholeRepaintDrawsAt192Dpi) {
    Drags(192);
}

}  // namespace
