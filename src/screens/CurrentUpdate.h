#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routines.h"
#include "engine/http/HttpRequest.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"

// One news item as the document holds it, by position: its id, its text, its link.
struct CurrentUpdateJSON {
    int id = 0;
    std::string text;
    std::string link;
};

// The main menu's news panel: a short text and a link, fetched once per start from the news
// server and cached in the stored preferences, so the last item shows at once next time.
class CurrentUpdate : public engine::Component {
  public:
    static constexpr const char* START_TEXT =
        "Follow the QuillfernBlog for Patch Notes and New Releases!";
    static constexpr const char* FETCH_PROBLEM = "Problem Fetching Current Update";
    static constexpr const char* ID_KEY = "currUpdateId";
    static constexpr const char* TEXT_KEY = "currUpdateText";
    static constexpr const char* LINK_KEY = "currUpdateLink";

    // The panel with its button `newsButton` and its texts `newsText` (a shadow and the text).
    static engine::GameObject* Create(engine::Engine& e, engine::Vec3 position,
                                      engine::Transform* parent = nullptr);

    engine::Ref<engine::Button> uiItem;
    // All show the same text.
    std::vector<engine::Ref<engine::TextMesh>> textMeshes;
    std::string text = START_TEXT;
    std::string link;

    CurrentUpdate();

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    void PullFromDisk();
    // Starts the fetch; the answer is looked at once a frame until it has come.
    void GetText();
    void UpdateText();
    void HandleButtonClicked();

    // What a news document's body says: an item, or why it cannot be read. Neither when it is
    // too short to be an item.
    struct Reading {
        std::optional<CurrentUpdateJSON> item;
        std::string error;
    };
    static Reading ParseDocument(const std::string& body);

    // Whether the document has been asked for and its answer is not yet read.
    bool fetching() const { return request_ != nullptr; }

  private:
    void WaitForDocument();
    void ReadDocument(const std::string& body);
    void Fail(const std::string& error);

    std::unique_ptr<engine::HttpRequest> request_;
    engine::RoutineId waiting_ = 0;
    engine::ListenerId clickListener_ = 0;
};
