/*
 * Fills the end-of-match panel from the rank manager each time the object is enabled, so the
 * result must be recorded before the panel is shown. The values are not read again while it stays
 * up: the frame update just watches the Menu button and leaves for the main menu. Labels and
 * sprite are optional, and an unset one is skipped.
 */
#include "screens/VictoryScreen.h"

#include <fmt/format.h>

#include "board/Constants.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "match/Game.h"
#include "match/RankManager.h"
#include "support/Helpers.h"

namespace {
void SetVisible(const engine::Ref<engine::TextMesh>& text, bool visible) {
    if (text) text->gameObject().SetActive(visible);
}
}  // namespace

void VictoryScreen::OnEnable() {
    ShowResult();
}

void VictoryScreen::Update() {
    if (gameObject().engine().input.GetButtonDown("Menu")) Game::Instance()->LoadMainMenu();
}

// The rank picks the unlock and the world picks which of its two pieces is named: rank 3 gives the
// Lancer in the dark world and the wizard otherwise. A rank outside 2 to 4, such as 5, gets the
// default text.
std::string VictoryScreen::RewardText(int newRank, bool darkWorld) {
    switch (newRank) {
        case 2:
            return darkWorld
                       ? "Unlocked the pushing-smashing Force Mage, see help screen for details"
                       : "Unlocked the spell-blasting mage, see help screen for details";
        case 3:
            return darkWorld
                       ? "Unlocked the charging/stabbing Lancer, see help screen for details"
                       : "Unlocked the teleporting/refreshing wizard, see help screen for details";
        case 4:
            return darkWorld ? "Unlocked the selectively deadly Reaper, see help screen for details"
                             : "Unlocked the inspiring paladin, see help screen for details";
        default:
            return DEFAULT_REWARD_TEXT;
    }
}

// Without a rank manager the panel keeps whatever texts it already has.
void VictoryScreen::ShowResult() {
    RankManager* rank = RankManager::Instance();
    if (!rank) return;
    const bool won = rank->lastResultPlayerWon();
    if (titleText) titleText->text = won ? "Victory!" : "Defeat!";
    if (victorySpriteRenderer) {
        victorySpriteRenderer->sprite = Helpers::GetSprite(won ? "laurel-crown" : "skull");
        victorySpriteRenderer->color = won ? Constants::korrinGreen() : Constants::korrinGrey;
    }
    // Set both ways, so a line shown for an earlier result goes away when the panel is enabled
    // again.
    SetVisible(rankUpText, rank->rankedUp);
    if (rewardText) {
        rewardText->text = rank->rankedUp
                               ? RewardText(rank->mCurrentRank, MatchSettings::Current().darkWorld)
                               : DEFAULT_REWARD_TEXT;
    }
    if (winsText) winsText->text = fmt::format("Wins: {0}", rank->numWins());
    SetVisible(oneMoreWinText, rank->oneMoreWin);
    if (clickAnywhereText) clickAnywhereText->text = "Tap Anywhere to Continue";
}
