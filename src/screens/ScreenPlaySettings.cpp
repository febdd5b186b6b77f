#include "screens/ScreenPlaySettings.h"

#include <string>

#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "progress/PlaySettings.h"
#include "screens/MenuCanvas.h"
#include "screens/MenuLayout.h"
#include "screens/ScreenControls.h"
#include "support/Later.h"

namespace {

using Depth = MenuLayout::Depth;

// A toggle's face when on, as on the options screen.
const engine::Color kBoxOnColor{0.45f, 0.78f, 0.8f, 1};
// A line under a control saying what it does: quieter than a label, still well readable.
const engine::Color kNoteColor{0.7f, 0.78f, 0.8f, 1};

// The controls' left edges line up down the page, and so do the labels beside them, so the
// arrows go straight down from one control to the next.
constexpr float kLeft = -300;
constexpr float kBoxSide = 36;
constexpr engine::Vec2 kSpeedButtonSize{64, 44};
constexpr float kLabelX = kLeft + 78;
// As large as the page grows before its first line meets the title.
constexpr float kBodyScale = 1.1f;

void Listen(engine::Ref<engine::Toggle>& toggle, ScreenPlaySettings& page,
            void (ScreenPlaySettings::*handler)(bool)) {
    if (toggle) toggle->onValueChanged.AddListener(IfAlive(page, handler));
}

std::string SpeedLabel(int speed) {
    return std::to_string(speed) + "x";
}

std::string ScaleLabel(int percent) {
    return std::to_string(percent) + "%";
}

}  // namespace

void ScreenPlaySettings::OnEnable() {
    ShowStored();
    Listen(threatOverlayToggle, *this, &ScreenPlaySettings::OnThreatOverlayToggled);
    Listen(colorBlindToggle, *this, &ScreenPlaySettings::OnColorBlindToggled);
    Listen(reducedMotionToggle, *this, &ScreenPlaySettings::OnReducedMotionToggled);
    if (enemyPhaseSpeedButton) {
        enemyPhaseSpeedButton->onClick.AddListener(
            IfAlive(*this, &ScreenPlaySettings::HandleSpeedClicked));
    }
    if (uiScaleButton) {
        uiScaleButton->onClick.AddListener(
            IfAlive(*this, &ScreenPlaySettings::HandleUiScaleClicked));
    }
    if (backButton) {
        backButton->onClick.AddListener(IfAlive(*this, &ScreenPlaySettings::HandleBackClicked));
    }
    if (controlsButton) {
        controlsButton->onClick.AddListener(
            IfAlive(*this, &ScreenPlaySettings::HandleControlsClicked));
    }
}

void ScreenPlaySettings::OnDisable() {
    for (auto* toggle : {&threatOverlayToggle, &colorBlindToggle, &reducedMotionToggle}) {
        if (*toggle) (*toggle)->onValueChanged.RemoveAllListeners();
    }
    for (auto* button : {&enemyPhaseSpeedButton, &uiScaleButton, &backButton, &controlsButton}) {
        if (*button) (*button)->onClick.RemoveAllListeners();
    }
}

void ScreenPlaySettings::Update() {
    // The box's face says on or off as well as its mark.
    for (auto* toggle : {&threatOverlayToggle, &colorBlindToggle, &reducedMotionToggle}) {
        if (!*toggle) continue;
        if (auto* face = (*toggle)->gameObject().GetComponent<engine::SpriteRenderer>()) {
            face->color = (*toggle)->isOn() ? kBoxOnColor : boxOffColor_;
        }
    }
}

void ScreenPlaySettings::ShowStored() {
    placingControls_ = true;
    if (threatOverlayToggle) threatOverlayToggle->SetIsOn(PlaySettings::ThreatOverlay());
    if (colorBlindToggle) colorBlindToggle->SetIsOn(PlaySettings::ColorBlindPalette());
    if (reducedMotionToggle) reducedMotionToggle->SetIsOn(PlaySettings::ReducedMotion());
    placingControls_ = false;
    UpdateSpeedLabel();
    UpdateUiScaleLabel();
    Update();
}

void ScreenPlaySettings::UpdateSpeedLabel() {
    if (!enemyPhaseSpeedButton) return;
    if (engine::TextMesh* label = enemyPhaseSpeedButton->label()) {
        label->text = SpeedLabel(PlaySettings::EnemyPhaseSpeed());
    }
}

void ScreenPlaySettings::UpdateUiScaleLabel() {
    if (!uiScaleButton) return;
    if (engine::TextMesh* label = uiScaleButton->label()) {
        label->text = ScaleLabel(PlaySettings::UiScalePercent());
    }
}

void ScreenPlaySettings::Open() {
    engine::UiInput& ui = gameObject().engine().ui;
    const bool byKeys = opener && ui.focused() == opener.get();
    if (optionsScreen) optionsScreen->SetActive(false);
    gameObject().SetActive(true);
    if (byKeys) ui.SetFocus(threatOverlayToggle.get());
}

void ScreenPlaySettings::HandleBackClicked() {
    engine::UiInput& ui = gameObject().engine().ui;
    const bool byKeys = ui.focused() != nullptr;
    gameObject().SetActive(false);
    if (optionsScreen) optionsScreen->SetActive(true);
    if (byKeys && opener) ui.SetFocus(opener.get());
}

void ScreenPlaySettings::HandleControlsClicked() {
    if (controls) controls->Open();
}

