/*
 * Lets the player rebind actions through a grid of buttons, one row per action and one column per
 * place. A click goes to Pick, which remembers the place and sets the engine's input capture
 * listening; Update polls the capture and hands a caught name to Caught, which binds it, stores
 * the whole set and reports the outcome. ShowBindings then rewrites the labels from the engine's
 * bindings, so the buttons hold no state of their own. The picked action and place have a meaning
 * only while the capture listens or its result is being handled.
 */
#include "screens/ScreenControls.h"

#include "engine/Engine.h"
#include "screens/MenuLayout.h"
#include "support/InputPrompts.h"
#include "support/Later.h"
#include "support/PromptText.h"

namespace {

using Depth = MenuLayout::Depth;
using engine::Action;

// Rows run down from here by the action's number: row 0 at 215, row 3 at 215 - 3 * 42 = 89. The
// status text sits at -211, so an eleventh row, at -205, would land on it.
constexpr float kTopRow = 215;
constexpr float kRowStep = 42;
constexpr float kNameX = -470;
// The columns are 230 apart and a place is 210 wide, which leaves a gap of 20; the 38 high buttons
// leave 4 between rows 42 apart.
constexpr float kPlaceX[ScreenControls::PLACES] = {-120, 110, 340};
constexpr engine::Vec2 kPlaceSize{210, 38};
const char* const kPlaceWords[ScreenControls::PLACES] = {"Key", "Second key", "Controller"};
// Indexed by place like the words above, so both must keep the order of the places, with the
// controller at PAD_PLACE. The suffixes end up in object names.
const char* const kPlaceSuffix[ScreenControls::PLACES] = {"Key1", "Key2", "Pad"};
// Quieter than a label, still well readable on the screen's panel.
const engine::Color kNoteColor{0.7f, 0.78f, 0.8f, 1};
const char* const kEmpty = "-";

// Gives the wording for labels and messages. An action without a case falls back to its engine
// name, so a new one still gets a readable row.
std::string Say(Action action) {
    switch (action) {
        case Action::Submit:
            return "Select";
        case Action::Menu:
            return "Menu / quit";
        case Action::Restart:
            return "Restart level";
        case Action::Fullscreen:
            return "Full screen";
        default:
            return engine::ActionName(action);
    }
}

// What moves the focus ring, picks and leaves, on the device in hand.
std::string FocusHint(const engine::InputBindings& b, const engine::LastDevice& device) {
    // The order matters: the words are joined in it and then compared with two fixed strings
    // below.
    const Action ways[4] = {Action::Up, Action::Left, Action::Down, Action::Right};
    std::string move;
    for (Action way : ways) {
        // The hint names only the first key of each direction; a second key works as a binding but
        // is not mentioned.
        const std::string word = device.controller()
                                     ? InputPrompts::PadWordOf(b, way, device.family())
                                     : InputPrompts::KeyWord(b.Of(way).keys[0]);
        move += (move.empty() ? "" : "/") + (word.empty() ? kEmpty : word);
    }
    // Only this exact set is shortened. With one direction rebound to W, for example, the text
    // stays as "W/Left/Down/Right".
    if (move == "Up/Left/Down/Right") move = "Arrow Keys";
    if (move == "DPad Up/DPad Left/DPad Down/DPad Right") move = "DPad";
    if (device.controller()) move += " or Joystick";
    return move + " move, " + InputPrompts::For(b, device, Action::Submit) + " picks, " +
           InputPrompts::For(b, device, Action::Cancel) + " goes back";
}

engine::Engine& Current() {
    return engine::Engine::Current();
}

}  // namespace

std::string ScreenControls::PlaceName(Action action, int place) {
    return std::string("controls") + engine::ActionName(action) + kPlaceSuffix[place];
}

// Adds the click listeners at each enable; OnDisable takes them off again, so reopening the page
// does not make one click count twice.
void ScreenControls::OnEnable() {
    for (Action action : engine::kActions) {
        for (int place = 0; place < PLACES; ++place) {
            engine::Ref<engine::Button>& button = places[static_cast<int>(action)][place];
            if (!button) continue;
            // The listener keeps a reference it can test and its own copies of the action and
            // place, so a click that comes after the page is gone does nothing.
            button->onClick.AddListener([page = engine::Ref<ScreenControls>(this), action, place] {
                if (ScreenControls* alive = page.get()) alive->Pick(action, place);
            });
        }
    }
    if (resetButton) {
        resetButton->onClick.AddListener(IfAlive(*this, &ScreenControls::HandleResetClicked));
    }
    if (backButton) {
        backButton->onClick.AddListener(IfAlive(*this, &ScreenControls::HandleBackClicked));
    }
    if (statusText) statusText->text = "Pick a place, then press the key or button for it.";
    ShowBindings();
}

