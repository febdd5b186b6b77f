#include "app/cli/MatchStarter.h"

#include "app/cli/CommandError.h"
#include "app/cli/GameSession.h"
#include "app/cli/SceneQuery.h"
#include "board/Board.h"
#include "match/Game.h"

void MatchStarter::Apply(const Settings& settings) {
    Game::gameMode = settings.mode;
    Game::darkWorld = settings.darkWorld;
    Game::timed = settings.timed;
    Game::practicePlayerUnits = settings.practiceUnits;
    if (settings.mode == GameMode::Practice) Game::practiceRank = settings.practiceRank;
    Game::overrideLevel = settings.mode == GameMode::Level ? settings.level : -1;
}

bool MatchStarter::FlyInFinished(GameSession& session) {
    engine::Engine& e = session.engine();
    if (e.activeScene() != "game" || e.sceneLoadPending()) return false;
    const Board* board = SceneQuery(e).board();
    if (!board || !board->buildGrid || board->buildGrid->IsPlaying()) return false;
    // The sequence only launches the cells; the last of them is still flying when it ends.
    return !e.tweens.HasFinitePlaying();
}

void MatchStarter::Start(GameSession& session, const Settings& settings) {
    Apply(settings);
    session.engine().LoadScene("game");
    for (int frame = 0; frame < MAX_FRAMES; ++frame) {
        if (!session.Frame()) return;
        if (FlyInFinished(session)) return;
    }
    throw CommandError("the board's fly-in did not finish");
}
