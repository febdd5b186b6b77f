#include "screens/SeedLabel.h"

#include <algorithm>

#include "engine/ui/UiCanvas.h"
#include "match/MatchSeed.h"
#include "support/UiFactory.h"

namespace {
// The bottom left corner, above the version: out of the board's and the rank's way. Placed
// from the corner, which they keep to as the UI scale grows them, as far as the strip beside
// the board allows.
constexpr engine::Vec3 kCorner{-640, -360, 0};
constexpr engine::Vec3 kTextAt{12, 48, 0};
constexpr engine::Vec3 kButtonAt{50, 84, 0};
constexpr engine::Vec2 kButtonSize{76, 30};
constexpr float kFontSize = 17;
// A finger must still hit it when the UI scale shrinks it.
constexpr float kMinButtonHeight = 26;
}  // namespace

SeedLabel* SeedLabel::Build(engine::Engine& e) {
    engine::GameObject* object = e.CreateObject("seedLabel");
    object->transform().localPosition = kCorner;
    object->AddComponent<engine::UiCanvas>()->maxScale = MAX_SCALE;
    auto* label = object->AddComponent<SeedLabel>();
    engine::Transform* corner = &object->transform();
    label->seedText = UiFactory::Text(e, "seedText", "", kTextAt, kFontSize, corner);
    label->seedText->alignment = engine::TextAlignment::Left;
    // Not the layer of the button beside it, which would draw the line over the help page.
    label->seedText->sortingLayer = "Default";
    label->seedCopyButton =
        UiFactory::Button(e, "seedCopyButton", "Copy", kButtonAt, kButtonSize, corner);
    // Out of the keyboard's round of the panel's buttons: the key C copies for the keyboard.
    label->seedCopyButton->navigable = false;
    if (auto* text = label->seedCopyButton->gameObject().transform().children().front()) {
        if (auto* mesh = text->gameObject().GetComponent<engine::TextMesh>()) {
            mesh->fontSize = kFontSize;
        }
    }
    label->KeepButtonTall();
    return label;
}

std::string SeedLabel::SeedLine() const {
    return "Seed " + std::to_string(MatchSeed::current());
}

void SeedLabel::Start() {
    if (seedText) seedText->text = SeedLine();
    if (seedCopyButton) clickListener_ = seedCopyButton->onClick.AddListener([this] { Copy(); });
}

void SeedLabel::OnDestroy() {
    if (seedCopyButton) seedCopyButton->onClick.RemoveListener(clickListener_);
}

void SeedLabel::Update() {
    engine::Engine& e = gameObject().engine();
    KeepButtonTall();
    if (e.input.GetKeyDown("C")) Copy();
    if (copiedFor_ <= 0) return;
    copiedFor_ -= e.time.unscaledDeltaTime;
    if (copiedFor_ <= 0 && seedText) seedText->text = SeedLine();
}

void SeedLabel::Copy() {
    gameObject().engine().backend().SetClipboardText(std::to_string(MatchSeed::current()));
    copiedFor_ = COPIED_SECONDS;
    if (seedText) seedText->text = SeedLine() + " copied";
}

void SeedLabel::KeepButtonTall() {
    if (!seedCopyButton) return;
    const float scale = engine::UiCanvas::ScaleOf(seedCopyButton->transform());
    const float height = std::max(kButtonSize.y, kMinButtonHeight / scale);
    seedCopyButton->size.y = height;
    if (auto* face = seedCopyButton->gameObject().GetComponent<engine::SpriteRenderer>()) {
        face->size.y = height;
    }
}
