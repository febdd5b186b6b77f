/*
 * Numbers the achievements from 1 to 15; the number less one is the place in AchievementManager's
 * string of marks.
 */
#pragma once

enum class Achievement {
    DarkRank10 = 1,
    Wins10 = 2,
    Wins50 = 3,
    Wins100 = 4,
    ClearFloorIn1 = 5,
    WinWith1Left = 6,
    ClearFloorWith1Left = 7,
    KillXSingleTurn = 8,
    FinishLightWorldTutorials = 9,
    FinishDarkWorldTutorials = 10,
    WinPracticeMatch = 11,
    WinStreakX = 12,
    Rank10 = 13,
    TestCheevo = 14,
    WinTutorialMatch = 15,
};
