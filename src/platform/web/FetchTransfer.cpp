// The web's transfer for engine::HttpRequest: the browser's fetch, with an AbortController for
// the time-outs, the size limit and a request given up. Everything here runs on the page's one
// thread, so the request's state needs no guarding.

#include <emscripten.h>

#include <cstddef>
#include <map>
#include <memory>
#include <string>

#include "engine/http/HttpTransfer.h"
#include "platform/web/FetchTransfer.h"

namespace {

// Transfers in flight by a number of our own, which is what the page's script knows them by.
std::map<int, std::shared_ptr<engine::HttpRequest::State>>& InFlight() {
    static std::map<int, std::shared_ptr<engine::HttpRequest::State>> inFlight;
    return inFlight;
}

std::function<void()>& Wake() {
    static std::function<void()> wake;
    return wake;
}

bool SpokenScheme(const std::string& url) {
    std::string scheme = url.substr(0, url.find(':'));
    for (char& c : scheme)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return scheme.size() < url.size() && (scheme == "http" || scheme == "https");
}

}  // namespace

extern "C" {

// Room for the script to hand us bytes in; the matching delete is in torvane_fetch_done.
EMSCRIPTEN_KEEPALIVE char* torvane_fetch_buffer(int size) {
    return new char[static_cast<std::size_t>(size > 0 ? size : 1)];
}

EMSCRIPTEN_KEEPALIVE void torvane_fetch_done(int id, int status, char* body, int bodyLength,
                                             int tooLarge, char* failure) {
    const std::unique_ptr<char[]> bodyBytes(body);
    const std::unique_ptr<char[]> failureText(failure);
    auto it = InFlight().find(id);
    if (it == InFlight().end()) return;
    const std::shared_ptr<engine::HttpRequest::State> state = std::move(it->second);
    InFlight().erase(it);
    state->abort = nullptr;
    state->status = status;
    if (body && bodyLength > 0) state->body.assign(body, static_cast<std::size_t>(bodyLength));
    state->tooLarge = tooLarge != 0;
    engine::FinishTransfer(*state, failure ? failure : "");
    if (Wake()) Wake()();
}

}  // extern "C"

// clang-format off
EM_JS(void, torvane_fetch_start, (int id, const char* urlText, double connectMs, double totalMs,
                                  double maxBytes), {
    const url = UTF8ToString(urlText);
    const controller = new AbortController();
    let why = "";
    const stop = (reason) => { if (!why) { why = reason; controller.abort(); } };
    const connect = setTimeout(() => stop("the connection timed out after " + connectMs + " ms"),
                               connectMs);
    const total = setTimeout(() => stop("the transfer timed out after " + totalMs + " ms"),
                             totalMs);
    Module.torvaneFetchAborts = Module.torvaneFetchAborts || {};
    Module.torvaneFetchAborts[id] = () => stop("the request was given up");
    const bytesIn = (bytes) => {
        const at = _torvane_fetch_buffer(bytes.length);
        HEAPU8.set(bytes, at);
        return at;
    };
    const finish = (status, bytes, tooLarge) => {
        clearTimeout(connect);
        clearTimeout(total);
        delete Module.torvaneFetchAborts[id];
        if (why === "the request was given up") return;
        const text = new TextEncoder().encode(why);
        const ended = new Uint8Array(text.length + 1);  // the trailing zero C reads up to
        ended.set(text);
        const failure = why ? bytesIn(ended) : 0;
        _torvane_fetch_done(id, status, bytes ? bytesIn(bytes) : 0, bytes ? bytes.length : 0,
                            tooLarge ? 1 : 0, failure);
    };
    (async () => {
        let status = 0;
        try {
            const response = await fetch(url, {signal: controller.signal, redirect: "follow",
                                               cache: "no-store", credentials: "omit"});
            clearTimeout(connect);
            status = response.status;
            // An announced length above the limit is refused before any of the body comes.
            const announced = Number(response.headers.get("Content-Length"));
            if (announced > maxBytes) {
                controller.abort();
                finish(status, null, true);
                return;
            }
            const reader = response.body.getReader();
            const parts = [];
            let length = 0;
            for (;;) {
                const {done, value} = await reader.read();
                if (done) break;
                length += value.length;
                if (length > maxBytes) {
                    controller.abort();
                    finish(status, null, true);
                    return;
                }
                parts.push(value);
            }
            const bytes = new Uint8Array(length);
            let at = 0;
            for (const part of parts) { bytes.set(part, at); at += part.length; }
            finish(status, bytes, false);
        } catch (error) {
            if (!why) why = String(error && error.message ? error.message : error);
            finish(status, null, false);
        }
    })();
});

EM_JS(void, torvane_fetch_abort, (int id), {
    const abort = Module.torvaneFetchAborts && Module.torvaneFetchAborts[id];
    if (abort) abort();
});
// clang-format on

namespace platform {

void SetFetchWake(std::function<void()> wake) {
    Wake() = std::move(wake);
}

}  // namespace platform

namespace engine {

void StartHttpTransfer(const std::shared_ptr<HttpRequest::State>& state) {
    if (!SpokenScheme(state->url)) {
        FinishTransfer(*state, "only http and https are spoken");
        return;
    }
    static int nextId = 1;
    const int id = nextId++;
    InFlight()[id] = state;
    // The request may go before its answer comes: then the answer is not wanted.
    state->abort = [id] {
        InFlight().erase(id);
        torvane_fetch_abort(id);
    };
    torvane_fetch_start(id, state->url.c_str(),
                        static_cast<double>(state->options.connectTimeoutMs),
                        static_cast<double>(state->options.totalTimeoutMs),
                        static_cast<double>(state->options.maxBodyBytes));
}

}  // namespace engine
