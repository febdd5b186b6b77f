#pragma once

#include <charconv>
#include <string>

namespace engine {

// std::to_chars and std::from_chars for floating point, which not every standard library we
// build with has yet: where it has them, they are used as they are.

// The shortest text that reads back as the same value, in the shorter of the fixed and the
// scientific forms ("0.1", "1e+20", "inf", "nan").
std::string ShortestFloatText(float value);
std::string ShortestFloatText(double value);

// Reads a number in the general form from the start of [first, last): no leading '+' and no
// spaces; "inf" and "nan" are numbers too.
std::from_chars_result FloatFromChars(const char* first, const char* last, float& value);
std::from_chars_result FloatFromChars(const char* first, const char* last, double& value);

// The same written out by hand, for a library without them; kept in every build so the tests
// can hold it to the standard's.
namespace portable {
std::string ShortestFloatText(float value);
std::string ShortestFloatText(double value);
std::from_chars_result FloatFromChars(const char* first, const char* last, float& value);
std::from_chars_result FloatFromChars(const char* first, const char* last, double& value);
}  // namespace portable

}  // namespace engine
