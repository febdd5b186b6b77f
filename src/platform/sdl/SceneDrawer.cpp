#include "platform/sdl/SceneDrawer.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiCanvas.h"

namespace platform {

namespace {

Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

// SDL turns clockwise on a y-down screen, the engine counter-clockwise on a y-up one.
double SdlAngle(float worldDegrees) {
    const double a = std::fmod(-static_cast<double>(worldDegrees), 360.0);
    return a < 0 ? a + 360.0 : a;
}

bool Upright(double angle) {
    return angle < 0.01 || angle > 359.99;
}

void Tint(SDL_Texture* texture, const engine::Color& c) {
    SDL_SetTextureColorMod(texture, Channel(c.r), Channel(c.g), Channel(c.b));
    SDL_SetTextureAlphaMod(texture, Channel(c.a));
}

// The states of controls. The ring's amber keeps better than 3:1 against the dark
// background and against the game's button faces; the marks take the labels' colour. A
// hovered control keeps its face, so its label reads as well as ever, and shows a frame of
// the marks' colour just inside its edge; a pressed face darkens, which only makes the label
// stand out more.
const engine::Color kFocusRing{1, 0.86f, 0.3f, 1};
const engine::Color kMark{0.86f, 0.93f, 0.93f, 1};
constexpr float kPressDarken = 0.55f;
constexpr float kRingPixels = 3;

// A control's face is the sprite on its own object.
engine::Color FaceColor(const engine::SpriteRenderer& r) {
    const auto* item = r.gameObject().GetComponent<engine::UiItem>();
    if (!item || !item->navigable || !item->interactable) return r.color;
    const engine::Color c = r.color;
    if (item->pressed()) return {c.r * kPressDarken, c.g * kPressDarken, c.b * kPressDarken, c.a};
    return c;
}

const engine::Camera* MainCamera(const engine::Engine& engine) {
    for (const engine::Camera* c : engine.FindObjectsOfType<engine::Camera>()) {
        if (c->isMain && c->isActiveAndEnabled()) return c;
    }
    return nullptr;
}

}  // namespace

SDL_FPoint SceneDrawer::Projection::ToOutput(float worldX, float worldY, float worldZ) const {
    const engine::Vec3 s =
        camera ? camera->WorldToScreenPoint({worldX, worldY, worldZ})
               : engine::Vec3{worldX + screenWidth / 2, worldY + screenHeight / 2, 0};
    return {viewport.OutputX(s.x), viewport.OutputY(s.y)};
}

SceneDrawer::SceneDrawer(SDL_Renderer* renderer, std::filesystem::path fontFile)
    : renderer_(renderer), sprites_(renderer), texts_(renderer, std::move(fontFile)) {
    white_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
    if (white_) {
        const Uint32 pixel = 0xFFFFFFFFu;
        SDL_UpdateTexture(white_, nullptr, &pixel, sizeof pixel);
        SDL_SetTextureBlendMode(white_, SDL_BLENDMODE_BLEND);
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE)) {
        shade_ = std::make_unique<ShadeTexture>(renderer);
    }
}

SceneDrawer::~SceneDrawer() {
    if (white_) SDL_DestroyTexture(white_);
}

void SceneDrawer::Draw(const engine::Engine& engine, const engine::Viewport& viewport) {
    Prepare(engine, viewport);
    Render();
}

std::uint64_t SceneDrawer::Prepare(const engine::Engine& engine, const engine::Viewport& viewport) {
    SDL_GetRendererOutputSize(renderer_, &outputWidth_, &outputHeight_);
    Projection& p = projection_;
    p.camera = MainCamera(engine);
    p.viewport = viewport;
    p.screenWidth = static_cast<float>(engine.screen.width);
    p.screenHeight = static_cast<float>(engine.screen.height);
    const float units = p.camera && p.camera->orthographicSize > 0
                            ? p.screenHeight / (2 * p.camera->orthographicSize)
                            : 1.0f;
    p.pixelsPerUnit = units * viewport.scale;
    background_ = p.camera ? p.camera->backgroundColor : engine::Color::Black();
    clip_ = {static_cast<int>(std::lround(viewport.x)), static_cast<int>(std::lround(viewport.y)),
             static_cast<int>(std::lround(viewport.virtualWidth * viewport.scale)),
             static_cast<int>(std::lround(viewport.virtualHeight * viewport.scale))};
    engine::CollectDrawItems(engine, items_);

    FrameDigest digest;
    digest.Add(outputWidth_);
    digest.Add(outputHeight_);
    digest.Add(clip_);
    for (float v : {background_.r, background_.g, background_.b})
        digest.Add(Channel(v));
    digest_ = &digest;
    DrawItems();
    digest_ = nullptr;
    return digest.value();
}

