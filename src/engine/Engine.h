#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Backend.h"
#include "engine/ComponentQueue.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/Routines.h"
#include "engine/Time.h"
#include "engine/TypeIndex.h"
#include "engine/audio/AudioSource.h"
#include "engine/headless/HeadlessBackend.h"
#include "engine/input/InputBindings.h"
#include "engine/input/InputCapture.h"
#include "engine/input/LastDevice.h"
#include "engine/prefs/Prefs.h"
#include "engine/replay/InputTap.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiInput.h"

namespace engine {

struct Screen {
    int width = 1280;
    int height = 720;
};

using SceneBuilder = std::function<void(Engine&)>;

// The running game: its objects, scenes, clock, input, resources, routines, tweens and
// stored preferences, advanced one frame at a time by Step. One exists at a time and is
// reached through Current().
class Engine {
  public:
    explicit Engine(std::unique_ptr<Prefs> prefs = nullptr);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    Time time;
    Input input;
    InputFeed inputFeed;
    // What keys and controller buttons mean; the platform asks it for every press.
    InputBindings bindings;
    // The Controls page's ear for the next raw press, ahead of any meaning.
    InputCapture capture;
    // Keyboard and mouse, or a controller: what the hints on screen name.
    LastDevice lastDevice;
    Resources resources;
    Routines routines;
    TweenManager tweens;
    UiInput ui;
    Screen screen;
    // The size of text, buttons and popups under a UiCanvas, 1 as designed (UiCanvas.h).
    float uiScale = 1;

    Prefs& prefs() { return *prefs_; }
    void SetPrefs(std::unique_ptr<Prefs> prefs);
    // The platform the game talks to: the attached one, else the engine's own headless one.
    Backend& backend() const { return *backend_; }
    // Not owned: detach it before it is destroyed.
    void AttachBackend(Backend& backend) { backend_ = &backend; }
    void DetachBackend() { backend_ = &headless_; }

    GameObject* CreateObject(std::string name, Transform* parent = nullptr);
    // Takes effect at the end of the frame.
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    void DestroyImmediate(GameObject* object);
    void DontDestroyOnLoad(GameObject* object);

    // Live objects only: active, and not waiting to be destroyed. In the order of the
    // objects, then of each object's components; read from the type index (TypeIndex.h).
    template <class T>
    std::vector<T*> FindObjectsOfType() const {
        if (scanForTypes) return ScanObjectsOfType<T>();
        return types_.Collect<T>([this](auto&& add) { this->FillTypeList(add); },
                                 [](const Component& c) { return Live(c.gameObject()); });
    }
    // The first live T that `pick` takes, in the same order, with nothing collected.
    template <class T, class Pick>
    T* FindFirstOfType(Pick&& pick) const {
        if (scanForTypes) {
            for (T* t : ScanObjectsOfType<T>()) {
                if (pick(*t)) return t;
            }
            return nullptr;
        }
        return types_.First<T>([this](auto&& add) { this->FillTypeList(add); },
                               [](const Component& c) { return Live(c.gameObject()); }, pick);
    }
    // The same as FindObjectsOfType, by a dynamic_cast of every component.
    template <class T>
    std::vector<T*> ScanObjectsOfType() const {
        std::vector<T*> out;
        for (const auto& object : objects_) {
            if (!Live(*object)) continue;
            for (const auto& c : object->components_) {
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
            }
        }
        return out;
    }
    // Every FindObjectsOfType scans, as before the type index: for measuring it.
    bool scanForTypes = false;
    // How many components wait for their Start, and how many are updated each frame.
    std::size_t unstartedCount() const { return toStart_.size(); }
    std::size_t updaterCount() const { return updaters_.size(); }
    GameObject* Find(const std::string& name) const;
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const { return scenes_.contains(name); }
    // Swaps scenes at the end of the frame; an unknown name logs an error.
    void LoadScene(const std::string& name);
    const std::string& activeScene() const { return activeScene_; }
    bool sceneLoadPending() const { return !pendingScene_.empty(); }

    // One frame of realSeconds: input, Start, UI, Update, routines, tweens, end of frame,
    // drawing.
    void Step(float realSeconds);
    // The same frame, not drawn: for a host that runs several frames before it draws.
    void Advance(float realSeconds);

    // Not owned: a recorder or player of input, or none. Detach it before it is destroyed.
    InputTap* inputTap = nullptr;

    // Asks the host to stop; OnApplicationQuit runs for every component once.
    void Quit();
    bool quitRequested() const { return quitRequested_; }
    // The player closed the window. A listener that must ask first (a result at stake) sets
    // `held`; when none does, or none listens, the game quits as Quit() does. The process
    // being told to end calls Quit() instead: it cannot wait for an answer. While a tap holds
    // the devices (a replay), the window closes at once: nothing the player does reaches the
    // game.
    void RequestClose();
    // The close a recording holds, played back: asked as the window's was.
    void AskToClose();
    Event<bool&> closeRequested;
    // How many times the window has been closed, for a recorder.
    std::uint64_t closeRequests() const { return closeRequests_; }
    void RunQuitSteps();
    // The quit steps have run: the application is shutting down.
    bool quitting() const { return quitStepsRun_; }

    // The stored values are written at most once a second while they change; this writes
    // them at the end of this frame, for a moment that must not be lost (a match's end).
    // Loading a scene and quitting write them too.
    void SavePrefsAtEndOfFrame() { savePrefsNow_ = true; }

    void SetTimeScale(float scale) { time.timeScale = scale < 0 ? 0 : scale; }

    // A headless run for programs, not eyes: work that only shows on screen is skipped.
    // Every rule, and so every outcome, is the same as without it.
    bool fastClock = false;

  private:
    // The stored key and button bindings, or the defaults.
    void ReadBindings();
    friend class GameObject;

    template <class Add>
    void FillTypeList(Add& add) const {
        for (const auto& object : objects_) {
            for (const auto& c : object->components_)
                add(*c, object->serial_);
        }
    }
    static bool Live(const GameObject& object) {
        return !object.destroyPending_ && object.activeInHierarchy();
    }
    friend class Component;
    void ComponentAdded(Component& component);
    void QueueToStart(Component& component);
    void StopRoutinesInHierarchy(const GameObject& object);
    void StartNewComponents();
    void UpdateComponents();
    void EndOfFrame();
    void DestroyNow(GameObject* object);
    void MarkDestroy(GameObject* object);
    void SwapScene();

    std::unique_ptr<Prefs> prefs_;
    HeadlessBackend headless_;
    Backend* backend_ = &headless_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Ref<Component>> components_;  // creation order
    // Subsets of components_, so each frame loop visits only what it calls: the components
    // that have become active and wait for their Start, and the started ones with an Update.
    ComponentQueue toStart_;
    ComponentQueue updaters_;
    uint64_t nextComponentSequence_ = 0;
    bool componentsGone_ = false;
    std::vector<Ref<Component>> pendingComponentRemovals_;
    mutable TypeIndex types_;
    std::map<std::string, SceneBuilder> scenes_;
    std::string activeScene_;
    std::string pendingScene_;
    uint64_t nextSerial_ = 1;
    bool quitRequested_ = false;
    std::uint64_t closeRequests_ = 0;
    bool quitStepsRun_ = false;
    bool destroyPending_ = false;
    bool savePrefsNow_ = false;
};

}  // namespace engine
