/*
 * Steps a scene in an SDL window and uses the backend's count of presents to tell frames that were
 * shown from frames that were skipped. SetUp builds a square, a button, a text and a bar; the
 * tests then leave them alone, or change them through the stored pointers or pushed SDL events.
 * Nothing is shown until Frames steps the engine, and the first step shows the scene itself, so
 * tests that measure a change take their starting count after it.
 */
#include <functional>
#include <string>
#include <vector>

#include "WindowFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/ProgressBar.h"

namespace {

// A window whose scene does not change shows its frame once and then rests; whatever changes
// what it would draw, or any window event, shows the next frame.
class StillWindowTest : public WindowFixture {
  protected:
    void SetUp() override {
        WindowFixture::SetUp();
        engine::GameObject* o = engine.CreateObject("cell");
        o->transform().localPosition = {-200, 0, 0};
        cell = o->AddComponent<engine::SpriteRenderer>();
        cell->fillWhenNoSprite = true;
        cell->size = {80, 80};
        cell->color = {0.2f, 0.5f, 0.7f, 0.6f};

        engine::GameObject* b = engine.CreateObject("button");
        b->transform().localPosition = {200, 0, 0};
        face = b->AddComponent<engine::SpriteRenderer>();
        face->fillWhenNoSprite = true;
        face->size = {200, 60};
        face->color = {0.22f, 0.34f, 0.38f, 1};
        // The button is as large as its face and centred at x = 200, so it reaches from 100 to 300
        // across and from -30 to 30 in height. The hover case below aims at it.
        b->AddComponent<engine::Button>()->size = {200, 60};

        label = engine.CreateObject("label")->AddComponent<engine::TextMesh>();
        label->transform().localPosition = {0, 200, 0};
        label->text = "Floor: 1";

        bar = engine.CreateObject("bar")->AddComponent<engine::ProgressBar>();
        bar->transform().localPosition = {0, -250, 0};
        bar->size = {400, 20};
        bar->value = 0.25f;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.Step(1.0f / 60);
    }
    // Takes the event by value so that a temporary can be passed; SDL copies it into its queue.
    void Push(SDL_Event e) { SDL_PushEvent(&e); }
    static SDL_Event MouseAt(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        return e;
    }
    static SDL_Event Window(SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = static_cast<Uint8>(id);
        return e;
    }

    engine::SpriteRenderer* cell = nullptr;
    engine::SpriteRenderer* face = nullptr;
    engine::TextMesh* label = nullptr;
    engine::ProgressBar* bar = nullptr;
};

TEST_F(StillWindowTest, AStillSceneIsShownOnceAndItsTextsStayRendered) {
    Frames(1);
    EXPECT_EQ(backend->presents(), 1u);
    // Runs past the number of frames the cache keeps a text, so a cache that took resting for
    // disuse would have dropped the label by now.
    Frames(static_cast<int>(platform::TextCache::kKeepFrames) + 20);
    EXPECT_EQ(backend->presents(), 1u);
    // Resting is not disuse: the text on screen is neither dropped nor rendered again.
    EXPECT_EQ(backend->drawer().texts().size(), 1u);
    // The size alone would miss a text that was dropped and rendered anew; a render count still at
    // 1 rules that out.
    EXPECT_EQ(backend->drawer().texts().renders(), 1u);
    // The pointer moving over nothing that reacts changes nothing on screen.
    Push(MouseAt(100, 100));
    Frames(3);
    EXPECT_EQ(backend->presents(), 1u);
}

TEST_F(StillWindowTest, EveryVisibleChangeIsShownOnceThenTheWindowRestsAgain) {
    struct Case {
        std::string name;
        std::function<void()> change;
    };
    // The cases share one scene and nothing is undone between them, so each must differ from what
    // the earlier ones left, and hiding the cell comes after its other changes. The hover comes
    // before the window is resized because its point assumes 1280 x 720: 640 + 200 = 840 across
    // and 360 down is the button's centre. The camera has moved by 5 by then, well within the
    // button's half height of 30.
    const std::vector<Case> cases = {
        {"moved sprite", [&] { cell->transform().localPosition.x += 1; }},
        {"turned sprite", [&] { cell->transform().localEulerAngles.z = 10; }},
        {"scaled sprite",
         [&] {
             cell->transform().localScale = {1.1f, 1.1f, 1};
         }},
        {"faded sprite", [&] { cell->color.a = 0.3f; }},
        {"resized sprite",
         [&] {
             cell->size = {90, 80};
         }},
        {"sprite to the front", [&] { cell->sortingOrder = 5; }},
        {"hidden sprite", [&] { cell->gameObject().SetActive(false); }},
        {"changed text", [&] { label->text = "Floor: 2"; }},
        {"faded text",
         [&] {
             label->color = {1, 1, 1, 0.5f};
         }},
        {"bigger text", [&] { label->fontSize = 40; }},
        {"filled bar", [&] { bar->value = 0.5f; }},
        {"background",
         [&] {
             camera->backgroundColor = {0.1f, 0, 0, 1};
         }},
        {"camera moved", [&] { camera->transform().localPosition.y += 5; }},
        {"hovered button", [&] { Push(MouseAt(840, 360)); }},
        {"resized window", [&] { SDL_SetWindowSize(backend->window(), 1000, 700); }},
        {"exposed window", [&] { Push(Window(SDL_WINDOWEVENT_EXPOSED)); }},
        {"restored window", [&] { Push(Window(SDL_WINDOWEVENT_RESTORED)); }},
        {"focused window", [&] { Push(Window(SDL_WINDOWEVENT_FOCUS_GAINED)); }},
    };
    // Shows the scene and lets it come to rest, so the first case does not count the opening frame
    // as its own.
    Frames(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::uint64_t before = backend->presents();
        c.change();
        Frames(1);
        EXPECT_EQ(backend->presents(), before + 1);
        // Three more steps without a present show that the change was taken in once and does not
        // keep the window drawing.
        Frames(3);
        EXPECT_EQ(backend->presents(), before + 1);
    }
}

TEST_F(StillWindowTest, AnAnimationIsShownEveryFrame) {
    Frames(2);
    const std::uint64_t before = backend->presents();
    // Starts at 1 because the cell already sits at y = 0; a first step to 0 would change nothing
    // and show no frame.
    for (int i = 1; i <= 10; ++i) {
        cell->transform().localPosition.y = static_cast<float>(i);
        Frames(1);
    }
    EXPECT_EQ(backend->presents(), before + 10);
}

TEST_F(StillWindowTest, AScreenshotAtRestShowsTheScene) {
    camera->backgroundColor = {0, 0, 1, 1};
    cell->color = {1, 0, 0, 1};
    // The colours were set before the first step, so they belong to the single frame shown. The
    // other 29 steps rest, which leaves the capture no newly presented frame to lean on.
    Frames(30);
    ASSERT_EQ(backend->presents(), 1u);
    Capture();
    // The cell's centre at x = -200 lands on pixel 640 - 200 = 440, halfway down the window at
    // 360; the corner pixel below shows bare background.
    EXPECT_TRUE(Near(At(440, 360), {255, 0, 0})) << At(440, 360);
    EXPECT_TRUE(Near(At(10, 10), {0, 0, 255})) << At(10, 10);
}

}  // namespace
