/*
 * Runs the game frame by frame: Advance moves the clock, feeds input, then runs starts, UI,
 * updates, routines and tweens, and EndOfFrame carries out what was put off. Destroy and LoadScene
 * only leave marks for that last step, while DestroyImmediate acts at once. A component waits in
 * toStart_ once active, passes to updaters_ when started, and is purged from the lists after its
 * reference has gone empty.
 */
#include "engine/Engine.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/prefs/Prefs.h"

namespace engine {

namespace {
Engine* current = nullptr;
}

Engine::Engine(std::unique_ptr<Prefs> prefs)
    : prefs_(prefs ? std::move(prefs) : Prefs::InMemory()) {
    current = this;
    ReadBindings();
}

Engine::~Engine() {
    // Objects go first, while the engine they may call into still exists.
    while (!objects_.empty())
        DestroyNow(objects_.front().get());
    tweens.KillAll();
    // After the objects, so that values stored by an OnDestroy are written too.
    prefs_->Flush();
    // A newer engine may have taken the place already; it must keep it.
    if (current == this) current = nullptr;
}

Engine& Engine::Current() {
    return *current;
}
bool Engine::HasCurrent() {
    return current != nullptr;
}

// The new store must not be null: unlike the constructor, this has no in-memory fallback and reads
// the bindings from it at once.
void Engine::SetPrefs(std::unique_ptr<Prefs> prefs) {
    if (prefs_) prefs_->Flush();
    prefs_ = std::move(prefs);
    ReadBindings();
}

void Engine::ReadBindings() {
    bindings.Restore(prefs_->GetString(InputBindings::PREF_KEY));
}

GameObject* Engine::CreateObject(std::string name, Transform* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name), nextSerial_++);
    GameObject* raw = object.get();
    objects_.push_back(std::move(object));
    if (parent) raw->transform().SetParent(parent, false);
    return raw;
}

void Engine::ComponentAdded(Component& component) {
    components_.emplace_back(&component);
    component.sequence_ = nextComponentSequence_++;
    types_.Add(component, component.gameObject().serial());
}

void Engine::MarkDestroy(GameObject* object) {
    if (object->destroyPending_) return;
    object->destroyPending_ = true;
    for (Transform* child : object->transform().children())
        MarkDestroy(&child->gameObject());
}

void Engine::Destroy(GameObject* object) {
    if (!object || object->destroyPending_) return;
    // Disable at once, as the object is gone for every later step of this frame.
    MarkDestroy(object);
    object->SyncHierarchy();
    destroyPending_ = true;
}

// Unlike an object, the component stays enabled until EndOfFrame, so it may still be updated in
// this frame.
void Engine::Destroy(Component* component) {
    if (!component) return;
    pendingComponentRemovals_.emplace_back(component);
    destroyPending_ = true;
}

void Engine::DestroyImmediate(GameObject* object) {
    if (!object) return;
    MarkDestroy(object);
    object->SyncHierarchy();
    DestroyNow(object);
}

// Ends by freeing the object, so no pointer to it or its components may be used afterwards.
void Engine::DestroyNow(GameObject* object) {
    // Children first, so each sees its parent still in place during OnDestroy.
    while (!object->transform().children().empty()) {
        DestroyNow(&object->transform().children().back()->gameObject());
    }
    object->destroyPending_ = true;
    object->SyncHierarchy();
    routines.StopAllInHierarchy(*object);
    for (const auto& c : object->components_) {
        // A component that never had its Awake gets no OnDestroy either.
        if (c->awake_) c->OnDestroy();
    }
    // Leaving the parent's list of children is what lets the parent's own loop above come to an
    // end.
    object->transform().SetParent(nullptr, false);
    types_.Removed();
    componentsGone_ = true;
    auto it = std::find_if(objects_.begin(), objects_.end(),
                           [&](const auto& o) { return o.get() == object; });
    if (it != objects_.end()) objects_.erase(it);
}

