/*
 * Tests whether a link has the form of a web address, and rewrites a link for the log, both byte
 * by byte and without regard to the locale.
 */
#include "engine/Links.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

namespace engine {

namespace {

bool Visible(unsigned char c) {
    return c > 0x20 && c < 0x7F;
}

// Only text is folded, so prefix must be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

}  // namespace

bool IsSafeWebLink(const std::string& url) {
    if (!std::all_of(url.begin(), url.end(), [](char c) { return Visible(c); })) return false;
    std::string_view rest;
    for (std::string_view scheme : {"http://", "https://"}) {
        if (StartsWithNoCase(url, scheme)) rest = std::string_view(url).substr(scheme.size());
    }
    // A host must follow the scheme.
    return !rest.empty() && rest.front() != '/' && rest.front() != '?' && rest.front() != '#';
}

std::string PrintableLink(const std::string& url, std::size_t limit) {
    std::string out;
    for (const char c : url) {
        if (out.size() >= limit) {
            out += "...";
            break;
        }
        const auto byte = static_cast<unsigned char>(c);
        // The backslash is escaped too, as \x5C, so a link that spells out \x0A does not read like
        // an escaped line break.
        if (byte >= 0x20 && byte < 0x7F && c != '\\') {
            out += c;
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", byte);
            out += hex;
        }
    }
    return out;
}

}  // namespace engine
