/*
 * Gathers static helpers for random draws, texts, geometry and engine access. Game draws share the
 * one generator rng, so the same seed followed by the same calls repeats the same results; an
 * extra draw anywhere shifts those after it. The NoSeed variants use a separate generator and
 * leave that sequence alone. The loop guard is likewise one shared counter, which has to be reset
 * before each guarded loop.
 */
#include "support/Helpers.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/tween/Shortcuts.h"
#include "support/Debug.h"

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kRadToDeg = 180.0f / kPi;

// Unsigned angle in degrees; 0 for a zero-length vector.
float UnsignedAngle(float dot, float lengths) {
    if (lengths < 1e-15f) return 0;
    // Rounding can push the ratio of parallel vectors slightly past 1, where acos would return
    // NaN, so it is clamped first.
    return std::acos(std::clamp(dot / lengths, -1.0f, 1.0f)) * kRadToDeg;
}

std::string WithoutMinus(std::string text) {
    std::erase(text, '-');
    return text;
}

// For a non-negative value.
std::string TwoDigits(int value) {
    return (value <= 9 ? "0" : "") + std::to_string(value);
}

}  // namespace

Rng Helpers::rng;
int Helpers::whileLoopCounter = 0;
std::string Helpers::output;
float Helpers::next = 0;
std::string Helpers::s_stringBuilder;

void Helpers::Seed(std::uint64_t seed) {
    rng.Seed(seed);
}

Rng& Helpers::unseeded() {
    static Rng generator;
    return generator;
}

int Helpers::RandomIntFromRange(int minValue, int maxValue) {
    return rng.NextInt(minValue, maxValue);
}

int Helpers::RandomIntFromRangeInclusive(int minValue, int maxValue) {
    if (maxValue == INT_MAX) {
        // The exclusive bound would overflow; shift the range down by one instead.
        if (minValue == INT_MIN) return static_cast<int>(rng.NextUInt());
        // Draws from [minValue - 1, INT_MAX) and adds one, giving minValue to INT_MAX inclusive.
        // INT_MIN had to be handled above because subtracting one from it would overflow.
        return RandomIntFromRange(minValue - 1, maxValue) + 1;
    }
    return RandomIntFromRange(minValue, maxValue + 1);
}

float Helpers::RandomFloatFromRangeInclusive(float minValue, float maxValue) {
    next = rng.NextFloat();
    return (maxValue - minValue) * next + minValue;
}

// 0 or less and 100 or more are decided without a draw, so they do not advance rng. A chance of 30
// succeeds on the draws 0 to 29.
bool Helpers::ChanceRoll(int chance) {
    if (chance <= 0) return false;
    if (chance >= 100) return true;
    return RandomIntFromRange(0, 100) < chance;
}

// Here 1 means certain, while in the int overload it means one percent, so the argument's type
// decides the scale.
bool Helpers::ChanceRoll(float chance) {
    if (chance <= 0) return false;
    if (chance >= 1) return true;
    return RandomFloatFromRangeInclusive(0, 1) < chance;
}

int Helpers::RandomIntFromRangeNoSeed(int minValue, int maxValue) {
    return unseeded().NextInt(minValue, maxValue);
}

// Call this before the loop and WhileLoopTick once per pass. A guarded loop inside another one
// restarts the count for both.
void Helpers::StartWhileLoopCounter() {
    whileLoopCounter = 0;
}

bool Helpers::WhileLoopTick() {
    // Stops at INT_MAX, since overflowing is undefined. The 2500th tick is the first to return
    // true.
    if (whileLoopCounter < INT_MAX) ++whileLoopCounter;
    if (whileLoopCounter < WHILE_LOOP_INSANITY) return false;
    Debug::LogError("Insanity in while loop");
    return true;
}

void Helpers::SetTimeScale(float timeScale) {
    engine::Engine::Current().SetTimeScale(timeScale);
}

void Helpers::TimeScaleOne() {
    SetTimeScale(1);
}

void Helpers::TimeScaleZero() {
    SetTimeScale(0);
}

std::string Helpers::FormatCurrency(int amount) {
    const int dollars = amount / 100;
    const int cents = amount % 100;
    // Division and remainder both carry the sign, so it is stripped from each part and put back
    // once in front: -1250 splits into -12 and -50 and gives "-$12.50". Testing amount rather than
    // dollars keeps the sign of -5, whose dollars are 0.
    std::string text =
        "$" + WithoutMinus(std::to_string(dollars)) + "." + TwoDigits(std::abs(cents));
    if (amount < 0) text = "-" + text;
    output = text;
    return text;
}

std::string Helpers::FormatTimeHoursMinutes(int timeInMinutes, bool regularTime) {
    // Taken into the day first, so a time before midnight reads as the evening before.
    const int m = mod(timeInMinutes, 60);
    const int t = mod(timeInMinutes, 1440);
    const int h = t / 60;
    int hour = h;
    bool pm = false;
    // The hours from 12:00 to 12:59 and 0:00 to 0:59 are picked out because h - 12 or h would
    // print 0. For 780, h is 13 and the last branch gives "1:00 PM"; -30 becomes 1410 and gives
    // "11:30 PM".
    if (t >= 720 && t <= 779) {
        hour = 12;
        pm = true;
    } else if (t <= 59) {
        hour = 12;
    } else if (t >= 720) {
        hour = h - 12;
        pm = true;
    }
    // Without regularTime the halves of the day swap, so minute 0 reads "12:00 PM".
    if (!regularTime) pm = !pm;
    s_stringBuilder.clear();
    s_stringBuilder.reserve(20);
    s_stringBuilder += std::to_string(hour);
    s_stringBuilder += ':';
    s_stringBuilder += TwoDigits(m);
    s_stringBuilder += pm ? " PM" : " AM";
    return s_stringBuilder;
}

