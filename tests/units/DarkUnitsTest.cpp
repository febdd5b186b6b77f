/*
 * Holds the Dark World units side by side in tables, so that a difference in look, role or ally
 * rule shows in one place. The first test asks each unit for its properties and has the board
 * highlight its attacks to learn whether it is a helper. The second plays a full click action at
 * an ally and checks that helpers strike at once while the others ask first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DarkUnitsFixture.h"
#include "board/Attacker.h"
#include "units/Barbarian.h"
#include "units/ForceMage.h"
#include "units/Lancer.h"
#include "units/Reaper.h"
#include "units/Weaver.h"

namespace {

class DarkUnitsTest : public DarkUnitsFixture {};

TEST_F(DarkUnitsTest, TheBoardMakesEachKindWithItsLookAndRole) {
    struct Case {
        ActorType kind;
        bool offensive;
        std::string sprite;
        bool purple;
        bool helper;
        // For a Barbarian, 13 is eight steps, four leaps and its own cell.
        size_t movesFromTheMiddle;
    };
    const std::vector<Case> cases = {
        {ActorType::Barbarian, true, "bolas", false, false, 13},
        {ActorType::Weaver, true, "fairy-wand", false, false, 13},
        {ActorType::ForceMage, false, "lunar-wand", true, true, 13},
        {ActorType::Lancer, false, "chained-arrow-heads", true, false, 13},
        {ActorType::Reaper, false, "sickle", false, true, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ActorTypeName(c.kind));
        Actor* unit = Put(c.kind, {3, 3});
        ASSERT_NE(unit, nullptr);
        EXPECT_EQ(unit->type, c.kind);
        EXPECT_TRUE(unit->isUnit);
        EXPECT_FALSE(unit->isEnemy);
        EXPECT_EQ(unit->isOffensiveUnit, c.offensive);
        EXPECT_EQ(unit->actorSpriteName, c.sprite);
        EXPECT_EQ(unit->IsPurple(), c.purple);
        EXPECT_EQ(unit->GetMoves().size(), c.movesFromTheMiddle);
        ASSERT_NE(dynamic_cast<Attacker*>(unit), nullptr);
        // The attacks must be highlighted before AttackerIsHelper is asked, and the highlight is
        // taken down again before the unit is removed.
        ASSERT_TRUE(board()->HighlightAttacks(unit));
        EXPECT_EQ(board()->AttackerIsHelper(), c.helper);
        board()->RemoveHighlightedAttacks();
        Remove(unit);
    }
}

TEST_F(DarkUnitsTest, OnlyTheHelpersStrikeAtAnAllyWithoutAsking) {
    struct Case {
        ActorType kind;
        // For a Barbarian, aiming East sweeps all four straight neighbours, so an ally to the
        // North at (3, 4) is hit too.
        BoardPoint ally;  // inside the preview of an aim at (4, 3) from (3, 3)
        bool asks;
    };
    const std::vector<Case> cases = {
        {ActorType::Barbarian, {3, 4}, true}, {ActorType::Weaver, {4, 3}, true},
        {ActorType::Lancer, {5, 3}, true},    {ActorType::ForceMage, {5, 3}, false},
        {ActorType::Reaper, {4, 4}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ActorTypeName(c.kind));
        // This also clears away the fixture's captain and reserve, so both are put back for each
        // case.
        ClearBoard();
        Put(ActorType::Barracks, kCaptainPoint)->SetCaptain(false);
        Put(ActorType::Warrior, kReservePoint);
        Actor* unit = Put(c.kind, {3, 3});
        Put(ActorType::Warrior, c.ally);

        Act({3, 3}, {3, 3}, {4, 3});

        if (c.asks) {
            EXPECT_EQ(PopupText(), "This attack strikes at an ally! Continue?");
            // Button 2 is "No"; AnswerYes presses button 1.
            PopupManager::Instance()->PressButton(2);
            Frames(2);
            // "No" keeps the aim and the ally.
            EXPECT_TRUE(board()->attackState);
            EXPECT_FALSE(unit->exhausted);
            EXPECT_TRUE(Cell(c.ally)->hasPlayerUnit());
            MatchFixture::Click(3, 3, 1);  // take the aim back
        } else {
            EXPECT_EQ(PopupText(), "");
            EXPECT_TRUE(unit->exhausted);  // the attack went ahead
        }
        Frames(2);
        // Both paths end here with the aiming closed: one because the aim was taken back, the
        // other because the attack was carried out.
        EXPECT_FALSE(board()->attackState);
    }
}

}  // namespace
