/*
 * Builds and animates a notice made of a coloured band with a text label as its child. Show stores
 * the band colour and restarts the age; each Update then advances the age, turns it into one alpha
 * for both parts and hides the band at the end. The band object's active flag is the only record
 * of whether the notice is up.
 */
#include "match/TurnBanner.h"

#include <algorithm>

#include "support/PopupManager.h"
#include "support/UiFactory.h"

namespace {
constexpr engine::Color kInk{0.06f, 0.06f, 0.08f, 1};
}  // namespace

TurnBanner* TurnBanner::Create(engine::Engine& e, engine::Vec3 position, float width) {
    engine::SpriteRenderer* band =
        UiFactory::Panel(e, "turnBannerBand", position, {width, 46}, {1, 1, 1, 1});
    auto* banner = band->gameObject().AddComponent<TurnBanner>();
    engine::TextMesh* label =
        UiFactory::Text(e, "turnBanner", "", {0, 0, 0}, 30, &band->transform());
    label->color = kInk;
    label->sortingOrder = band->sortingOrder + 1;
    banner->band_ = band;
    banner->label_ = label;
    band->gameObject().SetActive(false);
    return banner;
}

void TurnBanner::Show(const std::string& text, engine::Color band) {
    engine::SpriteRenderer* b = band_.get();
    engine::TextMesh* label = label_.get();
    if (!b || !label) return;
    PopupManager* popups = PopupManager::GetPrivateInstance();
    // A request made while a popup is open is dropped, not kept for later.
    if (popups && popups->HasOpenPopup()) return;
    bandColor_ = band;
    label->text = text;
    age_ = 0;
    // Uses the colour stored above, and comes before activation so the last showing's alpha cannot
    // flash up.
    SetAlpha(0);
    b->gameObject().SetActive(true);
}

void TurnBanner::Hide() {
    if (engine::SpriteRenderer* b = band_.get()) b->gameObject().SetActive(false);
}

bool TurnBanner::shown() const {
    const engine::SpriteRenderer* b = band_.get();
    return b && b->gameObject().activeSelf();
}

std::string TurnBanner::text() const {
    return shown() && label_ ? label_->text : std::string();
}

void TurnBanner::Update() {
    if (!shown()) return;
    PopupManager* popups = PopupManager::GetPrivateInstance();
    age_ += gameObject().engine().time.unscaledDeltaTime;
    if (age_ >= SHOW_TIME || (popups && popups->HasOpenPopup())) {
        Hide();
        return;
    }
    // The lower ramp wins: age 0.075 gives 0.5 from the fade-in, 0.45 clamps to 1, and 0.825 gives
    // 0.5 from the fade-out.
    const float in = age_ / FADE_TIME;
    const float out = (SHOW_TIME - age_) / FADE_TIME;
    SetAlpha(std::clamp(std::min(in, out), 0.0f, 1.0f));
}

void TurnBanner::SetAlpha(float alpha) {
    if (engine::SpriteRenderer* b = band_.get())
        b->color = {bandColor_.r, bandColor_.g, bandColor_.b, bandColor_.a * alpha};
    if (engine::TextMesh* label = label_.get()) label->color = {kInk.r, kInk.g, kInk.b, alpha};
}
