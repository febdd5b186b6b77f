// The news document comes from the network: whatever its body, reading it never breaks, and
// a link it gives is either refused or a plain web address.
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "engine/Links.h"
#include "engine/Log.h"
#include "screens/CurrentUpdate.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::LogEvents::SetEchoToStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string body(reinterpret_cast<const char*>(data), size);
    const CurrentUpdate::Reading reading = CurrentUpdate::ParseDocument(body);
    FUZZ_CHECK(!(reading.item && !reading.error.empty()));
    if (!reading.item) return 0;

    const std::string& link = reading.item->link;
    if (engine::IsSafeWebLink(link)) {
        for (const char c : link)
            FUZZ_CHECK(c > ' ' && c < 0x7F);
    }
    for (const char c : engine::PrintableLink(link))
        FUZZ_CHECK(c >= ' ' && c < 0x7F);
    return 0;
}
