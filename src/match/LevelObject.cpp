/*
 * Builds the button for one tutorial level and starts that level's match when it is clicked.
 * Create assembles the objects and hands their references to the component, and Listen ties the
 * button to LevelButtonClicked. A click then goes through StartLevel, which shows the loading
 * screen and begins the match after a short delay.
 */
#include "match/LevelObject.h"

#include "match/Game.h"
#include "match/Levels.h"
#include "match/MatchStart.h"
#include "support/Later.h"
#include "support/MonoExtensions.h"

namespace {

engine::Color Rgb(int r, int g, int b) {
    // The cast comes before the division, as integer division would turn each channel below 255
    // into 0.
    return {static_cast<float>(r) / 255, static_cast<float>(g) / 255, static_cast<float>(b) / 255,
            1};
}

constexpr float LOAD_DELAY = 0.3f;

}  // namespace

void LevelObject::OnEnable() {
    Listen();
}

// The template sets the references after the component is added, so listening starts here
// at the latest.
void LevelObject::Start() {
    Listen();
}

void LevelObject::Listen() {
    // Listen is called from OnEnable, Start and Create, so the button already listened to is
    // remembered; otherwise one click would call the handler several times. A null button is left
    // for a later call.
    if (!levelButton || listenedButton_ == levelButton) return;
    listenedButton_ = levelButton;
    levelButton->onClick.AddListener(IfAlive(*this, &LevelObject::LevelButtonClicked));
}

void LevelObject::LevelButtonClicked() {
    // The button only reaches the level while this component is shown.
    if (isActiveAndEnabled()) StartLevel();
}

void LevelObject::SetDarkWorld() {
    const engine::Color green = Rgb(110, 165, 68);
    if (levelNumTextMesh) levelNumTextMesh->color = green;
    if (checkMark) checkMark->color = green;
    if (levelButton) {
        // The box renderer has no field of its own, so it is found through the object it shares
        // with the button.
        if (auto* box = levelButton->gameObject().GetComponent<engine::SpriteRenderer>()) {
            box->color = Rgb(31, 46, 53);
        }
    }
}

void LevelObject::StartLevel() {
    // Init has to come before the lookup, since an empty dict would refuse every level number.
    Levels::Init();
    // Once set, starting_ stays set, so further clicks during the delay do not begin a second
    // match.
    if (starting_ || !Levels::dict.contains(levelNum)) return;
    starting_ = true;
    if (loadingScreen) loadingScreen->SetActive(true);
    // The number is copied so that the delayed call uses the level that was clicked and does not
    // read this component.
    const int level = levelNum;
    MonoExtensions::CallActionDelayed(
        *this,
        [level] { MatchStart::Begin(engine::Engine::Current(), MatchSettings::ForLevel(level)); },
        LOAD_DELAY);
}

engine::GameObject* LevelObject::Create(engine::Engine& e) {
    engine::GameObject* root = e.CreateObject(TEMPLATE_NAME);
    auto* level = root->AddComponent<LevelObject>();

    // A pale frame round the box, so a dark box still stands out from a dark page.
    engine::GameObject* frameObject = e.CreateObject("levelFrame", &root->transform());
    auto* frame = frameObject->AddComponent<engine::SpriteRenderer>();
    // At 66 the frame is 4 larger than the box, and at a spacing of 70 it leaves 4 between
    // neighbouring frames.
    frame->size = {66, 66};
    frame->fillWhenNoSprite = true;
    frame->color = Rgb(220, 235, 240);
    frame->sortingLayer = "UI";

    // Buttons stand 70 apart: a box a little smaller leaves a gap between neighbours.
    engine::GameObject* buttonObject = e.CreateObject("levelButton", &root->transform());
    auto* box = buttonObject->AddComponent<engine::SpriteRenderer>();
    box->size = {62, 62};
    box->fillWhenNoSprite = true;
    box->color = Rgb(60, 114, 130);
    box->sortingLayer = "UI";
    box->sortingOrder = 1;
    auto* button = buttonObject->AddComponent<engine::Button>();
    button->size = {62, 62};

    engine::GameObject* numberObject =
        e.CreateObject("levelNumTextMesh", &buttonObject->transform());
    auto* number = numberObject->AddComponent<engine::TextMesh>();
    number->fontSize = 30;
    number->sortingOrder = 210;

    engine::GameObject* checkObject = e.CreateObject("checkMark", &root->transform());
    checkObject->transform().localPosition = {30, -30, 0};
    auto* check = checkObject->AddComponent<engine::SpriteRenderer>();
    check->size = {30, 30};
    check->sortingLayer = "UI";
    check->sortingOrder = 5;
    if (e.resources.HasSprite("check-mark")) check->sprite = e.resources.GetSprite("check-mark");
    checkObject->SetActive(false);

    level->levelButton = button;
    level->levelNumTextMesh = number;
    level->checkMark = check;
    level->boxSpriteUp = box->sprite;
    // levelButton was still null when the component was added, so listening can begin only after
    // the assignments above.
    level->Listen();
    return root;
}

void LevelObject::RegisterTemplate(engine::Resources& resources) {
    resources.RegisterTemplate(TEMPLATE_NAME, [](engine::Engine& e) { return Create(e); });
}
