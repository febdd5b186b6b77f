/*
 * Holds the state that rules and drawing share for one square, and builds its pieces. AddNewUnit
 * and AddNewTerrain make an object from a template, attach the component, then pass both to Seat
 * or Lay, which link the piece to the cell and the board. The header keeps the two templates
 * whole, while the rest of the work needs only forward declarations of the piece types.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/BoardGrid.h"
#include "board/BoardPoint.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "support/ActorType.h"

class Actor;
class CellTerrain;

// One square of the board: its point, the actor and terrain on it, its colour, and what a
// click on it means.
class KorrinCell : public engine::Component {
  public:
    // Units and terrain on all cells draw from one sequence: after a unit numbered 1, a terrain
    // piece gets 2.
    static int nextUniqueId;

    // Borrowed from the caller of Init, and null until then.
    const BoardGrid* grid = nullptr;
    int cost = 0;
    engine::Ref<engine::SpriteRenderer> unitSpriteRenderer;
    engine::Ref<Actor> actor;
    BoardPoint point;
    // Taken from nextUniqueId when a piece is made here, so terrain followed by a unit leaves the
    // unit's number.
    int id = 0;
    engine::Ref<CellTerrain> terrain;
    // The resting colour that AttackCell fades back to.
    engine::Color defaultColor;
    engine::TweenHandle colorTweener;
    // The goal of the latest SetColor, which differs from the sprite's colour during a fade.
    engine::Color baseColor;
    // Where the running fade began; a new goal in mid-fade leaves it alone.
    engine::Color tweenStartColor;
    // A local position, to be set before TweenToPosition is called.
    engine::Vec3 finalPos;

    // The cell's own sprite, whose colour shows selection, moves and attacks.
    engine::Ref<engine::SpriteRenderer> sprite;

    KorrinCell();

    ActorType actorType() const;
    // Goes by the actor's type, so an actor of type None would count as no occupant.
    bool isOccupied() const { return actorType() != ActorType::None; }
    bool hasPlayerUnit() const;
    bool hasEnemyUnit() const;
    bool isMovable() const;
    bool hasTerrain() const { return static_cast<bool>(terrain); }

    engine::Color color() const;

    void Init(const BoardGrid& boardGrid, BoardPoint cellPoint);
    void SetColor(engine::Color color, float duration);

    template <class T>
    T* AddNewUnit();
    template <class T>
    T* AddNewTerrain();

    // Needs an actor that is not null; RemoveActor is the way to empty a cell.
    void SetActor(Actor* newActor);
    void RemoveActor();
    void RemoveTerrain();
    void HandleCellClicked();
    void Select();
    void Push(BoardPoint dir);
    void AttackCell();
    void TweenToPosition();

    // Point operations; every one returns a new list.
    std::vector<BoardPoint> GetMainPoints() const;
    std::vector<BoardPoint> GetDiagonalPoints() const;
    std::vector<BoardPoint> GetMainAndDiagonalPoints() const;
    std::vector<BoardPoint> AdjacentEnemyPoints() const;
    static std::vector<BoardPoint> AddReflections(const std::vector<BoardPoint>& points);
    static std::vector<KorrinCell*> ToCells(const std::vector<BoardPoint>& points);
    static KorrinCell* CellIfExists(BoardPoint p);

  private:
    void ContinueAttack();
    bool CellSelected(const KorrinCell* cell) const;
    void MoveSelectedHere();
    std::vector<BoardPoint> OnBoard(const std::vector<BoardPoint>& directions) const;

    engine::GameObject* CreateFromTemplate(const std::string& resource, const std::string& name);
    void Seat(Actor* newActor, engine::GameObject* object);
    void Lay(CellTerrain* newTerrain, engine::GameObject* object);
};

template <class T>
T* KorrinCell::AddNewUnit() {
    // Taken before the template is tried, so a failure leaves a gap: if 5 fails, the next piece is
    // 6.
    id = nextUniqueId++;
    engine::GameObject* object = CreateFromTemplate("Actor", "Unit " + std::to_string(id));
    if (!object) return nullptr;
    T* unit = object->AddComponent<T>();
    // T has to be a kind of Actor, and its component must exist before it is linked to the cell.
    Seat(unit, object);
    return unit;
}

template <class T>
T* KorrinCell::AddNewTerrain() {
    id = nextUniqueId++;
    engine::GameObject* object = CreateFromTemplate("CellTerrain", "Terrain " + std::to_string(id));
    if (!object) return nullptr;
    T* piece = object->AddComponent<T>();
    // T has to be a kind of CellTerrain, whose virtual GetSprite then picks the picture.
    Lay(piece, object);
    return piece;
}