void SceneDrawer::Render() {
    // The bars take the background too, so a window of another shape shows no seams.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, Channel(background_.r), Channel(background_.g),
                           Channel(background_.b), 255);
    SDL_RenderClear(renderer_);
    SDL_RenderSetClipRect(renderer_, &clip_);
    DrawItems();
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SceneDrawer::DrawItems() {
    const Projection& p = projection_;
    for (const engine::DrawItem& item : items_) {
        if (item.sprite) {
            DrawSprite(*item.sprite, p);
        } else if (item.text) {
            DrawText(*item.text, p);
        } else if (item.bar) {
            DrawBar(*item.bar, p);
        } else if (item.control) {
            DrawMarks(*item.control, p);
        }
    }
}

bool SceneDrawer::Visible(const SDL_FRect& r) const {
    return r.x < outputWidth_ && r.y < outputHeight_ && r.x + r.w > 0 && r.y + r.h > 0;
}

// Within half a pixel, as the fill would be rounded.
bool SceneDrawer::CoversScreen(const SDL_FRect& r) const {
    return r.x <= clip_.x + 0.5f && r.y <= clip_.y + 0.5f &&
           r.x + r.w >= clip_.x + clip_.w - 0.5f && r.y + r.h >= clip_.y + clip_.h - 0.5f;
}

void SceneDrawer::FillRect(const SDL_FRect& rect, float angle, const engine::Color& color) {
    if (digest_) {
        digest_->Add(rect);
        digest_->Add(Upright(angle) ? 0.0f : angle);
        for (float v : {color.r, color.g, color.b, color.a})
            digest_->Add(Channel(v));
        return;
    }
    if (Upright(angle)) {
        const SDL_Color c{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
        if (shade_ && c.a < 255 && CoversScreen(rect) && shade_->Draw(clip_, c)) return;
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer_, &rect);
    } else if (white_) {
        Tint(white_, color);
        SDL_RenderCopyExF(renderer_, white_, nullptr, &rect, angle, nullptr, SDL_FLIP_NONE);
    }
}

void SceneDrawer::Copy(const Picture& picture, const SDL_FRect& dst, double angle,
                       const SDL_FPoint* pivot, SDL_RendererFlip flip, const engine::Color& tint) {
    if (digest_) {
        digest_->Add(picture.source);
        for (int v :
             {picture.pixelSize, picture.wrapPixels, picture.alignment, static_cast<int>(flip)})
            digest_->Add(v);
        digest_->Add(dst);
        digest_->Add(Upright(angle) ? 0.0 : angle);
        if (pivot) {
            digest_->Add(pivot->x);
            digest_->Add(pivot->y);
        }
        for (float v : {tint.r, tint.g, tint.b, tint.a})
            digest_->Add(Channel(v));
        return;
    }
    Tint(picture.texture, tint);
    if (Upright(angle) && flip == SDL_FLIP_NONE) {
        SDL_RenderCopyF(renderer_, picture.texture, nullptr, &dst);
    } else {
        SDL_RenderCopyExF(renderer_, picture.texture, nullptr, &dst, angle, pivot, flip);
    }
}

