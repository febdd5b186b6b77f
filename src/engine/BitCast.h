#pragma once

#include <cstring>
#include <type_traits>

namespace engine {

// std::bit_cast, which not every standard library we build with has yet.
template <class To, class From>
To BitCast(const From& from) {
    static_assert(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<From> &&
                  std::is_trivially_copyable_v<To>);
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}

}  // namespace engine
