#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/FloorPlan.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "support/ActorType.h"
#include "support/MatchSettings.h"
#include "support/Singleton.h"

class Actor;
class CellTerrain;
class KorrinCell;

// The match controller: turns, the enemy phase, floors, modes, results, the band's
// inventory and the match screen's counters and buttons.
class Game : public Singleton<Game> {
  public:
    // Scene references, set by the scene builder.
    engine::Ref<engine::TextMesh> scoreTextMesh;
    engine::Ref<engine::TextMesh> turnsTextMesh;
    engine::Ref<engine::TextMesh> versionText;
    engine::Ref<engine::GameObject> scrollObject;
    engine::Ref<engine::TextMesh> scrollText;
    engine::Ref<engine::GameObject> retryText;
    engine::Ref<engine::GameObject> goalObject;
    engine::Ref<engine::GameObject> dividerObject;
    engine::Ref<engine::GameObject> helpPingPong;
    engine::Ref<engine::GameObject> androidHud;
    std::vector<engine::Ref<engine::GameObject>> androidObjects;
    engine::Ref<engine::Button> undoButton;
    engine::Ref<engine::Button> helpButton;
    engine::Ref<engine::Button> resetButton;
    engine::Ref<engine::Button> dividerButton;
    engine::Ref<engine::Button> controlsButton;
    std::shared_ptr<const engine::AudioClip> victoryClip;
    std::shared_ptr<const engine::AudioClip> defeatClip;

    // The help page of the world being played, when the scene has one; set by the scene.
    std::function<engine::GameObject*()> currentHelp;

    bool inputDisabled = false;
    std::vector<ActorType> playerUnitInventory;
    int currentLevel = 1;
    int movesRemaining = 10;
    int secondsRemaining = 60;
    float mSecondTick = 0;
    std::vector<ActorType> playerUnitShuffler;
    int playerUnitShufflerIndex = 0;
    bool speedUpMode = false;
    float slowdownTimeLeft = 0;
    bool gameInProgress = false;
    int currentFloorTurn = 0;
    int unitsKilledThisTurn = 0;
    bool gameOver = false;
    bool mGoToNextTutorialLevel = false;
    bool isEnemyTurn = false;
    bool firstMove = true;
    // The reroll rule's state for this match; a practice match may switch it off.
    bool rerollsDisabled = false;
    bool firstRerollCheck = true;
    std::shared_ptr<engine::Sequence> enemyTurn;
    std::vector<engine::Ref<Actor>> enemiesToMove;
    std::vector<engine::Ref<Actor>> preMoveActors;
    std::vector<engine::Ref<CellTerrain>> cellTerrainToCheck;
    // The game's time scale while the enemy phase runs, read from the settings as it starts.
    int enemyPhaseSpeed = 1;

    // What the enemy phase shows as it runs: its start, each actor as its step begins, its
    // end, and the band's turn coming back.
    engine::Event<> enemyPhaseStarted;
    engine::Event<Actor&> enemyStepStarted;
    engine::Event<> enemyPhaseEnded;
    engine::Event<> playerTurnStarted;

    // The settings of the match being played.
    static MatchSettings& settings() { return MatchSettings::Current(); }

    // Turn loop.
    void HandleMoveMade();
    bool AllExhausted() const;
    void CheckAllExhausted();
    void EndTurn();
    bool CheckGameOver();
    void CheckForReroll();
    void UpdateInventory();
    void RefreshPlayerUnits();
    void SlowDown(float duration);
    // The enemy phase's speed while it runs, else 1.
    float PhaseTimeScale() const;
    bool TryRewindMove();
    void UpdateUndoButton();

    // Modes and floors.
    void NewGame();
    // Fills the board for the floor about to start: the tutorial layout or a generated one.
    void SetupFloor();
    void HandleFloorStarted();
    void LoadMainMenu();

    // Inventory and match screen.
    ActorType AddNewPlayerUnit();
    void UpdateScoreText();
    void ShowNextScrollText();
    void HandleHelpButton();
    void EnableInput();
    // The window's close box: with a result at stake it asks first, and a close while the
    // question is up quits.
    void HandleCloseRequest(bool& held);

    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    std::string QuitToMenuQuestion() const;
    void AnswerCloseQuit();
    void AnswerCloseStay();

    engine::ListenerId closeListener_ = 0;
    bool closeAsked_ = false;

    void ListenToBoard();
    void OnActionDone();
    void OnActorDying(Actor& actor);
    void OnActorKilled(Actor& actor);
    ActorType NewRecruit();
    bool InputLocked();
    FloorPlan PlanFloor() const;
    // The rank the generation tables are read at.
    int GenerationRank() const;
    void SetupLevelFloor();
    void StartEnemyPhase();
    void PreMoveAction(Actor& actor);
    void RunNextSpawner();
    void FireNextPreMoveShot();
    void MoveNextEnemy();
    void MoveEnemy(Actor& actor);
    void EnemyTurnOver();
    void CheckBandLeft();
    void SetAllUnshielded();
    void CheckUnitsKilled();
    ActorType GetRandomOffensiveActorType();

    void LoadLevel();
    void Tick();
    void FloorCleared();
    void NextLevel();
    void NextTutorialLevel();
    void GameOver(const std::string& text, bool playerWon);
    void ProcessPlacement();
    void HandleVictoryClicked();
    void ClearLevel(bool goToNext);
    void LostLevel();
    void LoadGameLevel();
    void LoadRank1LightWorldMatch();

    void CreatePlayerUnitShuffler();
    void NextPlayerUnit();
    void HandleEscapeButton();
    void HandleResetButton();
    void HandleDividerButton();
    void ControlsButtonClicked();
    void StopHelpArrow();
};
