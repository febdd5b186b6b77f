/*
 * Ties a terrain piece to its cell and fills its renderer through the virtual GetSprite, so a
 * subclass changes the picture by overriding that alone.
 */
#include "board/CellTerrain.h"

#include "board/KorrinCell.h"
#include "engine/GameObject.h"
#include "support/Helpers.h"

std::shared_ptr<engine::Sprite> CellTerrain::GetSprite() {
    return GetSprite("box-select");
}

std::shared_ptr<engine::Sprite> CellTerrain::GetSprite(const std::string& spriteName) {
    return Helpers::GetSprite(spriteName);
}

void CellTerrain::UpdateSprite() {
    // KorrinCell::Lay sets the renderer beforehand, so this search serves pieces that arrive
    // without one.
    if (!spriteRenderer) {
        spriteRenderer = gameObject().GetComponentInChildren<engine::SpriteRenderer>(true);
    }
    if (spriteRenderer) spriteRenderer->sprite = GetSprite();
}

CellTerrain* CellTerrain::SetCell(KorrinCell* newCell) {
    cell = newCell;
    transform().SetParent(&newCell->transform());
    // The offset is measured from the new parent, so zero puts the piece on the cell's origin.
    transform().localPosition = {0, 0, 0};
    return this;
}
