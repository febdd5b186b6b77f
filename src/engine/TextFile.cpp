#include "engine/TextFile.h"

#include <fstream>
#include <sstream>
#include <system_error>

namespace engine {

std::optional<std::string> TextFile::Read(const std::filesystem::path& file,
                                          std::uintmax_t maxBytes, std::string& error) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) {
        error = "cannot open " + file.string() + ": " + ec.message();
        return std::nullopt;
    }
    if (size > maxBytes) {
        error = file.string() + " is larger than " + std::to_string(maxBytes) + " bytes";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    if (!in) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    return text.str();
}

bool TextFile::Write(const std::filesystem::path& file, const std::string& text,
                     std::string& error) {
    std::filesystem::path temporary = file;
    temporary += ".writing";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!(out << text << std::flush)) {
            error = "cannot write " + file.string();
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, file, ec);
    if (ec) {
        error = "cannot write " + file.string() + ": " + ec.message();
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

}  // namespace engine
