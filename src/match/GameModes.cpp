// Match start, floors, modes and results.
#include <algorithm>

#include "board/Board.h"
#include "board/Constants.h"
#include "engine/Engine.h"
#include "match/Game.h"
#include "match/GenerationValues.h"
#include "match/Levels.h"
#include "match/MatchStart.h"
#include "match/RankManager.h"
#include "progress/AchievementManager.h"
#include "progress/SaveManager.h"
#include "support/Debug.h"
#include "support/Helpers.h"
#include "support/Later.h"
#include "support/LevelType.h"
#include "support/MonoExtensions.h"
#include "support/MusicManager.h"
#include "support/PopupManager.h"
#include "support/SoundManager.h"

namespace {
const char* kTurnsOut =
    "You failed to clear out the ruffians before reinforcements arrived. Retreat!";

// The search goes on after the inserted text, so a replacement that contains `from` is not
// replaced again. `from` must not be empty, since an empty string is found at every position.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}
}  // namespace

void Game::Start() {
    // The board's listeners are attached before NewGame, further down, fills the board for the
    // first time.
    ListenToBoard();
    // A match started without the main menu still needs the tutorial progress loaded.
    Levels::Init();
    if (androidHud) androidHud->SetActive(true);
    for (const auto& object : androidObjects) {
        if (object) object->SetActive(false);
    }
    UpdateUndoButton();
    // The branches exclude each other: a rank above 1 or a fixed level stops the help arrow and
    // shows no greeting, even in a placement match.
    if (RankManager::Instance()->mCurrentRank > 1 || settings().LoadedLevel()) {
        StopHelpArrow();
    } else if (settings().gameMode == GameMode::Placement) {
        PopupManager::Instance()->ShowPopupOneButton(
            "The Torvane placment match is used to estimate what rank you should be at.\nGet as "
            "far as you can without running out of turns or units, and you will be placed at "
            "that rank.",
            nullptr, false, "PopupOneButton");
    } else if (settings().gameMode == GameMode::Ranked) {
        PopupManager::Instance()->ShowPopupOneButton(
            "Welcome to Torvane! Help is on the right. Tap your units (black) to move and "
            "attack.",
            nullptr, false, "PopupOneButton");
    }
    if (versionText) versionText->text = "v " + Constants::VERSION_NUMBER;
    NewGame();
    if (retryText) retryText->SetActive(settings().LoadedLevel());
}

// Runs from Start and again from HandleVictoryClicked, which begins the next ranked match in the
// same scene, so it has to reset what the last match left. A fixed level leaves early: its turns
// come from the level itself, and no band is drawn for it here.
void Game::NewGame() {
    rerollsDisabled = false;
    firstRerollCheck = true;
    isEnemyTurn = false;
    mSecondTick = 0;
    if (dividerObject) dividerObject->SetActive(SaveManager::GetInt("dividerEnabled") == 1);
    CreatePlayerUnitShuffler();
    if (settings().LoadedLevel()) {
        LoadLevel();
        return;
    }
    if (goalObject) {
        goalObject->SetActive(settings().RankedMatch() &&
                              RankManager::Instance()->mCurrentRank == 1);
    }
    if (scrollObject) scrollObject->SetActive(false);
    MusicManager::Instance()->PlayNextClip();
    MusicManager::Instance()->PlayNextClip();
    GenerationValues::NewGamePrint(currentLevel, settings().darkWorld);
    // A new game brings the bars back to the ladder's values.
    RankManager::Instance()->UpdateRankBar();
    RankManager::Instance()->ShowRankDisplay();
    currentLevel = 1;
    secondsRemaining = 60;
    movesRemaining = GenerationValues::NewGameMovesRemaining(GenerationRank());
    playerUnitInventory.clear();
    Helpers::Shuffle(playerUnitShuffler);
    for (ActorType kind : settings().practicePlayerUnits)
        playerUnitInventory.push_back(kind);
    // Practice picks count towards the band: with 1 picked and 3 wanted, two more are drawn, while
    // a surplus of picks is kept. The loop ends only because AddNewPlayerUnit makes the inventory
    // grow.
    while (static_cast<int>(playerUnitInventory.size()) <
           GenerationValues::NewGamePlayerUnits(GenerationRank())) {
        AddNewPlayerUnit();
    }
    // The band has to be complete by now, here as in NextLevel, because PlanFloor copies the
    // inventory into the plan.
    SetupFloor();
    CheckForReroll();
}

void Game::LoadLevel() {
    SetupFloor();
}

int Game::GenerationRank() const {
    return GenerationValues::RankFor(RankManager::Instance()->mCurrentRank);
}

