#include "screens/MatchScene.h"

#include "board/Board.h"
#include "board/BoardMarks.h"
#include "board/Constants.h"
#include "board/MarkShapes.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiCanvas.h"
#include "match/EnemyPhaseView.h"
#include "match/Game.h"
#include "match/Levels.h"
#include "match/RankManager.h"
#include "match/ThreatOverlay.h"
#include "match/TurnBanner.h"
#include "screens/HelpPage.h"
#include "screens/MatchPanel.h"
#include "screens/PanelFocus.h"
#include "screens/ScreenTemplates.h"
#include "screens/SeedLabel.h"
#include "support/ColorSetter.h"
#include "support/ContrastOutline.h"
#include "support/Helpers.h"
#include "support/InputPrompts.h"
#include "support/MusicBank.h"
#include "support/MusicManager.h"
#include "support/PingPongMover.h"
#include "support/PopupManager.h"
#include "support/PromptText.h"
#include "support/SoundManager.h"
#include "support/UiFactory.h"

namespace {
// "Press R to restart the level.", with whatever restarts it on the device in hand.
std::string RetryHint(const engine::InputBindings& bindings, const engine::LastDevice& device) {
    const std::string press = InputPrompts::For(bindings, device, engine::Action::Restart);
    return "Press " + (press.empty() ? std::string("the restart button") : press) +
           " to restart the level.";
}
}  // namespace

namespace {

constexpr engine::Vec3 kBoardCentre{-135, 0, 0};
constexpr float kBoardSpan = Board::CELL_SIZE * 1.1f * Board::width;

// The keyboard cursor frames its cell, as the pointer's cell is framed.
engine::GameObject* Cursor(engine::Engine& e) {
    engine::GameObject* cursor = MarkShapes::Frame(e, "cursor", Board::CELL_SIZE / 2 + 4, 3,
                                                   {ContrastOutline::LIGHT, "Board", 2});
    cursor->transform().SetPosition(Constants::FAR_POS);
    return cursor;
}

engine::GameObject* HelpArrow(engine::Engine& e, engine::Vec3 target) {
    engine::GameObject* arrow = e.CreateObject("helpPingPong");
    // Made inactive so the mover starts from its place and with its bounce set.
    arrow->SetActive(false);
    arrow->transform().localPosition = target + engine::Vec3{-62, 0, 0};
    auto* renderer = arrow->AddComponent<engine::SpriteRenderer>();
    renderer->sprite =
        e.resources.HasSprite("plain-arrow") ? Helpers::GetSprite("plain-arrow") : nullptr;
    renderer->size = {44, 44};
    arrow->transform().localEulerAngles.z = 90;  // the picture points down; this points right
    renderer->color = Constants::korrinLightBlue;
    renderer->sortingLayer = "UI";
    auto* mover = arrow->AddComponent<PingPongMover>();
    mover->offset = {20, 0, 0};
    mover->duration = 0.6f;
    mover->ease = engine::Ease::OutQuad;
    arrow->SetActive(true);
    return arrow;
}

engine::GameObject* Divider(engine::Engine& e) {
    engine::GameObject* divider = e.CreateObject("dividerObject");
    divider->transform().localPosition = kBoardCentre;
    const float span = Board::CELL_SIZE * 1.1f * Board::width;
    for (engine::Vec2 size : {engine::Vec2{span, 3}, engine::Vec2{3, span}}) {
        auto* line = UiFactory::Panel(e, "dividerLine", {0, 0, 0}, size, {1, 1, 1, 0.35f},
                                      &divider->transform());
        line->sortingLayer = "Icons";
    }
    divider->SetActive(false);
    return divider;
}

// The bottom left corner, under the seed, which grows as little as the seed's line does.
engine::Transform* VersionCorner(engine::Engine& e) {
    engine::GameObject* corner = e.CreateObject("versionCanvas");
    corner->transform().localPosition = {-640, -360, 0};
    corner->AddComponent<engine::UiCanvas>()->maxScale = SeedLabel::MAX_SCALE;
    return &corner->transform();
}

}  // namespace

void MatchScene::Build(engine::Engine& e) {
    Levels::Init();
    engine::GameObject* cameraObject = e.CreateObject("Main Camera");
    cameraObject->AddComponent<engine::Camera>();

    e.CreateObject("SoundManager")->AddComponent<SoundManager>();
    auto* music = e.CreateObject("MusicManager")->AddComponent<MusicManager>();
    music->lightWorldClips = MusicBank::LightWorldTracks();
    music->darkWorldClips = MusicBank::DarkWorldTracks();
    e.CreateObject("PopupManager")->AddComponent<PopupManager>();
    e.CreateObject("RankManager")->AddComponent<RankManager>();
    Helpers::Create(ScreenTemplates::HELP_PAGE_TEMPLATE);

    engine::GameObject* boardObject = e.CreateObject("Board");
    boardObject->transform().localPosition = kBoardCentre;
    Board* board = boardObject->AddComponent<Board>();
    board->unitsTransform = &boardObject->transform();
    board->cursor = Cursor(e);
    boardObject->AddComponent<BoardMarks>();

    // Made inactive so its fields are set before it wakes and subscribes to its buttons.
    engine::GameObject* gameObject = e.CreateObject("Game");
    gameObject->SetActive(false);
    Game* game = gameObject->AddComponent<Game>();
    MatchPanel::Build(e, *game);
    // Pointing at the help button's left edge, wherever the UI scale has put it.
    const float helpHalf =
        game->helpButton->size.x * game->helpButton->transform().lossyScale().x / 2;
    game->helpPingPong =
        HelpArrow(e, game->helpButton->transform().position() - engine::Vec3{helpHalf, 0, 0});
    // After the board, so the board has read the keys of a frame in which they come back.
    e.CreateObject("panelFocus")->AddComponent<PanelFocus>()->firstButton = game->helpButton;

    game->goalObject =
        &UiFactory::Text(e, "goalObject", "Kill every enemy with a star to clear the floor.",
                         {kBoardCentre.x, -335, 0}, 24)
             ->gameObject();
    game->retryText = &UiFactory::Text(e, "retryText", "Press R to restart the level.",
                                       {kBoardCentre.x, -335, 0}, 24)
                           ->gameObject();
    PromptText::Attach(*game->retryText, &RetryHint);
    game->retryText->SetActive(false);
    // The goal and the retry hint take the Dark World's own colour there.
    for (engine::GameObject* hint : {game->goalObject.get(), game->retryText.get()}) {
        auto* tint = hint->AddComponent<ColorSetter>();
        tint->textMesh = hint->GetComponent<engine::TextMesh>();
        tint->darkWorldColor = Helpers::Color255(196, 170, 232, 255);
    }
    // Shown by a new ranked match at rank 1 only.
    game->goalObject->SetActive(false);
    game->versionText = UiFactory::Text(e, "versionText", "", {50, 20, 0}, 20, VersionCorner(e));
    game->dividerObject = Divider(e);
    game->androidHud = e.CreateObject("androidHud");
    game->currentHelp = [] { return HelpPage::Instance()->currentHelpObject(); };
    game->victoryClip = MusicBank::VictoryTune();
    game->defeatClip = MusicBank::DefeatTune();
    gameObject->SetActive(true);

    e.CreateObject("threatOverlay")->AddComponent<ThreatOverlay>();
    auto* phaseView = e.CreateObject("enemyPhaseView")->AddComponent<EnemyPhaseView>();
    phaseView->banner = TurnBanner::Create(e, {kBoardCentre.x, 328, 0}, kBoardSpan);
}
