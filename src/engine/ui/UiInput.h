#pragma once

#include <vector>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/ui/UiItem.h"

namespace engine {

class Engine;

// Turns the frame's pointer into presses, drags and clicks on UI items, and, where a scene
// asks for it, the keyboard's and controller's moves into focus.
//
// Keyboard navigation is off until a scene turns it on, and off again whenever a scene
// loads (in the match the arrows move the board's cursor). Something shown over a scene (a
// popup, an overlay) may hold it on for as long as it is up. While it is on:
// - "Horizontal" and "Vertical" move the focus to the nearest reachable item within 45
//   degrees of that way (ties go to the item made first); held, they repeat after a delay. With
//   nothing focused, the first move focuses the top-left reachable item. A focused item may take
//   the move instead (a Scrollbar's Left/Right).
// - "Submit" shows the focused item pressed and clicks it on release, as the pointer does; the
//   press is then taken, so nothing behind the item answers it too. A press of the pointer on
//   a reachable item focuses it.
// - An item is reachable when it is navigable, interactable, active, has its centre on
//   the screen, and is the topmost item at its centre: the keys reach what the pointer
//   could, so a popup's shade keeps them on the popup's own buttons. Focus drops as soon as
//   the focused item is not reachable (hidden, destroyed, covered).
//
// "Cancel" raises onCancel whether navigation is on or not. Its listeners are dropped when
// a scene loads; one that may die sooner must guard itself.
class UiInput {
  public:
    Event<> onCancel;

    void Step(Engine& engine);
    // The topmost visible, interactable item under a screen point, or none.
    static UiItem* ItemAt(Engine& engine, Vec3 screenPoint);
    bool pointerOverUi() const { return pointerOverUi_; }

    // The scene's own choice.
    void SetKeyboardNavigation(bool on);
    // On by the scene's choice or while a holder is up.
    bool keyboardNavigation() const;
    UiItem* focused() const { return focused_.get(); }
    // A screen's first choice; kept only while navigation is on and the item is reachable.
    void SetFocus(UiItem* item);

    // Navigation is on while `holder` is active and enabled (or until released), whatever the
    // scene chose. When it goes, the focus goes back where it found it: holders stack, as a
    // popup opened from an overlay does.
    void HoldNavigation(const Component& holder);
    void ReleaseNavigation(const Component& holder);

  private:
    friend class Engine;

    // One axis held down: a move at once, then again after a delay, then at an interval.
    struct Repeat {
        int direction = 0;
        float heldFor = 0;
        int Tick(float axis, float seconds);
    };

    // What a hit test of the pointer depends on, bar the items' places.
    struct PointerFrame {
        Vec2 pointer;
        bool held[3] = {};
        std::vector<Ref<UiItem>> items;
        bool SameAs(Vec2 p, const bool (&h)[3], const std::vector<UiItem*>& live) const;
    };

    UiItem* HitTest(Engine& engine, const std::vector<UiItem*>& items, Vec3 world);
    void SceneLoaded();
    void SetHovered(UiItem* item);
    void SetPressed(UiItem* item);
    void Navigate(Engine& engine, const std::vector<UiItem*>& items, int x, int y);
    void Submit(Engine& engine, const std::vector<UiItem*>& items);
    struct Hold {
        Ref<const Component> holder;
        Ref<UiItem> focusBefore;
        bool Live() const;
    };
    // Drops holders that are gone or hidden.
    void PruneHolders();
    void EndHold(size_t index);
    // Whether the item belongs to the holder's object.
    static bool Within(const UiItem& item, const Component* holder);

    Ref<UiItem> hovered_, pressed_, focused_;
    // The item Submit went down on, clicked when it comes up.
    Ref<UiItem> submitted_;
    std::vector<Hold> holds_;
    Ref<UiItem> under_;
    PointerFrame lastHitTest_;
    bool hitTested_ = false;
    bool pointerOverUi_ = false;
    bool navigation_ = false;
    Repeat horizontal_, vertical_;
};

}  // namespace engine