void Game::SetupFloor() {
    gameOver = false;
    UpdateScoreText();
    inputDisabled = false;
    if (settings().LoadedLevel()) {
        SetupLevelFloor();
        return;
    }
    Board::Instance()->SetupBoard(PlanFloor());
    // A short band finds a prisoner, and the prisoner's tip comes with it.
    if (static_cast<int>(playerUnitInventory.size()) <
        GenerationValues::NewGamePlayerUnits(GenerationRank())) {
        Later(*this, &Game::ShowNextScrollText, 0.1f);
    }
}

void Game::SetupLevelFloor() {
    // Start calls this too, and each fixed level's setup calls it again, so Init has to bear being
    // repeated.
    Levels::Init();
    Board* board = Board::Instance();
    const int number = settings().overrideLevel;
    const auto it = Levels::dict.find(number);
    if (it == Levels::dict.end()) {
        // An unknown number is logged and still gets a board, built from a default Level. The
        // inventory, scroll and turn count stay as they were.
        Debug::LogError("no level {0} (grid.addactorsforlevel)", number);
        board->SetupBoard(Level());
        return;
    }
    const Level& level = it->second;
    board->SetupBoard(level);
    UpdateInventory();
    if (scrollText) scrollText->text = level.levelText;
    if (scrollObject) scrollObject->SetActive(!level.levelText.empty());
    movesRemaining = level.startingTurns;
    // SetupFloor wrote this text before the level's own turn count was known, so it is written
    // again.
    UpdateScoreText();
}

// Gathers what the board needs to generate a floor and changes nothing in the match. Enemy numbers
// follow rank and world, while captains and spawners follow rank and the floor reached.
FloorPlan Game::PlanFloor() const {
    const int rank = GenerationRank();
    const bool dark = settings().darkWorld;
    FloorPlan plan;
    for (ActorType kind : GenerationValues::EnemyKinds(dark))
        plan.enemies.emplace_back(kind, GenerationValues::NumOfType(kind, rank, dark));
    plan.captains = GenerationValues::NumCaptains(rank, currentLevel);
    plan.spawners = GenerationValues::NumMonsterSpawners(rank, currentLevel);
    plan.band = playerUnitInventory;
    plan.fullBand = GenerationValues::NewGamePlayerUnits(rank);
    plan.highestSpawn = GenerationValues::MaxEnemyUnitActorType(rank, dark);
    return plan;
}

void Game::HandleFloorStarted() {
    if (enemyTurn) enemyTurn->Goto(100, false);
    firstMove = true;
    // Starts at 0 for each floor; FloorCleared reads a value of 1 as a floor cleared in one turn.
    currentFloorTurn = 0;
    unitsKilledThisTurn = 0;
}

void Game::Tick() {
    // The clock runs in timed modes only and stands still during the enemy phase, so the enemies'
    // moves cost the player no time.
    if (!settings().TimedMode() || isEnemyTurn) return;
    --secondsRemaining;
    UpdateScoreText();
    if (secondsRemaining < 0) secondsRemaining = 0;
    if (secondsRemaining == 0) GameOver(kTurnsOut, false);
}

