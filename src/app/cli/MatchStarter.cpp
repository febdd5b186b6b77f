/*
 * Begins a match, then steps up to 7200 frames, stopping as soon as the game waits for the player
 * or has asked to quit.
 */
#include "app/cli/MatchStarter.h"

#include "app/cli/CommandError.h"
#include "app/cli/GameSession.h"
#include "match/MatchStart.h"

void MatchStarter::Start(GameSession& session, const MatchSettings& settings) {
    MatchStart::Begin(session.engine(), settings);
    for (int frame = 0; frame < MAX_FRAMES; ++frame) {
        if (!session.Frame()) return;
        if (MatchStart::WaitingForPlayer(session.engine())) return;
    }
    throw CommandError("the board's fly-in did not finish");
}
