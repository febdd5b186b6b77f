/*
 * Holds the hand-made tutorial levels and the record of which ones are completed. Init fills dict
 * once through AddAllLevels and then loads the completion string, whose length depends on the
 * number of levels in dict. The record is one character per level, kept both in levelsCompleted
 * and under a single key in SaveManager. Reading or marking a level first reloads the stored
 * string, so the static copy is a working buffer and the store has the final word.
 */
#include "match/Levels.h"

#include <array>
#include <utility>

#include "progress/SaveManager.h"
#include "support/Debug.h"

std::map<int, Level> Levels::dict;
std::string Levels::levelsCompleted;

namespace {

const char* const kSaveKey = "levelsCompleted";

// The captain count and the starting turns are neighbouring ints, so swapping them still compiles:
// level 6 passes 3, 1 for three captains and one turn. An existing number is overwritten without
// notice. Layouts have eight rows, the first being the top of the board; a row that is too short
// reads as '_' past its end.
void AddLevel(int number, std::array<std::string, 8> layout, bool darkWorld, int numCaptains,
              int startingTurns, std::string levelText) {
    Level level;
    level.layout = std::move(layout);
    level.darkWorld = darkWorld;
    level.numCaptains = numCaptains;
    level.startingTurns = startingTurns;
    level.levelText = std::move(levelText);
    Levels::dict[number] = std::move(level);
}

// Numbers have to run from 1 without gaps, because the save string uses the level number less 1 as
// its index and dict.size() as its length. Inserting a level in the middle would therefore shift
// the saved progress of the levels after it; adding one at the end does not. The long texts are
// adjacent literals that join into one string, so the space before each break is needed to keep
// words apart.
void AddAllLevels() {
    AddLevel(1,
             {
                 "________",
                 "________",
                 "___ooo__",
                 "________",
                 "___owo__",
                 "________",
                 "____w___",
                 "________",
             },
             false, 4, 10,
             "Tap on one of your Warriors (black axe icons), then tap to move and attack. Try not "
             "to attack your own units!");
    // The w stands at x 4, y 3, with an o two squares away on each of its four sides. Only one of
    // the four is a captain, which is what makes a single turn enough.
    AddLevel(2,
             {
                 "________",
                 "________",
                 "____o___",
                 "________",
                 "__o_w_o_",
                 "________",
                 "____o___",
                 "________",
             },
             false, 1, 1,
             "You have only one turn to beat the level (shown in top right)! Kill the captain "
             "(marked with a star) to win.");
    AddLevel(3,
             {
                 "________",
                 "________",
                 "_i___i__",
                 "__i_w___",
                 "___w____",
                 "_____o__",
                 "________",
                 "________",
             },
             false, 3, 10,
             "Imps move 1-2 spaces diagonally. Tap on an enemy to see the spaces it can attack.");
    // The captain count of 5 matches the three o and two i on the board, so the count has to be
    // revisited when one of them is added or removed.
    AddLevel(4,
             {
                 "________",
                 "_____o__",
                 "_____o__",
                 "_____o__",
                 "____c___",
                 "________",
                 "________",
                 "c__ii___",
             },
             false, 5, 1,
             "The Cavalry leaps one space and then stabs in any direction. Beat the level in just "
             "one turn! (HINT: You can leap onto enemies!)");
    AddLevel(5,
             {
                 "________",
                 "________",
                 "________",
                 "________",
                 "________",
                 "________",
                 "oo______",
                 "cioo____",
             },
             false, 3, 10,
             "The cavalry MUST move on it's turn! You might need to be a bit creative in your "
             "approach!");
    // An i at x 4, y 4 has an o or i on each of its four diagonal neighbours, and the m stands
    // three squares below it at x 4, y 1. Moving any of these changes what one blast can reach.
    AddLevel(6,
             {
                 "________",
                 "________",
                 "___i_o__",
                 "____i___",
                 "___o_o__",
                 "________",
                 "____m___",
                 "w_______",
             },
             false, 3, 1,
             "Stand and deliver! The mage conjures a powerful blast when he stands still (or walks "
             "one space)");
    AddLevel(7,
             {
                 "_______c",
                 "________",
                 "________",
                 "________",
                 "o_i_____",
                 "__i_____",
                 "________",
                 "mo______",
             },
             false, 3, 4,
             "In a dire situation, the mage can dash forward and strike with his staff!");
    AddLevel(8,
             {
                 "________",
                 "_o______",
                 "________",
                 "________",
                 "________",
                 "____o___",
                 "____o_w_",
                 "____o__z",
             },
             false, 4, 1,
             "The Wizard lets you teleport units across the map! Attack the near enemies with the "
             "Warrior, then use the Wizard to teleport him.");
    // Three o stand in the column x 1 at y 4 to 6, near the w at x 3, y 5. The fourth is at x 4, y
    // 1, on the side of the z at x 7, y 0, which is why the text has the Warrior teleported back.
    AddLevel(9,
             {
                 "________",
                 "_o______",
                 "_o_w____",
                 "_o______",
                 "________",
                 "________",
                 "____o___",
                 "_______z",
             },
             false, 4, 1,
             "This can work the other way as well. Attack three Orcs with the Warrior, then "
             "teleport him back to your Wizard.");
    AddLevel(10,
             {
                 "________",
                 "_o______",
                 "________",
                 "________",
                 "________",
                 "________",
                 "______o_",
                 "_______z",
             },
             false, 2, 1,
             "If you swap two ENEMIES with the Wizard, it will kill them both! (enemy+ally will "
             "just swap)");
    // Six o and one i make up the 7 captains, all to be beaten in one turn. That needs the Warrior
    // to act twice, hence the i at x 3, y 0, which the text uses to trigger the refresh.
    AddLevel(11,
             {
                 "________",
                 "________",
                 "________",
                 "________",
                 "________",
                 "_oo_____",
                 "_oo_wp__",
                 "_ooi____",
             },
             false, 7, 1,
             "The Paladin refreshes allies 1 space in every direction. \n\nAttack the Orcs with "
             "the Warrior, then attack the Imp with the Paladin to refresh.");
    AddLevel(12,
             {
                 "p_______",
                 "________",
                 "________",
                 "________",
                 "________",
                 "________",
                 "oo______",
                 "wo______",
             },
             false, 3, 10,
             "When you lose your last attacking unit (Warrior or Cavalry), one of your other units "
             "will reroll so you have at least one!");
    // The bottom row holds a digit zero at x 2, right beside a letter o at x 1. They are different
    // symbols, and no earlier level uses the digit.
    AddLevel(13,
             {
                 "__o__o_z",
                 "________",
                 "__o_____",
                 "_o___i__",
                 "o_______",
                 "___o____",
                 "_w______",
                 "_o0__i__",
             },
             false, 6, 10,
             "You're ready to play Light World for Rank! Free the prisoner by attacking the prison "
             "and clear the board, then press 'Next' to start your first match!");
    // From here on the levels pass true for darkWorld; levels 1 to 13 pass false.
    AddLevel(14,
             {
                 "____n___",
                 "_______n",
                 "b_____n_",
                 "_______n",
                 "________",
                 "_n______",
                 "____b___",
                 "_n______",
             },
             true, 6, 3,
             "Both your Barbarian and the enemy Cultists can walk directly from one side of the "
             "board to the other.");
    // The digit 1 makes its first appearance here, at x 2, y 5, directly above the e at x 2, y 4.
    AddLevel(15,
             {
                 "________",
                 "_nns____",
                 "_n1n____",
                 "_nen____",
                 "________",
                 "________",
                 "____s___",
                 "________",
             },
             true, 8, 3,
             "The Weaver can detonate totems by attacking them. He will not be harmed by totem "
             "blasts. His regular attack spawns one.");
    AddLevel(16,
             {
                 "_b____e_",
                 "________",
                 "_n______",
                 "n1______",
                 "_______n",
                 "___e____",
                 "_n____n_",
                 "_1n__n1n",
             },
             true, 4, 10,
             "Totem blasts will kill allies (but not the Weaver). Also, the Weaver's attacks wrap "
             "around the screen.");
    // The f at x 3, y 0, the 1 at x 3, y 4 and the middle n at x 3, y 5 share a column, so a push
    // along it drives the 1 towards the row of n. Shifting one of them breaks that line.
    AddLevel(17,
             {
                 "________",
                 "________",
                 "__nnn___",
                 "___1____",
                 "________",
                 "________",
                 "________",
                 "b__f____",
             },
             true, 1, 1,
             "The Force Mage pushes all units back one space from the center (including "
             "diagonals). \n\nAim the blast to smash the totem into the captain.");
    AddLevel(18,
             {
                 "________",
                 "e__n__e_",
                 "___n____",
                 "_nn_nn__",
                 "________",
                 "________",
                 "________",
                 "___f____",
             },
             true, 4, 1,
             "The Force Mage pushes items back one space from the center. Blast the enemies back "
             "with the Force Mage, then clean up with the Weavers.");
    AddLevel(19,
             {
                 "________",
                 "_n__n___",
                 "____u___",
                 "__ns_nn_",
                 "________",
                 "_b______",
                 "____f___",
                 "________",
             },
             true, 7, 5,
             "Use your Force Mage for a triple kill, then clean up the stage! \n\nNOTE: The Force "
             "mage can refresh allies! \n\nNOTE: The cube will split on death");
    // The square at x 5, y 4 has to stay empty: it is the gap between the e at x 4 and the n at x
    // 6, with more n above and below, where the text asks for a totem.
    AddLevel(20,
             {
                 "________",
                 "________",
                 "_____nn_",
                 "_f__e_n_",
                 "_____nn_",
                 "________",
                 "_____s__",
                 "________",
             },
             true, 6, 1,
             "Combo Time! Use your Weaver to place a totem between the Cultists, then blast your "
             "Weaver into it with the Force Mage! \n\nNOTE: Allies refresh when pushed!");
    AddLevel(21,
             {
                 "____n___",
                 "___n_h__",
                 "____e___",
                 "________",
                 "________",
                 "__s_____",
                 "________",
                 "________",
             },
             true, 4, 2,
             "The beholder shoots every space in a line and column, you can use it to detonate "
             "your totems!");
    AddLevel(22,
             {
                 "_n______",
                 "_nn_____",
                 "__n__h__",
                 "________",
                 "______s_",
                 "________",
                 "_l____e_",
                 "_n______",
             },
             true, 7, 5,
             "Lancers charge three spaces, then stab a unit next to them. The charge wraps around "
             "the screen! \n\nHINT: charge down!");
    // The two r stand at x 6, y 5 and x 6, y 1, each two rows from the row of n at y 3. That row
    // runs from x 0 to x 7, so its ends are neighbours once the effect wraps.
    AddLevel(23,
             {
                 "_en_____",
                 "________",
                 "______r_",
                 "________",
                 "n___n_nn",
                 "________",
                 "______r_",
                 "________",
             },
             true, 4, 1,
             "The reaper claims 2 unlucky enemies in his area of effect (which wraps around the "
             "screen).");
    // The 4 captains are only the starting number, as the text says the Overlord promotes more
    // during play.
    AddLevel(24,
             {
                 "____h___",
                 "________",
                 "__b_____",
                 "_____r__",
                 "____nnn_",
                 "_n_n____",
                 "_nv____u",
                 "__ns____",
             },
             true, 4, 10,
             "The Overlord moves one space in any direction, then promotes a nearby ally to "
             "captain. Clear the board and you're ready to play Dark World for Rank!");
}

}  // namespace

