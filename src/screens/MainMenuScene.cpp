/*
 * Builds the whole menu scene in code: shared objects first, then the menu's controls, then its
 * sub-screens, and it wires them together before anything can be clicked. Small helpers create the
 * pieces, and the builders either store them in the fields of MainMenu or of a sub-screen's
 * component, or return them for Build to store. MainMenu stays inactive all the while and is
 * switched on near the end, once its references are filled. The practice, endless and records
 * screens are inactive from the start of their own builders. Groups of items are handed to
 * MenuCanvas for scaling only after the items exist.
 */
#include "screens/MainMenuScene.h"

#include <string>

#include "board/Constants.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "match/Levels.h"
#include "screens/CurrentUpdate.h"
#include "screens/HeroObject.h"
#include "screens/Leaderboard.h"
#include "screens/MainMenu.h"
#include "screens/MenuCanvas.h"
#include "screens/MenuLayout.h"
#include "screens/ScreenBonus.h"
#include "screens/ScreenChallenge.h"
#include "screens/ScreenControls.h"
#include "screens/ScreenOptions.h"
#include "screens/ScreenPlaySettings.h"
#include "screens/VersionNum.h"
#include "support/Helpers.h"
#include "support/Later.h"
#include "support/MusicBank.h"
#include "support/PingPongTextFader.h"
#include "support/PopupManager.h"
#include "support/SoundManager.h"

