#include "app/game/DataDirCheck.h"

#include <fstream>
#include <system_error>

std::optional<std::string> DataDirProblem(const std::filesystem::path& dir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::exists(dir, ec) && !fs::is_directory(dir, ec)) return "it is not a folder";
    fs::create_directories(dir, ec);
    if (ec) return "it cannot be created (" + ec.message() + ")";
    // Permissions alone do not tell: a read-only disk or a full one refuses too.
    const fs::path probe = dir / ".torvane-write-test";
    bool written = false;
    {
        std::ofstream out(probe);
        written = static_cast<bool>(out << "ok" << std::flush);
    }
    fs::remove(probe, ec);
    if (!written) return "nothing can be written there";
    return std::nullopt;
}
