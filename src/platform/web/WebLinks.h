#pragma once

#include <string>

namespace platform {

// Opens the page in a new tab, cut off from ours (no opener); false when the browser blocked
// it. Only http and https links are opened, whoever calls.
bool OpenInNewTab(const std::string& url);

// Puts the text on the clipboard, through the asynchronous clipboard where the page may use
// it and a hidden text area's copy where it may not.
void CopyToClipboard(const std::string& text);

}  // namespace platform