// Records achievements and level progress first, then checks for a won match, and otherwise shows
// a popup. The next floor is not set up here: input stays locked until the popup's handler goes
// on.
void Game::FloorCleared() {
    RankLadder::IncrementStat(StatType::FloorCleared);
    Board::Instance()->Deselect(true);
    CheckUnitsKilled();
    if (settings().RankedMatch()) {
        if (currentFloorTurn == 1) AchievementManager::CheckAchivement(Achievement::ClearFloorIn1);
        if (playerUnitInventory.size() == 1) {
            AchievementManager::CheckAchivement(Achievement::ClearFloorWith1Left);
        }
    }
    if (settings().LoadedLevel()) {
        // Now, not at the popup's button: the window may be closed on the popup.
        Levels::LevelCompleted(settings().overrideLevel);
        if (settings().overrideLevel == static_cast<int>(LevelType::FirstLevel)) {
            AchievementManager::CheckAchivement(Achievement::WinTutorialMatch);
        }
        if (settings().overrideLevel == static_cast<int>(LevelType::LastLightLevel)) {
            AchievementManager::CheckAchivement(Achievement::FinishLightWorldTutorials);
        }
        if (settings().overrideLevel == static_cast<int>(LevelType::LastDarkLevel)) {
            AchievementManager::CheckAchivement(Achievement::FinishDarkWorldTutorials);
        }
    }
    RankManager* ranks = RankManager::Instance();
    // Each floor cleared in an endless mode raises the rank. GenerationRank reads that rank, so
    // the next floor is generated for the higher one.
    if (settings().EndlessMode())
        ranks->SetRank(ranks->mCurrentRank + 1, settings().gameMode == GameMode::Endless);
    // A normal match has three floors: 1 and 2 go on to the popup below, 3 wins. Endless modes
    // have no last floor.
    if (currentLevel >= 3 && !settings().EndlessMode()) {
        SoundManager::Instance()->PlaySound("fanfare_full");
        GameOver("The enemy ranks scatter and flee before you.", true);
        inputDisabled = true;
        return;
    }
    SoundManager::Instance()->PlaySound("fanfare");
    ++currentLevel;
    if (settings().gameMode == GameMode::Endless) ranks->SaveEndless();
    if (enemyTurn && enemyTurn->IsPlaying()) enemyTurn->Goto(100, false);
    mGoToNextTutorialLevel = false;
    inputDisabled = true;

    std::string text = "You have cleared the floor of ruffians!";
    if (!settings().EndlessMode()) {
        std::string remaining = "\n{0} floors remaining...";
        // currentLevel has already been raised: after the first floor it is 2 and 4 - 2 leaves 2
        // floors, after the second it is 3 and leaves 1, which needs the singular.
        ReplaceAll(remaining, "{0}", std::to_string(4 - currentLevel));
        if (currentLevel == 3) ReplaceAll(remaining, "floors", "floor");
        text += remaining;
    }
    PopupManager* popups = PopupManager::Instance();
    if (!settings().LoadedLevel()) {
        popups->ShowPopupOneButton(text, IfAlive(*this, &Game::NextLevel), true, "PopupOneButton");
    } else if (auto next = Levels::dict.find(settings().overrideLevel + 1);
               next != Levels::dict.end()) {
        // A dark level is offered next only to a player already in the dark world. After the last
        // light level the popup leads to a ranked light match instead.
        if (settings().darkWorld || !next->second.darkWorld) {
            // Both buttons end in NextLevel, which closes a fixed level through GameOver. They
            // differ in mGoToNextTutorialLevel: "Next!" sets it first, while "Main Menu" leaves it
            // false, so ClearLevel returns to the menu.
            popups->ShowPopupTwoButtons("You have cleared the floor of ruffians!", "Next!",
                                        IfAlive(*this, &Game::NextTutorialLevel), "Main Menu",
                                        IfAlive(*this, &Game::NextLevel), true);
            UpdateInventory();
            return;
        }
        popups->ShowPopupOneButton(
            "Final Light World tutorial clear!\n\nPlay some Light World then come back for the "
            "Dark World tutorial!\n\nCongratulations!",
            IfAlive(*this, &Game::LoadRank1LightWorldMatch), true, "PopupOneButton");
    } else {
        popups->ShowPopupOneButton("All tutorial levels clear! \n\nCongratulations!",
                                   IfAlive(*this, &Game::NextLevel), true, "PopupOneButton");
    }
    UpdateInventory();
}

void Game::NextLevel() {
    if (settings().LoadedLevel()) {
        GameOver("Level cleared", true);
        return;
    }
    GenerationValues::PrintParams(GenerationRank(), currentLevel, settings().darkWorld);
    movesRemaining += GenerationValues::LevelClearMovesRemaining(GenerationRank());
    secondsRemaining += 45;
    UpdateInventory();
    if (settings().EndlessMode()) {
        CreatePlayerUnitShuffler();
        // The size is taken before the list is cleared, so the band keeps its number while its
        // members are drawn afresh.
        const size_t n = playerUnitInventory.size();
        playerUnitInventory.clear();
        // Endless play takes one move back and caps the total at 10. With a gain of 5, 3 moves
        // left become 7, while 8 left come to 12 and are cut to 10.
        movesRemaining = std::min(movesRemaining - 1, 10);
        for (size_t i = 0; i < n; ++i)
            AddNewPlayerUnit();
        CheckForReroll();
    }
    if (static_cast<int>(playerUnitInventory.size()) < GenerationValues::MaxPlayerUnits()) {
        AddNewPlayerUnit();
    }
    // Tested apart from the limit above, so a band still at one unit or none gets another.
    if (playerUnitInventory.size() <= 1) AddNewPlayerUnit();
    SetupFloor();
    Board::Instance()->Deselect(true);
    isEnemyTurn = false;
    inputDisabled = false;
}

void Game::NextTutorialLevel() {
    // Must be set before the call, because NextLevel runs through GameOver to ClearLevel, which is
    // given the flag, before it returns.
    mGoToNextTutorialLevel = true;
    NextLevel();
}

