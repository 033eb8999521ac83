/*
 * Holds the process-wide language source, message caption and default channel titles, and fetches
 * texts from the program's string table in the current UI language. The second LoadUiString fills
 * the %1..%9 markers in one left-to-right pass over the pattern.
 */
#include "res/uilanguage.h"

#include "res/programstrings.h"

std::atomic<int> g_LangSource{0};
std::string g_MsgCaption;
const std::string g_DefaultChannelTitles[12] = {"CH1", "CH2", "CH3", "CH4",  "CH5",  "CH6",
                                                "CH7", "CH8", "CH9", "CH10", "CH11", "CH12"};

namespace res {

std::string LoadUiString(int id) {
    return ProgramStrings().Get(g_LangId.load(), id);
}

std::string LoadUiString(int id, std::initializer_list<std::string_view> args) {
    const std::string pattern = LoadUiString(id);
    std::string text;
    // One pass, so a "%2" inside the first argument (a file name, say) stays as it is.
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        const std::size_t n = static_cast<std::size_t>(next - '1');
        // A marker takes an argument only if its digit names one that was passed: with args
        // {"a.txt"}, "Open %1?" gives "Open a.txt?", while "%2" and a lone trailing "%" are copied
        // as they stand.
        if (pattern[i] == '%' && next >= '1' && next <= '9' && n < args.size()) {
            text += *(args.begin() + n);
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

}  // namespace res
