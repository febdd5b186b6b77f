#pragma once

#include <string>
#include <typeinfo>

#include "engine/Engine.h"
#include "support/Debug.h"
#include "support/TypeName.h"

// A component of which a scene holds one. The first Instance access finds it in the loaded
// scene, or makes one when there is none.
template <class T>
class Singleton : public engine::Component {
  public:
    static T* Instance() {
        EnsureExists(nullptr);
        return mInstance.get();
    }
    static T* GetPrivateInstance() { return mInstance.get(); }
    static bool HasPrivateInstance() { return static_cast<bool>(mInstance); }
    static void SetInstance(T* instance) { mInstance = instance; }

    static void Unload(bool isImmediate) {
        if (T* instance = mInstance.get()) {
            engine::Engine& e = engine::Engine::Current();
            if (isImmediate) {
                e.DestroyImmediate(&instance->gameObject());
            } else {
                e.Destroy(&instance->gameObject());
            }
        }
        mInstance = nullptr;
    }

    static void EnsureExists(engine::Transform* parent) {
        if (!engine::Engine::HasCurrent()) return;
        engine::Engine& e = engine::Engine::Current();
        // Nothing is re-created while the application shuts down; a flag left over from an
        // earlier engine (a test, a restart) does not count.
        if (isShuttingDown && e.quitting()) return;
        if (mInstance) return;
        auto found = e.FindObjectsOfType<T>();
        if (found.size() == 1) {
            mInstance = found.front();
        } else if (found.size() > 1) {
            Debug::LogError("Two objects of same type");
            Debug::Break();
        }
        if (!mInstance) {
            engine::GameObject* object = e.CreateObject(TypeName<T>(), parent);
            mInstance = object->AddComponent<T>();
        }
    }

    static bool isShuttingDown;

    void Awake() override { isShuttingDown = false; }
    void OnApplicationQuit() override { isShuttingDown = true; }

  protected:
    static engine::Ref<T> mInstance;
};

template <class T>
engine::Ref<T> Singleton<T>::mInstance;
template <class T>
bool Singleton<T>::isShuttingDown = false;

// A single instance that survives scene loads.
template <class T>
class PersistentSingleton : public Singleton<T> {
  public:
    void Awake() override {
        Singleton<T>::Awake();
        engine::Engine::Current().DontDestroyOnLoad(&this->gameObject());
    }
};
