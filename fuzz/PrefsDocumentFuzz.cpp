// The stored preferences document as a file may hold it after a crash, a hand edit or a
// disk fault: reading it never breaks, and what it reads as is written back and read again
// to the same values.
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzCheck.h"
#include "engine/Log.h"
#include "engine/prefs/Prefs.h"

namespace {

using engine::Prefs;

bool Same(const Prefs::Value& a, const Prefs::Value& b) {
    if (a.index() != b.index()) return false;
    // Bitwise, so a NaN equals itself.
    if (const auto* f = std::get_if<float>(&a))
        return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    return a == b;
}

bool Same(const Prefs::Values& a, const Prefs::Values& b) {
    if (a.size() != b.size()) return false;
    for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j) {
        if (i->first != j->first || !Same(i->second, j->second)) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::LogEvents::SetEchoToStderr(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    Prefs::Values values;
    const std::string fault = Prefs::ParseDocument(text, values);
    if (!fault.empty()) {
        FUZZ_CHECK(values.empty());
        return 0;
    }

    const std::string written = Prefs::Document(values);
    Prefs::Values again;
    FUZZ_CHECK(Prefs::ParseDocument(written, again).empty());
    FUZZ_CHECK(Same(values, again));
    FUZZ_CHECK(Prefs::Document(again) == written);

    // Every value reads back through the store's typed getters, whatever its type.
    auto store = Prefs::InMemory();
    for (const auto& [key, value] : values) {
        if (const auto* i = std::get_if<int>(&value)) store->SetInt(key, *i);
        if (const auto* f = std::get_if<float>(&value)) store->SetFloat(key, *f);
        if (const auto* s = std::get_if<std::string>(&value)) store->SetString(key, *s);
        FUZZ_CHECK(store->HasKey(key));
        store->GetInt(key);
        store->GetFloat(key);
        store->GetString(key);
    }
    return 0;
}
