/*
 * Builds the controls help from the current bindings and lays its second half out on a one-button
 * popup. Both public texts branch on the device last used: a controller gets pad words in its own
 * glyph family, the keyboard gets key words with pad words in the Letters family beside them. The
 * phrase helpers answer with an empty string or list when nothing is bound, which lets callers
 * test for it and drop a line. AddTo writes the list for the present device and also hands the
 * MoreKeys function to PromptText.
 */
#include "match/ControlsSheet.h"

#include <vector>

#include "engine/Engine.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "support/InputPrompts.h"
#include "support/PopupOneButton.h"
#include "support/PromptText.h"

namespace {
using engine::Action;
using engine::GlyphFamily;

// "Arrow Keys", "WASD", or the four keys in turn.
std::string MovePhrase(const engine::InputBindings& bindings, int place) {
    std::string keys[4];
    const Action ways[4] = {Action::Up, Action::Left, Action::Down, Action::Right};
    // The order is up, left, down, right, so that the comparisons below read W, A, S, D. `place`
    // picks the first or second key of each action.
    for (int i = 0; i < 4; ++i)
        keys[i] = bindings.Of(ways[i]).keys[place];
    if (keys[0] == "Up" && keys[1] == "Left" && keys[2] == "Down" && keys[3] == "Right") {
        return "Arrow Keys";
    }
    if (keys[0] == "W" && keys[1] == "A" && keys[2] == "S" && keys[3] == "D") return "WASD";
    // A set with a gap gives no phrase at all, and Message then leaves it out. Keys I, J, K and L
    // in the same order give "I/J/K/L".
    if (keys[0].empty() || keys[1].empty() || keys[2].empty() || keys[3].empty()) return "";
    return keys[0] + "/" + keys[1] + "/" + keys[2] + "/" + keys[3];
}

std::string PadMovePhrase(const engine::InputBindings& bindings, GlyphFamily family) {
    bool dpad = true;
    const std::pair<Action, const char*> ways[4] = {{Action::Up, "DPadUp"},
                                                    {Action::Left, "DPadLeft"},
                                                    {Action::Down, "DPadDown"},
                                                    {Action::Right, "DPadRight"}};
    std::vector<std::string> words;
    for (const auto& [way, place] : ways) {
        // Holds only while all four directions sit on their own pad button; one rebinding makes
        // the phrase list the separate words instead.
        dpad = dpad && bindings.Of(way).padButton == place;
        const std::string word = InputPrompts::PadWordOf(bindings, way, family);
        if (!word.empty()) words.push_back(word);
    }
    if (dpad) return "DPad or Joystick";
    // The stick is added whatever is bound, so OrList has at least one word even when no direction
    // has a pad button.
    words.push_back("Joystick");
    return InputPrompts::OrList(words);
}

// Every key and then the controller button of an action.
std::vector<std::string> Everything(const engine::InputBindings& bindings, Action action,
                                    GlyphFamily family) {
    std::vector<std::string> words = InputPrompts::KeyWords(bindings, action);
    const std::string pad = InputPrompts::PadWordOf(bindings, action, family);
    if (!pad.empty()) words.push_back(pad);
    return words;
}

// Back helps too while nothing else has it.
std::vector<std::string> PadHelp(const engine::InputBindings& bindings, GlyphFamily family) {
    std::vector<std::string> words;
    const std::string pad = InputPrompts::PadWordOf(bindings, Action::Help, family);
    if (!pad.empty()) words.push_back(pad);
    // This lookup runs from button to action, the reverse of the one above, because Back can mean
    // help without being the button bound to it.
    if (bindings.ForPadButton("Back").virtualButton == "Help") {
        words.push_back(InputPrompts::PadWord("Back", family));
    }
    return words;
}

std::string KeyboardMoreKeys(const engine::InputBindings& b) {
    const GlyphFamily letters = GlyphFamily::Letters;
    std::string help = InputPrompts::OrList(InputPrompts::KeyWords(b, Action::Help));
    const std::string padHelp = InputPrompts::OrList(PadHelp(b, letters));
    // Without a help key the controller part stands alone, so the joining ", or " is added only
    // when there is something before it.
    if (!padHelp.empty()) help += (help.empty() ? "" : ", or ") + padHelp + " on a controller";
    std::vector<std::string> fullscreen = Everything(b, Action::Fullscreen, letters);
    // Alt+Enter is not read from the bindings. It follows whatever is bound, so the full screen
    // line has a name to show even with no binding.
    fullscreen.push_back("Alt+Enter");
    std::string text = "Also:\n" + help + ": the help page\n";
    const std::string restart = InputPrompts::OrList(Everything(b, Action::Restart, letters));
    if (!restart.empty()) text += restart + ": restart a tutorial level\n";
    return text + InputPrompts::OrList(Everything(b, Action::Menu, letters)) +
           ": the quit question; they close a popup or the help page\n"
           "Tab or a shoulder button: the buttons beside the board\n" +
           InputPrompts::OrList(fullscreen) + ": full screen\n" + "Hold " +
           InputPrompts::OrList(Everything(b, Action::Cancel, letters)) +
           " on an enemy: the cells it threatens";
}

std::string PadMoreKeys(const engine::InputBindings& b, GlyphFamily family) {
    // Gives an empty string for an action without a pad button. The lines that depend on one
    // action test for this first, so an unbound action leaves no line starting with a bare colon.
    const auto pad = [&](Action action) { return InputPrompts::PadWordOf(b, action, family); };
    std::string text = "Also:\n";
    const std::string help = InputPrompts::OrList(PadHelp(b, family));
    if (!help.empty()) text += help + ": the help page\n";
    if (!pad(Action::Restart).empty())
        text += pad(Action::Restart) + ": restart a tutorial level\n";
    if (!pad(Action::Menu).empty()) {
        text += pad(Action::Menu) + ": the quit question; it closes a popup or the help page\n";
    }
    // The shoulder buttons are named directly and not through an action, so this line is written
    // whatever is bound.
    text += InputPrompts::PadWord("LeftShoulder", family) + " or " +
            InputPrompts::PadWord("RightShoulder", family) + ": the buttons beside the board\n";
    if (!pad(Action::Fullscreen).empty()) text += pad(Action::Fullscreen) + ": full screen\n";
    if (!pad(Action::Cancel).empty()) {
        text += "Hold " + pad(Action::Cancel) + " on an enemy: the cells it threatens";
    }
    return text;
}
}  // namespace

