#pragma once

#include <string>

#include "engine/http/HttpRequest.h"

// Where the news panel reads its document, and the page it opens before any news has come.
// The programs set the host from their command line; with no host nothing is fetched.
struct NewsSettings {
    static constexpr const char* DOCUMENT_PATH = "/CurrentUpdate.html";
    static constexpr const char* DEFAULT_BLOG_LINK = "https://quillfern.example/blog";

    // Scheme, host and port, such as "http://127.0.0.1:8123"; empty: no news server.
    std::string host;
    std::string blogLink = DEFAULT_BLOG_LINK;
    // The request's limits; tests shorten the time-outs.
    engine::HttpOptions http;

    // The document's address, or empty when there is no host.
    std::string DocumentUrl() const;

    // The settings of this run, read by every news panel.
    static NewsSettings& Current();
};
