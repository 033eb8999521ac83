#include "platform/gfx/font.h"

#include <pango/pangocairo.h>

#include <cmath>
#include <map>
#include <mutex>

namespace gfx {

namespace {

constexpr const char* kCjkFamily = "WenQuanYi Zen Hei";

// Faces that may stand in for the program's Latin faces, the preferred first on a tie. Any one of them
// draws every value; the measure picks the one whose widths the boxes were made for.
constexpr const char* kLatinCandidates[] = {"Liberation Sans", "Arimo",       "Nimbus Sans",
                                            "FreeSans",        "DejaVu Sans", "Noto Sans"};

struct FaceEntry {
    const char* face;
    bool cjk;
};

// Windows faces the program names, and whether the CJK font or the Latin one draws them. Latin faces fall
// back to the CJK font for Chinese texts, so a Chinese caption in a dialog font still renders.
constexpr FaceEntry kFaces[] = {
    {"宋体", true},
    {"新宋体", true},
    {"黑体", true},
    {"微软雅黑", true},
    {"SimSun", true},
    {"NSimSun", true},
    {"SimHei", true},
    {"Microsoft YaHei", true},
    {"MS Shell Dlg", false},
    {"MS Shell Dlg 2", false},
    {"Microsoft Sans Serif", false},
    {"MS Sans Serif", false},
    {"Tahoma", false},
    {"Arial", false},
    {"Segoe UI", false},
    {"System", false},
};

PangoFontDescription* DescriptionAt(const char* families, int pixels) {
    PangoFontDescription* desc = pango_font_description_from_string(families);
    pango_font_description_set_absolute_size(desc, pixels * PANGO_SCALE);
    return desc;
}

// The installed candidates with their probe widths. A family fontconfig does not have would be drawn by a
// substitute, so only the families the font map lists are measured.
std::vector<MeasuredFamily> MeasureCandidates() {
    PangoFontMap* map = pango_cairo_font_map_get_default();
    PangoFontFamily** families = nullptr;
    int count = 0;
    pango_font_map_list_families(map, &families, &count);
    std::vector<MeasuredFamily> out;
    // Large enough that hinting does not round the widths.
    constexpr int kProbe = 1000;
    PangoContext* context = pango_font_map_create_context(map);
    for (const char* candidate : kLatinCandidates) {
        bool installed = false;
        for (int i = 0; i < count && !installed; ++i)
            installed = g_ascii_strcasecmp(pango_font_family_get_name(families[i]), candidate) == 0;
        if (!installed) continue;
        PangoLayout* layout = pango_layout_new(context);
        PangoFontDescription* desc = DescriptionAt(candidate, kProbe);
        pango_layout_set_font_description(layout, desc);
        pango_layout_set_text(layout, kWidthProbe, -1);
        int w = 0, h = 0;
        pango_layout_get_size(layout, &w, &h);
        out.push_back({candidate, static_cast<double>(w) / PANGO_SCALE / kProbe});
        pango_font_description_free(desc);
        g_object_unref(layout);
    }
    g_object_unref(context);
    g_free(families);
    return out;
}

struct FamilyLists {
    std::string latin, cjk;
};

const FamilyLists& Lists() {
    static const FamilyLists lists = [] {
        const std::string& latin = LatinFamily();
        return FamilyLists{latin + ", " + kCjkFamily, std::string(kCjkFamily) + ", " + latin};
    }();
    return lists;
}

// Cell height (ascent + descent) per em of a family list, measured once per list.
double CellPerEm(const char* families) {
    static std::mutex mutex;
    static std::map<std::string, double> cache;
    std::lock_guard lock(mutex);
    auto it = cache.find(families);
    if (it != cache.end()) return it->second;
    constexpr int kProbe = 100;
    PangoFontMap* map = pango_cairo_font_map_get_default();
    PangoContext* context = pango_font_map_create_context(map);
    PangoFontDescription* desc = DescriptionAt(families, kProbe);
    double ratio = 1.0;
    if (PangoFont* font = pango_font_map_load_font(map, context, desc)) {
        PangoFontMetrics* m = pango_font_get_metrics(font, nullptr);
        const double cell =
            static_cast<double>(pango_font_metrics_get_ascent(m) + pango_font_metrics_get_descent(m));
        if (cell > 0) ratio = cell / PANGO_SCALE / kProbe;
        pango_font_metrics_unref(m);
        g_object_unref(font);
    }
    pango_font_description_free(desc);
    g_object_unref(context);
    cache.emplace(families, ratio);
    return ratio;
}

}  // namespace

std::string NearestInWidth(const std::vector<MeasuredFamily>& installed) {
    const MeasuredFamily* best = nullptr;
    for (const MeasuredFamily& m : installed) {
        if (!best ||
            std::abs(m.probe_per_em - kProbeWidthPerEm) < std::abs(best->probe_per_em - kProbeWidthPerEm))
            best = &m;
    }
    return best ? best->family : std::string();
}

const std::string& LatinFamily() {
    // fontconfig's generic family when no candidate is installed.
    static const std::string family = [] {
        std::string nearest = NearestInWidth(MeasureCandidates());
        return nearest.empty() ? std::string("Sans") : nearest;
    }();
    return family;
}

const char* InstalledFamilies(const std::string& face) {
    for (const auto& e : kFaces) {
        if (face == e.face) return e.cjk ? Lists().cjk.c_str() : Lists().latin.c_str();
    }
    return Lists().latin.c_str();
}

double EmPixels(const Font& font) {
    if (font.height < 0) return -static_cast<double>(font.height);
    if (font.height == 0) return 12.0;  // GDI's "default size" for a zero height
    return font.height / CellPerEm(InstalledFamilies(font.face));
}

}  // namespace gfx

// Fontconfig keeps its font sets for the life of the process and never frees them; in sanitizer builds that
// shows as leaks in every program that lays out text. So does the desktop's bus library, which SDL starts
// with its video and lets go only when SDL ends as a whole (a backend ends only its video). They are not
// ours, so LeakSanitizer is told to skip them.
extern "C" __attribute__((used, visibility("default"))) const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n"
           "leak:libdbus-1.so\n";
}
