/*
 * Keeps lower ≤ upper and the position inside that range. Each setter clamps and repaints. StepIt
 * wraps past the end. OnPaint draws a one-pixel border, a trough and a fill whose width is
 * proportional to the position.
 */
#include "platform/ui/controls/progressbar.h"

#include <algorithm>
#include <utility>

namespace ui {

void ProgressBar::SetRange(int lower, int upper) {
    lower_ = lower;
    // An upper below lower collapses the range to lower alone, so the clamps never get a lower
    // bound above the upper one.
    upper_ = std::max(lower, upper);
    pos_ = std::clamp(pos_, lower_, upper_);
    Invalidate();
}

int ProgressBar::SetPos(int pos) {
    const int old = pos_;
    pos_ = std::clamp(pos, lower_, upper_);
    if (pos_ != old) Invalidate();
    return old;
}

int ProgressBar::StepIt() {
    const int old = pos_;
    // Taken in long long so pos + step cannot overflow int; the overshoot carries over from lower:
    // range 0..100, pos 95, step 10 gives 105, then 0 + 5 = 5.
    long long next = static_cast<long long>(pos_) + step_;
    if (next > upper_) next = lower_ + (next - upper_);
    // The clamp catches a negative step that falls below lower and an overshoot larger than the
    // whole range.
    pos_ = static_cast<int>(std::clamp<long long>(next, lower_, upper_));
    Invalidate();
    return old;
}

void ProgressBar::OnPaint(gfx::Canvas& canvas) {
    const gfx::Rect c = GetClientRect();
    canvas.FillRect(c, syscolor::kBorder);
    const gfx::Rect inner{c.left + 1, c.top + 1, c.right - 1, c.bottom - 1};
    canvas.FillRect(inner, syscolor::kProgressTrough);
    if (upper_ == lower_ || inner.IsEmpty()) return;
    // Range 0..100, pos 25, inner 200 wide gives w = 25 * 200 / 100 = 50; the product is taken in
    // long long so a large range cannot overflow.
    const int w = static_cast<int>(static_cast<long long>(pos_ - lower_) * inner.Width() / (upper_ - lower_));
    canvas.FillRect({inner.left, inner.top, inner.left + w, inner.bottom}, syscolor::kProgressFill);
}

}  // namespace ui
