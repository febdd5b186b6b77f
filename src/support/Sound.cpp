/*
 * Registers a builder that creates the object, adds its audio source and links the Sound component
 * to that source.
 */
#include "support/Sound.h"

#include "engine/Engine.h"

void Sound::RegisterTemplate(engine::Resources& resources) {
    resources.RegisterTemplate(TEMPLATE_NAME, [](engine::Engine& engine) {
        engine::GameObject* object = engine.CreateObject(TEMPLATE_NAME);
        auto* source = object->AddComponent<engine::AudioSource>();
        object->AddComponent<Sound>()->audioSource = source;
        return object;
    });
}
