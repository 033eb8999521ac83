/*
 * Defines the one process-wide UI language and clamps any stored value to Chinese or English.
 */
#include "platform/ui/core/uilanguage.h"

namespace ui {

std::atomic<sys::LangId> g_ui_language{sys::kLangEnglish};

void SetUiLanguage(sys::LangId lang) {
    g_ui_language.store(lang == sys::kLangChinese ? sys::kLangChinese : sys::kLangEnglish);
}

}  // namespace ui