std::string Helpers::FormatDurationHoursMinutes(int time) {
    // A negative duration keeps one sign in front rather than one per part.
    const std::string sign = time < 0 ? "-" : "";
    // Widened before taking the magnitude, because INT_MIN has no positive int. Minutes are not
    // padded: 65 gives "1h5m".
    const long long magnitude = std::llabs(static_cast<long long>(time));
    return sign + std::to_string(magnitude / 60) + "h" + std::to_string(magnitude % 60) + "m";
}

std::string Helpers::FormatTimeMinutesSeconds(int time) {
    const std::string sign = time < 0 ? "-" : "";
    const long long magnitude = std::llabs(static_cast<long long>(time));
    const int seconds = static_cast<int>(magnitude % 60);
    return sign + std::to_string(magnitude / 60) + ":" + TwoDigits(seconds);
}

engine::Vec3 Helpers::CirclePoint(float percent, float radius, engine::Vec3 center) {
    const float angle = 2 * kPi * percent;
    return center + engine::Vec3{std::sin(angle) * radius, std::cos(angle) * radius, 0};
}

// The sign comes from the y part of the cross product: from +z to +x is 90, the reverse -90.
// Vectors that both lie in the x-y plane have no such part and get the unsigned angle.
float Helpers::SignedAngle(engine::Vec3 a, engine::Vec3 b) {
    const float dot = a.x * b.x + a.y * b.y + a.z * b.z;
    const float angle = UnsignedAngle(dot, a.Length() * b.Length());
    const float crossY = a.z * b.x - a.x * b.z;
    return crossY < 0 ? -angle : angle;
}

// From up (0, 1) to right (1, 0) the cross product is -1 and the result 90; the other way round it
// is 1 and the result 360 - 90 = 270.
float Helpers::SignedAngle(engine::Vec2 a, engine::Vec2 b) {
    const float dot = a.x * b.x + a.y * b.y;
    const float lengths = std::sqrt(a.x * a.x + a.y * a.y) * std::sqrt(b.x * b.x + b.y * b.y);
    const float angle = UnsignedAngle(dot, lengths);
    const float crossZ = a.x * b.y - a.y * b.x;
    return crossZ > 0 ? 360 - angle : angle;
}

bool Helpers::Between(float f, float min, float max) {
    return min <= f && f <= max;
}

// C++ remainders take the sign of x, so m is added and reduced again: mod(-1, 60) goes -1, 59, 59.
// m must not be zero.
int Helpers::mod(int x, int m) {
    return ((x % m) + m) % m;
}

engine::Vec3 Helpers::GetGroundMousePosition() {
    const engine::Camera* camera = engine::Camera::main();
    // Without a main camera the result is a default vector, which a caller can't tell from a real
    // point.
    if (!camera) return {};
    const engine::Vec2 pointer = camera->gameObject().engine().input.mousePosition();
    engine::Vec3 world = camera->ScreenToWorldPoint({pointer.x, pointer.y, 0});
    world.z = 0;
    return world;
}

Helpers::Rect Helpers::ScreenExtents() {
    const engine::Screen& screen = engine::Engine::Current().screen;
    return {0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)};
}

float Helpers::ScreenExtentsWidth() {
    return ScreenExtents().width;
}

float Helpers::ScreenExtentsHeight() {
    return ScreenExtents().height;
}

engine::Color Helpers::Color255(int r, int g, int b, int a) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

std::shared_ptr<engine::Sprite> Helpers::GetSprite(const std::string& spriteName) {
    return engine::Engine::Current().resources.GetSprite(spriteName);
}

engine::GameObject* Helpers::Create(const std::string& resourceName) {
    engine::Engine& e = engine::Engine::Current();
    return e.resources.Instantiate(e, resourceName);
}

engine::GameObject* Helpers::Create(const std::string& resourceName, engine::Transform* parent) {
    engine::GameObject* object = Create(resourceName);
    if (object && parent) object->transform().SetParent(parent, true);
    return object;
}

engine::GameObject* Helpers::Create(const engine::Template& original, engine::Transform* parent) {
    if (!original) {
        Debug::LogError("Create was given no template");
        return nullptr;
    }
    engine::GameObject* object = original(engine::Engine::Current());
    if (object && parent) object->transform().SetParent(parent, true);
    return object;
}

void Helpers::ShakeTransform(engine::Transform& t) {
    engine::Engine& e = t.gameObject().engine();
    // The running tweens are moved on before the shake is created, so the shake itself is not
    // among those jumped ahead.
    for (const engine::TweenHandle& tween : e.tweens.TweensOf(&t)) {
        if (tween->IsPlaying()) tween->Goto(1, false);
    }
    engine::DOShakePosition(t, 0.3f, 2, 10, 90, false)->SetUpdate(true);
}