void Engine::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // Only whole trees survive a scene swap, as a child cannot outlive its parent.
    Transform* root = &object->transform();
    while (root->parent())
        root = root->parent();
    root->gameObject().dontDestroyOnLoad_ = true;
}

// Of several objects with the same name, the one created first is returned.
GameObject* Engine::Find(const std::string& name) const {
    for (const auto& object : objects_) {
        if (!object->destroyPending_ && object->activeInHierarchy() && object->name == name) {
            return object.get();
        }
    }
    return nullptr;
}

void Engine::StopRoutinesInHierarchy(const GameObject& object) {
    routines.StopAllInHierarchy(object);
}

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) {
    scenes_[name] = std::move(builder);
}

void Engine::LoadScene(const std::string& name) {
    if (!scenes_.contains(name)) {
        LogEvents::Raise("Scene \"" + name + "\" is not registered", "", LogType::Error);
        return;
    }
    pendingScene_ = name;
}

void Engine::QueueToStart(Component& component) {
    if (component.queuedToStart_) return;
    component.queuedToStart_ = true;
    toStart_.Insert(component.sequence_, component);
}

void Engine::StartNewComponents() {
    // As in one pass over every component in creation order: a component made active by a
    // Start starts in this pass when it is newer than that one, else on the next frame.
    bool visitedAny = false;
    // Sequences begin at 0, so this value alone cannot say that nothing was visited; visitedAny
    // does.
    uint64_t visited = 0;
    for (size_t i = 0; i < toStart_.size(); ++i) {
        // Say 5 and 8 are queued and 5's Start activates 3. The queue becomes 3, 5, 8, the index
        // meets 5 again and skips it, 8 starts, and 3 waits for the next frame. Had it activated
        // 9, that would start in this pass.
        if (visitedAny && toStart_.sequenceAt(i) <= visited) continue;
        visitedAny = true;
        visited = toStart_.sequenceAt(i);
        Component* c = toStart_.at(i);
        if (!c || c->started_ || !c->enabledSeen_) continue;
        c->started_ = true;
        // Queued before its Start runs, so the first Update follows in this same frame.
        if (c->wantsUpdate_) updaters_.Insert(c->sequence_, *c);
        c->Start();
    }
    // One made inactive again before its Start is queued anew when it comes back.
    toStart_.DropIf([](Component& c) {
        const bool done = c.started_ || !c.enabledSeen_;
        // Without this reset QueueToStart would refuse the component when it becomes active again.
        if (done) c.queuedToStart_ = false;
        return done;
    });
}

void Engine::UpdateComponents() {
    // Components made during the updates wait for the next frame.
    const size_t count = updaters_.size();
    bool dropped = false;
    for (size_t i = 0; i < count; ++i) {
        Component* c = updaters_.at(i);
        if (!c || !c->enabledSeen_) continue;
        c->Update();
        // Only noted here: dropping an entry inside the loop would shift the ones still to come.
        dropped = dropped || !c->wantsUpdate_;
    }
    // A component whose Update is the default one never needs another call.
    if (dropped) updaters_.DropIf([](Component& c) { return !c.wantsUpdate_; });
}

void Engine::SwapScene() {
    const std::string name = std::move(pendingScene_);
    // Emptied before anything else runs, so a LoadScene made by the new scene's builder is kept
    // for the end of the next frame.
    pendingScene_.clear();
    std::vector<GameObject*> doomed;
    for (const auto& object : objects_) {
        // Testing roots is enough: DestroyNow takes the children along, and DontDestroyOnLoad sets
        // its flag on the root.
        if (!object->transform().parent() && !object->persistent()) doomed.push_back(object.get());
    }
    // Every old tree is marked before the first is destroyed, so an OnDestroy cannot find the
    // others through Find or FindObjectsOfType.
    for (GameObject* object : doomed) {
        MarkDestroy(object);
        object->SyncHierarchy();
    }
    for (GameObject* object : doomed)
        DestroyNow(object);
    activeScene_ = name;
    ui.SceneLoaded();
    scenes_.at(name)(*this);
}

