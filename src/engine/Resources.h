#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"

namespace engine {

class Engine;
class GameObject;

using Template = std::function<GameObject*(Engine&)>;

// Templates, sprites and sound clips by name. An unknown name logs an error and gives none.
class Resources {
  public:
    void RegisterTemplate(const std::string& name, Template factory);
    void RegisterSprite(std::shared_ptr<Sprite> sprite);
    void RegisterClip(std::shared_ptr<const AudioClip> clip);

    bool HasTemplate(const std::string& name) const { return templates_.contains(name); }
    bool HasSprite(const std::string& name) const { return sprites_.contains(name); }
    bool HasClip(const std::string& name) const { return clips_.contains(name); }

    GameObject* Instantiate(Engine& engine, const std::string& name) const;
    std::shared_ptr<Sprite> GetSprite(const std::string& name) const;
    std::shared_ptr<const AudioClip> GetClip(const std::string& name) const;
    // The same lookup, silent when the clip is missing (sound effects may be absent).
    std::shared_ptr<const AudioClip> FindClip(const std::string& name) const;

    const std::map<std::string, std::shared_ptr<Sprite>>& sprites() const { return sprites_; }

  private:
    std::map<std::string, Template> templates_;
    std::map<std::string, std::shared_ptr<Sprite>> sprites_;
    std::map<std::string, std::shared_ptr<const AudioClip>> clips_;
};

}  // namespace engine