bool SceneDrawer::Place(const engine::Transform& t, engine::Vec2 size, const Projection& p,
                        SDL_FRect& out) {
    const engine::Vec3 scale = t.lossyScale();
    const float w = size.x * std::abs(scale.x) * p.pixelsPerUnit;
    const float h = size.y * std::abs(scale.y) * p.pixelsPerUnit;
    if (w <= 0 || h <= 0) return false;
    const engine::Vec3 pos = t.position();
    const SDL_FPoint c = p.ToOutput(pos.x, pos.y, pos.z);
    out = {c.x - w / 2, c.y - h / 2, w, h};
    return true;
}

void SceneDrawer::DrawSprite(const engine::SpriteRenderer& r, const Projection& p) {
    if (r.color.a <= 0) return;
    const engine::Color color = FaceColor(r);
    const engine::Transform& t = r.transform();
    const engine::Vec3 scale = t.lossyScale();
    SDL_FRect dst;
    if (!Place(t, r.size, p, dst)) return;
    // Any turn stays inside the circle around the corners.
    const float reach = std::hypot(dst.w, dst.h) / 2;
    const SDL_FPoint c{dst.x + dst.w / 2, dst.y + dst.h / 2};
    if (!Visible({c.x - reach, c.y - reach, 2 * reach, 2 * reach})) return;
    const double angle = SdlAngle(t.worldRotationZ());

    if (!r.sprite) {
        FillRect(dst, static_cast<float>(angle), color);
        return;
    }
    Picture picture;
    picture.texture = sprites_.Get(*r.sprite);
    if (!picture.texture) return;
    picture.source = r.sprite->path;
    int flip = SDL_FLIP_NONE;
    if (r.flipX != (scale.x < 0)) flip |= SDL_FLIP_HORIZONTAL;
    if (scale.y < 0) flip |= SDL_FLIP_VERTICAL;
    Copy(picture, dst, angle, nullptr, static_cast<SDL_RendererFlip>(flip), color);
}

void SceneDrawer::DrawText(const engine::TextMesh& text, const Projection& p) {
    if (text.color.a <= 0) return;
    const engine::Transform& t = text.transform();
    const engine::Vec3 scale = t.lossyScale();
    const float sx = std::abs(scale.x), sy = std::abs(scale.y);
    if (sx == 0 || sy == 0) return;
    // Rendered at the size of the UI scale but without the object's own scale, so a punch or
    // a pop-in scales the texture rather than rendering the text again every frame.
    const float canvas = engine::UiCanvas::ScaleOf(t);
    const float unit = p.pixelsPerUnit * canvas;
    const int pixelSize = static_cast<int>(std::lround(text.fontSize * unit));
    const int wrapPixels =
        text.wrapWidth > 0 ? static_cast<int>(std::lround(text.wrapWidth * unit)) : 0;
    const TextCache::Texture* rendered =
        texts_.Get(text.text, pixelSize, wrapPixels, text.alignment);
    if (!rendered) return;

    const engine::Vec3 pos = t.position();
    const SDL_FPoint c = p.ToOutput(pos.x, pos.y, pos.z);
    const float w = rendered->width * sx / canvas;
    const float h = rendered->height * sy / canvas;
    // A wrapped text is a block of its wrap width centred on the object, aligned inside it;
    // an unwrapped one is anchored at the object by its left edge, centre or right edge.
    const float boxWidth = wrapPixels * sx / canvas;
    float left = c.x - w / 2;
    if (text.alignment == engine::TextAlignment::Left) {
        left = wrapPixels > 0 ? c.x - boxWidth / 2 : c.x;
    } else if (text.alignment == engine::TextAlignment::Right) {
        left = wrapPixels > 0 ? c.x + boxWidth / 2 - w : c.x - w;
    }
    const SDL_FRect dst{left, c.y - h / 2, w, h};
    const double angle = SdlAngle(t.worldRotationZ());
    if (Upright(angle) && !Visible(dst)) return;
    const Picture picture{rendered->texture, text.text, pixelSize, wrapPixels,
                          static_cast<int>(text.alignment)};
    const SDL_FPoint pivot{c.x - left, h / 2};
    Copy(picture, dst, angle, Upright(angle) ? nullptr : &pivot, SDL_FLIP_NONE, text.color);
}

