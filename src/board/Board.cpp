/*
 * Builds the 8 by 8 grid of cells in Awake, then fills it anew for a floor at each SetupBoard
 * call. Filling clears the old terrain, places actors from a generated plan or a text layout,
 * starts the cells' entrance and raises floorReady last, so listeners find a filled board. A
 * generated floor places its enemies first, works out which cells they threaten, and then starts
 * the band on the cells left over. The steps hand their results on through `units`, `grid` and
 * `unthreatenedCells`, so their order matters.
 */
#include "board/Board.h"

#include <algorithm>

#include "board/Actor.h"
#include "board/ActorFactory.h"
#include "board/Attacker.h"
#include "board/CellTerrain.h"
#include "board/Constants.h"
#include "board/ControlPoint.h"
#include "board/Enemy.h"
#include "board/KorrinCell.h"
#include "board/KorrinGridBehaviour.h"
#include "board/Player.h"
#include "engine/Engine.h"
#include "engine/grid/GridSearch.h"
#include "progress/PlaySettings.h"
#include "support/Debug.h"
#include "support/Helpers.h"
#include "support/Later.h"
#include "support/MonoExtensions.h"

// Looks the attacker up afresh at each call, so it is null once the actor is gone or when its kind
// does not attack.
Attacker* Board::attacker() const {
    Actor* a = attackerActor.get();
    return a ? a->AsAttacker() : nullptr;
}

void Board::Awake() {
    Singleton<Board>::Awake();
    attackState = false;
    BuildGrid();
    AddPlayers();
}

// The map works in the board's own space; the transform carries the result into the world.
// WorldUnder and PositionToPoint go the other way for the pointer.
engine::Vec3 Board::CellWorldPosition(BoardPoint p) const {
    return transform().TransformPoint(map->PointToPosition(p));
}

// The map must exist before the loop, which asks it for each cell's resting place. With a cell
// size of 68 the centres lie 68 * 1.1 = 74.8 apart, which leaves a gap of 6.8 between neighbours.
void Board::BuildGrid() {
    const float spacing = CELL_SIZE * 1.1f;
    map = std::make_unique<engine::GridMap>(engine::Vec2{spacing, spacing}, width, height);
    engine::Engine& e = engine::Engine::Current();
    for (BoardPoint p : grid.Points()) {
        engine::GameObject* object = e.CreateObject(p.ToString(), &transform());
        object->transform().localScale = {1, 1, 1};
        auto* renderer = object->AddComponent<engine::SpriteRenderer>();
        renderer->fillWhenNoSprite = true;
        renderer->size = {CELL_SIZE, CELL_SIZE};
        renderer->sortingLayer = "Board";
        auto* cell = object->AddComponent<KorrinCell>();
        cell->sprite = renderer;
        cell->finalPos = map->PointToPosition(p);
        cell->defaultColor = Constants::korrinBlue();
        cell->SetColor(cell->defaultColor, 0);
        cell->Init(grid, p);
        grid.Set(p, cell);
    }
    gridBehaviour = gameObject().AddComponent<KorrinGridBehaviour>();
    gridBehaviour->InitGrid(grid);
}

void Board::AddPlayers() {
    engine::GameObject* object =
        engine::Engine::Current().CreateObject("Player " + std::to_string(players.size()),
                                               playersTransform ? playersTransform.get() : nullptr);
    object->AddComponent<Player>();
}

void Board::SetupBoard(const FloorPlan& floor) {
    ClearFloor();
    plan = floor;
    AddActors();
    BuildGridAnimation();
    floorReady.Invoke();
}

void Board::SetupBoard(const Level& level) {
    ClearFloor();
    plan = FloorPlan();
    AddActorsForLevel(level);
    BuildGridAnimation();
    floorReady.Invoke();
}

// Leaves `units` alone: AddActors and AddActorsForLevel empty that list themselves before they
// spawn.
void Board::ClearFloor() {
    Helpers::SetTimeScale(1);
    attackState = false;
    for (const auto& t : terrain) {
        if (CellTerrain* piece = t.get()) {
            // The cell lets go of its terrain before the piece is destroyed, so that it reads as
            // free for the next floor.
            if (KorrinCell* c = piece->cell.get()) c->RemoveTerrain();
            engine::Engine::Current().Destroy(&piece->gameObject());
        }
    }
    terrain.clear();
}

void Board::BuildGridAnimation() {
    // Cells start one after another, 0.02 apart in the sequence, so the last of the 64 sets off 63
    // * 0.02 = 1.26 after the first.
    buildGrid = engine::Engine::Current().tweens.NewSequence();
    for (BoardPoint p : grid.Points()) {
        KorrinCell* cell = grid.At(p);
        const float f = Helpers::RandomFloatFromRangeInclusive(0, 1);
        // With reduced motion the cells wait in place instead of flying in; the number is
        // drawn all the same, so what follows is the same game.
        cell->transform().localPosition = PlaySettings::ReducedMotion()
                                              ? cell->finalPos
                                              : Helpers::CirclePoint(f, 2500, cell->finalPos);
        buildGrid->AppendCallback(IfAlive(*cell, &KorrinCell::TweenToPosition));
        buildGrid->AppendInterval(0.02f);
    }
}

