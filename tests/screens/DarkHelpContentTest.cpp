/*
 * Checks the help overlay of the Dark World: its descriptions and pictures, which kinds a rank
 * uncovers, and whether texts fit beside their pictures. Tests that open the overlay first write
 * mode, world and rank to the shared match settings and RankManager, then build the page from its
 * template and toggle it, because the tips decide what to show when the overlay comes up. The
 * table from HelpContent is compared with the tips on the overlay and with newly created unit
 * components.
 */
#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "board/Constants.h"
#include "match/RankManager.h"
#include "screens/HelpContent.h"
#include "screens/HelpPage.h"
#include "screens/HelpScreenTip.h"
#include "support/Helpers.h"
#include "support/MatchSettings.h"
#include "units/Barbarian.h"
#include "units/Beholder.h"
#include "units/Box.h"
#include "units/Cube.h"
#include "units/ForceMage.h"
#include "units/Ghost.h"
#include "units/Lancer.h"
#include "units/Ninja.h"
#include "units/Overlord.h"
#include "units/Reaper.h"
#include "units/Weaver.h"

namespace {

// Kept apart from the content table, so a kind dropped from the table is noticed. The list has 11
// kinds, and comparing that with the table's size also catches an extra entry.
const std::vector<ActorType> kDarkWorldKinds = {
    ActorType::Barbarian, ActorType::Weaver, ActorType::ForceMage, ActorType::Lancer,
    ActorType::Reaper,    ActorType::Box,    ActorType::Ninja,     ActorType::Ghost,
    ActorType::Beholder,  ActorType::Cube,   ActorType::Overlord};

class DarkHelpContentTest : public ScreensFixture {
  protected:
    // Call this before OpenHelp, since a tip that is already showing was settled by the earlier
    // values.
    void Play(GameMode mode, int rank) {
        MatchSettings::Current().gameMode = mode;
        MatchSettings::Current().darkWorld = true;
        RankManager::Instance()->mCurrentRank = rank;
    }

    HelpPage* OpenHelp() {
        Helpers::Create(ScreenTemplates::HELP_PAGE_TEMPLATE);
        // The page is reached through Instance() only after the template has been created.
        HelpPage* page = HelpPage::Instance();
        // A frame passes so that the page's components have started. The overlay begins hidden, so
        // a single toggle then opens it.
        Frames(1);
        page->ToggleCurrentHelp();
        return page;
    }

    static HelpScreenTip* TipFor(const engine::GameObject& overlay, ActorType type) {
        // The true argument takes in inactive objects. Without it the tips of the overlay that is
        // not showing would not be found.
        for (HelpScreenTip* tip : overlay.GetComponentsInChildren<HelpScreenTip>(true)) {
            if (tip->type == type) return tip;
        }
        // Null is a meaningful result here: some tests expect it, to prove that a kind is absent
        // from an overlay.
        return nullptr;
    }

