#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/sim/BotAction.h"
#include "app/sim/MatchRow.h"

class GameSession;

// One ranked match played by a bot from the board's fly-in to its result, every action
// delivered as a player's pointer would deliver it.
class BotMatch {
  public:
    // Far more than any match takes; a bot that goes round in circles stops here.
    static constexpr int MAX_ACTIONS = 3000;

    struct Spec {
        std::uint64_t match = 0;
        std::uint64_t seed = 0;
        bool dark = false;
        // The rank stored before the match; 0 keeps the one stored.
        int rank = 0;
        std::string bot = "greedy";
    };

    struct Taken {
        BotAction action;
        // False when it had no place on screen; a frame went by instead.
        bool performed = true;
    };

    BotMatch() = delete;

    // In `session`, on its stored ladder. Throws std::invalid_argument for an unknown bot.
    // `actions`, when given, receives every action the bot took, in order.
    static MatchRow Play(GameSession& session, const Spec& spec,
                         std::vector<Taken>* actions = nullptr);
    // In a session of its own with the stored values in memory, so the match owes nothing to
    // any other.
    static MatchRow PlayAlone(const Spec& spec);
    // Through the session's input feed only. False when the action has no place on screen
    // (no board, no popup or no such button); nothing was pressed then.
    static bool Perform(GameSession& session, const BotAction& action);
    // Runs frames until the game waits for the player, or the result is up.
    static void Settle(GameSession& session);
};