namespace {

using Depth = MenuLayout::Depth;

// Distance of each world's column from the centre line: Light World stands at x = -230 and Dark
// World at x = 230. Play buttons 240 wide therefore cover 110 to 350 on either side.
constexpr float kWorldColumn = 230;

// Makes a button of the main menu itself: it has no parent and lies at the menu's depth. Buttons
// of sub-screens call MenuLayout::Button directly, since they need their screen as parent and
// Depth::Screen.
engine::Button* MenuButton(engine::Engine& e, const std::string& name, const std::string& label,
                           engine::Vec3 at, engine::Vec2 size = {210, 58}) {
    return MenuLayout::Button(e, name, label, at, size, nullptr, Depth::Menu);
}

// A text that breathes between its own colour and another, to draw the eye.
void Breathe(engine::TextMesh& text, engine::Color to, float duration) {
    auto* fader = text.gameObject().AddComponent<PingPongTextFader>();
    // Its fields are set before it starts fading.
    fader->SetEnabled(false);
    // The fader sits on the text's own object but still needs the pointer, and the text must
    // already exist. Only the far colour and the duration are given here.
    fader->textMesh = &text;
    fader->endColor = to;
    fader->duration = duration;
    fader->SetEnabled(true);
}

// Returns the object rather than the TextMesh, because callers either ignore the result, as for
// titles, or keep it as something to show and hide, as for the loading texts.
engine::GameObject* ScreenText(engine::Engine& e, const std::string& name, const std::string& text,
                               engine::Vec3 at, float size, engine::Transform* parent) {
    return &MenuLayout::Text(e, name, text, at, size, parent, Depth::Screen)->gameObject();
}

// Both worlds: the rank above its play button, the rank itself a button that plays too.
void WorldColumns(engine::Engine& e, MainMenu& menu) {
    // Light World is built first, then Dark World, from the same code, so a change to sizes or
    // heights keeps both columns alike. The object names differ per world, and so do the fields
    // filled at the end.
    for (const bool dark : {false, true}) {
        const float x = dark ? kWorldColumn : -kWorldColumn;
        const std::string world = dark ? "Dark World" : "Light World";
        engine::Button* rankButton =
            MenuButton(e, dark ? "darkWorldRankButton" : "lightWorldRankButton", world + " rank",
                       {x, 110, 0}, {210, 84});
        // The button's own label becomes a small caption moved up by 22, leaving room for the
        // large number below. With the button centred at y = 110, the caption stands at 132 and
        // the rank at 96, both inside its span of 68 to 152.
        engine::TextMesh* caption = rankButton->label();
        caption->fontSize = 22;
        caption->transform().localPosition = {0, 22, 0};
        // Parented to the rank button, so its position is relative to that button and it moves and
        // scales with it. The "1" is only a starting text; MainMenu gets the mesh through its rank
        // field.
        engine::TextMesh* rank =
            MenuLayout::Text(e, dark ? "darkWorldRank" : "lightWorldRank", "1", {0, -14, 0}, 40,
                             &rankButton->transform(), Depth::Menu);
        rank->sortingOrder = 101;
        engine::Button* play = MenuButton(e, dark ? "darkWorldPlayButton" : "playButton", world,
                                          {x, 10, 0}, {240, 64});
        // Placed at the same point as the play button, so the text can stand in for it while a
        // match loads. It is a separate object without a parent, which means hiding the button
        // does not hide it.
        engine::GameObject* loading =
            &MenuLayout::Text(e, dark ? "darkWorldLoadingText" : "loadingText", "Loading...",
                              {x, 10, 0}, 30, nullptr, Depth::Menu)
                 ->gameObject();
        // These fields must be filled before Build activates the menu, and before its own later
        // steps: the loading texts are read back to make them breathe, and the buttons to group
        // them for scaling.
        if (dark) {
            menu.darkWorldRankButton = rankButton;
            menu.darkWorldRank = rank;
            menu.darkWorldPlayButton = play;
            menu.darkWorldLoadingText = loading;
        } else {
            menu.lightWorldRankButton = rankButton;
            menu.lightWorldRank = rank;
            menu.playButton = play;
            menu.loadingText = loading;
        }
    }
}

// Builds the credits as one panel with its lines as children. The panel starts fully transparent,
// in step with creditsAlpha starting at 0; MainMenu receives the panel and the lines separately so
// it can fade them.
void Credits(engine::Engine& e, MainMenu& menu) {
    engine::SpriteRenderer* bg = MenuLayout::Panel(e, "creditsBg", {0, 0, 0}, {760, 420},
                                                   {1, 1, 1, 0}, nullptr, Depth::Screen);
    menu.creditsBg = bg;
    const char* lines[] = {
        "Torvane",
        "Design, code, music and sound: the Torvane developers",
        "Sprites: the game-icons collection, CC BY 3.0",
        "(their authors are listed in assets/sprites/ATTRIBUTION.md)",
        "Font: DejaVu Sans, under the Bitstream Vera and DejaVu licences",
        "Click anywhere to close",
    };
    float y = 150;
    for (size_t i = 0; i < std::size(lines); ++i) {
        const bool title = i == 0;
        engine::TextMesh* text =
            MenuLayout::Text(e, "creditsText" + std::to_string(i), lines[i], {0, y, 0},
                             title ? 40.0f : 22.0f, &bg->transform(), Depth::Screen);
        // Leaves 20 on each side of the 760 wide panel. A line long enough to wrap takes more
        // height than the fixed step below allows for.
        text->wrapWidth = 720;
        menu.creditsText.emplace_back(text);
        y -= title ? 70 : 48;
    }
    // Only the panel is listed, since the lines are its children and follow it. Its own size
    // serves as the size of the group.
    MenuCanvas::Gather(e, "creditsCanvas", nullptr, {}, bg->size, engine::UiCanvas::MAX_SCALE,
                       {&bg->transform()});
}

// While a match loads, nothing else takes a click.
engine::GameObject* ClickShield(engine::Engine& e) {
    engine::SpriteRenderer* panel = MenuLayout::Panel(e, "clickShield", {0, 0, 0}, {1280, 720},
                                                      {0, 0, 0, 0.35f}, nullptr, Depth::Screen);
    panel->sortingLayer = "Popup";
    // The panel is what is seen, and this item is what the UI can hit, so it needs the same full
    // size of its own. Both are lifted above the menu, the panel by its layer and the item by its
    // order.
    auto* shield = panel->gameObject().AddComponent<engine::UiItem>();
    shield->size = {1280, 720};
    shield->sortingOrder = 290;
    return &panel->gameObject();
}

// Builds the practice screen and returns its component, because Build needs it twice: its object
// goes to MainMenu, and the component itself goes to the options screen.
ScreenChallenge* PracticeScreen(engine::Engine& e) {
    engine::GameObject* screen = MenuLayout::Screen(e, "challengeObject", "Practice");
    // Switched off before the component is added, so its fields are set before it can wake. It
    // then stays off until the menu opens it.
    screen->SetActive(false);
    auto* challenge = screen->AddComponent<ScreenChallenge>();
    engine::Transform* root = &screen->transform();
    challenge->backButton = MenuLayout::Button(e, "backButton", "Back", {-520, -300, 0}, {160, 54},
                                               root, Depth::Screen);

    ScreenText(e, "levelsTitle", "Tutorial levels", {-330, 245, 0}, 28, root);
    // Left empty here; it only fixes where the contents begin, below the title at y = 245.
    engine::GameObject* container = e.CreateObject("buttonsContainer", root);
    container->transform().localPosition = {-420, 190, 0};
    challenge->buttonsContainer = &container->transform();

    engine::GameObject* practice = e.CreateObject("practiceContainer", root);
    challenge->practiceContainer = practice;
    // The practice title, rank controls, world toggle, unit choices and Go button all hang from
    // this inner object. Switching it off hides them together while practiceContainer itself can
    // stay active.
    engine::GameObject* hide = e.CreateObject("hideContainer", &practice->transform());
    challenge->hideContainer = hide;
    engine::Transform* p = &hide->transform();
    ScreenText(e, "practiceTitle", "Practice match", {-330, 40, 0}, 28, p);
    challenge->prevRank =
        MenuLayout::Button(e, "prevRank", "<", {-470, -20, 0}, {60, 54}, p, Depth::Screen);
    challenge->rankText =
        MenuLayout::Text(e, "rankText", "Rank: 1", {-330, -20, 0}, 28, p, Depth::Screen);
    challenge->nextRank =
        MenuLayout::Button(e, "nextRank", ">", {-190, -20, 0}, {60, 54}, p, Depth::Screen);
    challenge->darkWorldToggle =
        MenuLayout::Toggle(e, "darkWorldToggle", "Dark World", {-470, -90, 0}, p, Depth::Screen);
    challenge->goButton =
        MenuLayout::Button(e, "goButton", "Go!", {-330, -170, 0}, {200, 58}, p, Depth::Screen);

    // One choice per kind, a column per world; up to three make the band.
    ScreenText(e, "heroesTitle", "Units (up to 3)", {110, 40, 0}, 24, p);
    const ActorType kinds[] = {ActorType::Warrior, ActorType::Cavalry,   ActorType::Mage,
                               ActorType::Wizard,  ActorType::Paladin,   ActorType::Barbarian,
                               ActorType::Weaver,  ActorType::ForceMage, ActorType::Lancer,
                               ActorType::Reaper};
    // The index alone places each toggle: the first five go in the left column and the rest in the
    // right, 45 apart. ForceMage has i = 7, so it lands at x = 170, y = -20 - 45 * 2 = -110. An
    // eleventh kind would land on Barbarian, because the row wraps at five while x stays at 170.
    // The order of the array therefore decides the column.
    int i = 0;
    for (ActorType kind : kinds) {
        const float x = i < 5 ? -20.0f : 170.0f;
        const float y = -20 - 45 * static_cast<float>(i % 5);
        const std::string name = ActorTypeName(kind);
        engine::Toggle* toggle =
            MenuLayout::Toggle(e, "HeroObject " + name, name, {x, y, 0}, p, Depth::Screen);
        auto* hero = toggle->gameObject().AddComponent<HeroObject>();
        hero->type = kind;
        hero->toggleControl = toggle;
        // The toggle's new value is dropped, so HeroToggled is told neither which choice changed
        // nor how. The same call serves all the toggles, and the screen can look at heroObjects
        // for their state.
        toggle->onValueChanged.AddListener(
            [screen = IfAlive(*challenge, &ScreenChallenge::HeroToggled)](bool) { screen(); });
        challenge->heroObjects.emplace_back(hero);
        ++i;
    }

    // Hangs from the screen's root and not from practiceContainer, so the two parts can be shown
    // or hidden independently.
    engine::GameObject* placement = e.CreateObject("placementMatchContainer", root);
    challenge->placementMatchContainer = placement;
    engine::Transform* pm = &placement->transform();
    ScreenText(e, "placementTitle", "Placement match", {480, 40, 0}, 24, pm);
    challenge->lightPlacementButton = MenuLayout::Button(
        e, "lightPlacementButton", "Light World", {480, -20, 0}, {220, 54}, pm, Depth::Screen);
    challenge->darkPlacementButton = MenuLayout::Button(
        e, "darkPlacementButton", "Dark World", {480, -85, 0}, {220, 54}, pm, Depth::Screen);

    // Kept outside both containers, so hiding them leaves this text visible.
    challenge->loadingScreen = ScreenText(e, "loadingScreen", "Loading...", {0, 0, 0}, 40, root);
    MenuCanvas::FitScreen(e, *root, challenge->backButton->transform(), {1180, 520});
    return challenge;
}

ScreenBonus* EndlessScreen(engine::Engine& e) {
    engine::GameObject* screen = MenuLayout::Screen(e, "bonusObject", "Endless");
    screen->SetActive(false);
    auto* bonus = screen->AddComponent<ScreenBonus>();
    engine::Transform* root = &screen->transform();
    bonus->backButton = MenuLayout::Button(e, "backButton", "Back", {-520, -300, 0}, {160, 54},
                                           root, Depth::Screen);
    // One row of the endless screen: names and label for the objects to create, and pointers to
    // the ScreenBonus members that receive them. This lets one loop fill fields that have
    // different names.
    struct Run {
        const char* button;
        const char* label;
        const char* score;
        engine::Vec3 at;
        engine::Ref<engine::Button> ScreenBonus::*buttonField;
        engine::Ref<engine::TextMesh> ScreenBonus::*scoreField;
    };
    // The names and the member pointers in a row must belong together. All button fields share one
    // type, as do all score fields, so a mixed-up row would still compile and show a score beside
    // the wrong run.
    const Run runs[] = {
        {"lightEndlessButton",
         "Light World",
         "lightHighScore",
         {-300, 170, 0},
         &ScreenBonus::lightEndlessButton,
         &ScreenBonus::lightHighScore},
        {"darkEndlessButton",
         "Dark World",
         "darkHighScore",
         {-300, 60, 0},
         &ScreenBonus::darkEndlessButton,
         &ScreenBonus::darkHighScore},
        {"lightTimedEndlessButton",
         "Light World, timed",
         "lightTimedHighScore",
         {-300, -50, 0},
         &ScreenBonus::lightTimedEndlessButton,
         &ScreenBonus::lightTimedHighScore},
        {"darkTimedEndlessButton",
         "Dark World, timed",
         "darkTimedHighScore",
         {-300, -160, 0},
         &ScreenBonus::darkTimedEndlessButton,
         &ScreenBonus::darkTimedHighScore},
    };
    for (const Run& run : runs) {
        bonus->*run.buttonField =
            MenuLayout::Button(e, run.button, run.label, run.at, {280, 58}, root, Depth::Screen);
        // The score stands 230 to the right of its button: for the first run that is x = -300 +
        // 230 = -70, at the same y = 170.
        bonus->*run.scoreField = MenuLayout::Text(
            e, run.score, "Floor 1", run.at + engine::Vec3{230, 0, 0}, 26, root, Depth::Screen);
    }
    bonus->statsText = MenuLayout::Text(e, "statsText", "", {330, 40, 0}, 26, root, Depth::Screen);
    bonus->loadingScreen = ScreenText(e, "loadingScreen", "Loading...", {0, -260, 0}, 40, root);
    MenuCanvas::FitScreen(e, *root, bonus->backButton->transform(), {1060, 560});
    return bonus;
}

// The simplest of the sub-screens: a Back button and one text, empty at first, that holds all the
// records. It follows the same order as the others: switch off, add the component, fill its
// fields, fit to the screen.
Leaderboard* RecordsScreen(engine::Engine& e) {
    engine::GameObject* screen = MenuLayout::Screen(e, "leaderboardObject", "Records");
    screen->SetActive(false);
    auto* records = screen->AddComponent<Leaderboard>();
    engine::Transform* root = &screen->transform();
    records->backButton = MenuLayout::Button(e, "backButton", "Back", {-520, -300, 0}, {160, 54},
                                             root, Depth::Screen);
    records->recordsText =
        MenuLayout::Text(e, "recordsText", "", {0, 20, 0}, 28, root, Depth::Screen);
    MenuCanvas::FitScreen(e, *root, records->backButton->transform(), {900, 480});
    return records;
}

}  // namespace

