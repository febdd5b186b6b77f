#include <string>
#include <vector>

#include "WindowFixture.h"
#include "engine/render/SpriteRenderer.h"

namespace {

// A translucent fill over the whole screen, as a popup dims what is behind it: the same
// pixels as any blended fill, over whatever it covers and nothing outside the screen.
class ShadeTest : public WindowFixture {
  protected:
    void SetUp() override {
        WindowFixture::SetUp();
        camera->backgroundColor = {0.4f, 0.6f, 0.8f, 1};
        engine::GameObject* c = engine.CreateObject("cell");
        cell = c->AddComponent<engine::SpriteRenderer>();
        cell->fillWhenNoSprite = true;
        cell->size = {200, 200};
        cell->color = {1, 1, 1, 1};
        engine::GameObject* s = engine.CreateObject("shade");
        shade = s->AddComponent<engine::SpriteRenderer>();
        shade->fillWhenNoSprite = true;
        shade->size = {1280, 720};
        shade->sortingLayer = "Popup";
    }
    void Shot() {
        engine.Step(1.0f / 60);
        Capture();
    }
    static int Blend(int under, float over, float alpha) {
        return static_cast<int>(under * (1 - alpha) + over * 255 * alpha + 0.5f);
    }
    static Rgb Blend(Rgb under, engine::Color over) {
        return {Blend(under.r, over.r, over.a), Blend(under.g, over.g, over.a),
                Blend(under.b, over.b, over.a)};
    }

    engine::SpriteRenderer* cell = nullptr;
    engine::SpriteRenderer* shade = nullptr;
};

TEST_F(ShadeTest, DimsTheWholeScreenInItsColourAndAlpha) {
    const Rgb background{102, 153, 204};
    const Rgb white{255, 255, 255};
    struct Case {
        std::string name;
        engine::Color color;
    };
    // One after another, so a new colour or alpha must replace the last one's.
    const std::vector<Case> cases = {
        {"popup dim", {0, 0, 0, 0.55f}},
        {"half red", {1, 0, 0, 0.5f}},
        {"faint blue", {0, 0, 1, 0.2f}},
        {"fading in", {0, 0, 1, 0.7f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shade->color = c.color;
        Shot();
        EXPECT_TRUE(Near(At(640, 360), Blend(white, c.color), 2)) << At(640, 360);
        EXPECT_TRUE(Near(At(10, 10), Blend(background, c.color), 2)) << At(10, 10);
        EXPECT_TRUE(Near(At(1270, 710), Blend(background, c.color), 2)) << At(1270, 710);
    }
}

TEST_F(ShadeTest, StaysInsideTheScreenWhenTheWindowHasAnotherShape) {
    shade->color = {0, 0, 0, 0.5f};
    Shot();
    // Larger than before, too: the screen is 1600 x 900 there, 50 pixels down.
    SDL_SetWindowSize(backend->window(), 1600, 1000);
    Shot();
    ASSERT_EQ(width, 1600);
    ASSERT_EQ(height, 1000);
    // The bars above and below take the background, undimmed.
    const Rgb background{102, 153, 204};
    EXPECT_TRUE(Near(At(800, 500), {128, 128, 128}, 2)) << At(800, 500);
    EXPECT_TRUE(Near(At(10, 60), Blend(background, shade->color), 2)) << At(10, 60);
    EXPECT_TRUE(Near(At(1590, 940), Blend(background, shade->color), 2)) << At(1590, 940);
    EXPECT_TRUE(Near(At(800, 40), background)) << At(800, 40);
    EXPECT_TRUE(Near(At(800, 960), background)) << At(800, 960);
}

}  // namespace