std::string ControlsSheet::Message(const engine::InputBindings& b,
                                   const engine::LastDevice& device) {
    if (device.controller()) {
        const GlyphFamily family = device.family();
        return "Controls:\n" + PadMovePhrase(b, family) + " to move cursor.\n" +
               InputPrompts::PadWordOf(b, Action::Submit, family) + " to Select.\n" +
               InputPrompts::PadWordOf(b, Action::Cancel, family) + " to Cancel.";
    }
    std::vector<std::string> moves;
    // Each place is read as a whole set: arrows in place 0 and WASD in place 1 give the two
    // entries "Arrow Keys" and "WASD".
    for (int place = 0; place < 2; ++place) {
        const std::string phrase = MovePhrase(b, place);
        if (!phrase.empty()) moves.push_back(phrase);
    }
    // The keyboard text closes with a controller line as well. It uses the Letters words, since no
    // controller is in hand to take a family from.
    const GlyphFamily letters = GlyphFamily::Letters;
    return "Controls:\n" + InputPrompts::OrList(moves) + " to move cursor.\n" +
           InputPrompts::OrList(InputPrompts::KeyWords(b, Action::Submit)) + " to Select.\n" +
           InputPrompts::OrList(InputPrompts::KeyWords(b, Action::Cancel)) + " to Cancel.\n\n " +
           InputPrompts::PadWordOf(b, Action::Submit, letters) + "," +
           InputPrompts::PadWordOf(b, Action::Cancel, letters) + " and " +
           PadMovePhrase(b, letters) + " on Xbox 360 or similar controller.";
}

std::string ControlsSheet::MoreKeys(const engine::InputBindings& bindings,
                                    const engine::LastDevice& device) {
    return device.controller() ? PadMoreKeys(bindings, device.family())
                               : KeyboardMoreKeys(bindings);
}

namespace {
// The message above, the list below it, the button at the foot.
constexpr engine::Vec2 kPanelSize{1040, 660};
// AddTo writes the message and button heights to the local y alone, so both keep their x and z.
constexpr float kMessageY = 175;
constexpr float kListY = -65;
constexpr float kButtonY = -262;
}  // namespace

void ControlsSheet::AddTo(PopupOneButton& popup) {
    engine::Transform& root = popup.transform();
    // The list object's name doubles as the mark that the popup is already laid out, so the object
    // must keep this name for the guard to work.
    if (root.Find(MORE_KEYS_OBJECT)) return;
    if (engine::Transform* panel = root.Find("panel")) {
        if (auto* face = panel->gameObject().GetComponent<engine::SpriteRenderer>()) {
            face->size = kPanelSize;
        }
    }
    if (popup.buttonOne) popup.buttonOne->transform().localPosition.y = kButtonY;
    // The list copies its style from the message, so without one no list is made. The panel and
    // button have been adjusted by then, each only if present.
    if (!popup.mainText) return;
    popup.mainText->transform().localPosition.y = kMessageY;
    engine::Engine& e = popup.gameObject().engine();
    engine::GameObject* object = e.CreateObject(MORE_KEYS_OBJECT, &root);
    object->transform().localPosition = {0, kListY, 0};
    auto* list = object->AddComponent<engine::TextMesh>();
    const engine::TextMesh& message = *popup.mainText;
    list->text = MoreKeys(e.bindings, e.lastDevice);
    // PromptText gets the function and not the finished string, so the wording can be built again
    // from bindings and device.
    PromptText::Attach(*object, &MoreKeys);
    // The list is set slightly smaller and wider than the message: size 36 wrapped at 800 would
    // give 32 wrapped at 900.
    list->fontSize = message.fontSize - 4;
    list->color = message.color;
    list->sortingOrder = message.sortingOrder;
    list->sortingLayer = message.sortingLayer;
    list->wrapWidth = message.wrapWidth + 100;
}
