#include "engine/ui/UiInput.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/Engine.h"
#include "engine/render/Camera.h"

namespace engine {

namespace {

// The feel of the board's cursor: a held key repeats after this long, then at this interval.
constexpr float kRepeatDelay = 0.3f;
constexpr float kRepeatInterval = 0.15f;

Vec3 ToWorld(const Engine& engine, Vec3 screen) {
    if (Camera* cam = Camera::main()) return cam->ScreenToWorldPoint(screen);
    return {screen.x - engine.screen.width / 2.0f, screen.y - engine.screen.height / 2.0f, 0};
}

Vec3 ToScreen(const Engine& engine, Vec3 world) {
    if (Camera* cam = Camera::main()) return cam->WorldToScreenPoint(world);
    return {world.x + engine.screen.width / 2.0f, world.y + engine.screen.height / 2.0f, 0};
}

UiItem* TopmostAt(const std::vector<UiItem*>& items, Vec3 world) {
    UiItem* best = nullptr;
    for (UiItem* item : items) {
        if (!item->isActiveAndEnabled() || !item->interactable || !item->Contains(world)) continue;
        // Later objects draw over earlier ones at the same order.
        if (!best || item->sortingOrder >= best->sortingOrder) best = item;
    }
    return best;
}

bool Reachable(const Engine& engine, const std::vector<UiItem*>& items, UiItem& item) {
    if (!item.navigable || !item.interactable || !item.isActiveAndEnabled()) return false;
    const Vec3 centre = item.transform().position();
    // Parked far away is as good as hidden.
    const Vec3 s = ToScreen(engine, centre);
    if (s.x < 0 || s.y < 0 || s.x > engine.screen.width || s.y > engine.screen.height) {
        return false;
    }
    return TopmostAt(items, centre) == &item;
}

// Reading order: the highest row, then the leftmost; creation order breaks exact ties.
UiItem* First(const std::vector<UiItem*>& reachable) {
    UiItem* best = nullptr;
    for (UiItem* item : reachable) {
        const Vec3 p = item->transform().position();
        if (!best) {
            best = item;
            continue;
        }
        const Vec3 b = best->transform().position();
        if (p.y > b.y || (p.y == b.y && p.x < b.x)) best = item;
    }
    return best;
}

// Only items within 45 degrees of the direction count, so Up never slides sideways along a
// row; among them a sideways offset costs twice a step ahead, so items in line win.
UiItem* Nearest(const UiItem& from, int x, int y, const std::vector<UiItem*>& reachable) {
    const Vec3 c = from.transform().position();
    UiItem* best = nullptr;
    float bestScore = 0;
    for (UiItem* item : reachable) {
        if (item == &from) continue;
        const Vec3 d = item->transform().position() - c;
        const float along = d.x * x + d.y * y;
        const float across = std::abs(x != 0 ? d.y : d.x);
        if (along <= 0 || across > along) continue;
        const float score = along + 2 * across;
        if (!best || score < bestScore) {
            best = item;
            bestScore = score;
        }
    }
    return best;
}

}  // namespace

int UiInput::Repeat::Tick(float axis, float seconds) {
    const int now = axis > 0 ? 1 : (axis < 0 ? -1 : 0);
    if (now != direction) {
        direction = now;
        heldFor = 0;
        return now;
    }
    if (now == 0) return 0;
    heldFor += seconds;
    if (heldFor < kRepeatDelay) return 0;
    heldFor = kRepeatDelay - kRepeatInterval;
    return now;
}

UiItem* UiInput::ItemAt(Engine& engine, Vec3 screenPoint) {
    return TopmostAt(engine.FindObjectsOfType<UiItem>(), ToWorld(engine, screenPoint));
}

void UiInput::SetKeyboardNavigation(bool on) {
    navigation_ = on;
    if (!keyboardNavigation()) SetFocus(nullptr);
}

bool UiInput::keyboardNavigation() const {
    if (navigation_) return true;
    return std::any_of(holds_.begin(), holds_.end(), [](const Hold& hold) { return hold.Live(); });
}

bool UiInput::Hold::Live() const {
    return holder && holder->isActiveAndEnabled();
}

void UiInput::HoldNavigation(const Component& holder) {
    PruneHolders();
    for (const Hold& hold : holds_) {
        if (hold.holder == &holder) return;
    }
    holds_.push_back({&holder, focused_});
}

void UiInput::ReleaseNavigation(const Component& holder) {
    for (size_t i = holds_.size(); i-- > 0;) {
        if (holds_[i].holder == &holder) EndHold(i);
    }
}

void UiInput::PruneHolders() {
    for (size_t i = holds_.size(); i-- > 0;) {
        if (!holds_[i].Live()) EndHold(i);
    }
}

void UiInput::EndHold(size_t index) {
    const Hold ended = holds_[index];
    holds_.erase(holds_.begin() + static_cast<std::ptrdiff_t>(index));
    if (index < holds_.size()) {
        // One that came up behind it (a popup queued after it) found the focus on the one
        // going, which is where it must not go back to.
        Hold& next = holds_[index];
        if (!next.focusBefore || Within(*next.focusBefore, ended.holder.get())) {
            next.focusBefore = ended.focusBefore;
        }
        return;
    }
    if (holds_.empty() && !navigation_) {
        SetFocus(nullptr);
    } else {
        SetFocus(ended.focusBefore.get());
    }
}

bool UiInput::Within(const UiItem& item, const Component* holder) {
    if (!holder) return false;
    for (const Transform* t = &item.transform(); t; t = t->parent()) {
        if (t == &holder->transform()) return true;
    }
    return false;
}

void UiInput::SetFocus(UiItem* item) {
    if (UiItem* old = focused_.get()) old->focused_ = false;
    focused_ = item;
    if (item) item->focused_ = true;
}

void UiInput::SetHovered(UiItem* item) {
    if (UiItem* old = hovered_.get()) old->hovered_ = false;
    hovered_ = item;
    if (item) item->hovered_ = true;
}

void UiInput::SetPressed(UiItem* item) {
    if (UiItem* old = pressed_.get()) old->pressed_ = false;
    pressed_ = item;
    if (item) item->pressed_ = true;
}

void UiInput::SceneLoaded() {
    hitTested_ = false;
    SetHovered(nullptr);
    SetPressed(nullptr);
    holds_.clear();
    submitted_ = nullptr;
    SetKeyboardNavigation(false);
    onCancel.RemoveAllListeners();
}

bool UiInput::PointerFrame::SameAs(Vec2 p, const bool (&h)[3],
                                   const std::vector<UiItem*>& live) const {
    if (p.x != pointer.x || p.y != pointer.y || items.size() != live.size()) return false;
    for (int b = 0; b < 3; ++b) {
        if (h[b] != held[b]) return false;
    }
    // A destroyed item's Ref reads empty, so a new item in its place never matches.
    for (size_t i = 0; i < live.size(); ++i) {
        if (items[i].get() != live[i]) return false;
    }
    return true;
}

UiItem* UiInput::HitTest(Engine& engine, const std::vector<UiItem*>& items, Vec3 world) {
    const Vec2 p = engine.input.mousePosition();
    bool held[3];
    for (int b = 0; b < 3; ++b)
        held[b] = engine.input.GetMouseButton(b);
    // What is under a still pointer only shows as a hover, unless the UI moved under it; a
    // program on the fast clock has no eyes, so the test waits for a change it can act on.
    if (engine.fastClock && hitTested_ && lastHitTest_.SameAs(p, held, items)) {
        return under_.get();
    }
    hitTested_ = true;
    lastHitTest_.pointer = p;
    for (int b = 0; b < 3; ++b)
        lastHitTest_.held[b] = held[b];
    lastHitTest_.items.assign(items.begin(), items.end());
    under_ = TopmostAt(items, world);
    return under_.get();
}

void UiInput::Step(Engine& engine) {
    const Input& input = engine.input;
    const std::vector<UiItem*> items = engine.FindObjectsOfType<UiItem>();
    const Vec2 p = input.mousePosition();
    const Vec3 world = ToWorld(engine, {p.x, p.y, 0});
    UiItem* under = HitTest(engine, items, world);
    pointerOverUi_ = under != nullptr;
    SetHovered(under);
    if (input.GetMouseButtonDown(0)) {
        SetPressed(under);
        if (under) {
            if (navigation_ && Reachable(engine, items, *under)) SetFocus(under);
            under->OnPointerDown(world);
        }
    } else if (input.GetMouseButton(0) && pressed_) {
        pressed_->OnPointerDrag(world);
    }
    if (input.GetMouseButtonUp(0)) {
        UiItem* pressed = pressed_.get();
        SetPressed(nullptr);
        if (pressed && pressed == under && pressed->isActiveAndEnabled()) pressed->OnPointerClick();
    }
    // Kept up to date with navigation off too, so a key held into a scene that turns it on
    // repeats rather than moving at once.
    const float seconds = engine.time.unscaledDeltaTime;
    const int x = horizontal_.Tick(input.GetAxisRaw("Horizontal"), seconds);
    const int y = vertical_.Tick(input.GetAxisRaw("Vertical"), seconds);
    PruneHolders();
    if (keyboardNavigation()) {
        // Found again, as a click may have changed what is there.
        const std::vector<UiItem*> now = engine.FindObjectsOfType<UiItem>();
        Navigate(engine, now, x, y);
        Submit(engine, now);
    } else if (focused_) {
        SetFocus(nullptr);
    }
    if (!keyboardNavigation() && submitted_) {
        if (pressed_ != submitted_) submitted_->pressed_ = false;
        submitted_ = nullptr;
    }
    if (input.GetButtonDown("Cancel")) onCancel.Invoke();
}

void UiInput::Submit(Engine& engine, const std::vector<UiItem*>& items) {
    Input& input = engine.input;
    UiItem* focus = focused_.get();
    if (input.GetButtonDown("Submit") && focus) {
        submitted_ = focus;
        focus->pressed_ = true;
    }
    if (!input.GetButtonUp("Submit")) return;
    UiItem* item = submitted_.get();
    submitted_ = nullptr;
    if (!item) return;
    if (pressed_.get() != item) item->pressed_ = false;
    // Only what Submit went down on: a press begun elsewhere (on the board, before a popup
    // came up) is not this item's to answer.
    if (item != focused_.get() || !Reachable(engine, items, *item)) return;
    input.Take("Submit");
    item->OnPointerClick();
}

void UiInput::Navigate(Engine& engine, const std::vector<UiItem*>& items, int x, int y) {
    UiItem* focus = focused_.get();
    if (focus && !Reachable(engine, items, *focus)) {
        SetFocus(nullptr);
        focus = nullptr;
    }
    if (x != 0 || y != 0) {
        std::vector<UiItem*> reachable;
        for (UiItem* item : items) {
            if (Reachable(engine, items, *item)) reachable.push_back(item);
        }
        for (const auto& [dx, dy] : {std::pair{x, 0}, std::pair{0, y}}) {
            if (dx == 0 && dy == 0) continue;
            if (!focus) {
                focus = First(reachable);
            } else if (!focus->OnMove(dx, dy)) {
                if (UiItem* next = Nearest(*focus, dx, dy, reachable)) focus = next;
            }
        }
        SetFocus(focus);
    }
}

}  // namespace engine
