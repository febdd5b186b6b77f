#include "screens/MatchPanel.h"

#include <algorithm>

#include "engine/ui/UiCanvas.h"
#include "match/Game.h"
#include "screens/TipFit.h"
#include "support/UiFactory.h"

namespace {

constexpr float kMargin = 12;
// Between the rows and buttons of the larger layout.
constexpr float kGap = 6;
constexpr engine::Vec2 kButtonSize{180, 54};
constexpr engine::Vec2 kFootSize{170, 48};
constexpr engine::Vec2 kTipSize{400, 180};
constexpr float kTipPadding = 10;

engine::Transform* Canvas(engine::Engine& e, const char* name, engine::Vec3 anchor) {
    engine::GameObject* canvas = e.CreateObject(name);
    canvas->transform().localPosition = anchor;
    canvas->AddComponent<engine::UiCanvas>();
    return &canvas->transform();
}

void AddTip(engine::Engine& e, Game& game, engine::Transform* canvas) {
    engine::SpriteRenderer* scroll =
        UiFactory::Panel(e, "scrollObject", {}, kTipSize, {0.2f, 0.16f, 0.1f, 0.9f}, canvas);
    game.scrollObject = &scroll->gameObject();
    game.scrollText = UiFactory::Text(e, "scrollText", "", {0, 0, 0}, 24, &scroll->transform());
    game.scrollText->sortingOrder = scroll->sortingOrder + 1;
    scroll->gameObject().SetActive(false);
}

// The tip at `at` in the canvas, `room` and `tallest` in world units (TipFit.h).
void FitTip(Game& game, engine::Vec3 at, engine::Vec2 room, float tallest, float scale) {
    game.scrollObject->transform().localPosition = at;
    auto* fit = game.scrollObject->AddComponent<TipFit>();
    fit->text = game.scrollText;
    fit->panel = game.scrollObject->GetComponent<engine::SpriteRenderer>();
    fit->room = room;
    fit->tallest = tallest;
    fit->canvasScale = scale;
    fit->padding = kTipPadding;
    fit->Fit();
}

}  // namespace

void MatchPanel::Build(engine::Engine& e, Game& game) {
    const float scale = engine::UiCanvas::Clamp(e.uiScale);
    engine::Transform* top = Canvas(e, "panelCanvas", {CENTRE_X, 360, 0});
    engine::Transform* foot = Canvas(e, "panelFootCanvas", {CENTRE_X, -360, 0});
    // Half the column's width and its height, in the canvases' units.
    const float halfWidth = (std::min(640 - CENTRE_X, CENTRE_X - BOARD_RIGHT) - kMargin) / scale;
    const float height = 720 / scale;

    game.scoreTextMesh = UiFactory::Text(e, "scoreTextMesh", "Floor: 1", {0, -60, 0}, 34, top);
    game.turnsTextMesh = UiFactory::Text(e, "turnsTextMesh", "Turns: 10", {0, -105, 0}, 34, top);
    // A text takes the highest layer drawn beside it, here the help button's arrow, which
    // would lift the counters over the help page.
    for (engine::TextMesh* counter : {game.scoreTextMesh.get(), game.turnsTextMesh.get()})
        counter->sortingLayer = "Default";
    if (scale <= 1) {
        game.helpButton =
            UiFactory::Button(e, "helpButton", "Help", {0, -175, 0}, kButtonSize, top);
        game.undoButton =
            UiFactory::Button(e, "undoButton", "Undo", {0, -240, 0}, kButtonSize, top);
        game.resetButton =
            UiFactory::Button(e, "resetButton", "Quit", {0, -305, 0}, kButtonSize, top);
        game.controlsButton =
            UiFactory::Button(e, "controlsButton", "Controls", {-95, 45, 0}, kFootSize, foot);
        game.dividerButton =
            UiFactory::Button(e, "dividerButton", "Divider", {95, 45, 0}, kFootSize, foot);
        // Room to grow taller as far as above it as below, where the foot begins.
        constexpr float kTipY = -510;
        const float below = height + kTipY - 45 - kFootSize.y / 2 - kGap;
        AddTip(e, game, top);
        FitTip(game, {0, kTipY, 0}, kTipSize * scale, 2 * below * scale, scale);
        return;
    }

    // Larger: help on a row of its own, with room on its left for the arrow that points at it
    // in the first levels; the other buttons two to a row, each half the column less a gap.
    const float arrowRoom = ARROW_ROOM / scale;
    const float half = halfWidth - kGap / 2;
    const engine::Vec2 button{half, kButtonSize.y};
    const engine::Vec2 footButton{half, 40};
    const float left = -halfWidth + half / 2;
    const float right = halfWidth - half / 2;
    game.scoreTextMesh->transform().localPosition.y = -26;
    game.turnsTextMesh->transform().localPosition.y = -64;
    const float row1 = -88 - button.y / 2;
    const float row2 = row1 - button.y - kGap;
    game.helpButton = UiFactory::Button(e, "helpButton", "Help", {arrowRoom / 2, row1, 0},
                                        {2 * halfWidth - arrowRoom, button.y}, top);
    game.undoButton = UiFactory::Button(e, "undoButton", "Undo", {left, row2, 0}, button, top);
    game.resetButton = UiFactory::Button(e, "resetButton", "Quit", {right, row2, 0}, button, top);
    const float footY = kGap + footButton.y / 2;
    game.controlsButton =
        UiFactory::Button(e, "controlsButton", "Controls", {left, footY, 0}, footButton, foot);
    game.dividerButton =
        UiFactory::Button(e, "dividerButton", "Divider", {right, footY, 0}, footButton, foot);
    for (engine::Button* pair : {game.controlsButton.get(), game.dividerButton.get()}) {
        // The longer labels would fill a half-width button edge to edge.
        pair->label()->fontSize = 22;
    }
    // The tip takes what is left between the buttons and the foot, and grows into it as far
    // as its text allows.
    const float tipTop = (-row2 + button.y / 2 + kGap) * scale;
    const float tipBottom = (height - footY - footButton.y / 2 - kGap) * scale;
    const float tipHeight = std::max(0.0f, tipBottom - tipTop);
    AddTip(e, game, top);
    FitTip(game, {0, -(tipTop + tipHeight / 2) / scale, 0}, {2 * halfWidth * scale, tipHeight},
           tipHeight, scale);
}
