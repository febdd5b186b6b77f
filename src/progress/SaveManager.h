#pragma once

#include <string>

namespace engine {
class Prefs;
}

// The game's typed view of the stored preferences. An absent int reads as -1, an absent
// float as -0.01, an absent bool as false and an absent string as "". Floats are kept as
// ints of hundredths (truncated toward zero) and bools as 1 or 0.
class SaveManager {
  public:
    SaveManager() = delete;

    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key);
    static void SetBool(const std::string& key, bool value);
    static bool GetBool(const std::string& key);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key);
    static bool HasKey(const std::string& key);
    static void DeleteAll();
    // Writes the store at the end of this frame rather than within the second.
    static void SaveAtEndOfFrame();

  private:
    static engine::Prefs& Store();
};
