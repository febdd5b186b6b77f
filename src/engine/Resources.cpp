#include "engine/Resources.h"

#include "engine/Log.h"

namespace engine {

void Resources::RegisterTemplate(const std::string& name, Template factory) {
    templates_[name] = std::move(factory);
}

void Resources::RegisterSprite(std::shared_ptr<Sprite> sprite) {
    const std::string name = sprite->name;
    sprites_[name] = std::move(sprite);
}

void Resources::RegisterClip(std::shared_ptr<const AudioClip> clip) {
    const std::string name = clip->name;
    clips_[name] = std::move(clip);
}

GameObject* Resources::Instantiate(Engine& engine, const std::string& name) const {
    auto it = templates_.find(name);
    if (it == templates_.end()) {
        LogEvents::Raise("Unknown template \"" + name + "\"", "", LogType::Error);
        return nullptr;
    }
    return it->second(engine);
}

std::shared_ptr<Sprite> Resources::GetSprite(const std::string& name) const {
    auto it = sprites_.find(name);
    if (it == sprites_.end()) {
        LogEvents::Raise("Unknown sprite \"" + name + "\"", "", LogType::Error);
        return nullptr;
    }
    return it->second;
}

std::shared_ptr<const AudioClip> Resources::GetClip(const std::string& name) const {
    auto clip = FindClip(name);
    if (!clip) LogEvents::Raise("Unknown sound \"" + name + "\"", "", LogType::Error);
    return clip;
}

std::shared_ptr<const AudioClip> Resources::FindClip(const std::string& name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second;
}

}  // namespace engine