void Board::RemoveAllActors() {
    for (const auto& ref : units) {
        Actor* a = ref.get();
        if (!a) continue;
        if (KorrinCell* c = a->cell.get()) c->RemoveActor();
        engine::Engine::Current().Destroy(&a->gameObject());
    }
    units.clear();
}

// Draws enemy placements until enough open cells remain for the band, then adds captains, spawners
// and the band. Each failed try throws its actors away and starts from an empty board.
void Board::AddActors() {
    generationAttempts = 1;
    while (true) {
        RemoveAllActors();
        unthreatenedCells.clear();
        for (BoardPoint p : grid.Points())
            unthreatenedCells.push_back(grid.At(p));
        for (const auto& [kind, count] : plan.enemies)
            SpawnActorsAtUnoccupiedCells(kind, count);
        // Walks a copy, so the loop stays valid even if a call on an actor changes `units`. The
        // band is not on the board yet, so clearing firstTurn here does not touch its units.
        for (const auto& ref : std::vector<engine::Ref<Actor>>(units)) {
            Actor* a = ref.get();
            if (!a) continue;
            a->firstTurn = false;
            if (Enemy* enemy = a->AsEnemy()) {
                for (BoardPoint p : enemy->GetEnemyAttacks()) {
                    KorrinCell* threatened = grid.At(p);
                    // Cells threatened by several enemies are simply not found the second time.
                    std::erase(unthreatenedCells, threatened);
                }
            }
            a->ClearSplitFirstTurn();
        }
        std::erase_if(unthreatenedCells, [](KorrinCell* c) { return c->isOccupied(); });
        // The four corners are struck off too, so they do not count towards the room the band
        // needs.
        for (BoardPoint corner :
             {BoardPoint{0, 0}, BoardPoint{0, 7}, BoardPoint{7, 0}, BoardPoint{7, 7}}) {
            std::erase(unthreatenedCells, grid.At(corner));
        }
        // Shuffling the cells randomises ties in GetUnthreatenedCell; shuffling the units
        // randomises which enemies MakeCaptains reaches first.
        Helpers::Shuffle(unthreatenedCells);
        Helpers::Shuffle(units);
        // A band of 4 needs at least 4 open cells; with 3 the whole placement is drawn again.
        if (unthreatenedCells.size() >= plan.band.size()) break;
        ++generationAttempts;
    }
    MakeCaptains(plan.captains, false);
    for (int i = 0; i < plan.spawners; ++i)
        SpawnMonsterSpawner();
    for (ActorType kind : plan.band) {
        if (SpawnActorAtUnthreatenedCell(kind)) {
            // The new unit may stand on a cell other than the one taken from the list, because of
            // its start offsets, so occupied cells are dropped before the next unit chooses.
            std::erase_if(unthreatenedCells, [](KorrinCell* c) { return c->isOccupied(); });
        }
    }
    // A band below full strength gets a Barracks: with 3 units and a fullBand of 4 one is placed,
    // with 4 units none.
    if (static_cast<int>(plan.band.size()) < plan.fullBand) {
        SpawnActor(ActorType::Barracks, GetUnoccupiedCell());
    }
    Debug::Log("Generation Attempts: {0}", generationAttempts);
}

// Each pass crowns one enemy, and the isCaptain test makes the next pass move on to another. When
// no candidate is left, the remaining passes do nothing.
void Board::MakeCaptains(int count, bool layoutRules) {
    for (int i = 0; i < count; ++i) {
        for (const auto& ref : units) {
            Actor* a = ref.get();
            if (a && a->isEnemy && !a->isCaptain && (!layoutRules || a->CanBeCaptain())) {
                a->SetCaptain(false);
                break;
            }
        }
    }
}

// Missing rows and short rows read as '_', which means an empty cell. An unknown character is
// logged and skipped, and the rest of the layout still loads.
void Board::AddActorsForLevel(const Level& level) {
    RemoveAllActors();
    for (int i = 0; i < 8; ++i) {
        const std::string row = i < static_cast<int>(level.layout.size()) ? level.layout[i] : "";
        for (int x = 0; x < 8; ++x) {
            const char code = x < static_cast<int>(row.size()) ? row[x] : '_';
            if (code == '_') continue;
            const ActorType kind = Level::KindForCharacter(code);
            if (kind == ActorType::None) {
                Debug::LogError("no actor spawned for character {0} (grid.addactorsforlevel)",
                                code);
                continue;
            }
            // Layout rows run from high y to low: row 0 goes to y = 7 and row 7 to y = 0.
            SpawnActor(kind, grid.At({x, 7 - i}));
        }
    }
    MakeCaptains(level.numCaptains, true);
    for (const auto& ref : units) {
        if (Actor* a = ref.get(); a && a->isEnemy) a->firstTurn = false;
    }
}

