/*
 * Builds a clickable news panel and fills it from a cached item, then from a fetched JSON
 * document. Create assembles the objects; Start shows the cache and begins the request, and
 * WaitForDocument looks at it again through Later until it is done. A new item is written to the
 * store and shown, while a failure is only logged and leaves the panel as it was. The text and
 * link members always hold what the panel currently offers.
 */
#include "screens/CurrentUpdate.h"

#include <climits>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "engine/prefs/Prefs.h"
#include "progress/SaveManager.h"
#include "screens/NewsSettings.h"
#include "support/Debug.h"
#include "support/Later.h"
#include "support/UiFactory.h"

namespace {

using Document = nlohmann::ordered_json;

const engine::Vec2 kPanelSize{460, 110};
const engine::Color kShadowColor{0, 0, 0, 0.6f};

// The range is tested before the cast, because converting an out-of-range double to int is
// undefined.
int Clamped(double value) {
    if (value >= INT_MAX) return INT_MAX;
    if (value <= INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

// Read as a 32-bit integer: a fraction is dropped and a value beyond the range clamped.
int ReadId(const Document& member) {
    // Has to be asked first: the library's is_number_integer is also true for unsigned numbers,
    // and a huge one read as int64 would turn negative and clamp to the wrong end.
    if (member.is_number_unsigned()) {
        const auto id = member.get<std::uint64_t>();
        return id > INT_MAX ? INT_MAX : static_cast<int>(id);
    }
    if (member.is_number_integer()) {
        const auto id = member.get<std::int64_t>();
        return id > INT_MAX ? INT_MAX : id < INT_MIN ? INT_MIN : static_cast<int>(id);
    }
    if (member.is_number_float()) return Clamped(member.get<double>());
    Debug::LogWarning("The news item's id is {}, not a number; it reads as 0", member.dump());
    return 0;
}

// A reading has three forms: an error, an item, or neither when the document is too short.
CurrentUpdate::Reading Unreadable(std::string why) {
    return {std::nullopt, std::move(why)};
}

}  // namespace

engine::GameObject* CurrentUpdate::Create(engine::Engine& e, engine::Vec3 position,
                                          engine::Transform* parent) {
    engine::GameObject* root = e.CreateObject("CurrentUpdate", parent);
    root->transform().localPosition = position;
    // Woken only once its fields are filled, so that OnEnable finds the button.
    root->SetActive(false);

    engine::SpriteRenderer* area = UiFactory::Panel(e, "newsButton", {0, 0, 0}, kPanelSize,
                                                    {0.235f, 0.447f, 0.51f, 1}, &root->transform());
    auto* button = area->gameObject().AddComponent<engine::Button>();
    button->size = kPanelSize;
    auto* panel = root->AddComponent<CurrentUpdate>();
    panel->uiItem = button;
    const float wrap = kPanelSize.x - 30;
    // The same text is made twice: first the shadow, shifted by 2 right and 2 down, then the main
    // text.
    for (const engine::Vec3 offset : {engine::Vec3{2, -2, 0}, engine::Vec3{0, 0, 0}}) {
        engine::TextMesh* mesh =
            UiFactory::Text(e, "newsText", panel->text, offset, 22, &area->transform());
        mesh->wrapWidth = wrap;
        // The size is read before the mesh is added, so the shadow gets the panel's order plus 1
        // and the main text plus 2, which draws it on top.
        mesh->sortingOrder = area->sortingOrder + static_cast<int>(panel->textMeshes.size()) + 1;
        panel->textMeshes.emplace_back(mesh);
    }
    panel->textMeshes.front()->color = kShadowColor;
    root->SetActive(true);
    return root;
}

// The blog link serves until a cached or fetched item replaces it.
CurrentUpdate::CurrentUpdate() : link(NewsSettings::Current().blogLink) {}

void CurrentUpdate::Start() {
    // The cache comes first, so the panel has something to show while the request runs and if it
    // fails.
    PullFromDisk();
    GetText();
}

void CurrentUpdate::OnEnable() {
    if (uiItem) {
        clickListener_ =
            uiItem->onClick.AddListener(IfAlive(*this, &CurrentUpdate::HandleButtonClicked));
    }
    // Hiding the panel stops its routines; a fetch still under way is looked at again.
    if (request_ && !gameObject().engine().routines.IsPending(waiting_)) {
        waiting_ = Later(*this, &CurrentUpdate::WaitForDocument);
    }
}

void CurrentUpdate::OnDisable() {
    // An id of 0 means that no listener is registered. Removing it here keeps repeated hiding and
    // showing from stacking up click handlers.
    if (uiItem && clickListener_ != 0) uiItem->onClick.RemoveListener(clickListener_);
    clickListener_ = 0;
}

void CurrentUpdate::PullFromDisk() {
    const engine::Prefs& prefs = gameObject().engine().prefs();
    // A store edited by hand may hold the keys with other types; such a cache is not used.
    if (prefs.HasKey(ID_KEY) && prefs.KindOf(ID_KEY) != engine::PrefKind::Int) {
        Debug::LogWarning("The cached news id is not an integer; the cached item is not shown");
    } else if (SaveManager::GetInt(ID_KEY) > 0) {
        if (prefs.KindOf(TEXT_KEY) != engine::PrefKind::String ||
            prefs.KindOf(LINK_KEY) != engine::PrefKind::String) {
            Debug::LogWarning("The cached news item has no text or link; it is not shown");
        } else {
            // Link and text are taken together, after both kinds were checked, so a click never
            // opens a link that belongs to another item.
            link = SaveManager::GetString(LINK_KEY);
            text = SaveManager::GetString(TEXT_KEY);
        }
    }
    UpdateText();
}

void CurrentUpdate::GetText() {
    const NewsSettings& settings = NewsSettings::Current();
    const std::string url = settings.DocumentUrl();
    // No news server is set: there is nothing to fetch and nothing to complain about.
    if (url.empty()) return;
    request_ = std::make_unique<engine::HttpRequest>(url, settings.http);
    waiting_ = Later(*this, &CurrentUpdate::WaitForDocument);
}

void CurrentUpdate::WaitForDocument() {
    if (!request_) return;
    if (!request_->done()) {
        waiting_ = Later(*this, &CurrentUpdate::WaitForDocument);
        return;
    }
    // Taking the request out of the member marks the wait as over, so OnEnable does not start
    // another one. The local then frees it on every way out.
    const std::unique_ptr<engine::HttpRequest> request = std::move(request_);
    if (!request->succeeded()) return Fail("GET " + request->url() + ": " + request->error());
    ReadDocument(request->body());
}

// Reads the first three members as id, text and link, whatever their names, and ignores further
// ones: {"a": 7, "b": "Hi", "c": "x"} gives id 7, text Hi and link x. This depends on ordered_json
// keeping the document's order; the plain json type would sort members by name.
CurrentUpdate::Reading CurrentUpdate::ParseDocument(const std::string& body) {
    Document document;
    try {
        document = Document::parse(body, nullptr, true, /*ignore_comments=*/true);
    } catch (const Document::exception& e) {
        return Unreadable(e.what());
    }
    if (!document.is_object()) return Unreadable("The news document is not a JSON object");
    // Neither an item nor an error, so ReadDocument returns without logging.
    if (document.size() < 3) return {};

    // By position, not by name.
    auto member = document.begin();
    CurrentUpdateJSON item;
    item.id = ReadId(member.value());
    ++member;
    if (!member.value().is_string())
        return Unreadable("The news document's 2nd member is not a string");
    item.text = member.value().get<std::string>();
    ++member;
    if (!member.value().is_string())
        return Unreadable("The news document's 3rd member is not a string");
    item.link = member.value().get<std::string>();
    return {std::move(item), {}};
}

void CurrentUpdate::ReadDocument(const std::string& body) {
    const Reading reading = ParseDocument(body);
    if (!reading.error.empty()) return Fail(reading.error);
    // Too short to be an item: the panel keeps what it shows.
    if (!reading.item) return;
    const CurrentUpdateJSON& item = *reading.item;
    // A different id counts as news, even a lower one; changed text under the same id is not
    // picked up. With nothing cached the stored id reads as -1, so a first item with id 1 is
    // accepted.
    if (!item.text.empty() && !item.link.empty() && item.id != SaveManager::GetInt(ID_KEY)) {
        SaveManager::SetInt(ID_KEY, item.id);
        SaveManager::SetString(TEXT_KEY, item.text);
        SaveManager::SetString(LINK_KEY, item.link);
        text = item.text;
        link = item.link;
    }
    UpdateText();
}

void CurrentUpdate::Fail(const std::string& error) {
    Debug::LogWarning(error);
    Debug::Log(FETCH_PROBLEM);
}

// Shadow and main text must be set together, or the old words would show behind the new ones.
void CurrentUpdate::UpdateText() {
    for (const auto& mesh : textMeshes) {
        if (mesh) mesh->text = text;
    }
}

void CurrentUpdate::HandleButtonClicked() {
    gameObject().engine().backend().OpenLink(link);
}
