#pragma once

#include <cstddef>
#include <string>

namespace engine {

// Whether a link may be handed to the system's opener: an http:// or https:// address with a
// host, made only of visible ASCII characters. Links can come from the network, and anything
// else (file:, javascript:, a custom scheme, spaces or control characters that a launcher
// might split or act on) could do more than show a web page.
bool IsSafeWebLink(const std::string& url);

// The link as it may be written to the log: at most `limit` characters, anything outside
// visible ASCII written as \xNN, so a hostile link cannot forge log lines.
std::string PrintableLink(const std::string& url, std::size_t limit = 200);

}  // namespace engine