void ScreenPlaySettings::HandleSpeedClicked() {
    PlaySettings::SetEnemyPhaseSpeed(
        PlaySettings::NextEnemyPhaseSpeed(PlaySettings::EnemyPhaseSpeed()));
    UpdateSpeedLabel();
}

void ScreenPlaySettings::HandleUiScaleClicked() {
    const int percent = PlaySettings::NextUiScalePercent(PlaySettings::UiScalePercent());
    PlaySettings::SetUiScalePercent(percent);
    gameObject().engine().uiScale = static_cast<float>(percent) / 100;
    UpdateUiScaleLabel();
}

void ScreenPlaySettings::OnThreatOverlayToggled(bool on) {
    if (!placingControls_) PlaySettings::SetThreatOverlay(on);
}

void ScreenPlaySettings::OnColorBlindToggled(bool on) {
    if (!placingControls_) PlaySettings::SetColorBlindPalette(on);
}

void ScreenPlaySettings::OnReducedMotionToggled(bool on) {
    if (!placingControls_) PlaySettings::SetReducedMotion(on);
}

ScreenPlaySettings* ScreenPlaySettings::Create(engine::Engine& e) {
    engine::GameObject* screen = MenuLayout::Screen(e, "playSettingsObject", "Play settings");
    screen->SetActive(false);
    auto* page = screen->AddComponent<ScreenPlaySettings>();
    engine::Transform* root = &screen->transform();
    const auto label = [&](const std::string& name, const std::string& text, float y, float size) {
        engine::TextMesh* mesh =
            MenuLayout::Text(e, name, text, {kLabelX, y, 0}, size, root, Depth::Screen);
        mesh->alignment = engine::TextAlignment::Left;
        return mesh;
    };
    const auto toggle = [&](const std::string& name, const std::string& text, float y) {
        const float centre = kLeft + kBoxSide / 2;
        engine::Toggle* made =
            MenuLayout::Toggle(e, name, text, {centre, y, 0}, root, Depth::Screen);
        if (engine::Transform* own = made->transform().Find(name + "Text")) {
            own->localPosition.x = kLabelX - centre;
        }
        return made;
    };
    const auto note = [&](const std::string& name, const std::string& text, float y) {
        label(name, text, y, 20)->color = kNoteColor;
    };
    page->threatOverlayToggle = toggle("threatOverlayToggle", "Show every enemy's threats", 190);
    note("threatOverlayNote", "Drawn on the board through your turn.", 155);
    page->enemyPhaseSpeedButton = MenuLayout::Button(e, "enemyPhaseSpeedButton", SpeedLabel(1),
                                                     {kLeft + kSpeedButtonSize.x / 2, 80, 0},
                                                     kSpeedButtonSize, root, Depth::Screen);
    label("enemyPhaseSpeedText", "Enemy phase speed", 80, 24);
    note("enemyPhaseSpeedNote", "How fast the enemies take their turn: 1x, 2x or 4x.", 45);
    page->colorBlindToggle = toggle("colorBlindToggle", "Colour-blind palette", -30);
    note("colorBlindNote", "Highlights told apart without red and green.", -65);
    page->reducedMotionToggle = toggle("reducedMotionToggle", "Reduced motion", -140);
    note("reducedMotionNote", "No shaking; a short fade in place of a piece's flight.", -175);
    page->uiScaleButton = MenuLayout::Button(e, "uiScaleButton", ScaleLabel(100),
                                             {kLeft + kSpeedButtonSize.x / 2, -250, 0},
                                             kSpeedButtonSize, root, Depth::Screen);
    // "200%" is twice as long as "4x" and must stay inside the same button.
    // Found by name: the page is built hidden, and a search for texts skips hidden ones.
    if (engine::Transform* text = page->uiScaleButton->transform().Find("uiScaleButtonText")) {
        text->gameObject().GetComponent<engine::TextMesh>()->fontSize = 19;
    }
    label("uiScaleText", "Text and button size", -250, 24);
    note("uiScaleNote", "Text, buttons and popups on every screen: 75% to 200%.", -285);
    if (auto* face =
            page->threatOverlayToggle->gameObject().GetComponent<engine::SpriteRenderer>()) {
        page->boxOffColor_ = face->color;
    }
    page->backButton = MenuLayout::Button(e, "playSettingsBackButton", "Back", {-520, -300, 0},
                                          {160, 54}, root, Depth::Screen);
    // The page grows about its UI scale button, so a player who presses it again to go on to
    // the next step finds it still under the pointer. So far the page keeps clear of the title.
    MenuCanvas::Gather(e, "backCorner", root, MenuCanvas::BOTTOM_LEFT, {}, MenuCanvas::CORNER_SCALE,
                       {&page->backButton->transform()});
    // The rows fill the page's middle and Back its bottom left corner: the way to the Controls
    // page takes the top right one, clear of the rows' notes at every scale.
    page->controlsButton = MenuLayout::Button(e, "controlsButton", "Controls", {520, 290, 0},
                                              {160, 54}, root, Depth::Screen);
    MenuCanvas::Gather(e, "controlsCorner", root, MenuCanvas::TOP_RIGHT, {},
                       MenuCanvas::CORNER_SCALE, {&page->controlsButton->transform()});
    MenuCanvas::Gather(e, "titleEdge", root, MenuCanvas::TOP, {}, 1,
                       {root->Find("playSettingsObjectTitle")});
    MenuCanvas::GatherRest(e, "body", *root, {}, page->uiScaleButton->transform().localPosition,
                           kBodyScale);
    return page;
}
