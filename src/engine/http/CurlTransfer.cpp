#include <curl/curl.h>

#include <mutex>
#include <system_error>
#include <thread>

#include "engine/http/HttpTransfer.h"

// The native transfer: curl on a detached thread.
//
// Why the worker owns its state through a shared_ptr and is detached: a transfer may hang
// for its whole time-out, and neither destroying a request nor quitting the game may wait
// for that. The request keeps one reference and the worker another, so whichever ends last
// frees the state, and the worker never touches anything else of ours. Destroying the
// request raises `cancelled`, which curl's progress callback turns into an abort, so an
// abandoned transfer lets go of its socket soon instead of at its time-out.

namespace engine {

namespace {

// curl's global set-up is not safe to race with other threads; the first request makes it
// on the main thread. There is no matching clean-up: a detached worker may still be inside
// curl when the program ends.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* state = static_cast<HttpRequest::State*>(user);
    const size_t bytes = size * count;
    if (state->body.size() + bytes > state->options.maxBodyBytes) {
        state->tooLarge = true;
        return 0;  // anything but `bytes` aborts the transfer
    }
    state->body.append(data, bytes);
    return bytes;
}

int CheckCancelled(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<HttpRequest::State*>(user)->cancelled.load() ? 1 : 0;
}

void RestrictToWeb(CURL* curl) {
#if LIBCURL_VERSION_NUM >= 0x075500  // 7.85 names the protocols by text
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
#else
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS,
                     static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
#endif
}

// Leaves in state.error why the transfer itself failed, if it did.
void Transfer(HttpRequest::State& state) {
    CURL* curl = curl_easy_init();
    if (!curl) {
        state.error = "the transfer could not be set up";
        return;
    }
    char message[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, state.url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    // Signals are process-wide; a thread of ours must not use them for its time-outs.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    RestrictToWeb(curl);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, state.options.connectTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, state.options.totalTimeoutMs);
    // An announced length above the limit is refused before any of the body comes.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE,
                     static_cast<curl_off_t>(state.options.maxBodyBytes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, WriteBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &state);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, CheckCancelled);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &state);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, message);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, "Torvane");

    const CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &state.status);
    if (code == CURLE_FILESIZE_EXCEEDED) state.tooLarge = true;
    if (code != CURLE_OK) state.error = message[0] ? message : curl_easy_strerror(code);
    curl_easy_cleanup(curl);
}

}  // namespace

void StartHttpTransfer(const std::shared_ptr<HttpRequest::State>& state) {
    InitCurlOnce();
    try {
        std::thread([state] {
            Transfer(*state);
            const std::string failure = std::move(state->error);
            FinishTransfer(*state, failure);
        }).detach();
    } catch (const std::system_error& e) {
        FinishTransfer(*state, std::string("the request could not be started: ") + e.what());
    }
}

}  // namespace engine
