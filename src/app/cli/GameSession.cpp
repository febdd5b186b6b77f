#include "app/cli/GameSession.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <exception>

#include "engine/Log.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/prefs/Prefs.h"
#include "screens/GameContent.h"
#include "screens/NewsSettings.h"
#include "support/Helpers.h"

namespace {

std::unique_ptr<engine::Prefs> OpenStore(const std::optional<std::filesystem::path>& file,
                                         const engine::Prefs::Values& values) {
    if (!file) {
        auto prefs = engine::Prefs::InMemory();
        prefs->ReplaceAll(values);
        return prefs;
    }
    std::error_code ec;
    const bool existed = std::filesystem::exists(*file, ec);
    // A path the runner cannot examine is the caller's mistake, not a broken store to set aside.
    if (ec) {
        const std::string why = "cannot examine " + file->string() + ": " + ec.message();
        engine::LogEvents::Raise(why, "", engine::LogType::Error);
        throw StoreUnavailable(why);
    }
    auto prefs = engine::Prefs::OpenClaimed(*file);
    if (!prefs) throw StoreUnavailable("the game is already running with " + file->string());
    if (!existed) {
        // An empty store is only written once something changes; the file should be there
        // from the start, so make one change and undo it.
        const std::string probe = "torvane-cli created this file";
        prefs->SetInt(probe, 0);
        prefs->DeleteKey(probe);
        prefs->Flush();
    }
    return prefs;
}

}  // namespace

GameSession::GameSession(const Settings& settings) {
    if (settings.seed) Helpers::Seed(*settings.seed);
    // Set on every run, so one session's host never leaks into the next.
    NewsSettings::Current().host = settings.newsHost.value_or("");
    engine_ = std::make_unique<engine::Engine>(OpenStore(settings.prefsFile, settings.storeValues));
    // Before the content, so whatever the content sets up already knows.
    engine_->fastClock = settings.fast;
    GameContent::Register(
        *engine_, settings.assetDir.empty() ? GameContent::DefaultAssetDir() : settings.assetDir);
    // The game's start-up scene does nothing but open the main menu.
    if (engine_->HasScene("mainmenu")) OpenScene("mainmenu");
}

GameSession::~GameSession() = default;

int GameSession::FramesFor(float seconds) {
    // Clamped before the conversion, which has no defined result out of range.
    const double frames = std::round(static_cast<double>(seconds) * FRAMES_PER_SECOND);
    if (!(frames > 0)) return 0;
    return static_cast<int>(std::min(frames, static_cast<double>(INT_MAX)));
}

bool GameSession::Frame() {
    if (quitRequested()) return false;
    try {
        engine_->Step(FRAME_SECONDS);
    } catch (const std::exception& error) {
        // The rest of that frame is lost, as in the game; the error goes to the log.
        engine::LogEvents::Raise(error.what(), "", engine::LogType::Exception);
    } catch (...) {
        engine::LogEvents::Raise("unknown exception", "", engine::LogType::Exception);
    }
    WatchScene();
    return !quitRequested();
}

void GameSession::WatchScene() {
    sceneJustLoaded_ = !sceneMarker_;
    if (sceneMarker_) return;
    for (const auto& object : engine_->objects()) {
        if (!object->transform().parent() && !object->persistent() && !object->destroyPending()) {
            sceneMarker_ = object.get();
            return;
        }
    }
}

bool GameSession::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        if (!Frame()) return false;
    }
    return !quitRequested();
}

bool GameSession::OpenScene(const std::string& name) {
    engine_->LoadScene(name);
    // A generous bound: a scene swaps at the end of the frame it was asked for.
    for (int i = 0; i < FRAMES_PER_SECOND; ++i) {
        if (engine_->activeScene() == name && !engine_->sceneLoadPending()) break;
        if (!Frame()) return false;
    }
    return Frame();
}

std::vector<std::string> GameSession::TakeOpenedLinks() {
    const auto* headless = dynamic_cast<const engine::HeadlessBackend*>(&engine_->backend());
    if (!headless) return {};
    const auto& links = headless->requestedLinks();
    std::vector<std::string> fresh(links.begin() + static_cast<std::ptrdiff_t>(linksReported_),
                                   links.end());
    linksReported_ = links.size();
    return fresh;
}

void GameSession::PointTo(engine::Vec2 screen) {
    engine_->inputFeed.SetPointer(screen);
}

bool GameSession::Click(int button) {
    return Press(button) && Release(button);
}

bool GameSession::Press(int button) {
    engine_->inputFeed.SetButton(button, true);
    return Frame();
}

bool GameSession::Release(int button) {
    engine_->inputFeed.SetButton(button, false);
    return Frame();
}

bool GameSession::TapVirtualButton(const std::string& name) {
    engine_->inputFeed.SetVirtualButton(name, true);
    if (!Frame()) return false;
    engine_->inputFeed.SetVirtualButton(name, false);
    return Frame();
}

bool GameSession::TapKey(const std::string& name, const std::string& virtualButton) {
    engine_->inputFeed.SetKey(name, true);
    if (!virtualButton.empty()) engine_->inputFeed.SetVirtualButton(virtualButton, true);
    if (!Frame()) return false;
    engine_->inputFeed.SetKey(name, false);
    if (!virtualButton.empty()) engine_->inputFeed.SetVirtualButton(virtualButton, false);
    return Frame();
}

bool GameSession::NudgeAxis(const std::string& name, float value) {
    engine_->inputFeed.SetAxis(name, value);
    if (!Frame()) return false;
    engine_->inputFeed.SetAxis(name, 0);
    return Frame();
}
