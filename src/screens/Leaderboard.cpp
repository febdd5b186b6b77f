/*
 * Fills one text with the stored records each time the panel is enabled, and hides the panel when
 * its back button is clicked.
 */
#include "screens/Leaderboard.h"

#include <algorithm>
#include <string>

#include "progress/SaveManager.h"
#include "support/Later.h"

namespace {

// Absent keys read -1: a record nobody has set yet shows as the first rank or floor.
std::string AtLeastOne(const char* key) {
    // A missing rank gives max(1, -1) = 1; a stored 7 stays 7.
    return std::to_string(std::max(1, SaveManager::GetInt(key)));
}

}  // namespace

void Leaderboard::OnEnable() {
    if (backButton)
        backButton->onClick.AddListener(IfAlive(*this, &Leaderboard::HandleBackClicked));
    UpdateText();
}

void Leaderboard::OnDisable() {
    // OnEnable adds the listener on each opening, so without this one click would run the handler
    // several times.
    if (backButton) backButton->onClick.RemoveAllListeners();
}

void Leaderboard::UpdateText() {
    if (!recordsText) return;
    // Wins start at 0, not 1, so a missing count is raised to 0 only.
    const int wins = std::max(0, SaveManager::GetInt("numWins"));
    recordsText->text =
        "Light World rank: " + AtLeastOne("currentRank") +
        "\nDark World rank: " + AtLeastOne("dCurrentRank") + "\n\nLight World endless: floor " +
        AtLeastOne("highestEndlessFloor") + "\nDark World endless: floor " +
        AtLeastOne("dHighestEndlessFloor") + "\nLight World timed endless: floor " +
        AtLeastOne("highestTimedEndlessFloor") + "\nDark World timed endless: floor " +
        AtLeastOne("dHighestTimedEndlessFloor") + "\n\nWins: " + std::to_string(wins);
}

void Leaderboard::HandleBackClicked() {
    gameObject().SetActive(false);
}