    static const HelpContent::Entry* DarkEntry(ActorType type) {
        // Searches the Dark World table alone, because a kind such as Box is described in both
        // worlds and the light entry has other words.
        for (const HelpContent::Entry& entry : HelpContent::DarkWorld()) {
            if (entry.type == type) return &entry;
        }
        return nullptr;
    }
};

TEST_F(DarkHelpContentTest, EveryDarkWorldKindIsDescribedOnTheDarkWorldOverlay) {
    Play(GameMode::Level, 1);
    HelpPage* page = OpenHelp();
    // Compares pointers: the page has to pick this very overlay because darkWorld is set.
    ASSERT_EQ(page->currentHelpObject(), page->darkWorldHelpObject.get());
    ASSERT_TRUE(page->CurrentHelpVisible());
    for (ActorType type : kDarkWorldKinds) {
        const std::string name = ActorTypeName(type);
        const HelpContent::Entry* entry = DarkEntry(type);
        ASSERT_NE(entry, nullptr) << name;
        EXPECT_FALSE(entry->description.empty()) << name;
        EXPECT_FALSE(entry->spriteName.empty()) << name;
        HelpScreenTip* tip = TipFor(*page->darkWorldHelpObject, type);
        ASSERT_NE(tip, nullptr) << name;
        EXPECT_EQ(tip->textMesh->text, entry->description) << name;
        // A tutorial level shows every kind of its world.
        EXPECT_TRUE(tip->textMesh->gameObject().activeInHierarchy()) << name;
        EXPECT_TRUE(tip->sRenderer->gameObject().activeInHierarchy()) << name;
        EXPECT_FALSE(tip->questionMark->activeInHierarchy()) << name;
    }
    EXPECT_EQ(HelpContent::DarkWorld().size(), kDarkWorldKinds.size());
    // Warrior and Orc are light world kinds, so a tip for either would mean that the two overlays
    // were mixed.
    EXPECT_EQ(TipFor(*page->darkWorldHelpObject, ActorType::Warrior), nullptr);
    EXPECT_EQ(TipFor(*page->darkWorldHelpObject, ActorType::Orc), nullptr);
}

TEST_F(DarkHelpContentTest, TheLightWorldOverlayKeepsItsOwnKinds) {
    Play(GameMode::Level, 1);
    HelpPage* page = OpenHelp();
    // The dark overlay is the one showing, but the light one exists beside it and its tips can be
    // read while inactive.
    EXPECT_EQ(TipFor(*page->helpObject, ActorType::Ninja), nullptr);
    EXPECT_EQ(TipFor(*page->helpObject, ActorType::Barbarian), nullptr);
    HelpScreenTip* lightBox = TipFor(*page->helpObject, ActorType::Box);
    HelpScreenTip* darkBox = TipFor(*page->darkWorldHelpObject, ActorType::Box);
    ASSERT_NE(lightBox, nullptr);
    ASSERT_NE(darkBox, nullptr);
    // Each world tells of the totem in its own words.
    EXPECT_NE(lightBox->textMesh->text, darkBox->textMesh->text);
}

TEST_F(DarkHelpContentTest, AtRankOneOnlyTheFirstDarkKindsAreUncovered) {
    // A ranked match is needed here, since a tutorial level would uncover every kind whatever the
    // rank.
    Play(GameMode::Ranked, 1);
    HelpPage* page = OpenHelp();
    struct Case {
        ActorType type;
        bool revealed;
    };
    const std::vector<Case> cases = {
        {ActorType::Barbarian, true}, {ActorType::Weaver, true},    {ActorType::ForceMage, false},
        {ActorType::Reaper, false},   {ActorType::Ninja, true},     {ActorType::Ghost, false},
        {ActorType::Beholder, false}, {ActorType::Overlord, false},
    };
    for (const Case& c : cases) {
        HelpScreenTip* tip = TipFor(*page->darkWorldHelpObject, c.type);
        ASSERT_NE(tip, nullptr) << ActorTypeName(c.type);
        // Text and question mark are opposites: for each kind exactly one of them is active.
        EXPECT_EQ(tip->textMesh->gameObject().activeInHierarchy(), c.revealed)
            << ActorTypeName(c.type);
        EXPECT_EQ(tip->questionMark->activeInHierarchy(), !c.revealed) << ActorTypeName(c.type);
    }
}

TEST_F(DarkHelpContentTest, EachPictureIsTheKindsOwnSpriteTintedAsOnTheBoard) {
    Play(GameMode::Level, 1);
    // All units go on one bare object. Their type, sprite name and colour can be read from the
    // components without building a board.
    engine::GameObject* object = engine.CreateObject("kinds");
    const std::vector<Actor*> actors = {
        object->AddComponent<Barbarian>(), object->AddComponent<Weaver>(),
        object->AddComponent<ForceMage>(), object->AddComponent<Lancer>(),
        object->AddComponent<Reaper>(),    object->AddComponent<Box>(),
        object->AddComponent<Ninja>(),     object->AddComponent<Ghost>(),
        object->AddComponent<Beholder>(),  object->AddComponent<Cube>(),
        object->AddComponent<Overlord>()};
    for (const Actor* actor : actors) {
        const std::string name = ActorTypeName(actor->type);
        const HelpContent::Entry* entry = DarkEntry(actor->type);
        ASSERT_NE(entry, nullptr) << name;
        EXPECT_EQ(entry->spriteName, actor->actorSpriteName) << name;
        EXPECT_EQ(entry->isEnemy, actor->isEnemy) << name;
        // The band is drawn in the player's colour, the rest in their own.
        const engine::Color expected =
            actor->isEnemy ? actor->spriteColor : Constants::playerColor();
        const engine::Color tint = HelpContent::Tint(*entry);
        // Compared channel by channel with a tolerance for rounding, so a failure names the kind
        // and shows the channel that is off.
        EXPECT_FLOAT_EQ(tint.r, expected.r) << name;
        EXPECT_FLOAT_EQ(tint.g, expected.g) << name;
        EXPECT_FLOAT_EQ(tint.b, expected.b) << name;
        EXPECT_FLOAT_EQ(tint.a, expected.a) << name;
    }
}

TEST_F(DarkHelpContentTest, EachDescriptionSitsBesideItsPictureWithinTheScreen) {
    Play(GameMode::Level, 1);
    HelpPage* page = OpenHelp();
    // World x is 0 in the middle of the screen, so a screen 1000 wide reaches from -500 to 500.
    const float halfScreen = engine.screen.width / 2.0f;
    for (const engine::GameObject* overlay :
         {page->helpObject.get(), page->darkWorldHelpObject.get()}) {
        for (HelpScreenTip* tip : overlay->GetComponentsInChildren<HelpScreenTip>(true)) {
            const std::string name = ActorTypeName(tip->type);
            const engine::TextMesh& text = *tip->textMesh;
            // With a wrap width of 0 both text edges would fall on the centre, and the checks
            // below would pass without measuring anything.
            ASSERT_GT(text.wrapWidth, 0) << name;
            // A wrapped text is drawn as a block of its wrap width centred on its object.
            const float textLeft = text.transform().position().x - text.wrapWidth / 2;
            const float textRight = text.transform().position().x + text.wrapWidth / 2;
            const float pictureRight =
                tip->sRenderer->transform().position().x + tip->sRenderer->size.x / 2;
            // For example, a text centred at 100 with wrap width 160 reaches from 20 to 180. A
            // picture at -20 that is 60 wide ends at 10, so the two do not overlap.
            EXPECT_GE(textLeft, pictureRight) << name;
            EXPECT_LE(textRight, halfScreen) << name;
            EXPECT_GE(tip->sRenderer->transform().position().x - tip->sRenderer->size.x / 2,
                      -halfScreen)
                << name;
        }
    }
}

}  // namespace