void SceneDrawer::DrawBar(const engine::ProgressBar& bar, const Projection& p) {
    SDL_FRect back;
    if (!Place(bar.transform(), bar.size, p, back) || !Visible(back)) return;
    if (bar.backColor.a > 0) FillRect(back, 0, bar.backColor);
    const float filled = std::clamp(bar.value, 0.0f, 1.0f);
    if (filled > 0 && bar.fillColor.a > 0)
        FillRect({back.x, back.y, back.w * filled, back.h}, 0, bar.fillColor);
}

void SceneDrawer::DrawMarks(const engine::UiItem& item, const Projection& p) {
    SDL_FRect rect;
    if (!Place(item.transform(), item.size, p, rect)) return;
    const float ring = std::max(2.0f, std::round(kRingPixels * p.viewport.scale));
    if (!Visible({rect.x - ring, rect.y - ring, rect.w + 2 * ring, rect.h + 2 * ring})) return;
    if (const auto* toggle = dynamic_cast<const engine::Toggle*>(&item)) {
        DrawCheckBox(*toggle, rect, std::max(1.0f, ring - 1));
    } else if (const auto* bar = dynamic_cast<const engine::Scrollbar*>(&item)) {
        DrawSlider(*bar, rect);
    }
    if (item.interactable && (item.hovered() || item.pressed())) {
        const float line = std::max(2.0f, ring - 1);
        DrawFrame({rect.x + line, rect.y + line, rect.w - 2 * line, rect.h - 2 * line}, line,
                  kMark);
    }
    if (item.focused()) DrawFrame(rect, ring, kFocusRing);
}

void SceneDrawer::DrawCheckBox(const engine::Toggle& toggle, const SDL_FRect& rect, float line) {
    // A square at the right end, as far from the right edge as from the top and bottom.
    const float side = std::min(rect.h, rect.w) * 0.5f;
    const float margin = (rect.h - side) / 2;
    const SDL_FRect box{rect.x + rect.w - margin - side, rect.y + margin, side, side};
    if (box.x < rect.x) return;
    const SDL_FRect inside{box.x + line, box.y + line, box.w - 2 * line, box.h - 2 * line};
    DrawFrame(inside, line, kMark);
    // On fills it, leaving a gap inside the frame so it still reads as a box.
    const float gap = line * 1.5f;
    if (toggle.isOn() && inside.w > 2 * gap) {
        FillRect({inside.x + gap, inside.y + gap, inside.w - 2 * gap, inside.h - 2 * gap}, 0,
                 kMark);
    }
}

void SceneDrawer::DrawSlider(const engine::Scrollbar& bar, const SDL_FRect& rect) {
    const float value = std::clamp(bar.value(), 0.0f, 1.0f);
    // Inset all round, so a focus ring never touches the handle's light face.
    const float margin = rect.h * 0.15f;
    const SDL_FRect in{rect.x + margin, rect.y + margin, rect.w - 2 * margin, rect.h - 2 * margin};
    if (in.w <= 0 || in.h <= 0) return;
    const float groove = std::max(2.0f, in.h * 0.25f);
    const float handle = std::max(4.0f, in.h * 0.4f);
    // The handle stays inside: its left edge travels the width less its own.
    const float x = in.x + std::max(0.0f, in.w - handle) * value;
    const float y = in.y + (in.h - groove) / 2;
    engine::Color track = kMark;
    track.a = 0.3f;
    FillRect({in.x, y, in.w, groove}, 0, track);
    FillRect({in.x, y, x - in.x + handle / 2, groove}, 0, kMark);
    FillRect({x, in.y, handle, in.h}, 0, kMark);
}

void SceneDrawer::DrawFrame(const SDL_FRect& r, float width, const engine::Color& color) {
    FillRect({r.x - width, r.y - width, r.w + 2 * width, width}, 0, color);
    FillRect({r.x - width, r.y + r.h, r.w + 2 * width, width}, 0, color);
    FillRect({r.x - width, r.y, width, r.h}, 0, color);
    FillRect({r.x + r.w, r.y, width, r.h}, 0, color);
}

}  // namespace platform