void ScreenControls::OnDisable() {
    // Ends a capture still waiting, so a press made after the page is left is not taken as a new
    // binding.
    Current().capture.Stop();
    for (auto& row : places) {
        for (auto& button : row) {
            if (button) button->onClick.RemoveAllListeners();
        }
    }
    // The list holds addresses, so the loop works on the members themselves and not on copies.
    for (auto* button : {&resetButton, &backButton}) {
        if (*button) (*button)->onClick.RemoveAllListeners();
    }
}

bool ScreenControls::listening() const {
    return Current().capture.listening();
}

void ScreenControls::Update() {
    engine::Engine& e = Current();
    // The capture is polled here, while picked_ and pickedPlace_ still name the place it was
    // started for. A cancelled result leaves the bindings and the stored set alone.
    if (auto result = e.capture.TakeResult()) {
        if (result->cancelled) {
            if (statusText) statusText->text = "Nothing changed.";
        } else {
            Caught(result->name, result->isKey);
        }
        ShowBindings();
    }
    // The controller marks follow the pad in hand.
    if (!listening()) ShowBindings();
}

// There is one pair of picked fields, so picking another place while one is waiting moves the
// target to the new place.
void ScreenControls::Pick(Action action, int place) {
    picked_ = action;
    pickedPlace_ = place;
    const bool pad = place == PAD_PLACE;
    Current().capture.Listen(pad ? engine::InputCapture::Want::PadButton
                                 : engine::InputCapture::Want::Key);
    if (statusText) {
        statusText->text =
            pad ? "Press a controller button for " + Say(action) +
                      ". Escape, or the button already there, keeps it."
                : "Press a key for " + Say(action) + ". Escape, or a controller button, cancels.";
    }
    // Needed at once, because Update leaves the labels alone while listening: the new place turns
    // to "Press..." and one picked earlier shows its binding again.
    ShowBindings();
}

void ScreenControls::Caught(const std::string& name, bool isKey) {
    engine::InputBindings& bindings = Current().bindings;
    const engine::GlyphFamily family = Current().lastDevice.family();
    const std::string word =
        isKey ? InputPrompts::KeyWord(name) : InputPrompts::PadWord(name, family);
    // Checked before anything is bound, so a name that does not fit leaves both the bindings and
    // the stored set as they were.
    const bool fits = isKey ? engine::IsKeyName(name) : engine::IsPadButtonName(name);
    if (!fits) {
        if (statusText) statusText->text = word + " cannot be bound; nothing changed.";
        return;
    }
    // A key needs its place, 0 or 1, while an action has a single controller button. The result
    // names the action that held the key or button before, if there was one.
    const std::optional<Action> other = isKey ? bindings.BindKey(picked_, pickedPlace_, name)
                                              : bindings.BindPadButton(picked_, name);
    // Comes before the test for the status text, so the change is stored even on a page without
    // one.
    Store();
    if (!statusText) return;
    if (other) {
        statusText->text = word + " was on " + Say(*other) + ": the two swapped.";
    } else {
        statusText->text = word + " is now " + Say(picked_) + ".";
    }
}

// Works out each label afresh from the bindings, with the button words of the current controller
// family.
void ScreenControls::ShowBindings() {
    const engine::Engine& e = Current();
    const engine::GlyphFamily family = e.lastDevice.family();
    for (Action action : engine::kActions) {
        const engine::ActionBinding& b = e.bindings.Of(action);
        for (int place = 0; place < PLACES; ++place) {
            const engine::Ref<engine::Button>& button = places[static_cast<int>(action)][place];
            engine::TextMesh* label = button ? button->label() : nullptr;
            if (!label) continue;
            std::string text;
            // The waiting place comes first, so it shows the prompt instead of its old binding.
            // The controller place must be sorted out before the last branch, which uses the place
            // as an index into the two keys.
            if (listening() && picked_ == action && pickedPlace_ == place) {
                text = "Press...";
            } else if (place == PAD_PLACE) {
                text = b.padButton.empty() ? kEmpty : InputPrompts::PadWord(b.padButton, family);
            } else {
                text = b.keys[place].empty() ? kEmpty : InputPrompts::KeyWord(b.keys[place]);
            }
            // This runs on each Update outside listening, so the text is written only when it
            // differs.
            if (label->text != text) label->text = text;
        }
    }
}

