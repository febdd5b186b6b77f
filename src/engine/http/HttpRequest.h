#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace engine {

// Limits of one request. The defaults are the game's; tests may shorten the time-outs.
struct HttpOptions {
    long connectTimeoutMs = 5000;
    long totalTimeoutMs = 10000;
    // A longer answer is refused: the transfer is aborted and reported as an error.
    std::size_t maxBodyBytes = 64 * 1024;
};

// One GET in the background (natively on a thread of its own, in a browser over its fetch),
// looked at from the main thread once a frame. Only http and https are spoken, redirects included.
class HttpRequest {
  public:
    explicit HttpRequest(std::string url, HttpOptions options = {});
    // Never waits for a transfer in flight: it is told to stop and ends on its own.
    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    const std::string& url() const;
    bool done() const;

    // The rest is read once done() is true.
    // The answer's HTTP status, or 0 when none came.
    long status() const;
    const std::string& body() const;
    // Why the request failed (no answer, an answer refused, a status other than 2xx);
    // empty when it succeeded.
    const std::string& error() const;
    bool succeeded() const { return done() && error().empty(); }

    // Shared by the request and its transfer (engine/http/HttpTransfer.h).
    struct State;

  private:
    std::shared_ptr<State> state_;
};

}  // namespace engine
