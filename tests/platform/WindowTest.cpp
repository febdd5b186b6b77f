/*
 * Draws small scenes through the real backend and checks single pixels of the screenshot, along
 * with input mapping, caches, window modes and failures. A test places objects with Fill() or
 * Picture(), steps the engine so that they are drawn, then captures. World positions are centres
 * with y pointing up, while captured pixels count down from the top left, so expected points are
 * worked out by hand from one to the other. Points are chosen just inside and just outside an
 * edge, so that a wrong size or place shows up.
 */
#include <algorithm>
#include <cstdlib>

#include "WindowFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/ProgressBar.h"
#include "platform/sdl/Screenshot.h"

namespace {

constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kBlack{0, 0, 0};

class WindowTest : public WindowFixture {
  protected:
    // With no sprite set, fillWhenNoSprite makes the renderer draw a plain rectangle centred on
    // at. The engine keeps the object; the returned pointer is for adjusting it before the next
    // step.
    engine::SpriteRenderer* Fill(engine::Vec3 at, engine::Vec2 size, engine::Color color,
                                 const std::string& layer = "Default") {
        engine::GameObject* o = engine.CreateObject("fill");
        o->transform().localPosition = at;
        auto* r = o->AddComponent<engine::SpriteRenderer>();
        r->fillWhenNoSprite = true;
        r->size = size;
        r->color = color;
        r->sortingLayer = layer;
        return r;
    }
    // Starts from a white Fill(), so the picture's own colours come through untinted. Each call
    // makes a new Sprite, so two pictures of one file have only the path in common.
    engine::SpriteRenderer* Picture(const std::filesystem::path& file, engine::Vec3 at,
                                    engine::Vec2 size) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->name = file.stem().string();
        sprite->path = file.string();
        engine::SpriteRenderer* r = Fill(at, size, engine::Color::White());
        r->sprite = sprite;
        return r;
    }
    // A PNG whose left half is red and right half blue, or all white.
    std::filesystem::path MakePng(const std::string& name, bool split) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_Rect left{0, 0, 32, 32}, right{32, 0, 32, 32};
        SDL_FillRect(s, &left,
                     split ? SDL_MapRGBA(s->format, 255, 0, 0, 255)
                           : SDL_MapRGBA(s->format, 255, 255, 255, 255));
        SDL_FillRect(s, &right,
                     split ? SDL_MapRGBA(s->format, 0, 0, 255, 255)
                           : SDL_MapRGBA(s->format, 255, 255, 255, 255));
        const auto file = TempFile(name);
        // This is EXPECT and not ASSERT because a fatal assertion returns without a value and does
        // not compile in a function that returns a path.
        EXPECT_EQ(IMG_SavePNG(s, file.string().c_str()), 0);
        SDL_FreeSurface(s);
        return file;
    }
    void Frame() { engine.Step(1.0f / 60); }
};

// World (x, y) with the default camera lands at output (640 + x, 360 - y).

