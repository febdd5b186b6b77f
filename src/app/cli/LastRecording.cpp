/*
 * Writes the kept text to a file; with nothing kept it succeeds untouched.
 */
#include "app/cli/LastRecording.h"

#include "engine/TextFile.h"

bool LastRecording::WriteTo(const std::filesystem::path& file, std::string& error) const {
    return !text_ || engine::TextFile::Write(file, *text_, error);
}