void Engine::EndOfFrame() {
    if (destroyPending_) {
        destroyPending_ = false;
        for (const auto& ref : pendingComponentRemovals_) {
            Component* c = ref.get();
            // Empty when the component died after the request, for example with its object in
            // DestroyImmediate.
            if (!c) continue;
            c->enabled_ = false;
            c->SyncEnabledState();
            routines.StopAll(*c);
            if (c->awake_) c->OnDestroy();
            c->gameObject().RemoveComponent(c);
            types_.Removed();
            componentsGone_ = true;
        }
        pendingComponentRemovals_.clear();
        std::vector<GameObject*> doomed;
        for (const auto& object : objects_) {
            // Takes only the top of each marked tree. A marked child is freed along with its
            // parent, and its pointer in the list would dangle.
            if (object->destroyPending_ &&
                !(object->transform().parent() &&
                  object->transform().parent()->gameObject().destroyPending_)) {
                doomed.push_back(object.get());
            }
        }
        for (GameObject* object : doomed)
            DestroyNow(object);
    }
    if (!pendingScene_.empty()) {
        SwapScene();
        savePrefsNow_ = true;
    }
    // Emptied references stay in place until now, so the index loops of the frame never see their
    // entries shift.
    if (componentsGone_) {
        componentsGone_ = false;
        std::erase_if(components_, [](const Ref<Component>& c) { return !c; });
        updaters_.DropIf([](Component&) { return false; });
        toStart_.DropIf([](Component&) { return false; });
    }
    types_.Compact();
    if (savePrefsNow_) {
        savePrefsNow_ = false;
        prefs_->Flush();
    } else {
        prefs_->FlushIfDue(time.realtimeSinceStartup);
    }
}

void Engine::Step(float realSeconds) {
    Advance(realSeconds);
    backend_->Present(*this);
}

void Engine::Advance(float realSeconds) {
    realSeconds = std::max(0.0f, realSeconds);
    time.realtimeSinceStartup += realSeconds;
    // The real clock takes the whole step, the game clocks a capped one. With a cap of 0.1 and a
    // timeScale of 0.5, a stall of 0.4 adds 0.4 to realtimeSinceStartup, 0.1 to unscaledTime and
    // 0.05 to time.
    const float dt = std::min(realSeconds, time.maximumDeltaTime);
    time.unscaledDeltaTime = dt;
    time.deltaTime = dt * time.timeScale;
    time.unscaledTime += dt;
    time.time += time.deltaTime;
    ++time.frameCount;
    routines.BeginFrame(time);

    backend_->PollInput(*this, inputFeed);
    // The tap sits between the device poll and BeginFrame, so it can act on the feed before the
    // game reads it.
    if (inputTap) inputTap->BeforeInput(*this, inputFeed);
    input.BeginFrame(inputFeed);
    StartNewComponents();
    ui.Step(*this);
    UpdateComponents();
    routines.Run();
    tweens.Update(time.deltaTime, time.unscaledDeltaTime);
    // Sound advances by the unscaled step, so it goes on while timeScale is 0.
    for (AudioSource* source : FindObjectsOfType<AudioSource>())
        source->Advance(dt);
    EndOfFrame();
}

void Engine::Quit() {
    quitRequested_ = true;
}

void Engine::RequestClose() {
    ++closeRequests_;
    if (inputTap && inputTap->HoldsDevices()) {
        Quit();
        return;
    }
    AskToClose();
}

void Engine::AskToClose() {
    bool held = false;
    // The listeners share this one flag by reference, and the answer is read once all have run.
    closeRequested.Invoke(held);
    if (!held) Quit();
}

void Engine::RunQuitSteps() {
    if (quitStepsRun_) return;
    quitStepsRun_ = true;
    // By index, as an OnApplicationQuit may add components: they join the end of the list and are
    // told as well.
    for (size_t i = 0; i < components_.size(); ++i) {
        if (Component* c = components_[i].get()) c->OnApplicationQuit();
    }
    prefs_->Flush();
}

}  // namespace engine
