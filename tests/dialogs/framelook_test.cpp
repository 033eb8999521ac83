// How the framed dialogs look at 96 and 192 DPI in both languages: titles and close buttons stand on the
// title strip, the chooser shows the wordmark above its choices, the delay calculator's channel labels stand
// level with their distances, the mix switch reads as a check box that stands out on the panel, and the
// input-volume title sits on the close button's line in a title's size.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "device/model/status.h"
#include "dialogs/dialogchinputvol.h"
#include "dialogs/dialogdelaycale.h"
#include "dialogs/dialogfile.h"
#include "dialogs/dialoglogo.h"
#include "dialogs/dialogsetup.h"
#include "dialogs/inputaudiosource.h"
#include "dialogs/inputvolids.h"
#include "dialogs/inputvoltemplate.h"
#include "dialogs/modeslotdialog.h"
#include "dialogs/sideids.h"
#include "platform/gfx/canvas.h"
#include "res/skin/sidedialogskin.h"
#include "res/skin/skinpalette.h"
#include "res/uilanguage.h"
#include "sidedialogfixture.h"

namespace {

namespace palette = res::palette;

// Runs check on the rendered dialog at 96 and 192 DPI in both languages.
void EachLook(const std::function<std::unique_ptr<ui::TemplateDialog>(ui::Application&)>& make,
              const std::function<void(ui::Dialog&, const gfx::Bitmap&, int dpi)>& check) {
    for (sys::LangId lang : {sys::kLangEnglish, sys::kLangChinese}) {
        for (int dpi : {96, 192}) {
            SCOPED_TRACE(std::to_string(dpi) + " DPI, language " + std::to_string(lang));
            SideDialogEnv env(dpi, lang);
            std::unique_ptr<ui::TemplateDialog> dialog = make(env.app);
            env.OnModal([&](ui::Dialog& w) {
                env.Settle();
                check(w, w.Render(), dpi);
                w.EndDialog(ui::IDCANCEL);
            });
            dialog->DoModal();
        }
    }
}

// The first row under the title strip: down the left edge, inside the frame, the strip's colour ends there.
int StripEnd(const gfx::Bitmap& shot, int dpi) {
    const int in = 6 * dpi / 96;
    int y = in;
    while (y < shot.Height() && shot.PixelAt(in, y) == palette::kTopBar) ++y;
    return y;
}

// The ink (pixels brighter than the dark surfaces) inside r: its top and bottom rows, or {0, 0} for none.
std::pair<int, int> InkRows(const gfx::Bitmap& shot, const gfx::Rect& r) {
    int top = -1, bottom = -1;
    for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x) {
            const gfx::Color c = shot.PixelAt(x, y);
            if (c.r + c.g + c.b < 3 * 160) continue;
            if (top < 0) top = y;
            bottom = y + 1;
        }
    }
    return top < 0 ? std::pair{0, 0} : std::pair{top, bottom};
}

