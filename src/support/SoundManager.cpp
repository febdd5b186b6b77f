/*
 * Finds the clip by name, creates a "Sound" object under the manager, and queues two delayed
 * actions: one starts playback, the other destroys the object after the clip's length.
 */
#include "support/SoundManager.h"

#include "support/Helpers.h"
#include "support/MonoExtensions.h"
#include "support/Sound.h"

float SoundManager::volume = 1;

void SoundManager::PlaySound(const std::string& soundName) {
    engine::Engine& e = gameObject().engine();
    auto clip = e.resources.FindClip(soundName);
    if (!clip) return;
    engine::GameObject* object = Helpers::Create(Sound::TEMPLATE_NAME, &transform());
    if (!object) return;
    Sound* sound = object->GetComponent<Sound>();
    if (!sound || !sound->audioSource) {
        e.Destroy(object);
        return;
    }
    sound->audioSource->clip = clip;
    sound->audioSource->volume = volume;
    // Both delayed actions hold a Ref and test it before use, because the object may be gone by
    // the time they run.
    engine::Ref<engine::AudioSource> source = sound->audioSource;
    MonoExtensions::CallActionDelayed(*this, [source] {
        if (source) source->Play();
    });
    engine::Ref<engine::GameObject> doomed(object);
    MonoExtensions::CallActionDelayed(
        *this,
        [doomed] {
            if (doomed) MonoExtensions::DestroySelf(*doomed);
        },
        clip->length());
}