// Ends the match in one of three ways. A fixed level goes to ClearLevel or LostLevel and leaves
// the rank alone. A placement match asks first, and ProcessResult runs only on a yes. Other modes
// process the result at once, before their popup, so it does not depend on the button being
// pressed.
void Game::GameOver(const std::string& text, bool playerWon) {
    // A result is what a player would miss most after a crash or a closed window.
    SaveManager::SaveAtEndOfFrame();
    UpdateInventory();
    gameInProgress = false;
    // A missing clip leaves the music as it is.
    if (auto clip = playerWon ? victoryClip : defeatClip) MusicManager::Instance()->PlayClip(clip);
    currentLevel = 0;
    inputDisabled = true;
    if (settings().LoadedLevel()) {
        if (playerWon) {
            ClearLevel(mGoToNextTutorialLevel);
        } else {
            // A loss is followed up after a delay of 0.7, while a win is handled within this call.
            Later(*this, &Game::LostLevel, 0.7f);
        }
        return;
    }
    PopupManager* popups = PopupManager::Instance();
    if (settings().gameMode == GameMode::Placement) {
        popups->ShowPopupTwoButtons("Would you like to set your rank to " +
                                        std::to_string(RankManager::Instance()->mCurrentRank) + "?",
                                    "Yes", IfAlive(*this, &Game::ProcessPlacement), "No",
                                    IfAlive(*this, &Game::LoadMainMenu), true);
        return;
    }
    if (settings().RankedMatch() && playerWon && playerUnitInventory.size() == 1) {
        AchievementManager::CheckAchivement(Achievement::WinWith1Left);
    }
    RankManager::Instance()->ProcessResult(playerWon);
    auto clicked = IfAlive(*this, &Game::HandleVictoryClicked);
    if (settings().gameMode == GameMode::Endless) {
        popups->ShowPopupOneButton("Well done!\n\nAn astonishing result, commander!", clicked, true,
                                   "PopupOneButton");
    } else {
        popups->ShowPopupOneButton(text, clicked, false, "VictoryScreen");
    }
}

void Game::ProcessPlacement() {
    RankManager::Instance()->ProcessResult(false);
    LoadMainMenu();
}

// Ranked play goes straight into a new match without leaving the scene. Other modes choose the
// menu page before loading the menu, so the choice is in place when that scene is built.
void Game::HandleVictoryClicked() {
    if (settings().RankedMatch()) {
        NewGame();
        return;
    }
    if (settings().gameMode == GameMode::Practice || settings().gameMode == GameMode::Level) {
        settings().menuToOpen = MenuToOpen::Level;
    } else if (settings().gameMode == GameMode::Endless) {
        settings().menuToOpen = MenuToOpen::Bonus;
    } else {
        settings().menuToOpen = MenuToOpen::Main;
    }
    engine::Engine::Current().LoadScene("mainmenu");
}

void Game::ClearLevel(bool goToNext) {
    // Running tweens are stopped before the match is left, so none goes on changing its objects
    // during the switch.
    engine::Engine::Current().tweens.KillAll();
    gameInProgress = false;
    if (goToNext) {
        // The number comes from the settings still in force, so level 4 leads to 5. FloorCleared
        // has found that entry before offering "Next!".
        MatchStart::Begin(engine::Engine::Current(),
                          MatchSettings::ForLevel(settings().overrideLevel + 1));
    } else {
        settings().menuToOpen = MenuToOpen::Main;
        LoadMainMenu();
    }
}

void Game::LostLevel() {
    engine::Engine::Current().tweens.KillAll();
    gameInProgress = false;
    // Set ahead of the answer: it matters if the player chooses the main menu, which then opens at
    // its level page.
    settings().menuToOpen = MenuToOpen::Level;
    PopupManager::Instance()->ShowPopupTwoButtons(
        "You stroke your chin and ponder: 'there must be a better way...' \n\nRetry?", "Retry!",
        IfAlive(*this, &Game::LoadGameLevel), "Main Menu", IfAlive(*this, &Game::LoadMainMenu),
        false);
}

void Game::LoadGameLevel() {
    // The current settings are passed on unchanged, so a retry plays the same level.
    MatchStart::Begin(engine::Engine::Current(), settings());
}

void Game::LoadRank1LightWorldMatch() {
    MatchStart::Begin(engine::Engine::Current(), MatchSettings(GameMode::Ranked, false));
}

void Game::LoadMainMenu() {
    RankManager::Instance()->Exit();
    engine::Engine::Current().LoadScene("mainmenu");
    // The enemy phase can run the game at a higher time scale, and leaving in the middle of it
    // must not carry that speed into the menu.
    Helpers::SetTimeScale(1);
}