TEST(FrameLook, TitlesAndCloseButtonsStandOnTheTitleStrip) {
    static const char kNames[kModeSlots][kNameLen + 1] = {"Club"};
    struct Case {
        const char* name;
        std::function<std::unique_ptr<ui::TemplateDialog>(ui::Application&)> make;
        int title;
        bool closeButton;
    } cases[] = {
        {"source", [](ui::Application& a) { return std::make_unique<CInputAudioSource>(0, 0, nullptr, &a); },
         IDC_SOURCE_TITLE, false},
        {"scene save",
         [](ui::Application& a) { return std::make_unique<CSaveModeToDsp>(0, kNames, nullptr, &a); },
         IDC_SAVE_MODE_TITLE, false},
        {"scene recall",
         [](ui::Application& a) { return std::make_unique<CImportModeDsp>(0, kNames, nullptr, &a); },
         IDC_IMPORT_MODE_TITLE, false},
        {"scene menu", [](ui::Application& a) { return std::make_unique<CDialogFile>(nullptr, &a); },
         IDC_FILE_TITLE, true},
        {"delay calculator",
         [](ui::Application& a) { return std::make_unique<CDialogDelayCale>(nullptr, &a); },
         IDC_DELAY_CALE_TITLE, true},
        {"chooser", [](ui::Application& a) { return std::make_unique<CDialogLogo>(&a); }, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EachLook(c.make, [&](ui::Dialog& w, const gfx::Bitmap& shot, int dpi) {
            const int strip = StripEnd(shot, dpi);
            EXPECT_GT(strip, 10);
            if (c.title != 0) {
                const gfx::Rect title = w.GetDlgItem(c.title)->RectInParent();
                const auto [top, bottom] = InkRows(shot, title);
                EXPECT_GT(bottom, 0) << "the title shows";
                EXPECT_LE(bottom, strip) << "the title runs past the strip";
            }
            if (c.closeButton) {
                const gfx::Rect close = w.GetDlgItem(ui::IDCANCEL)->RectInParent();
                EXPECT_LE(close.bottom, strip) << "the close button hangs below the strip";
            }
        });
    }
}

// The chooser's room between the strip and its choices holds the wordmark.
TEST(FrameLook, TheChooserShowsTheWordmarkAboveItsChoices) {
    EachLook(
        [](ui::Application& a) { return std::make_unique<CDialogLogo>(&a); },
        [](ui::Dialog& w, const gfx::Bitmap& shot, int dpi) {
            const int choices = w.GetDlgItem(1764)->RectInParent().top;
            const auto [top, bottom] = InkRows(shot, {8, StripEnd(shot, dpi) + 2, shot.Width() - 8, choices});
            EXPECT_GT(bottom - top, choices / 8) << "the room above the choices is empty";
        });
}

// Each channel label's text stands on the line of its distance's text: their ink ends on the same row, give
// or take a pixel at 96 DPI (two at 192).
TEST(FrameLook, TheDelayLabelsStandLevelWithTheirDistances) {
    EachLook([](ui::Application& a) { return std::make_unique<CDialogDelayCale>(nullptr, &a); },
             [](ui::Dialog& w, const gfx::Bitmap& shot, int dpi) {
                 for (int ch : {1, 4, 7}) {  // unfocused rows
                     const gfx::Rect label = w.GetDlgItem(kDelayCaleLabelIds[ch])->RectInParent();
                     const gfx::Rect edit = w.GetDlgItem(kDelayCaleEditIds[ch])->RectInParent();
                     const int labelBottom = InkRows(shot, label).second;
                     const int editBottom = InkRows(shot, edit).second;
                     EXPECT_GT(labelBottom, 0);
                     EXPECT_NEAR(labelBottom, editBottom, dpi / 96) << "CH" << ch + 1;
                 }
             });
}

// The mix switch as a check box: on is ticked (light ink in its middle), off is an empty dark box, and the
// inert one (high level) is an empty box too, with no bar across it.
TEST(FrameLook, TheMixSwitchReadsAsACheckBox) {
    ui::Application app(std::make_unique<ui::HeadlessBackend>());
    res::RegisterSideDialogSkin(app.Skin());
    const auto middleInk = [&](int id) {
        const gfx::Bitmap& b = app.Skin().Get(id);
        return InkRows(b, {b.Width() / 4, b.Height() / 4, b.Width() * 3 / 4, b.Height() * 3 / 4}).second > 0;
    };
    EXPECT_TRUE(middleInk(res::sideskin::kSwitchOn));
    EXPECT_FALSE(middleInk(res::sideskin::kSwitchOff));
    EXPECT_FALSE(middleInk(res::sideskin::kSwitchUnavailable));
    const gfx::Bitmap& inert = app.Skin().Get(res::sideskin::kSwitchUnavailable);
    const int c = inert.Width() / 2;
    EXPECT_EQ(inert.PixelAt(c, c), palette::kBack) << "nothing across the inert box";
}

// How far a colour stands from another to the eye: the ratio of their relative luminances (each + 0.05), as
// the desktops' accessibility guides measure it; a control's outline wants 3 against what it stands on.
double Contrast(gfx::Color a, gfx::Color b) {
    const auto luminance = [](gfx::Color c) {
        const auto channel = [](int v) {
            const double s = v / 255.0;
            return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The mix switch, drawn in the dialog, stands out on the panel in each of its states: across each side of its
// box, in the side's outer quarter, some pixel keeps a contrast of 3 to the panel, all along the side's
// middle (a rounded corner aside), so its outline reads whole.
TEST(FrameLook, TheMixSwitchStandsOutOnThePanel) {
    const struct {
        const char* state;
        int source;
        std::uint8_t mix;
    } cases[] = {{"inert", 0, 0}, {"off", 1, 0}, {"on", 1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        EachLook(
            [&](ui::Application& a) {
                return std::make_unique<CInputAudioSource>(c.source, c.mix, nullptr, &a);
            },
            [](ui::Dialog& w, const gfx::Bitmap& shot, int) {
                const gfx::Rect box = w.GetDlgItem(IDC_SOURCE_MIX)->RectInParent();
                const int n = box.Width();
                // Side s at position i along it and depth d into the box.
                const auto at = [&](int s, int i, int d) {
                    const gfx::Point p = s == 0   ? gfx::Point{box.left + i, box.top + d}
                                         : s == 1 ? gfx::Point{box.left + i, box.bottom - 1 - d}
                                         : s == 2 ? gfx::Point{box.left + d, box.top + i}
                                                  : gfx::Point{box.right - 1 - d, box.top + i};
                    return Contrast(shot.PixelAt(p.x, p.y), palette::kBack);
                };
                double weakest = 1e9;
                for (int s = 0; s < 4; ++s) {
                    for (int i = n / 3; i < n * 2 / 3; ++i) {
                        double across = 0;
                        for (int d = 0; d < n / 4; ++d) across = std::max(across, at(s, i, d));
                        weakest = std::min(weakest, across);
                    }
                }
                EXPECT_GE(weakest, 3.0);
            });
    }
}

// The bottom of the ink of the first (first = true) or the last character of the text drawn inside r: the
// columns from the ink's left (right) end a narrow digit's width in. Grey text counts as ink too.
int CharacterBottom(const gfx::Bitmap& shot, const gfx::Rect& r, bool first, int dpi) {
    const auto inked = [&](int x, int y) {
        const gfx::Color c = shot.PixelAt(x, y);
        return c.r + c.g + c.b > 3 * 110;
    };
    int left = r.right, right = r.left;
    for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x) {
            if (!inked(x, y)) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
        }
    }
    const int width = 5 * dpi / 96;
    const int from = first ? left : right - width, to = first ? left + width : right;
    int bottom = 0;
    for (int y = r.top; y < r.bottom; ++y) {
        for (int x = from; x < to; ++x)
            if (inked(x, y)) bottom = y + 1;
    }
    return bottom;
}

// Each shown row label of the input-volume dialog stands on the line of its row's values: the bottom of the
// ink of the digit or letter that ends it (no descender) on the row of the value's, give or take a pixel at
// 96 DPI (two at 192), in every band and both languages.
TEST(FrameLook, TheInputVolumeRowLabelsStandOnTheirValuesLine) {
    g_DeviceModel = 9;
    for (sys::LangId lang : {sys::kLangEnglish, sys::kLangChinese}) {
        for (int dpi : {96, 120, 144, 168, 192}) {
            SCOPED_TRACE(std::to_string(dpi) + " DPI, language " + std::to_string(lang));
            SideDialogEnv env(dpi, lang);
            CDialogChInputVol dialog(IDD_INPUT_VOL_559, nullptr, &env.app);
            env.OnModal([&](ui::Dialog& w) {
                env.Settle();
                const gfx::Bitmap shot = w.Render();
                int shown = 0;
                for (int bit = 0; bit < kInputs; ++bit) {
                    const ui::Window* label = w.GetDlgItem(g_MixRowLabelIds[bit]);
                    if (!label || !label->IsWindowVisible()) continue;
                    // The label's last character, its digit or letter, without a descender. (An ideograph
                    // reaches below the line: "光纤左" and the like are not measured.)
                    const std::string text = label->GetWindowText();
                    if (text.empty() || static_cast<unsigned char>(text.back()) >= 0x80) continue;
                    ++shown;
                    const int labelBottom = CharacterBottom(shot, label->RectInParent(), false, dpi);
                    const int valueBottom =
                        InkRows(shot, w.GetDlgItem(g_MixEditIds[0][bit])->RectInParent()).second;
                    EXPECT_GT(labelBottom, 0) << bit;
                    EXPECT_NEAR(labelBottom, valueBottom, dpi / 96) << "row " << bit;
                }
                EXPECT_GT(shown, 10);
                w.EndDialog(ui::IDCANCEL);
            });
            dialog.DoModal();
        }
    }
    device::ResetStatus();
}

// The settings dialog's language caption stands on the line of its list's text: the bottoms of their first
// characters' ink ("L" and "A", or "语" and "自") on one row, give or take a pixel at 96 DPI (two at 192), in
// every band and both languages.
TEST(FrameLook, TheLanguageCaptionStandsOnItsListsLine) {
    for (sys::LangId lang : {sys::kLangEnglish, sys::kLangChinese}) {
        for (int dpi : {96, 120, 144, 168, 192}) {
            SCOPED_TRACE(std::to_string(dpi) + " DPI, language " + std::to_string(lang));
            SideDialogEnv env(dpi, lang);
            CDialogSetup dialog(30, nullptr, &env.app);
            env.OnModal([&](ui::Dialog& w) {
                env.Settle();
                const gfx::Bitmap shot = w.Render();
                const gfx::Rect list = w.GetDlgItem(IDC_SETUP_LANGUAGE)->RectInParent();
                const int caption =
                    CharacterBottom(shot, w.GetDlgItem(IDC_SETUP_LANGUAGE_LABEL)->RectInParent(), true, dpi);
                const int text = CharacterBottom(
                    shot, {list.left, list.top, list.right - list.Height(), list.bottom}, true, dpi);
                EXPECT_GT(caption, 0);
                EXPECT_NEAR(caption, text, dpi / 96);
                w.EndDialog(ui::IDCANCEL);
            });
            dialog.DoModal();
        }
    }
}

// The input-volume title: a title's size (14 pixels scaled), its middle on the close button's middle.
TEST(FrameLook, TheInputVolumeTitleSitsOnTheCloseButtonsLine) {
    g_DeviceModel = 9;
    EachLook(
        [](ui::Application& a) {
            return std::make_unique<CDialogChInputVol>(IDD_INPUT_VOL_559, nullptr, &a);
        },
        [](ui::Dialog& w, const gfx::Bitmap&, int dpi) {
            const ui::Window* title = w.GetDlgItem(IDC_INPUT_VOL_TITLE);
            EXPECT_EQ(title->GetFont().height, -14 * dpi / 96);
            const gfx::Rect t = title->RectInParent(), close = w.GetDlgItem(ui::IDCANCEL)->RectInParent();
            EXPECT_NEAR((t.top + t.bottom) / 2.0, (close.top + close.bottom) / 2.0, 1.5);
        });
    device::ResetStatus();
}

}  // namespace