void Board::Deselect(bool removePaladinIcons) {
    if (removePaladinIcons) RemovePaladinIcons();
    if (KorrinCell* selected = selectedCell.get()) {
        selected->SetColor(selected->defaultColor, 0);
        selectedCell = nullptr;
    }
    RemoveHighlightedMoves();
    RemoveHighlightedAttacks();
}

// Returns false only while an attack is being chosen with no earlier cell to go back to; the
// attack choice then stays open. With no attack pending it just drops the selection and returns
// true.
bool Board::TryRewindMove() {
    bool result = false;
    if (previousCell && attackState) {
        if (Actor* unit = attackerActor.get()) {
            // Moving back also undoes the exhaustion, and the colour is refreshed after the flag
            // changes so that it can show the new state.
            unit->Move(previousCell->point);
            previousCell = nullptr;
            unit->exhausted = false;
            unit->UpdateColor();
        }
        attackState = false;
        Deselect(true);
        result = true;
    }
    if (!attackState) {
        Deselect(true);
        result = true;
    }
    return result;
}

Actor* Board::SpawnActor(ActorType type, KorrinCell* cell) {
    if (!cell) return nullptr;
    Actor* actor = ActorFactory::Create(type, *cell);
    if (!actor) {
        Debug::LogError("Actortype {0} not defined in grid.spawnactor", static_cast<int>(type));
    }
    return actor;
}

void Board::SpawnActorsAtUnoccupiedCells(ActorType type, int num) {
    for (int i = 0; i < num; ++i)
        SpawnActor(type, GetUnoccupiedCell());
}

Actor* Board::SpawnActorAtUnoccupiedCell(ActorType type) {
    return SpawnActor(type, GetUnoccupiedCell());
}

CellTerrain* Board::SpawnMonsterSpawner() {
    return GetUnoccupiedCell()->AddNewTerrain<ControlPoint>();
}

// Tries random cells until one has neither actor nor terrain. At least one such cell must exist,
// since nothing else ends the loop.
KorrinCell* Board::GetUnoccupiedCell() {
    while (true) {
        const int x = Helpers::RandomIntFromRange(0, 8);
        const int y = Helpers::RandomIntFromRange(0, 8);
        KorrinCell* c = grid.At({x, y});
        if (!c->isOccupied() && !c->hasTerrain()) return c;
    }
}

Actor* Board::SpawnActorAtUnthreatenedCell(ActorType type) {
    // No open cell left is a gap in the rules; any free cell is better than none.
    KorrinCell* cell = unthreatenedCells.empty() ? GetUnoccupiedCell() : GetUnthreatenedCell();
    // An offset option must be on the board and unoccupied. When none qualifies, the cell chosen
    // first stands.
    if (const auto offsets = ActorFactory::PreferredStartOffsets(type); !offsets.empty()) {
        std::vector<BoardPoint> options;
        for (BoardPoint d : offsets) {
            const BoardPoint p = cell->point + d;
            if (Contains(p) && !grid.At(p)->isOccupied()) options.push_back(p);
        }
        Helpers::Shuffle(options);
        if (!options.empty()) cell = grid.At(options.front());
    }
    return SpawnActor(type, cell);
}

// Takes the open cell farthest in total from the player units and removes it from the list, which
// must not be empty. For the first unit every score is 0, and the stable sort keeps the shuffled
// order, so the choice is random.
KorrinCell* Board::GetUnthreatenedCell() {
    std::vector<std::pair<int, KorrinCell*>> scored;
    scored.reserve(unthreatenedCells.size());
    for (KorrinCell* c : unthreatenedCells)
        scored.emplace_back(GetTotalDistanceFromPlayerUnits(c), c);
    std::stable_sort(scored.begin(), scored.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    for (size_t i = 0; i < scored.size(); ++i)
        unthreatenedCells[i] = scored[i].second;
    KorrinCell* first = unthreatenedCells.front();
    unthreatenedCells.erase(unthreatenedCells.begin());
    return first;
}

// Every cell counts as passable, so pieces in the way do not lengthen a path. Enemies and units
// without a cell add nothing, and the total is 0 when no player unit stands on the board.
int Board::GetTotalDistanceFromPlayerUnits(const KorrinCell* cell) const {
    int total = 0;
    for (const auto& ref : units) {
        const Actor* a = ref.get();
        if (!a || a->isEnemy || !a->cell) continue;
        total += static_cast<int>(
            engine::FindPath(cell->point, a->cell->point, width, height, [](BoardPoint) {
                return true;
            }).size());
    }
    return total;
}
