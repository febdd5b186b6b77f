/*
 * Writes logged messages to a file through a log listener. Open moves an existing file aside,
 * opens a new one and only then builds the object, which subscribes itself. From then on messages
 * arrive in Write on the thread that raised them, so the mutex guards the byte count and the full
 * flag.
 */
#include "engine/LogFile.h"

#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine {

std::filesystem::path LogFile::PreviousOf(const std::filesystem::path& file) {
    std::filesystem::path previous = file;
    previous += ".1";
    return previous;
}

std::unique_ptr<LogFile> LogFile::Open(const std::filesystem::path& file, std::string& error,
                                       std::uintmax_t cap) {
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) {
        std::filesystem::rename(file, PreviousOf(file), ec);
    }
    std::FILE* f = std::fopen(file.string().c_str(), "w");
    if (!f) {
        error = std::strerror(errno);
        return nullptr;
    }
    return std::unique_ptr<LogFile>(new LogFile(f, cap));
}

LogFile::LogFile(std::FILE* file, std::uintmax_t cap) : file_(file), cap_(cap) {
    // Subscribed last, when the members that Write uses are set, as another thread may raise a
    // message at once.
    listener_ = LogEvents::Subscribe([this](const std::string& text, const std::string& stack,
                                            LogType type) { Write(text, stack, type); });
}

LogFile::~LogFile() {
    LogEvents::Unsubscribe(listener_);
    std::fclose(file_);
}

bool LogFile::full() const {
    std::lock_guard lock(mutex_);
    return full_;
}

void LogFile::Write(const std::string& text, const std::string& stack, LogType type) {
    std::string line = std::string(LogTypeName(type)) + ": " + text + "\n";
    if (!stack.empty()) line += stack + (stack.back() == '\n' ? "" : "\n");
    static const std::string kLast = "The log is full; nothing more is written to it.\n";
    std::lock_guard lock(mutex_);
    if (full_) return;
    // Room for the closing line is kept back. It takes 48 bytes, so with a cap of 100 a first line
    // of 52 still fits, and the next message brings the closing line instead.
    if (written_ + line.size() + kLast.size() > cap_) {
        full_ = true;
        line = kLast;
    }
    std::fwrite(line.data(), 1, line.size(), file_);
    // Kept on disk line by line, so a crash leaves what led to it.
    std::fflush(file_);
    written_ += line.size();
}

}  // namespace engine
