/*
 * Supplies the fallbacks: AutoMove and GetEnemyAttacks log an error when a kind has not overridden
 * them.
 */
#include "board/Enemy.h"

#include "support/Debug.h"

void Enemy::AutoMove() {
    Debug::LogError("shouldn't get here (Enemy.AutoMove)");
}

std::vector<BoardPoint> Enemy::GetEnemyAttacks() {
    Debug::LogError("shouldn't get here (Enemy.GetEnemyAttacks)");
    return {};
}

void Enemy::DeathEffect() {}
