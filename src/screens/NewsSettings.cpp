/*
 * Joins the host and the fixed document path into one address, and keeps the settings that callers
 * share.
 */
#include "screens/NewsSettings.h"

std::string NewsSettings::DocumentUrl() const {
    if (host.empty()) return {};
    std::string base = host;
    // Trailing slashes go because DOCUMENT_PATH starts with one.
    while (!base.empty() && base.back() == '/')
        base.pop_back();
    return base + DOCUMENT_PATH;
}

NewsSettings& NewsSettings::Current() {
    static NewsSettings current;
    return current;
}
