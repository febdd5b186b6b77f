#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "engine/Engine.h"
#include "engine/Math.h"
#include "engine/render/Sprite.h"
#include "support/Rng.h"

// Small shared operations: the game's random numbers and shuffles, the loop guard, the time
// scale, number and time texts, some geometry, colours and objects made from resources.
class Helpers {
  public:
    struct Rect {
        float x = 0, y = 0, width = 0, height = 0;
    };

    // The one generator behind the game's own random numbers. Seeded from the clock unless
    // Seed is called.
    static Rng rng;
    static void Seed(std::uint64_t seed);

    static constexpr int WHILE_LOOP_INSANITY = 2500;
    static int whileLoopCounter;
    // The last result of FormatCurrency.
    static std::string output;
    // The last fraction drawn by RandomFloatFromRangeInclusive.
    static float next;

    // [minValue, maxValue); minValue when the range is empty.
    static int RandomIntFromRange(int minValue, int maxValue);
    static int RandomIntFromRangeInclusive(int minValue, int maxValue);
    static float RandomFloatFromRangeInclusive(float minValue, float maxValue);
    // A percentage.
    static bool ChanceRoll(int chance);
    // A probability.
    static bool ChanceRoll(float chance);
    static bool ChanceRoll(double chance) { return ChanceRoll(static_cast<float>(chance)); }
    // [minValue, maxValue) from the unseeded generator, for choices that must not disturb a
    // seeded game (the music).
    static int RandomIntFromRangeNoSeed(int minValue, int maxValue);

    // Fisher-Yates from the back.
    template <class List>
    static void Shuffle(List& list) {
        ShuffleWith(rng, list);
    }
    // The same from a generator that Seed never touches, so seeded games stay the same.
    template <class List>
    static void ShuffleNoSeed(List& list) {
        ShuffleWith(unseeded(), list);
    }
    // Fisher-Yates from the front.
    template <class List>
    static void ShuffleFisherYates(List& list) {
        const int n = static_cast<int>(list.size());
        for (int k = 0; k < n; ++k) {
            const int a = RandomIntFromRange(0, n - k);
            using std::swap;
            swap(list[static_cast<size_t>(k)], list[static_cast<size_t>(k + a)]);
        }
    }

    static void StartWhileLoopCounter();
    // Logs once the guard count is reached, on that tick and every later one; true then, so
    // the caller may stop.
    static bool WhileLoopTick();

    static void SetTimeScale(float timeScale);
    static void TimeScaleOne();
    static void TimeScaleZero();

    static std::string FormatCurrency(int amount);
    static std::string FormatTimeHoursMinutes(int timeInMinutes, bool regularTime);
    static std::string FormatDurationHoursMinutes(int time);
    static std::string FormatTimeMinutesSeconds(int time);

    // Percent 0 is straight up, 0.25 to the right.
    static engine::Vec3 CirclePoint(float percent, float radius, engine::Vec3 center);
    static float SignedAngle(engine::Vec3 a, engine::Vec3 b);
    // Clockwise, 0 to 360.
    static float SignedAngle(engine::Vec2 a, engine::Vec2 b);
    static bool Between(float f, float min, float max);
    // Into [0, m) for a positive m.
    static int mod(int x, int m);
    // The pointer's point on the board plane (z 0).
    static engine::Vec3 GetGroundMousePosition();
    static Rect ScreenExtents();
    static float ScreenExtentsWidth();
    static float ScreenExtentsHeight();

    static engine::Color Color255(int r, int g, int b, int a);
    static std::shared_ptr<engine::Sprite> GetSprite(const std::string& spriteName);
    // An unknown resource logs an error and gives none.
    static engine::GameObject* Create(const std::string& resourceName);
    static engine::GameObject* Create(const std::string& resourceName, engine::Transform* parent);

    template <class T>
    static T* CreateInstance(const std::string& resourceName, engine::Transform* parent = nullptr) {
        return ComponentOf<T>(Create(resourceName, parent));
    }
    template <class T>
    static T* CreateInstance(const engine::Template& original,
                             engine::Transform* parent = nullptr) {
        return ComponentOf<T>(Create(original, parent));
    }
    static engine::GameObject* Create(const engine::Template& original, engine::Transform* parent);

    // Jumps the object's running tweens to their first second, then shakes it on real time.
    static void ShakeTransform(engine::Transform& t);

  private:
    static Rng& unseeded();

    template <class List>
    static void ShuffleWith(Rng& generator, List& list) {
        for (int i = static_cast<int>(list.size()); i >= 2; --i) {
            const int j = generator.NextInt(i);
            using std::swap;
            swap(list[static_cast<size_t>(j)], list[static_cast<size_t>(i - 1)]);
        }
    }

    template <class T>
    static T* ComponentOf(engine::GameObject* object) {
        return object ? object->GetComponent<T>() : nullptr;
    }

    static std::string s_stringBuilder;
};
