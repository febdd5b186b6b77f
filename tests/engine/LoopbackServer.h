#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

// A tiny HTTP server on 127.0.0.1 at a free port, on a thread of its own, for tests. Every
// request gets the same canned answer; a silent server accepts and never answers.
class LoopbackServer {
  public:
    struct Answer {
        int status = 200;
        std::string body = {};
        std::vector<std::pair<std::string, std::string>> headers = {};
        // Without a Content-Length the body ends when the connection closes.
        bool announceLength = true;
        bool silent = false;
    };

    explicit LoopbackServer(Answer answer);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    // "http://127.0.0.1:PORT"
    std::string base() const;
    // The request lines received ("GET /CurrentUpdate.html HTTP/1.1"), oldest first.
    std::vector<std::string> requests() const;
    // Connections accepted and not yet closed by the client (a silent server keeps them).
    int openConnections() const { return open_.load(); }

  private:
    void Serve();
    void Reply(int client);

    Answer answer_;
    int listener_ = -1;
    int wake_[2] = {-1, -1};
    int port_ = 0;
    std::vector<int> silentClients_;
    std::atomic<int> open_{0};
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
    std::thread thread_;
};
