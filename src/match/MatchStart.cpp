#include "match/MatchStart.h"

#include "board/Board.h"

void MatchStart::Begin(engine::Engine& e, const MatchSettings& settings) {
    MatchSettings& current = MatchSettings::Current();
    const MenuToOpen menu = current.menuToOpen;
    current = settings;
    current.menuToOpen = menu;
    e.LoadScene("game");
}

bool MatchStart::WaitingForPlayer(const engine::Engine& e) {
    if (e.activeScene() != "game" || e.sceneLoadPending()) return false;
    const Board* board = Board::GetPrivateInstance();
    if (!board || !board->buildGrid || board->buildGrid->IsPlaying()) return false;
    // The sequence only launches the cells; the last of them is still flying when it ends.
    return !e.tweens.HasFinitePlaying();
}
