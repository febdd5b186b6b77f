#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "engine/http/HttpRequest.h"

namespace engine {

// What a request and its transfer share. The transfer is the platform's: curl on a thread of
// its own natively, the browser's fetch on the web. Whichever it is fills in the answer, then
// calls FinishTransfer, which settles the error by the same rules everywhere.
struct HttpRequest::State {
    State(std::string u, HttpOptions o) : url(std::move(u)), options(o) {}

    const std::string url;
    const HttpOptions options;
    std::atomic<bool> cancelled{false};
    // Set last (release); the fields below are the transfer's until then.
    std::atomic<bool> finished{false};
    long status = 0;
    std::string body;
    std::string error;
    bool tooLarge = false;
    // Called on the request's thread when the request is destroyed, for a transfer that must be
    // told at once rather than see `cancelled` on its own.
    std::function<void()> abort;
};

// Starts the transfer of the state's request; never waits for it. Defined once per platform.
void StartHttpTransfer(const std::shared_ptr<HttpRequest::State>& state);

// Ends a transfer: too large an answer outranks a failure of the transfer itself (`failure`,
// empty for none), which outranks a status other than 2xx. Then the request reads as done.
void FinishTransfer(HttpRequest::State& state, const std::string& failure);

}  // namespace engine
