/*
 * Tests when the help overlay shows a kind of unit and when it hides it behind a question mark.
 * Mode, world and rank go into the shared match settings and RankManager first; then the rule is
 * asked directly through HelpScreenTip::IsRevealed, or indirectly by building the help page and
 * toggling it. One test puts a tip together by hand, to check it without the page's template.
 */
#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "match/RankManager.h"
#include "screens/HelpContent.h"
#include "screens/HelpPage.h"
#include "screens/HelpScreenTip.h"
#include "support/Helpers.h"
#include "support/MatchSettings.h"

namespace {

class HelpTest : public ScreensFixture {
  protected:
    // All three values are written on each call, so a case that leaves darkWorld out gets the
    // light world and not the world of the case before.
    void Play(GameMode mode, int rank, bool darkWorld = false) {
        MatchSettings::Current().gameMode = mode;
        MatchSettings::Current().darkWorld = darkWorld;
        RankManager::Instance()->mCurrentRank = rank;
    }

    // Leaves the overlay hidden and steps no frame, so a test can look at the page before it is
    // first shown.
    HelpPage* BuildHelp() {
        Helpers::Create(ScreenTemplates::HELP_PAGE_TEMPLATE);
        return HelpPage::Instance();
    }

    static HelpScreenTip* TipFor(const engine::GameObject& overlay, ActorType type) {
        // Inactive objects are included because some tests search the overlay while it is still
        // hidden.
        for (HelpScreenTip* tip : overlay.GetComponentsInChildren<HelpScreenTip>(true)) {
            if (tip->type == type) return tip;
        }
        return nullptr;
    }
};

// Written out separately from HelpContent, so that its 12 kinds check the table and are not
// derived from it.
const std::vector<ActorType> kLightWorldKinds = {
    ActorType::Warrior, ActorType::Cavalry, ActorType::Mage,     ActorType::Wizard,
    ActorType::Paladin, ActorType::Orc,     ActorType::Imp,      ActorType::Archer,
    ActorType::Goo,     ActorType::Dwarf,   ActorType::Barracks, ActorType::Box};

TEST_F(HelpTest, AKindIsRevealedOnceItsRankCanFieldItOrInATutorialLevel) {
    struct Case {
        GameMode mode;
        int rank;
        bool darkWorld;
        ActorType type;
        bool revealed;
    };
    // Several kinds are tested on both sides of their rank: Mage is hidden at 1 and shown at 2,
    // Archer changes between 2 and 3, Dwarf between 4 and 5. Barracks is still hidden at rank 9 in
    // a ranked match but shown at rank 1 in a level, so the tutorial mode overrides the rank.
    const std::vector<Case> cases = {
        {GameMode::Ranked, 1, false, ActorType::Warrior, true},
        {GameMode::Ranked, 1, false, ActorType::Cavalry, true},
        {GameMode::Ranked, 1, false, ActorType::Mage, false},
        {GameMode::Ranked, 2, false, ActorType::Mage, true},
        {GameMode::Practice, 3, false, ActorType::Paladin, false},
        {GameMode::Ranked, 4, false, ActorType::Paladin, true},
        {GameMode::Ranked, 1, false, ActorType::Orc, true},
        {GameMode::Ranked, 1, false, ActorType::Imp, false},
        {GameMode::Endless, 2, false, ActorType::Imp, true},
        {GameMode::Ranked, 2, false, ActorType::Archer, false},
        {GameMode::Ranked, 3, false, ActorType::Archer, true},
        {GameMode::Ranked, 4, false, ActorType::Dwarf, false},
        {GameMode::Ranked, 5, false, ActorType::Dwarf, true},
        {GameMode::Ranked, 9, false, ActorType::Barracks, false},
        {GameMode::Level, 1, false, ActorType::Barracks, true},
        {GameMode::Level, 1, false, ActorType::Paladin, true},
        {GameMode::Ranked, 1, true, ActorType::Weaver, true},
        {GameMode::Ranked, 1, true, ActorType::ForceMage, false},
    };
    for (const Case& c : cases) {
        // IsRevealed is given only the kind, so everything else it depends on must be in the
        // shared state before the call.
        Play(c.mode, c.rank, c.darkWorld);
        EXPECT_EQ(HelpScreenTip::IsRevealed(c.type), c.revealed)
            << ActorTypeName(c.type) << " at rank " << c.rank << " in " << GameModeName(c.mode);
    }
}

TEST_F(HelpTest, EveryLightWorldKindHasAnEntryOnTheLightWorldOverlay) {
    HelpPage* page = BuildHelp();
    ASSERT_TRUE(page->helpObject);
    for (ActorType type : kLightWorldKinds) {
        const HelpContent::Entry* entry = HelpContent::Find(type);
        ASSERT_NE(entry, nullptr) << ActorTypeName(type);
        EXPECT_FALSE(entry->description.empty()) << ActorTypeName(type);
        EXPECT_FALSE(entry->spriteName.empty()) << ActorTypeName(type);
        HelpScreenTip* tip = TipFor(*page->helpObject, type);
        ASSERT_NE(tip, nullptr) << ActorTypeName(type);
        // The overlay has not been shown yet, so the texts must be filled in when the page is
        // built and not at the first toggle.
        EXPECT_EQ(tip->textMesh->text, entry->description);
    }
    EXPECT_EQ(HelpContent::LightWorld().size(), kLightWorldKinds.size());
}

TEST_F(HelpTest, ShowingTheOverlayRevealsTheKindsOfTheRankAndHidesTheRestBehindAQuestionMark) {
    Play(GameMode::Ranked, 1);
    HelpPage* page = BuildHelp();
    Frames(1);
    // The overlay stays down after its first frame until it is asked for.
    EXPECT_FALSE(page->CurrentHelpVisible());
    page->ToggleCurrentHelp();
    ASSERT_EQ(page->currentHelpObject(), page->helpObject.get());
    ASSERT_TRUE(page->CurrentHelpVisible());

    HelpScreenTip* warrior = TipFor(*page->helpObject, ActorType::Warrior);
    EXPECT_TRUE(warrior->revealed());
    EXPECT_TRUE(warrior->sRenderer->gameObject().activeInHierarchy());
    EXPECT_TRUE(warrior->textMesh->gameObject().activeInHierarchy());
    EXPECT_FALSE(warrior->questionMark->activeInHierarchy());

    // This tip is checked again after two more toggles, so toggling must hide and show the same
    // objects and not rebuild them.
    HelpScreenTip* paladin = TipFor(*page->helpObject, ActorType::Paladin);
    EXPECT_FALSE(paladin->revealed());
    EXPECT_FALSE(paladin->sRenderer->gameObject().activeInHierarchy());
    EXPECT_FALSE(paladin->textMesh->gameObject().activeInHierarchy());
    EXPECT_TRUE(paladin->questionMark->activeInHierarchy());

    // The rule is asked again each time the overlay comes up.
    page->ToggleCurrentHelp();
    // Changed while the overlay is hidden. Paladin is due from rank 4, so the next showing must
    // uncover it.
    RankManager::Instance()->mCurrentRank = 4;
    page->ToggleCurrentHelp();
    EXPECT_TRUE(paladin->revealed());
    EXPECT_TRUE(paladin->textMesh->gameObject().activeInHierarchy());
    EXPECT_FALSE(paladin->questionMark->activeInHierarchy());
}

TEST_F(HelpTest, ATipWithoutQuestionMarkOnlyShowsOrHidesItsPictureAndText) {
    Play(GameMode::Ranked, 1);
    engine::GameObject* object = engine.CreateObject("tip");
    // Inactive while it is put together, so that the tip decides only on activation, when type,
    // picture and text are set. On an active object it could run with those fields still empty.
    object->SetActive(false);
    auto* tip = object->AddComponent<HelpScreenTip>();
    tip->type = ActorType::Paladin;
    tip->sRenderer = object->AddComponent<engine::SpriteRenderer>();
    tip->textMesh =
        engine.CreateObject("text", &object->transform())->AddComponent<engine::TextMesh>();
    object->SetActive(true);
    // The picture sits on the tip's own object here, so it is hidden by disabling the renderer;
    // deactivating the object would switch off the tip as well. The text has an object of its own,
    // which can be deactivated.
    EXPECT_TRUE(object->activeSelf());
    EXPECT_FALSE(tip->sRenderer->enabled());
    EXPECT_FALSE(tip->textMesh->gameObject().activeSelf());
}

TEST_F(HelpTest, TheCurrentOverlayFollowsTheWorld) {
    HelpPage* page = BuildHelp();
    // No frame and no rebuild follow, so the page has to look at the world each time it is asked
    // for its overlay.
    MatchSettings::Current().darkWorld = true;
    EXPECT_EQ(page->currentHelpObject(), page->darkWorldHelpObject.get());
    MatchSettings::Current().darkWorld = false;
    EXPECT_EQ(page->currentHelpObject(), page->helpObject.get());
}

}  // namespace
