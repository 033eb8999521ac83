#pragma once
#include <functional>
#include <string>

namespace ui {

// What a message box was asked to show.
struct MessageBoxRecord {
    std::string text;
    std::string caption;
    unsigned flags = 0;
};

// Answers a box instead of showing it (tests): returns IDOK, IDYES, IDNO or IDCANCEL.
using MessageBoxResponder = std::function<int(const MessageBoxRecord&)>;

}  // namespace ui