// A filled dict marks the work as done. The levels are added before the string is loaded because
// loading pads it to dict.size().
void Levels::Init() {
    if (!dict.empty()) return;
    AddAllLevels();
    LoadLevelsCompleted();
}

void Levels::LoadLevelsCompleted() {
    std::string saved = SaveManager::HasKey(kSaveKey) ? SaveManager::GetString(kSaveKey) : "";
    // A missing or shorter save is filled up with 'n': "yyy" with 24 levels becomes three 'y' and
    // 21 'n'. This changes only the copy in memory, and a longer string is kept whole.
    if (saved.size() < dict.size()) saved.append(dict.size() - saved.size(), 'n');
    levelsCompleted = saved;
}

void Levels::ResetSave() {
    // Without Init, dict could still be empty and an empty string would be stored.
    Init();
    levelsCompleted = std::string(dict.size(), 'n');
    SaveManager::SetString(kSaveKey, levelsCompleted);
}

void Levels::LevelCompleted(int level) {
    // Reloaded first: a match started without the menu, or after the save was wiped, must
    // not write a stale or empty string over the stored progress.
    Init();
    // Init returns early once the levels exist, so the stored string has to be read again
    // explicitly.
    LoadLevelsCompleted();
    if (level < 1 || level > static_cast<int>(levelsCompleted.size())) {
        Debug::LogWarning("no level {0} to mark completed", level);
        return;
    }
    // Level 3 sets index 2. Marking a completed level again changes nothing.
    levelsCompleted[static_cast<size_t>(level - 1)] = 'y';
    SaveManager::SetString(kSaveKey, levelsCompleted);
}

bool Levels::IsComplete(int level) {
    Init();
    LoadLevelsCompleted();
    // The range tests come first so that && stops before a bad index is read; a number outside the
    // string counts as not completed.
    return level >= 1 && level - 1 < static_cast<int>(levelsCompleted.size()) &&
           levelsCompleted[static_cast<size_t>(level - 1)] == 'y';
}
