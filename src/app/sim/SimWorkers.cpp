/*
 * Splits a plan's matches among forked child processes and gathers their rows through one pipe per
 * child. A child plays its share, writes each result as a line of text and exits with a status.
 * The parent polls the pipes, cuts the bytes back into lines and parses them; when the reading
 * ends it reaps the children, checks their statuses and the row count, and sorts. A single worker
 * skips all this and plays in the calling process.
 */
#include "app/sim/SimWorkers.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <exception>
#include <stdexcept>
#include <string>

#include "app/sim/MatchCsv.h"

namespace {

// The parent's view of one child. An fd of -1 means its pipe is finished, and pending holds the
// bytes of a line whose end has not arrived yet.
struct Worker {
    pid_t pid = -1;
    int fd = -1;
    std::string pending;
};

// write may take only part of the text or be interrupted by a signal, so the loop resumes after
// the bytes already taken.
bool WriteAll(int fd, const std::string& text) {
    size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        written += static_cast<size_t>(n);
    }
    return true;
}

// The child's whole life: its share of the matches, one row a line down the pipe.
[[noreturn]] void WorkerMain(const SimPlan& plan, const std::vector<std::uint64_t>& indices,
                             int worker, int workers, int fd) {
    // 0 means the whole share was sent, 1 that a match threw, 2 that the pipe took no more. Run
    // treats anything but 0 as a failure.
    int status = 0;
    try {
        // Striding deals the matches out without any talk between workers: of 10 matches and 3
        // workers, worker 1 plays positions 1, 4 and 7.
        for (size_t i = static_cast<size_t>(worker); i < indices.size();
             i += static_cast<size_t>(workers)) {
            const MatchRow row = BotMatch::PlayAlone(plan.SpecOf(indices[i]));
            if (!WriteAll(fd, MatchCsv::Row(row) + '\n')) {
                status = 2;
                break;
            }
        }
    } catch (const std::exception& error) {
        WriteAll(fd, std::string("error: ") + error.what() + '\n');
        status = 1;
    }
    close(fd);
    // No destructors or exit handlers of the parent's copy run in the child.
    _exit(status);
}

// A read can end in the middle of a row, so only lines closed by a newline are consumed. The first
// line that is not a row becomes the error text.
void Collect(Worker& worker, std::vector<MatchRow>& rows, std::string& error) {
    size_t start = 0;
    for (size_t end; (end = worker.pending.find('\n', start)) != std::string::npos;
         start = end + 1) {
        const std::string line = worker.pending.substr(start, end - start);
        if (const auto row = MatchCsv::Parse(line)) {
            rows.push_back(*row);
        } else if (error.empty()) {
            error = line;
        }
    }
    worker.pending.erase(0, start);
}

}  // namespace

std::vector<MatchRow> SimWorkers::Run(const SimPlan& plan, int workers, const Progress& progress) {
    const auto indices = plan.Indices();
    const std::uint64_t total = indices.size();
    std::vector<MatchRow> rows;
    // Never more workers than matches and never fewer than one: 8 workers for 5 matches become 5,
    // and an empty plan still gives 1.
    workers =
        std::max(1, std::min<int>(workers, static_cast<int>(std::max<std::uint64_t>(total, 1))));
    if (workers == 1) {
        for (std::uint64_t index : indices) {
            rows.push_back(BotMatch::PlayAlone(plan.SpecOf(index)));
            if (progress) progress(rows.size(), total);
        }
        return rows;
    }
    std::vector<Worker> pool(static_cast<size_t>(workers));
    for (int w = 0; w < workers; ++w) {
        int fds[2];
        if (pipe(fds) != 0) throw std::runtime_error("cannot make a pipe for a worker");
        const pid_t pid = fork();
        if (pid < 0) throw std::runtime_error("cannot start a worker process");
        if (pid == 0) {
            close(fds[0]);
            // The pipes of the workers started before this one are not this one's to hold.
            for (int earlier = 0; earlier < w; ++earlier)
                close(pool[static_cast<size_t>(earlier)].fd);
            WorkerMain(plan, indices, w, workers, fds[1]);
        }
        // The parent must drop its copy of the write end, or read would never report the end of
        // the child's output.
        close(fds[1]);
        pool[static_cast<size_t>(w)] = {pid, fds[0], ""};
    }
    std::string error;
    for (int open = workers; open > 0;) {
        std::vector<pollfd> fds;
        for (const Worker& worker : pool) {
            if (worker.fd >= 0) fds.push_back({worker.fd, POLLIN, 0});
        }
        // After an interrupted poll each revents is still 0, so the pass below skips the whole
        // pool and the loop polls again.
        if (poll(fds.data(), fds.size(), -1) < 0 && errno != EINTR) break;
        for (Worker& worker : pool) {
            if (worker.fd < 0) continue;
            const auto it = std::find_if(fds.begin(), fds.end(),
                                         [&](const pollfd& p) { return p.fd == worker.fd; });
            if (it == fds.end() || !(it->revents & (POLLIN | POLLHUP | POLLERR))) continue;
            char buffer[4096];
            const ssize_t n = read(worker.fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) {
                close(worker.fd);
                worker.fd = -1;
                --open;
                continue;
            }
            worker.pending.append(buffer, static_cast<size_t>(n));
            const size_t before = rows.size();
            Collect(worker, rows, error);
            if (progress && rows.size() != before) progress(rows.size(), total);
        }
    }
    bool failed = false;
    for (const Worker& worker : pool) {
        int status = 0;
        while (waitpid(worker.pid, &status, 0) < 0 && errno == EINTR) {
        }
        // A child killed by a signal has no exit status, and counts as failed too.
        failed = failed || !WIFEXITED(status) || WEXITSTATUS(status) != 0;
    }
    if (failed || !error.empty() || rows.size() != total) {
        throw std::runtime_error("a worker failed" + (error.empty() ? "" : ": " + error));
    }
    // Rows come in as the children finish them, interleaved, so match order has to be restored.
    std::sort(rows.begin(), rows.end(),
              [](const MatchRow& a, const MatchRow& b) { return a.match < b.match; });
    return rows;
}
