/*
 * Maps browser key names to the engine's and answers two questions about a key: whether the
 * browser keeps it, and whether it switches full screen. A code that is not empty decides alone,
 * through FromCode. The key text is read only when the code is empty, and names longer than one
 * character go on to that same FromCode. An empty string means "no name" throughout, and
 * TogglesFullscreen turns it away before it asks the bindings.
 */
#include "platform/web/DomKeys.h"

namespace platform {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// 1 to 12 for "F1" to "F12", else 0.
int FunctionKeyNumber(std::string_view code) {
    // The size limit keeps n to two digits, and refusing a leading '0' turns away "F0" and "F05".
    // "F12" runs 1, then 1 * 10 + 2 = 12; "F13" passes here, reaches 13 and gives 0 at the end.
    if (code.size() < 2 || code.size() > 3 || code[0] != 'F' || code[1] == '0') return 0;
    int n = 0;
    for (char c : code.substr(1)) {
        if (!IsDigit(c)) return 0;
        n = n * 10 + (c - '0');
    }
    return n <= 12 ? n : 0;
}

std::string FromCode(std::string_view code) {
    if (code.size() == 4 && code.starts_with("Key") && code[3] >= 'A' && code[3] <= 'Z')
        return std::string(1, code[3]);
    if (code.size() == 6 && code.starts_with("Digit") && IsDigit(code[5]))
        return std::string(1, code[5]);
    if (const int n = FunctionKeyNumber(code); n > 0) return "F" + std::to_string(n);
    if (code == "ArrowLeft") return "Left";
    if (code == "ArrowRight") return "Right";
    if (code == "ArrowUp") return "Up";
    if (code == "ArrowDown") return "Down";
    if (code == "Enter" || code == "NumpadEnter") return "Return";
    if (code == "Backspace" || code == "Escape" || code == "Space" || code == "Tab")
        return std::string(code);
    // "+" is the shifted "=" on many keyboards: either key means it.
    if (code == "Equal" || code == "NumpadAdd") return "Plus";
    if (code == "Minus" || code == "NumpadSubtract") return "Minus";
    return "";
}

std::string FromKey(std::string_view key) {
    if (key.size() == 1) {
        const char c = key[0];
        // Folded to upper case so that "a" and "A" both give the "A" that "KeyA" gives.
        if (c >= 'a' && c <= 'z') return std::string(1, static_cast<char>(c - 'a' + 'A'));
        if ((c >= 'A' && c <= 'Z') || IsDigit(c)) return std::string(1, c);
        if (c == ' ') return "Space";
        if (c == '+' || c == '=') return "Plus";
        if (c == '-') return "Minus";
        return "";
    }
    // The named keys' `key` is mostly their `code`.
    return FromCode(key);
}

}  // namespace

std::string DomKeyName(std::string_view code, std::string_view key) {
    // A code without a name returns empty here; the key is not tried after it.
    if (!code.empty()) return FromCode(code);
    return FromKey(key);
}

bool BrowserOwnsKey(std::string_view code) {
    return code == "F5" || code == "F11" || code == "F12";
}

bool TogglesFullscreen(const std::string& keyName, bool altHeld,
                       const engine::InputBindings& bindings) {
    if (keyName.empty()) return false;
    if (altHeld && keyName == "Return") return true;
    return bindings.ForKey(keyName).virtualButton == "Fullscreen";
}

}  // namespace platform
