// A recorded match as a file may hold it after a cut-off download, a hand edit or a disk
// fault: reading it never breaks, and what it reads as is written out and read again to the
// very same text.
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "match/MatchRecording.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    MatchRecording recording;
    if (!MatchRecording::Parse(text, recording).empty()) return 0;
    const std::string written = recording.Text();
    MatchRecording again;
    FUZZ_CHECK(MatchRecording::Parse(written, again).empty());
    FUZZ_CHECK(again.Text() == written);
    return 0;
}
