/*
 * Checks the button that starts one numbered level: what its template builds, what a click changes
 * in the match settings, and when the "game" scene loads. Each test gets a fresh button from the
 * fixture, usually sets levelNum and clicks, then steps simulated time, because the load follows
 * the click with a delay. The registered scene only counts its loads, so no match runs here. The
 * match settings are global, so they are reset before and after each test.
 */
#include "match/LevelObject.h"
#include "support/MatchSettings.h"

#include <gtest/gtest.h>

#include "../engine/EngineFixture.h"
#include "FreshRun.h"
#include "match/Levels.h"

namespace {

class LevelObjectTest : public EngineFixture {
  protected:
    // Practice units are set beforehand so that a test can see them emptied when a level starts.
    // The loading object starts hidden, so a click that shows it can be noticed.
    LevelObjectTest() {
        ResetMatchSettings();
        MatchSettings::Current().practicePlayerUnits = {ActorType::Mage};
        engine.RegisterScene("game", [this](engine::Engine&) { ++gameLoads; });
        LevelObject::RegisterTemplate(engine.resources);
        button = engine.resources.Instantiate(engine, "LevelObject")->GetComponent<LevelObject>();
        loading = engine.CreateObject("loadingScreen");
        loading->SetActive(false);
        button->loadingScreen = loading;
        Frames(1);
    }
    ~LevelObjectTest() override { ResetMatchSettings(); }

    void Click() { button->levelButton->OnPointerClick(); }

    LevelObject* button = nullptr;
    engine::GameObject* loading = nullptr;
    int gameLoads = 0;
};

TEST_F(LevelObjectTest, TemplateHoldsItsParts) {
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->gameObject().name, "LevelObject");
    ASSERT_TRUE(button->levelButton);
    ASSERT_TRUE(button->levelNumTextMesh);
    ASSERT_TRUE(button->checkMark);
    EXPECT_EQ(button->levelButton->gameObject().name, "levelButton");
    EXPECT_FALSE(button->checkMark->gameObject().activeSelf());
}

TEST_F(LevelObjectTest, StartsItsLevelAMomentAfterTheClick) {
    button->levelNum = 15;
    Click();
    EXPECT_TRUE(loading->activeSelf());
    // Right after the click the mode is still Ranked. The scene load falls between 0.2 and 0.4
    // seconds, and by then the settings have changed too.
    EXPECT_EQ(MatchSettings::Current().gameMode, GameMode::Ranked);

    Seconds(0.2f);
    EXPECT_EQ(gameLoads, 0);
    Seconds(0.2f);
    EXPECT_EQ(gameLoads, 1);
    EXPECT_EQ(engine.activeScene(), "game");
    EXPECT_EQ(MatchSettings::Current().gameMode, GameMode::Level);
    EXPECT_EQ(MatchSettings::Current().overrideLevel, 15);
    EXPECT_TRUE(MatchSettings::Current().darkWorld);
    EXPECT_TRUE(MatchSettings::Current().practicePlayerUnits.empty());
}

TEST_F(LevelObjectTest, ALightWorldLevelPlaysTheLightWorld) {
    // Starts from the opposite value, so the test shows that the level writes false and does not
    // just leave the flag alone.
    MatchSettings::Current().darkWorld = true;
    button->levelNum = 3;
    Click();
    Seconds(0.5f);
    EXPECT_EQ(MatchSettings::Current().overrideLevel, 3);
    EXPECT_FALSE(MatchSettings::Current().darkWorld);
}

TEST_F(LevelObjectTest, ANumberWithoutALevelDoesNothing) {
    // Levels run from 1 to 24, so 25 is the first number past the end.
    button->levelNum = 25;
    Click();
    Seconds(0.5f);
    EXPECT_FALSE(loading->activeSelf());
    EXPECT_EQ(gameLoads, 0);
    EXPECT_EQ(MatchSettings::Current().overrideLevel, -1);
}

TEST_F(LevelObjectTest, AHiddenButtonDoesNotListen) {
    button->levelNum = 2;
    button->gameObject().SetActive(false);
    Click();
    // The button is shown again before the wait, so a click that had merely been held back would
    // still start the level and be caught.
    button->gameObject().SetActive(true);
    Seconds(0.5f);
    EXPECT_EQ(gameLoads, 0);

    // Shown again it listens once, not twice.
    Click();
    Seconds(0.5f);
    EXPECT_EQ(gameLoads, 1);
}

TEST_F(LevelObjectTest, DarkWorldColoursTheNumberCheckAndBox) {
    button->SetDarkWorld();
    const engine::Color green = {110.0f / 255, 165.0f / 255, 68.0f / 255, 1};
    EXPECT_EQ(button->levelNumTextMesh->color, green);
    EXPECT_EQ(button->checkMark->color, green);
    auto* box = button->levelButton->gameObject().GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->color, (engine::Color{31.0f / 255, 46.0f / 255, 53.0f / 255, 1}));
}

}  // namespace
