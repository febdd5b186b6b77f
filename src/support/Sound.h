#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/audio/AudioSource.h"

// A short-lived object that plays one sound effect.
class Sound : public engine::Component {
  public:
    static constexpr const char* TEMPLATE_NAME = "Sound";

    engine::Ref<engine::AudioSource> audioSource;

    // The "Sound" template: an object of that name with a player and this component.
    static void RegisterTemplate(engine::Resources& resources);
};