TEST_F(WindowTest, FilledSpriteAndTextLandWhereTheCameraPutsThem) {
    camera->backgroundColor = {0.2f, 0.4f, 0.6f, 1};
    // The camera's colour scaled to bytes: 0.2 * 255 = 51, 0.4 * 255 = 102 and 0.6 * 255 = 153.
    const Rgb bg{51, 102, 153};
    // The centre lands at (840, 260), so the 80x60 rectangle covers x from 800 to 880 and y from
    // 230 to 290.
    Fill({200, 100, 0}, {80, 60}, {1, 0, 0, 1});
    engine::GameObject* label = engine.CreateObject("label");
    label->transform().localPosition = {-300, -200, 0};
    auto* text = label->AddComponent<engine::TextMesh>();
    text->text = "Torvane";
    text->fontSize = 40;
    Frame();
    Capture();
    ASSERT_EQ(width, 1280);
    ASSERT_EQ(height, 720);

    EXPECT_TRUE(Near(At(840, 260), kRed)) << At(840, 260);
    EXPECT_TRUE(Near(At(800 + 2, 230 + 2), kRed)) << At(802, 232);
    // 885 is 5 pixels past the right edge, and 295 below is 5 past the bottom one.
    EXPECT_TRUE(Near(At(840 + 45, 260), bg)) << At(885, 260);
    EXPECT_TRUE(Near(At(840, 260 + 35), bg)) << At(840, 295);
    EXPECT_TRUE(Near(At(10, 10), bg)) << At(10, 10);

    // "Torvane" at 40 pixels is some 170 by 47 pixels, centred on (340, 560).
    int white = 0, outside = 0;
    for (int y = 480; y < 640; ++y) {
        for (int x = 150; x < 530; ++x) {
            // Only nearly white pixels count, so the blended edges of the letters are left out of
            // both sums.
            const bool lit = Near(At(x, y), {255, 255, 255}, 20);
            // The box is wider than the text by some 25 pixels on each side, leaving room for
            // small differences in how glyphs are laid out.
            const bool inBox = x > 230 && x < 450 && y > 528 && y < 592;
            (inBox ? white : outside) += lit;
        }
    }
    EXPECT_GT(white, 100) << "the text should be drawn around (340, 560)";
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(WindowTest, LayersAlphaAndRotation) {
    Fill({-300, 0, 0}, {100, 100}, {0, 1, 0, 1}, "Units");
    Fill({-300, 0, 0}, {100, 100}, {0, 0, 1, 1}, "Board");  // later, but a lower layer
    // Half-transparent white over the black background gives 0.5 * 255, about 128, in each
    // channel.
    Fill({0, 0, 0}, {100, 100}, {1, 1, 1, 0.5f});
    engine::SpriteRenderer* bar = Fill({300, 0, 0}, {200, 20}, {1, 0, 0, 1});
    // Turned upright around (940, 360), the 200x20 bar covers x from 930 to 950 and y from 260 to
    // 460. Unturned it would miss the points 80 above and below and cover the one 60 to the right.
    bar->transform().localEulerAngles.z = 90;
    Frame();
    Capture();
    EXPECT_TRUE(Near(At(340, 360), kGreen)) << At(340, 360);
    EXPECT_TRUE(Near(At(640, 360), {128, 128, 128}, 3)) << At(640, 360);
    // Standing upright: covers above and below its centre, not left and right.
    EXPECT_TRUE(Near(At(940, 360 - 80), kRed, 40)) << At(940, 280);
    EXPECT_TRUE(Near(At(940, 360 + 80), kRed, 40)) << At(940, 440);
    EXPECT_TRUE(Near(At(940 + 60, 360), kBlack)) << At(1000, 360);
}

TEST_F(WindowTest, PicturesLoadFromFilesTintedAndFlipped) {
    const auto split = MakePng("split.png", true);
    const auto white = MakePng("white.png", false);
    Picture(split, {0, 0, 0}, {200, 100});
    Picture(split, {0, 200, 0}, {200, 100})->flipX = true;
    // The tint multiplies the picture's colour, so white times green comes out as pure green.
    Picture(white, {-400, 200, 0}, {100, 100})->color = {0, 1, 0, 1};
    engine::SpriteRenderer* mirrored = Picture(split, {0, -200, 0}, {200, 100});
    // A negative x scale has to mirror the picture just as flipX does, so blue is expected on the
    // left in both.
    mirrored->transform().localScale = {-1, 1, 1};
    // A quarter turn counter-clockwise, as the engine's angles go: the right half points up.
    Picture(split, {400, 0, 0}, {200, 100})->transform().localEulerAngles.z = 90;
    Frame();
    Capture();
    EXPECT_TRUE(Near(At(580, 360), kRed)) << At(580, 360);
    EXPECT_TRUE(Near(At(700, 360), kBlue)) << At(700, 360);
    EXPECT_TRUE(Near(At(580, 160), kBlue)) << At(580, 160);
    EXPECT_TRUE(Near(At(700, 160), kRed)) << At(700, 160);
    EXPECT_TRUE(Near(At(580, 560), kBlue)) << At(580, 560);
    EXPECT_TRUE(Near(At(240, 160), kGreen)) << At(240, 160);
    EXPECT_TRUE(Near(At(1040, 360 - 60), kBlue, 30)) << At(1040, 300);
    EXPECT_TRUE(Near(At(1040, 360 + 60), kRed, 30)) << At(1040, 420);
    // Split is drawn by four renderers and white by one, yet only two files are loaded: pictures
    // are shared by path, not by Sprite object.
    EXPECT_EQ(backend->drawer().sprites().loadedCount(), 2u);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(WindowTest, MissingPictureLogsOnceAndDrawsNothing) {
    engine::SpriteRenderer* r = Picture(TempFile("does-not-exist.png"), {0, 0, 0}, {100, 100});
    r->fillWhenNoSprite = true;  // a sprite is set, so no stand-in rectangle either
    // This sprite has a name but no path, a second way for a picture to be missing.
    auto nameless = std::make_shared<engine::Sprite>();
    nameless->name = "nameless";
    Fill({200, 0, 0}, {100, 100}, {1, 1, 1, 1})->sprite = nameless;
    for (int i = 0; i < 3; ++i)
        Frame();
    Capture();
    // Two bad sprites over three frames give two errors, not six, so a failed load is remembered
    // and not reported again each frame.
    EXPECT_EQ(Errors(), 2);
    EXPECT_TRUE(Near(At(640, 360), kBlack)) << At(640, 360);
    EXPECT_TRUE(Near(At(840, 360), kBlack)) << At(840, 360);
}

TEST_F(WindowTest, ProgressBarDrawsBackAndFill) {
    engine::GameObject* o = engine.CreateObject("bar");
    o->transform().localPosition = {0, -250, 0};
    auto* bar = o->AddComponent<engine::ProgressBar>();
    bar->size = {400, 20};
    bar->value = 0.25f;
    bar->backColor = {1, 1, 1, 1};
    bar->fillColor = {1, 0, 0, 1};
    Frame();
    Capture();
    // The bar runs from x 440 to 840, and a value of 0.25 fills the first 100 pixels, up to 540.
    // So 470 is fill, 700 is back and 860 is past the end.
    EXPECT_TRUE(Near(At(470, 610), kRed)) << At(470, 610);
    EXPECT_TRUE(Near(At(700, 610), {255, 255, 255})) << At(700, 610);
    EXPECT_TRUE(Near(At(860, 610), kBlack)) << At(860, 610);
}

TEST_F(WindowTest, TextsRenderOnceAndAreDroppedWhenUnused) {
    auto* text = engine.CreateObject("label")->AddComponent<engine::TextMesh>();
    text->text = "Floor: 1";
    Frame();
    text->color = {1, 0, 0, 0.5f};  // a colour or a fade is a tint, not a new rendering
    text->transform().localScale = {1.5f, 1.5f, 1};  // nor is a punch
    Frame();
    // renders() counts up over the whole run, whereas size() is what the cache holds now. Two
    // frames with different tint and scale still cost one rendering.
    EXPECT_EQ(backend->drawer().texts().renders(), 1u);
    text->text = "Floor: 2";
    Frame();
    EXPECT_EQ(backend->drawer().texts().renders(), 2u);
    // The old text is no longer drawn but stays cached for a while, so both are held.
    EXPECT_EQ(backend->drawer().texts().size(), 2u);
    // One step more than unused texts are kept for, which drops "Floor: 1"; "Floor: 2" is drawn in
    // every one of these frames and stays.
    for (std::uint64_t i = 0; i < platform::TextCache::kKeepFrames + 1; ++i)
        Frame();
    EXPECT_EQ(backend->drawer().texts().size(), 1u);
}

TEST_F(WindowTest, LetterboxedWhenTheWindowChangesShape) {
    // The 1280x720 picture keeps its scale in a window 1000 high, leaving (1000 - 720) / 2 = 140
    // pixels above and below.
    SDL_SetWindowSize(backend->window(), 1280, 1000);
    Fill({0, 0, 0}, {40, 40}, {1, 0, 0, 1});
    Fill({0, 360, 0}, {100, 100}, {0, 1, 0, 1});  // half above the top edge of the screen
    Frame();
    Capture();
    ASSERT_EQ(height, 1000);
    // The screen sits 140 pixels down, with bars above and below.
    EXPECT_TRUE(Near(At(640, 500), kRed)) << At(640, 500);
    EXPECT_TRUE(Near(At(640, 160), kGreen)) << At(640, 160);
    // The green square would reach up to y 90 if it were not cut off at the screen's edge, so
    // black here shows that nothing is drawn into the bars.
    EXPECT_TRUE(Near(At(640, 120), kBlack)) << At(640, 120);

    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    click.button.x = 640;
    // Window y 600 is 460 below the top of the screen once the 140 pixel bar is taken off. The
    // engine counts from the bottom, so the mouse is at 720 - 460 = 260.
    click.button.y = 500 + 100;
    SDL_PushEvent(&click);
    Frame();
    EXPECT_TRUE(engine.input.GetMouseButtonDown(0));
    EXPECT_FLOAT_EQ(engine.input.mousePosition().x, 640);
    EXPECT_FLOAT_EQ(engine.input.mousePosition().y, 260);
}

TEST_F(WindowTest, TheGameAsksTheEngineForTheDisplayAndTheWindow) {
    engine::Backend& platform = engine.backend();
    // The engine must hand out the very backend that was attached, so the calls below act on the
    // window under test.
    ASSERT_EQ(&platform, backend.get());
    // Every mode SDL lists, in its order and not merged by size; a display with none (the
    // offscreen and dummy drivers) offers the default window at 60 Hz.
    std::vector<engine::DisplayMode> listed;
    for (int i = 0; i < SDL_GetNumDisplayModes(0); ++i) {
        SDL_DisplayMode mode;
        if (SDL_GetDisplayMode(0, i, &mode) == 0 && mode.w > 0 && mode.h > 0) {
            listed.push_back({mode.w, mode.h, mode.refresh_rate});
        }
    }
    if (listed.empty()) listed.push_back({1280, 720, 60});
    EXPECT_EQ(platform.DisplayModes(), listed);

    platform.SetWindowMode({800, 600, false});
    // Read back with no step in between, so the new mode has to be in effect as soon as
    // SetWindowMode returns.
    EXPECT_EQ(platform.GetWindowMode(), (engine::WindowMode{800, 600, false}));
    Fill({0, 0, 0}, {40, 40}, {1, 0, 0, 1});
    Frame();
    Capture();
    ASSERT_EQ(width, 800);
    ASSERT_EQ(height, 600);
    // The screen is fitted to the new size: 40 units are 25 pixels now.
    EXPECT_TRUE(Near(At(400, 300), kRed)) << At(400, 300);
    // The scale is the smaller of 800 / 1280 = 0.625 and 600 / 720, so the square reaches 12.5
    // pixels from its centre. At its old size it would reach 20 and cover this point, 16 away.
    EXPECT_TRUE(Near(At(416, 300), kBlack)) << At(416, 300);
}

TEST_F(WindowTest, DeviceEventsReachTheEngineAndClosingQuits) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.state = SDL_PRESSED;
    key.key.keysym.sym = SDLK_z;
    SDL_PushEvent(&key);
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    click.button.x = 100;
    click.button.y = 620;
    SDL_PushEvent(&click);
    Frame();
    // One press of Z is seen both as the "Submit" button and as the key itself.
    EXPECT_TRUE(engine.input.GetButtonDown("Submit"));
    EXPECT_TRUE(engine.input.GetKeyDown("Z"));
    EXPECT_TRUE(engine.input.GetMouseButtonDown(0));
    EXPECT_FLOAT_EQ(engine.input.mousePosition().x, 100);
    // The click at window y 620 is 720 - 620 = 100 from the bottom, where the engine's mouse
    // origin lies.
    EXPECT_FLOAT_EQ(engine.input.mousePosition().y, 100);
    EXPECT_FALSE(engine.quitRequested());

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    Frame();
    EXPECT_TRUE(engine.quitRequested());
}

TEST_F(WindowTest, ScreenshotToAnUnwritablePlaceFailsQuietly) {
    Frame();
    // TempFile() creates only the shared folder, so the directory named here does not exist and
    // the save fails. The caller gets false and one logged error, not an exception.
    EXPECT_FALSE(backend->SaveScreenshot(engine, TempFile("no-such-dir") / "frame.png"));
    EXPECT_EQ(Errors(), 1);
}

class DummyDriverTest : public WindowTest {
  protected:
    void SetUp() override {
        // Has to be set before the base SetUp, which applies the overrides just before it creates
        // the backend.
        driverOverrides = {{"SDL_VIDEODRIVER", "dummy"}};
        WindowTest::SetUp();
    }
};

TEST_F(DummyDriverTest, ScreenshotsWorkWithTheDummyDriverToo) {
    // Confirms that the backend draws in software under this driver, so the capture below covers
    // reading pixels back on that path.
    EXPECT_TRUE(backend->usingSoftwareRenderer());
    Fill({0, 0, 0}, {100, 100}, {0, 0, 1, 1});
    Frame();
    Capture();
    EXPECT_TRUE(Near(At(640, 360), kBlue)) << At(640, 360);
    // The square spans x from 590 to 690, so this point is 10 pixels outside it.
    EXPECT_TRUE(Near(At(700, 360), kBlack)) << At(700, 360);
}

}  // namespace
