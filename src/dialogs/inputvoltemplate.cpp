/*
 * Builds the three input-volume dialog templates in code, one for each id and language.
 * MakeInputVolumeTemplate places a title, a hidden OK, an owner-drawn Cancel, twelve column
 * headers and one label per input. It then adds an edit and a trackbar for each channel and input,
 * all in dialog units from RowY and EditX. Only 559 reorders the rows and shifts some edits; the
 * other two ids stack the rows in bit order. RegisterInputVolumeTemplates adds a template only for
 * an id and language pair that the table lacks.
 */
#include "dialogs/inputvoltemplate.h"

#include <string>

#include "dialogs/inputvolids.h"
#include "platform/ui/core/messages.h"

namespace dialogs {

// The index is the input bit, not the display row: entry 12 is Hi.7 because bit 12 is Hi.7.
const std::array<RowLabelText, kInputs> kMixRowLabels = {{
    {187, " Hi.1", "高电平1"},  {188, " Hi.2", "高电平2"},  {189, " Hi.3", "高电平3"},
    {190, " Hi.4", "高电平4"},  {191, " Hi.5", "高电平5"},  {192, " Hi.6", "高电平6"},
    {193, " AUX-1", "低电平1"}, {194, " AUX-2", "低电平2"}, {195, " Opt-L", "光纤左"},
    {196, " Opt-R", "光纤右"},  {197, " BT-L", "蓝牙左"},   {198, " BT-R", "蓝牙右"},
    {216, " Hi.7", "高电平7"},  {217, " Hi.8", "高电平8"},  {226, " AUX-3", "低电平3"},
    {227, " AUX-4", "低电平4"}, {238, "Hi.9", "高电平9"},   {241, "Hi.10", "高电平10"},
    {764, "Hi.11", "高电平11"}, {765, "Hi.12", "高电平12"},
}};
const std::array<RowLabelText, 2> kUsbRowLabels = {{{233, "USB-L", "USB-L"}, {234, "USB-R", "USB-R"}}};

namespace {

using res::ItemKind;

constexpr uint32_t kEditStyle = res::kTextCenter | res::kAutoHScroll | res::kTabStop;
constexpr uint32_t kSliderStyle = res::kNoTicks;

// The rows of template 559 from the top, by input bit, with their y in dialog units.
struct TemplateRow {
    int bit;
    int y;
};
// The bits are in display order: Hi.1..6, Hi.7 and 8, AUX-1 and 2, AUX-3 and 4, optical,
// Bluetooth, then Hi.9..12. Each of the 20 bits appears once, so RowY's search always finds its
// bit.
constexpr TemplateRow k559Rows[kInputs] = {
    {0, 42},   {1, 62},   {2, 82},   {3, 102},  {4, 122},  {5, 142},  {12, 161},
    {13, 181}, {6, 200},  {7, 220},  {14, 240}, {15, 260}, {8, 280},  {9, 300},
    {10, 321}, {11, 340}, {16, 356}, {17, 376}, {18, 391}, {19, 411},
};

// The y of an input's row: 559's grid, or (308, 558) one row per bit in bit order.
int RowY(int id, int bit) {
    if (id == IDD_INPUT_VOL_559) {
        for (const TemplateRow& r : k559Rows) {
            if (r.bit == bit) return r.y;
        }
    }
    // Example: bit 12 outside 559 gives 42 + 228 = 270, and bit 0 gives 42.
    return 42 + 19 * bit;
}

// 559 shifts the edits of Hi.9..Hi.12 one unit right.
int EditX(int id, int ch, int bit) {
    // Example: channel 2 and bit 16 in 559 give 51 + 128 + 1 = 180.
    return 51 + 64 * ch + (id == IDD_INPUT_VOL_559 && bit >= 16 ? 1 : 0);
}

// Collects the items; one call per item keeps each item's text out of a braced temporary.
struct Items {
    std::vector<res::DialogItem> items;
    void Add(int id, ItemKind kind, gfx::Rect rect, uint32_t style = 0, res::LangText text = {}) {
        items.emplace_back(id, kind, rect, style, std::move(text));
    }
};

}  // namespace

res::DialogTemplate MakeInputVolumeTemplate(int id, sys::LangId lang) {
    // The language changes only the label rectangles, the font weight and, for 559, the height.
    const bool chinese = lang == sys::kLangChinese;
    Items b;
    // 3 frame items + 12 headers + 20 labels + 2 × 12 × 20 cells = 515.
    b.items.reserve(515);
    b.Add(IDC_INPUT_VOL_TITLE, ItemKind::kStatic, gfx::RectFromSize(4, 6, 80, 10), 0,
          res::LangText("Input Volume", "音量输入"));
    b.Add(ui::IDOK, ItemKind::kButton, gfx::RectFromSize(740, 4, 36, 14), res::kHidden,
          res::LangText("确定"));
    b.Add(ui::IDCANCEL, ItemKind::kOwnerDrawButton, gfx::RectFromSize(790, 4, 27, 14), res::kTabStop,
          res::LangText("取消"));
    for (int ch = 0; ch < kChannels; ++ch) {
        // A header starts at the same x as its channel's edits, and its 50-unit width spans the
        // edit and most of the slider.
        b.Add(g_MixColumnLabelIds[ch], ItemKind::kStatic, gfx::RectFromSize(51 + 64 * ch, 26, 50, 8),
              res::kTextCenter, res::LangText("CH" + std::to_string(ch + 1)));
    }
    for (int bit = 0; bit < kInputs; ++bit) {
        const RowLabelText& t = kMixRowLabels[bit];
        // The Chinese labels are narrower and start three units further right; the +2 sets each
        // label slightly below its row's top.
        const gfx::Rect r = chinese ? gfx::RectFromSize(5, RowY(id, bit) + 2, 39, 8)
                                    : gfx::RectFromSize(2, RowY(id, bit) + 2, 49, 8);
        b.Add(g_MixRowLabelIds[bit], ItemKind::kStatic, r, res::kTextCenter,
              res::LangText(t.english, t.chinese));
    }
    for (int ch = 0; ch < kChannels; ++ch) {
        for (int bit = 0; bit < kInputs; ++bit) {
            const int x = EditX(id, ch, bit), y = RowY(id, bit);
            b.Add(g_MixEditIds[ch][bit], ItemKind::kEdit, gfx::RectFromSize(x, y, 15, 12), kEditStyle);
            // Each slider sits 22 units right of its edit and one unit higher. For channel 0 and
            // bit 0 outside 559, the edit is at (51, 42) and the slider at (73, 41), ending at
            // 113, before channel 1's edit at 115.
            b.Add(g_MixSliderIds[ch][bit], ItemKind::kTrackBar, gfx::RectFromSize(x + 22, y - 1, 40, 10),
                  kSliderStyle);
        }
    }
    // Only the Chinese 308 uses the bold weight.
    const int weight = id == IDD_INPUT_VOL_308 && chinese ? 700 : 400;
    const gfx::Size size{824, id == IDD_INPUT_VOL_559 && chinese ? 435 : 436};
    return {id, {"MS Shell Dlg", 8, weight}, size, {}, 0, std::move(b.items)};
}

void RegisterInputVolumeTemplates(res::DialogTable& table) {
    for (int id : {IDD_INPUT_VOL_308, IDD_INPUT_VOL_558, IDD_INPUT_VOL_559}) {
        for (sys::LangId lang : {sys::kLangEnglish, sys::kLangChinese}) {
            // An existing variant is kept, so only the missing pairs are built.
            if (!table.HasVariant(lang, id)) table.Add(MakeInputVolumeTemplate(id, lang), {lang});
        }
    }
}

}  // namespace dialogs
