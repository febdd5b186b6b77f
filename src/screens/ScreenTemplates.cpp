#include "screens/ScreenTemplates.h"

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiCanvas.h"
#include "screens/HelpContent.h"
#include "screens/HelpPage.h"
#include "screens/HelpScreenTip.h"
#include "screens/MenuCanvas.h"
#include "screens/VictoryScreen.h"
#include "support/ColorContrast.h"
#include "support/ContrastOutline.h"
#include "support/InputPrompts.h"
#include "support/PopupManager.h"
#include "support/PopupOneButton.h"
#include "support/PopupTwoButtons.h"
#include "support/PromptText.h"

namespace {

using engine::Color;
using engine::Engine;
using engine::GameObject;
using engine::Transform;
using engine::Vec2;
using engine::Vec3;

constexpr const char* POPUP_LAYER = "Popup";
constexpr const char* HELP_LAYER = "UI";
constexpr int POPUP_TEXT_ORDER = 600;
// Above the match screen's own buttons, so nothing behind a popup takes a click.
constexpr int POPUP_BLOCKER_ORDER = 300;
constexpr int POPUP_BUTTON_ORDER = 400;
// The help page lies between the match's buttons and the popups.
constexpr int HELP_BLOCKER_ORDER = 250;
constexpr int HELP_BUTTON_ORDER = 260;

const Color kShade{0, 0, 0, 0.55f};
const Color kPanel{0.11f, 0.15f, 0.18f, 0.97f};
const Color kButton{0.22f, 0.34f, 0.38f, 1};
const Color kPopupText{0.9f, 0.95f, 0.95f, 1};
const Color kLightPage{0.94f, 0.94f, 0.9f, 0.97f};
const Color kLightPageText{0.1f, 0.12f, 0.14f, 1};
const Color kDarkPage{0.08f, 0.09f, 0.1f, 0.97f};
const Color kDarkPageText{0.86f, 0.9f, 0.86f, 1};

GameObject* Child(Engine& e, const std::string& name, Vec3 position, Transform& parent) {
    GameObject* object = e.CreateObject(name, &parent);
    object->transform().localPosition = position;
    return object;
}

engine::TextMesh* AddText(Engine& e, const std::string& name, const std::string& text,
                          Vec3 position, float fontSize, Transform& parent,
                          Color color = kPopupText, float wrapWidth = 0,
                          int sortingOrder = POPUP_TEXT_ORDER) {
    auto* mesh = Child(e, name, position, parent)->AddComponent<engine::TextMesh>();
    mesh->text = text;
    mesh->fontSize = fontSize;
    mesh->color = color;
    mesh->wrapWidth = wrapWidth;
    mesh->sortingOrder = sortingOrder;
    return mesh;
}

engine::SpriteRenderer* AddPanel(Engine& e, const std::string& name, Vec3 position, Vec2 size,
                                 Color color, Transform& parent, int sortingOrder,
                                 const std::string& layer = POPUP_LAYER) {
    auto* panel = Child(e, name, position, parent)->AddComponent<engine::SpriteRenderer>();
    panel->fillWhenNoSprite = true;
    panel->size = size;
    panel->color = color;
    panel->sortingLayer = layer;
    panel->sortingOrder = sortingOrder;
    return panel;
}

engine::Vec2 ScreenSize(const Engine& e) {
    return {static_cast<float>(e.screen.width), static_cast<float>(e.screen.height)};
}

// A popup's canvas scales what it holds, its shade too: at the smallest UI scale this still
// covers the screen.
engine::Vec2 ShadeSize(const Engine& e) {
    return ScreenSize(e) * (1 / engine::UiCanvas::MIN_SCALE);
}

// The popup grows with the UI scale as far as its panel stays on the screen, at whatever size
// the panel is given after it is built.
void AddCanvas(GameObject& root, engine::SpriteRenderer* panel) {
    root.AddComponent<engine::UiCanvas>()->roomPanel = panel;
}

// Dims the screen and swallows clicks that miss the popup's buttons.
void AddShade(Engine& e, Transform& root) {
    engine::SpriteRenderer* shade = AddPanel(e, "shade", {}, ShadeSize(e), kShade, root, 0);
    auto* blocker = shade->gameObject().AddComponent<engine::UiItem>();
    blocker->size = ShadeSize(e);
    blocker->sortingOrder = POPUP_BLOCKER_ORDER;
}

// A button with a panel behind its label; the label's object is "<name>Text".
engine::Button* AddButton(Engine& e, const std::string& name, const std::string& label,
                          Vec3 position, Transform& parent) {
    const Vec2 size{240, 64};
    engine::SpriteRenderer* panel = AddPanel(e, name, position, size, kButton, parent, 2);
    auto* button = panel->gameObject().AddComponent<engine::Button>();
    button->size = size;
    button->sortingOrder = POPUP_BUTTON_ORDER;
    AddText(e, name + "Text", label, {}, 28, panel->transform());
    return button;
}

// Built inactive and switched on at the end, so the components wake with their parts set.
GameObject* NewRoot(Engine& e, const std::string& name) {
    GameObject* root = e.CreateObject(name);
    root->SetActive(false);
    return root;
}

GameObject* BuildPopup(Engine& e, const std::string& name, bool twoButtons) {
    GameObject* root = NewRoot(e, name);
    Transform& t = root->transform();
    PopupOneButton* popup =
        twoButtons ? root->AddComponent<PopupTwoButtons>() : root->AddComponent<PopupOneButton>();
    AddShade(e, t);
    AddCanvas(*root, AddPanel(e, "panel", {}, {880, 400}, kPanel, t, 1));
    popup->mainText = AddText(e, "mainText", "", {0, 50, 0}, 28, t, kPopupText, 800);
    if (twoButtons) {
        auto* two = static_cast<PopupTwoButtons*>(popup);
        two->buttonOne = AddButton(e, "buttonOne", "Yes", {-160, -135, 0}, t);
        two->buttonTwo = AddButton(e, "buttonTwo", "No", {160, -135, 0}, t);
        two->buttonTwoText =
            two->buttonTwo->gameObject().GetComponentInChildren<engine::TextMesh>(true);
    } else {
        popup->buttonOne = AddButton(e, "buttonOne", "OK", {0, -135, 0}, t);
    }
    // Still inactive here, so the label is looked up among inactive objects too.
    popup->buttonOneText =
        popup->buttonOne->gameObject().GetComponentInChildren<engine::TextMesh>(true);
    root->SetActive(true);
    return root;
}

GameObject* BuildVictoryScreen(Engine& e) {
    GameObject* root = NewRoot(e, PopupManager::VICTORY_TEMPLATE);
    Transform& t = root->transform();
    auto* popup = root->AddComponent<PopupOneButton>();
    auto* victory = root->AddComponent<VictoryScreen>();
    AddPanel(e, "shade", {}, ShadeSize(e), kShade, t, 0);
    AddCanvas(*root, AddPanel(e, "panel", {}, {900, 620}, kPanel, t, 1));

    victory->titleText = AddText(e, "titleText", "", {0, 250, 0}, 56, t);
    auto* sprite =
        Child(e, "victorySpriteRenderer", {0, 150, 0}, t)->AddComponent<engine::SpriteRenderer>();
    sprite->size = {120, 120};
    sprite->sortingLayer = POPUP_LAYER;
    sprite->sortingOrder = 3;
    victory->victorySpriteRenderer = sprite;
    // The crown and the skull keep their tints, ringed where those fade into the panel.
    auto* outline = sprite->gameObject().AddComponent<ContrastOutline>();
    outline->target = sprite;
    outline->width = 3;
    outline->backdrop = [] { return ColorContrast::Over(kPanel, engine::Color::Black()); };
    popup->mainText = AddText(e, "mainText", "", {0, 55, 0}, 28, t, kPopupText, 820);
    victory->rankUpText = AddText(e, "rankUpText", "Rank up!", {0, -5, 0}, 32, t);
    victory->rewardText = AddText(e, "rewardText", "", {0, -60, 0}, 24, t, kPopupText, 820);
    victory->winsText = AddText(e, "winsText", "", {0, -115, 0}, 24, t);
    victory->oneMoreWinText =
        AddText(e, "oneMoreWinText", "One more win to rank up!", {0, -160, 0}, 24, t);

    // The whole screen is the button: any tap continues. A ring round it would lie off the
    // screen, so the keys focus the line that says so instead, which presses it too.
    GameObject* buttonObject = Child(e, "buttonOne", {}, t);
    auto* button = buttonObject->AddComponent<engine::Button>();
    button->size = ShadeSize(e);
    button->sortingOrder = POPUP_BUTTON_ORDER;
    button->navigable = false;
    GameObject* continueObject =
        Child(e, "continueButton", {0, -250, 0}, buttonObject->transform());
    auto* continueButton = continueObject->AddComponent<engine::Button>();
    continueButton->size = {460, 48};
    continueButton->sortingOrder = POPUP_BUTTON_ORDER;
    continueButton->onClick.AddListener([whole = engine::Ref<engine::Button>(button)] {
        if (whole) whole->OnPointerClick();
    });
    victory->clickAnywhereText =
        AddText(e, "clickAnywhereText", "", {}, 24, continueObject->transform());
    popup->buttonOne = button;
    popup->buttonOneText = victory->clickAnywhereText;
    popup->menuAnswers = false;

    root->SetActive(true);
    return root;
}

Transform& AddTip(Engine& e, const HelpContent::Entry& entry, Vec3 position, Color textColor,
                  Transform& overlay) {
    GameObject* object = Child(e, ActorTypeName(entry.type) + "Tip", position, overlay);
    auto* tip = object->AddComponent<HelpScreenTip>();
    tip->type = entry.type;
    auto* picture =
        Child(e, "sRenderer", {}, object->transform())->AddComponent<engine::SpriteRenderer>();
    if (e.resources.HasSprite(entry.spriteName)) {
        picture->sprite = e.resources.GetSprite(entry.spriteName);
    }
    picture->color = HelpContent::Tint(entry);
    picture->size = {72, 72};
    picture->sortingLayer = HELP_LAYER;
    picture->sortingOrder = 51;
    tip->sRenderer = picture;
    // A wrapped text is a block centred on its object: put the block's left edge just right
    // of the picture.
    constexpr float TEXT_WIDTH = 520;
    engine::TextMesh* text = AddText(e, "textMesh", entry.description, {50 + TEXT_WIDTH / 2, 0, 0},
                                     24, object->transform(), textColor, TEXT_WIDTH, 150);
    text->alignment = engine::TextAlignment::Left;
    tip->textMesh = text;
    tip->questionMark =
        &AddText(e, "questionMark", "?", {}, 56, object->transform(), textColor, 0, 150)
             ->gameObject();
    return object->transform();
}

// A controller closes the page with its own buttons; the pointer anywhere.
std::string CloseHint(const engine::InputBindings& bindings, const engine::LastDevice& device) {
    if (!device.controller()) return "Tap anywhere to close";
    std::vector<std::string> buttons;
    for (engine::Action action : {engine::Action::Cancel, engine::Action::Menu}) {
        const std::string word = InputPrompts::PadWordOf(bindings, action, device.family());
        if (!word.empty()) buttons.push_back(word);
    }
    if (buttons.empty()) return "Tap anywhere to close";
    return InputPrompts::OrList(buttons) + " to close";
}

// The page keeps clicks from the match's buttons beneath it. Its foot is a dark bar with the
// close button the keys focus, so the focus ring reads on either world's page.
void AddCloseBar(Engine& e, Transform& overlay) {
    auto* blocker = overlay.gameObject().AddComponent<engine::UiItem>();
    blocker->size = ScreenSize(e);
    blocker->sortingOrder = HELP_BLOCKER_ORDER;
    engine::SpriteRenderer* bar = AddPanel(e, "closeBar", {0, -328, 0}, {ScreenSize(e).x, 64},
                                           kPanel, overlay, 52, HELP_LAYER);
    engine::TextMesh* hint = AddText(e, "closeHint", "Tap anywhere to close", {-90, 0, 0}, 24,
                                     bar->transform(), kPopupText, 0, 150);
    PromptText::Attach(hint->gameObject(), &CloseHint);
    engine::SpriteRenderer* face = AddPanel(e, HelpPage::CLOSE_BUTTON, {200, 0, 0}, {150, 46},
                                            kButton, bar->transform(), 53, HELP_LAYER);
    auto* close = face->gameObject().AddComponent<engine::Button>();
    close->size = {150, 46};
    close->sortingOrder = HELP_BUTTON_ORDER;
    AddText(e, std::string(HelpPage::CLOSE_BUTTON) + "Text", "Close", {}, 24, face->transform(),
            kPopupText, 0, 150);
}

// Two columns of six: the band's kinds and their objects on the left, the enemies on the
// right.
GameObject* BuildOverlay(Engine& e, const std::string& name, bool darkWorld, Transform& parent) {
    GameObject* overlay = e.CreateObject(name, &parent);
    overlay->SetActive(false);
    Transform& t = overlay->transform();
    const Color textColor = darkWorld ? kDarkPageText : kLightPageText;
    AddPanel(e, "background", {}, ScreenSize(e), darkWorld ? kDarkPage : kLightPage, t, 50,
             HELP_LAYER);
    const std::vector<HelpContent::Entry>& entries = HelpContent::ForWorld(darkWorld);
    constexpr int ROWS = 6;
    std::vector<Transform*> tips;
    for (size_t i = 0; i < entries.size(); ++i) {
        const int column = static_cast<int>(i) / ROWS;
        const int row = static_cast<int>(i) % ROWS;
        const Vec3 position{column == 0 ? -580.0f : 60.0f, 250.0f - 100.0f * row, 0};
        tips.push_back(&AddTip(e, entries[i], position, textColor, t));
    }
    // The page fills the screen at its designed size: it follows the smaller steps only. The
    // foot keeps its size, for the finger that closes the page.
    MenuCanvas::Gather(e, "tipsCanvas", &t, {}, ScreenSize(e), engine::UiCanvas::MAX_SCALE, tips);
    AddCloseBar(e, t);
    return overlay;
}

GameObject* BuildHelpPage(Engine& e) {
    GameObject* root = e.CreateObject(ScreenTemplates::HELP_PAGE_TEMPLATE);
    auto* page = root->AddComponent<HelpPage>();
    page->helpObject = BuildOverlay(e, "helpObject", false, root->transform());
    page->darkWorldHelpObject = BuildOverlay(e, "darkWorldHelpObject", true, root->transform());
    return root;
}

}  // namespace

void ScreenTemplates::Register(engine::Resources& resources) {
    resources.RegisterTemplate(PopupManager::ONE_BUTTON_TEMPLATE, [](Engine& e) {
        return BuildPopup(e, PopupManager::ONE_BUTTON_TEMPLATE, false);
    });
    resources.RegisterTemplate(PopupManager::TWO_BUTTONS_TEMPLATE, [](Engine& e) {
        return BuildPopup(e, PopupManager::TWO_BUTTONS_TEMPLATE, true);
    });
    resources.RegisterTemplate(PopupManager::VICTORY_TEMPLATE, BuildVictoryScreen);
    resources.RegisterTemplate(HELP_PAGE_TEMPLATE, BuildHelpPage);
}
