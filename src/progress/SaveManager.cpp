#include "progress/SaveManager.h"

#include <climits>
#include <cmath>

#include "engine/Engine.h"
#include "engine/prefs/Prefs.h"

engine::Prefs& SaveManager::Store() {
    return engine::Engine::Current().prefs();
}

void SaveManager::SetInt(const std::string& key, int value) {
    Store().SetInt(key, value);
}

int SaveManager::GetInt(const std::string& key) {
    return Store().GetInt(key, -1);
}

namespace {

int HundredthsOf(float value) {
    // Float arithmetic on purpose: 0.57f * 100 rounds to 57, where a double product would
    // truncate to 56 and lose a hundredth of every such slider value.
    const float scaled = value * 100.0f;
    // Out-of-range conversions are undefined; clamp them and keep a NaN harmless.
    if (std::isnan(scaled)) return 0;
    if (scaled >= static_cast<float>(INT_MAX)) return INT_MAX;
    if (scaled <= static_cast<float>(INT_MIN)) return INT_MIN;
    return static_cast<int>(scaled);
}

}  // namespace

void SaveManager::SetFloat(const std::string& key, float value) {
    Store().SetInt(key, HundredthsOf(value));
}

float SaveManager::GetFloat(const std::string& key) {
    if (!Store().HasKey(key)) return -0.01f;
    return static_cast<float>(Store().GetInt(key, 0)) / 100.0f;
}

void SaveManager::SetBool(const std::string& key, bool value) {
    Store().SetInt(key, value ? 1 : 0);
}

bool SaveManager::GetBool(const std::string& key) {
    return Store().GetInt(key, 0) != 0;
}

void SaveManager::SetString(const std::string& key, const std::string& value) {
    Store().SetString(key, value);
}

std::string SaveManager::GetString(const std::string& key) {
    return Store().GetString(key, "");
}

bool SaveManager::HasKey(const std::string& key) {
    return Store().HasKey(key);
}

void SaveManager::DeleteAll() {
    Store().DeleteAll();
}

void SaveManager::SaveAtEndOfFrame() {
    if (engine::Engine::HasCurrent()) engine::Engine::Current().SavePrefsAtEndOfFrame();
}
