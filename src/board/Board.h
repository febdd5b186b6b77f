#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "board/BoardGrid.h"
#include "board/BoardPoint.h"
#include "board/FloorPlan.h"
#include "board/Level.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/grid/GridMap.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Sequence.h"
#include "support/ActorType.h"
#include "support/Singleton.h"

class Actor;
class Attacker;
class CellTerrain;
class KorrinCell;
class KorrinGridBehaviour;
class Player;

// The board controller: builds the grid of cells, fills each floor, spawns actors, turns
// input into cell clicks and previews, and lights moves, attacks and threats. It reports
// what happened through its events; the match decides what follows.
class Board : public Singleton<Board> {
  public:
    static constexpr int width = 8;
    static constexpr int height = 8;
    static constexpr float SCROLL_DELAY = 0.3f;
    static constexpr float SCROLL_TICK = 0.15f;
    // The size of a cell's sprite in world units; cells sit 1.1 sizes apart.
    static constexpr float CELL_SIZE = 68;

    BoardGrid grid{width, height};
    std::unique_ptr<engine::GridMap> map;
    engine::Ref<KorrinGridBehaviour> gridBehaviour;
    std::vector<engine::Ref<Actor>> units;
    std::vector<engine::Ref<Player>> players;
    std::vector<engine::Ref<CellTerrain>> terrain;
    engine::Ref<engine::Transform> playersTransform;
    engine::Ref<engine::Transform> unitsTransform;

    std::vector<BoardPoint> highlightedPoints;
    bool attackState = false;
    std::vector<BoardPoint> attackPoints;
    // The unit whose attack is being chosen; kept after the attack ends.
    engine::Ref<Actor> attackerActor;
    Attacker* attacker() const;
    std::vector<KorrinCell*> iconCells;
    std::vector<engine::Ref<engine::SpriteRenderer>> icons;
    BoardPoint iconPoint{0, 0};
    std::vector<engine::Ref<engine::SpriteRenderer>> paladinIcons;
    engine::Ref<engine::GameObject> cursor;

    int generationAttempts = 0;
    std::vector<KorrinCell*> unthreatenedCells;

    engine::Vec3 worldPosition;
    BoardPoint point{0, 0};
    float xKeyboardDelay = 0;
    float yKeyboardDelay = 0;
    bool xAxisHeld = false;
    bool yAxisHeld = false;
    engine::Ref<KorrinCell> cursorPos;

    std::shared_ptr<engine::Sequence> buildGrid;
    // The generated floor being played; empty on a tutorial layout.
    FloorPlan plan;

    // The selected unit's cell, and the cell its last move left, for a take-back.
    engine::Ref<KorrinCell> selectedCell;
    engine::Ref<KorrinCell> previousCell;

    // A player unit has finished its action (its move and any attack).
    engine::Event<> actionDone;
    // An actor is struck down: first while it still stands on its cell, then once it has
    // left the board.
    engine::Event<Actor&> actorDying;
    engine::Event<Actor&> actorKilled;
    // A unit joined the band in the middle of a floor.
    engine::Event<> bandChanged;
    // The board is filled and its cells fly in.
    engine::Event<> floorReady;
    // A pointer release or Submit may have changed what can be taken back.
    engine::Event<> undoMayChange;
    // Set by the match: whether it holds the board's input (an enemy phase, a floor's end),
    // and the kind a freed prisoner joins the band as.
    std::function<bool()> inputLocked;
    std::function<ActorType()> newRecruit;

    void Awake() override;
    void Update() override;

    // Set-up and spawning: a generated floor, or a tutorial layout.
    void SetupBoard(const FloorPlan& floor);
    void SetupBoard(const Level& level);
    Actor* SpawnActor(ActorType type, KorrinCell* cell);
    void SpawnActorsAtUnoccupiedCells(ActorType type, int num);
    Actor* SpawnActorAtUnoccupiedCell(ActorType type);
    Actor* SpawnActorAtUnthreatenedCell(ActorType type);
    CellTerrain* SpawnMonsterSpawner();
    KorrinCell* GetUnoccupiedCell();
    KorrinCell* GetUnthreatenedCell();
    int GetTotalDistanceFromPlayerUnits(const KorrinCell* cell) const;
    KorrinCell* CellAt(BoardPoint p) const { return grid.At(p); }
    bool Contains(BoardPoint p) const { return grid.Contains(p); }
    // The world position of a cell's centre on the finished board.
    engine::Vec3 CellWorldPosition(BoardPoint p) const;
    // The point of the board under a pointer on the screen, as the board's input reads it
    // (off the board too).
    BoardPoint PointUnder(engine::Vec2 pointer) const;

    // Selection and the take-back.
    void Deselect(bool removePaladinIcons);
    // Takes back a move whose attack is still being chosen, else drops the selection.
    bool TryRewindMove();

    // Input and highlighting.
    void HandleKeyboardInput();
    bool ProcessSingleArrowKeys();
    void ProcessScrolling();
    void HandleCursorMove(BoardPoint dir);
    void LeftClick();
    void LeftClickHold();
    void RightClick();
    void RightClickHold();
    void SelectCell(KorrinCell* cell);
    void ShowIcons(BoardPoint p);
    void ShowAttackIcons(Attacker* a, BoardPoint p);
    void ShowEnemyAttackIcons(BoardPoint p);
    void ShowHoldPreview(const std::vector<BoardPoint>& points);
    void RemoveIcons();
    // A preview icon on a cell, kept in `icons` until the preview ends.
    engine::SpriteRenderer* CreateIcon(KorrinCell* cell);
    // A bare icon on a cell, owned by the caller.
    engine::SpriteRenderer* CreateLooseIcon(KorrinCell& cell);
    void RemovePaladinIcons();
    void HighlightMoves(Actor* a);
    void RemoveHighlightedMoves();
    bool HighlightAttacks(Actor* a);
    void RemoveHighlightedAttacks();
    bool AttackerIsHelper() const;

  private:
    engine::Vec3 WorldUnder(engine::Vec2 pointer) const;
    void BuildGrid();
    void AddPlayers();
    void ClearFloor();
    void AddActors();
    void AddActorsForLevel(const Level& level);
    void BuildGridAnimation();
    void RemoveAllActors();
    // Crowns the first `count` enemies in unit order that are not captains yet; a layout
    // crowns only the kinds that may lead.
    void MakeCaptains(int count, bool layoutRules);
    bool PopupOpen() const;
};