// Writes all bindings as one string under one key, so each call replaces the whole stored set.
void ScreenControls::Store() {
    engine::Engine& e = Current();
    e.prefs().SetString(engine::InputBindings::PREF_KEY, e.bindings.Serialise());
}

// Stops the capture first; otherwise the next press could still be bound over the fresh defaults.
void ScreenControls::HandleResetClicked() {
    Current().capture.Stop();
    Current().bindings.ResetToDefaults();
    Store();
    if (statusText) statusText->text = "Every key and button is back to its default.";
    ShowBindings();
}

void ScreenControls::Open() {
    engine::UiInput& ui = Current().ui;
    // Read before the screens change over, so it tells how the page was opened. Focus moves to the
    // first place only if the ring was on the opener; a mouse user gets no ring.
    const bool byKeys = opener && ui.focused() == opener.get();
    if (previousScreen) previousScreen->SetActive(false);
    gameObject().SetActive(true);
    if (byKeys) ui.SetFocus(places[0][0].get());
}

void ScreenControls::HandleBackClicked() {
    engine::UiInput& ui = Current().ui;
    // Any focus at all counts here, since the ring may have moved on to another button since the
    // page opened.
    const bool byKeys = ui.focused() != nullptr;
    gameObject().SetActive(false);
    if (previousScreen) previousScreen->SetActive(true);
    if (byKeys && opener) ui.SetFocus(opener.get());
}

ScreenControls* ScreenControls::Create(engine::Engine& e) {
    engine::GameObject* screen = MenuLayout::Screen(e, "controlsObject", "Controls");
    // Switched off before the component is added, while its references are still empty; Open shows
    // the page once it is filled.
    screen->SetActive(false);
    auto* page = screen->AddComponent<ScreenControls>();
    engine::Transform* root = &screen->transform();
    const auto text = [&](const std::string& name, const std::string& value, engine::Vec3 at,
                          float size) {
        return MenuLayout::Text(e, name, value, at, size, root, Depth::Screen);
    };
    for (int place = 0; place < PLACES; ++place) {
        engine::TextMesh* head = text(std::string("controlsHead") + kPlaceSuffix[place],
                                      kPlaceWords[place], {kPlaceX[place], kTopRow + 40, 0}, 20);
        head->color = kNoteColor;
    }
    for (Action action : engine::kActions) {
        const int row = static_cast<int>(action);
        const float y = kTopRow - kRowStep * static_cast<float>(row);
        engine::TextMesh* name = text(std::string("controlsName") + engine::ActionName(action),
                                      Say(action), {kNameX, y, 0}, 24);
        name->alignment = engine::TextAlignment::Left;
        for (int place = 0; place < PLACES; ++place) {
            // Stored under the action's number, the same index OnEnable and ShowBindings use to
            // find the button.
            page->places[row][place] =
                MenuLayout::Button(e, PlaceName(action, place), kEmpty, {kPlaceX[place], y, 0},
                                   kPlaceSize, root, Depth::Screen);
        }
    }
    page->statusText = text("controlsStatusText", "", {0, -211, 0}, 22);
    engine::TextMesh* hint = text("controlsFocusHint", "", {0, -246, 0}, 20);
    hint->color = kNoteColor;
    // The text is left blank above because it depends on the bindings and the device; FocusHint
    // supplies it.
    PromptText::Attach(hint->gameObject(), &FocusHint);
    page->resetButton = MenuLayout::Button(e, "controlsResetButton", "Reset to defaults",
                                           {340, -300, 0}, {280, 54}, root, Depth::Screen);
    page->backButton = MenuLayout::Button(e, "controlsBackButton", "Back", {-520, -300, 0},
                                          {160, 54}, root, Depth::Screen);
    return page;
}
