/*
 * Hands links and text from the game to the page: the EM_JS functions hold the JavaScript, and the
 * platform functions pass them C strings to copy with UTF8ToString.
 */
#include "platform/web/WebLinks.h"

#include <emscripten.h>

#include "engine/Links.h"

namespace {

// clang-format off
EM_JS(int, torvane_open_tab, (const char* urlText), {
    const tab = window.open(UTF8ToString(urlText), "_blank");
    if (!tab) return 0;
    tab.opener = null;
    return 1;
});

EM_JS(void, torvane_copy_text, (const char* textText), {
    const text = UTF8ToString(textText);
    const byHand = () => {
        const area = document.createElement("textarea");
        area.value = text;
        area.setAttribute("readonly", "");
        area.style.position = "fixed";
        area.style.opacity = "0";
        document.body.appendChild(area);
        area.select();
        try { document.execCommand("copy"); } catch (e) {}
        area.remove();
    };
    if (navigator.clipboard && window.isSecureContext) {
        // The write finishes later and may be refused; byHand then copies the same text, already
        // held as a JavaScript string, so the C pointer need not live that long.
        navigator.clipboard.writeText(text).catch(byHand);
    } else {
        byHand();
    }
});
// clang-format on

}  // namespace

namespace platform {

bool OpenInNewTab(const std::string& url) {
    if (!engine::IsSafeWebLink(url)) return false;
    // A blocked window.open gives null, which comes back as 0.
    return torvane_open_tab(url.c_str()) != 0;
}

void CopyToClipboard(const std::string& text) {
    torvane_copy_text(text.c_str());
}

}  // namespace platform
