/*
 * Serves canned HTTP answers on the loopback interface from a single background thread. The
 * constructor opens the listening socket and a wake pipe and then starts Serve, which waits on
 * both with poll and hands each new connection to Reply. Reply notes the request line and either
 * sends the answer and closes, or keeps the client when the server is silent. The destructor
 * writes to the pipe, waits for the thread and only then closes the sockets. The request list is
 * shared with the test's thread under a mutex, and the open count is atomic.
 */
#include "LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>

namespace {

const char* Reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 302:
            return "Found";
        case 404:
            return "Not Found";
        default:
            return "Status";
    }
}

void SendAll(int fd, const std::string& bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        // The client may hang up mid-answer (a refused body): no SIGPIPE for that.
        const ssize_t n = send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        // send may accept only part of the data, so the loop continues from what has gone out.
        sent += static_cast<size_t>(n);
    }
}

}  // namespace

LoopbackServer::LoopbackServer(Answer answer) : answer_(std::move(answer)) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port; getsockname then reads back which one it was.
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        listen(listener_, 16) != 0 ||
        getsockname(listener_, reinterpret_cast<sockaddr*>(&addr), &len) != 0 || pipe(wake_) != 0) {
        throw std::runtime_error("the loopback server could not listen");
    }
    port_ = ntohs(addr.sin_port);
    // Started last, as Serve uses the sockets and the pipe at once.
    thread_ = std::thread([this] { Serve(); });
}

LoopbackServer::~LoopbackServer() {
    const char stop = 's';
    (void)!write(wake_[1], &stop, 1);
    // Serve works on the sockets and on silentClients_ without a lock, so the thread must be over
    // before they are closed.
    thread_.join();
    for (int fd : silentClients_)
        close(fd);
    close(listener_);
    close(wake_[0]);
    close(wake_[1]);
}

std::string LoopbackServer::base() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}

std::vector<std::string> LoopbackServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void LoopbackServer::Serve() {
    for (;;) {
        // Rebuilt each round because the set of silent clients changes. Index 0 is the pipe, 1 the
        // listener, and clients start at 2.
        std::vector<pollfd> fds = {{wake_[0], POLLIN, 0}, {listener_, POLLIN, 0}};
        for (int fd : silentClients_)
            fds.push_back({fd, POLLIN, 0});
        if (poll(fds.data(), fds.size(), -1) < 0) continue;
        if (fds[0].revents) return;
        // A silent server only notices its clients hanging up.
        for (size_t i = 2; i < fds.size(); ++i) {
            if (!fds[i].revents) continue;
            char scrap[256];
            // Data from a silent client is thrown away. A result of 0 or less means that the
            // connection is over.
            if (recv(fds[i].fd, scrap, sizeof scrap, 0) > 0) continue;
            close(fds[i].fd);
            // The loop walks fds and not silentClients_, so erasing here does not disturb it.
            std::erase(silentClients_, fds[i].fd);
            --open_;
        }
        if (!fds[1].revents) continue;
        const int client = accept(listener_, nullptr, nullptr);
        if (client < 0) continue;
        ++open_;
        Reply(client);
    }
}

void LoopbackServer::Reply(int client) {
    // The head of the request, up to its blank line.
    std::string head;
    char buf[1024];
    while (head.find("\r\n\r\n") == std::string::npos) {
        // A client that sends nothing for two seconds does not block the server for good: the wait
        // ends and whatever has arrived is treated as the request.
        pollfd p{client, POLLIN, 0};
        if (poll(&p, 1, 2000) <= 0) break;
        const ssize_t n = recv(client, buf, sizeof buf, 0);
        if (n <= 0) break;
        head.append(buf, static_cast<size_t>(n));
    }
    {
        std::lock_guard lock(mutex_);
        // Without a line break find gives npos, and the whole head is stored.
        requests_.push_back(head.substr(0, head.find("\r\n")));
    }
    if (answer_.silent) {
        // The client stays open and counted in open_ until Serve sees it hang up.
        silentClients_.push_back(client);
        return;
    }
    std::string out = "HTTP/1.1 " + std::to_string(answer_.status) + " " + Reason(answer_.status) +
                      "\r\nConnection: close\r\nContent-Type: text/html\r\n";
    if (answer_.announceLength) {
        out += "Content-Length: " + std::to_string(answer_.body.size()) + "\r\n";
    }
    for (const auto& [name, value] : answer_.headers)
        out += name + ": " + value + "\r\n";
    out += "\r\n" + answer_.body;
    SendAll(client, out);
    // Ends the sending side, which tells the client that the body is complete even when no length
    // was announced.
    shutdown(client, SHUT_WR);
    close(client);
    --open_;
}