void MainMenuScene::Build(engine::Engine& e) {
    Levels::Init();
    e.CreateObject("Main Camera")->AddComponent<engine::Camera>();
    // This and the popup manager are created active and ahead of the menu, so both already exist
    // when MainMenu wakes at the end of Build.
    e.CreateObject("SoundManager")->AddComponent<SoundManager>();
    e.CreateObject("PopupManager")->AddComponent<PopupManager>();

    // Made inactive so its fields are set before it wakes and subscribes to its buttons.
    engine::GameObject* menuObject = e.CreateObject("MainMenu");
    menuObject->SetActive(false);
    auto* menu = menuObject->AddComponent<MainMenu>();
    auto* music = menuObject->AddComponent<engine::AudioSource>();
    music->isMusic = true;
    music->loop = true;
    const auto& tracks = MusicBank::LightWorldTracks();
    // The guard matters because front() on an empty list is undefined behaviour. Without tracks,
    // the source simply gets no clip here, and the menu still receives it.
    if (!tracks.empty()) music->clip = tracks.front();
    menu->audioSource = music;

    engine::TextMesh* logo =
        MenuLayout::Text(e, "logoTransform", "Torvane", {0, 265, 0}, 84, nullptr, Depth::Menu);
    logo->color = Constants::korrinLightBlue;
    menu->logoTransform = &logo->transform();
    engine::TextMesh* newHere =
        MenuLayout::Text(e, "newHereText", "New here? Practice opens the tutorial levels.",
                         {0, 190, 0}, 26, nullptr, Depth::Menu);
    Breathe(*newHere, Constants::korrinLightBlue, 1.2f);
    menu->newHereText = &newHere->gameObject();
    WorldColumns(e, *menu);
    // The menu keeps these as objects, so the text component is fetched again. They pulse with a
    // duration of 0.5 against 1.2 for the hint above. WorldColumns must have run first, or the
    // references would still be empty.
    for (engine::GameObject* loading :
         {menu->loadingText.get(), menu->darkWorldLoadingText.get()}) {
        Breathe(*loading->GetComponent<engine::TextMesh>(), Constants::korrinLightBlue, 0.5f);
    }

    // The four buttons of this row are 230 apart and 210 wide, leaving gaps of 20. Their outer
    // edges reach -450 and 450, exactly the width of 900 given to the menuBody group below, so a
    // wider row needs a wider group.
    menu->challengeButton = MenuButton(e, "challengeButton", "Practice", {-345, -110, 0});
    menu->bonusButton = MenuButton(e, "bonusButton", "Endless", {-115, -110, 0});
    // MainMenu has no field for this button, so its handler is attached here instead of by the
    // menu. The local pointer is still needed later to put the button in the scaled group.
    engine::Button* options = MenuButton(e, "optionsButton", "Options", {115, -110, 0});
    options->onClick.AddListener(IfAlive(*menu, &MainMenu::HandleSettingsButton));
    menu->settingsButton = MenuButton(e, "settingsButton", "Settings", {115, -180, 0});
    menu->leaderboardButton = MenuButton(e, "leaderboardButton", "Records", {345, -110, 0});

    menu->soundButton = MenuButton(e, "soundButton", "Sound", {-520, -300, 0}, {150, 54});
    // A child of the sound button, so it keeps its place on it: at -45 and 40 wide it covers -65
    // to -25 of a button that reaches from -75 to 75.
    engine::SpriteRenderer* noSound =
        MenuLayout::Panel(e, "noSoundSprite", {-45, 0, 0}, {40, 40}, {1, 0.45f, 0.4f, 1},
                          &menu->soundButton->transform(), Depth::Menu);
    // The sprite is requested only if the resources hold it; otherwise the field is set to null.
    noSound->sprite =
        e.resources.HasSprite("speaker-off") ? Helpers::GetSprite("speaker-off") : nullptr;
    noSound->sortingOrder = 2;
    menu->noSoundSprite = &noSound->gameObject();
    menu->creditsButton = MenuButton(e, "creditsButton", "Credits", {-350, -300, 0}, {150, 54});
    menu->quitButton = MenuButton(e, "quitButton", "Quit", {520, -300, 0}, {150, 54});

    engine::GameObject* version = e.CreateObject("VersionNum");
    auto* versionNum = version->AddComponent<VersionNum>();
    versionNum->versionNumText =
        MenuLayout::Text(e, "versionNumText", "", {600, -345, 0}, 18, nullptr, Depth::Menu);

    engine::GameObject* news = CurrentUpdate::Create(e, {0, -205, 0}, nullptr);
    // The news panel stands close above the bottom left corner's buttons: they keep their size.
    MenuCanvas::Gather(
        e, "menuBody", nullptr, {}, {900, 620}, engine::UiCanvas::MAX_SCALE,
        {menu->logoTransform.get(), &newHere->transform(), &menu->lightWorldRankButton->transform(),
         &menu->darkWorldRankButton->transform(), &menu->playButton->transform(),
         &menu->darkWorldPlayButton->transform(), &menu->loadingText->transform(),
         &menu->darkWorldLoadingText->transform(), &menu->challengeButton->transform(),
         &menu->bonusButton->transform(), &options->transform(), &menu->settingsButton->transform(),
         &menu->leaderboardButton->transform(), &news->transform()});
    // A group apart from the menu's body, tied to the bottom right corner and with its own scale
    // limit, so the Quit button and version text stay in that corner.
    MenuCanvas::Gather(e, "quitCorner", nullptr, MenuCanvas::BOTTOM_RIGHT, {},
                       MenuCanvas::CORNER_SCALE,
                       {&menu->quitButton->transform(), &versionNum->versionNumText->transform()});
    Credits(e, *menu);
    ScreenChallenge* challenge = PracticeScreen(e);
    menu->challengeObject = &challenge->gameObject();
    menu->bonusObject = &EndlessScreen(e)->gameObject();
    // The options, play settings and controls screens form a chain and are built from the outside
    // in, because each later one needs the object and a button of the one before it. Every screen
    // gets a link back to its predecessor and the button that leads to it, and the predecessor
    // gets a link forward. Creating them in another order would leave nothing to link to.
    ScreenOptions* settings = ScreenOptions::Create(e);
    settings->screenChallenge = challenge;
    // The same source that MainMenu holds, so the options screen and the menu act on one piece of
    // music.
    settings->mainMenuAudioSource = music;
    menu->settingsObject = &settings->gameObject();
    ScreenPlaySettings* play = ScreenPlaySettings::Create(e);
    play->optionsScreen = &settings->gameObject();
    play->opener = settings->playSettingsButton;
    settings->playSettings = play;
    menu->playSettingsObject = &play->gameObject();
    ScreenControls* controls = ScreenControls::Create(e);
    controls->previousScreen = &play->gameObject();
    controls->opener = play->controlsButton;
    play->controls = controls;
    menu->controlsObject = &controls->gameObject();
    menu->leaderboardObject = &RecordsScreen(e)->gameObject();
    menu->clickShield = ClickShield(e);
    // Everything the menu refers to must be assigned above this line, since activation is when it
    // wakes and subscribes. A new button field filled later would miss that.
    menuObject->SetActive(true);

    // The menus work with the keys and a controller alone: the arrows move a focus ring,
    // Submit presses, Cancel closes.
    e.ui.SetKeyboardNavigation(true);
    // The listener list belongs to the engine's UI and not to the menu object, so the call is
    // bound through IfAlive rather than to a bare pointer.
    e.ui.onCancel.AddListener(IfAlive(*menu, &MainMenu::HandleCancel));
}
