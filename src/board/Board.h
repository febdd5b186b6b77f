#pragma once

#include <memory>
#include <vector>

#include "board/BoardGrid.h"
#include "board/BoardPoint.h"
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
class Player;

// The board controller: builds the grid of cells, fills each floor, spawns actors, turns
// input into cell clicks and previews, and lights moves, attacks and threats.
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

    void Awake() override;
    void Update() override;

    // Set-up and spawning.
    void SetupBoard();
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
    void ShowMirrorIcons(BoardPoint p);
    void RemoveIcons();
    void RemovePaladinIcons();
    void HighlightMoves(Actor* a);
    void RemoveHighlightedMoves();
    bool HighlightAttacks(Actor* a);
    void RemoveHighlightedAttacks();
    bool AttackerIsHelper() const;

  private:
    void BuildGrid();
    void AddPlayers();
    void AddActors();
    void AddActorsForLevel();
    void BuildGridAnimation();
    void RemoveAllActors();
    // Crowns the first `count` enemies in unit order that are not captains yet.
    void MakeCaptains(int count, bool skipBoxes);
    engine::SpriteRenderer* CreateIcon(KorrinCell* cell);
    bool PopupOpen() const;
};
