/*
 * Gives a test a uniquely named temporary folder that lives as long as the object holding it.
 */
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

// A folder of its own for one test, removed with everything in it afterwards.
class ScratchDir {
  public:
    explicit ScratchDir(const std::string& name) {
        std::string pattern =
            (std::filesystem::temp_directory_path() / (name + "-XXXXXX")).string();
        // mkdtemp replaces the six X characters in place, so it needs a writable string.
        if (!mkdtemp(pattern.data())) ADD_FAILURE() << "cannot make a temporary directory";
        path_ = pattern;
    }
    ~ScratchDir() {
        // With an error code, a failed removal does not throw a filesystem error from the
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    // A copy would delete the folder while the other object still used it.
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};
