/*
 * Holds the request's side of a background GET: the constructor creates the shared state and
 * starts the transfer, which ends in FinishTransfer. The finished flag is the handover between
 * them: its release store pairs with the acquire load in done(), so the getters ask done() before
 * touching the answer.
 */
#include "engine/http/HttpRequest.h"

#include "engine/http/HttpTransfer.h"

namespace engine {

void FinishTransfer(HttpRequest::State& state, const std::string& failure) {
    if (state.tooLarge) {
        state.error =
            "the answer is larger than " + std::to_string(state.options.maxBodyBytes) + " bytes";
        state.body.clear();
    } else if (!failure.empty()) {
        state.error = failure;
    } else if (state.status < 200 || state.status > 299) {
        state.error = "the server answered with status " + std::to_string(state.status);
    } else {
        state.error.clear();
    }
    // Must stay last: once this is visible, the other thread may read status, body and error
    // without a lock.
    state.finished.store(true, std::memory_order_release);
}

HttpRequest::HttpRequest(std::string url, HttpOptions options)
    : state_(std::make_shared<State>(std::move(url), options)) {
    StartHttpTransfer(state_);
}

HttpRequest::~HttpRequest() {
    state_->cancelled.store(true);
    if (state_->abort && !done()) state_->abort();
}

const std::string& HttpRequest::url() const {
    return state_->url;
}

bool HttpRequest::done() const {
    return state_->finished.load(std::memory_order_acquire);
}

long HttpRequest::status() const {
    return done() ? state_->status : 0;
}

const std::string& HttpRequest::body() const {
    static const std::string none;
    return done() ? state_->body : none;
}

const std::string& HttpRequest::error() const {
    static const std::string none;
    return done() ? state_->error : none;
}

}  // namespace engine
