/*
 * Draws the engine's sorted items through SDL, walking the same list twice. Prepare stores the
 * output size, projection, background, clip and items, then runs DrawItems with digest_ set, so
 * that FillRect and Copy hash their arguments instead of drawing. Render runs DrawItems again with
 * digest_ null, and the same calls reach the renderer. Render therefore needs a Prepare before it,
 * and the objects the items point to must live until it ends. Anything new that draws must feed
 * the digest as well, or a change in it goes unnoticed.
 */
#include "platform/sdl/SceneDrawer.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/ControlMarks.h"
#include "engine/render/Projection.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiCanvas.h"

namespace platform {

namespace {

Uint8 Channel(float v) {
    // Clamped before the cast, since a Uint8 cannot hold more than 255: 1.2 gives 255, and 0.5
    // gives 128.
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

// SDL turns clockwise on a y-down screen, the engine counter-clockwise on a y-up one.
double SdlAngle(float worldDegrees) {
    // fmod keeps the sign of its input, so a turn of 90 becomes -90 and then 270, while -450
    // becomes 90.
    const double a = std::fmod(-static_cast<double>(worldDegrees), 360.0);
    return a < 0 ? a + 360.0 : a;
}

// Angles from SdlAngle run from 0 to 360, so a tiny turn the other way shows up just below 360 and
// both ends must be tested.
bool Upright(double angle) {
    return angle < 0.01 || angle > 359.99;
}

// SDL keeps these values with the texture, so they must be set before every copy, or the colour of
// the previous one would stay.
void Tint(SDL_Texture* texture, const engine::Color& c) {
    SDL_SetTextureColorMod(texture, Channel(c.r), Channel(c.g), Channel(c.b));
    SDL_SetTextureAlphaMod(texture, Channel(c.a));
}

}  // namespace

SceneDrawer::SceneDrawer(SDL_Renderer* renderer, std::filesystem::path fontFile)
    : renderer_(renderer), sprites_(renderer), texts_(renderer, std::move(fontFile)) {
    // One white texel, stretched and tinted, stands in for a filled rectangle that is turned,
    // because SDL's own fill cannot rotate.
    white_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
    if (white_) {
        const Uint32 pixel = 0xFFFFFFFFu;
        SDL_UpdateTexture(white_, nullptr, &pixel, sizeof pixel);
        SDL_SetTextureBlendMode(white_, SDL_BLENDMODE_BLEND);
    }
    // Without blending, FillRect's plain fills would ignore their alpha.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info;
    // Only a software renderer gets the shade texture; elsewhere shade_ stays null and FillRect
    // takes the ordinary path.
    if (SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE)) {
        shade_ = std::make_unique<ShadeTexture>(renderer);
    }
}

SceneDrawer::~SceneDrawer() {
    // SDL_DestroyRenderer frees its textures too, so this object must be destroyed before its
    // renderer.
    if (white_) SDL_DestroyTexture(white_);
}

void SceneDrawer::Draw(const engine::Engine& engine, const engine::Viewport& viewport) {
    Prepare(engine, viewport);
    Render();
}

std::uint64_t SceneDrawer::Prepare(const engine::Engine& engine, const engine::Viewport& viewport) {
    SDL_GetRendererOutputSize(renderer_, &outputWidth_, &outputHeight_);
    projection_ = engine::Projection::Of(engine, viewport);
    const engine::Projection& p = projection_;
    background_ = p.camera ? p.camera->backgroundColor : engine::Color::Black();
    clip_ = {static_cast<int>(std::lround(viewport.x)), static_cast<int>(std::lround(viewport.y)),
             static_cast<int>(std::lround(viewport.virtualWidth * viewport.scale)),
             static_cast<int>(std::lround(viewport.virtualHeight * viewport.scale))};
    engine::CollectDrawItems(engine, items_);

    FrameDigest digest;
    digest.Add(outputWidth_);
    digest.Add(outputHeight_);
    digest.Add(clip_);
    // The background's alpha is left out because Render clears with full opacity. Hashing the
    // rounded channels makes colours that look the same on screen count as the same.
    for (float v : {background_.r, background_.g, background_.b})
        digest.Add(Channel(v));
    // Points at a local, so it must be null again before this method returns; that also switches
    // FillRect and Copy back to drawing.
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
    // From here on nothing can spill from the viewport into the bars around it.
    SDL_RenderSetClipRect(renderer_, &clip_);
    DrawItems();
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SceneDrawer::DrawItems() {
    const Projection& p = projection_;
    // Painted in list order, so a later item covers an earlier one.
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
    // Tested against the whole output, not the clip; a rectangle that merely touches an edge
    // counts as outside.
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
        // Nearly upright angles are drawn as upright, so they are hashed as 0 and a tiny wobble
        // does not change the digest.
        digest_->Add(Upright(angle) ? 0.0f : angle);
        for (float v : {color.r, color.g, color.b, color.a})
            digest_->Add(Channel(v));
        return;
    }
    if (Upright(angle)) {
        const SDL_Color c{Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
        // For a translucent fill over the whole viewport. When the shade texture's Draw returns
        // false, the ordinary fill below does the work.
        if (shade_ && c.a < 255 && CoversScreen(rect) && shade_->Draw(clip_, c)) return;
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer_, &rect);
    } else if (white_) {
        Tint(white_, color);
        // The null pivot makes SDL turn the rectangle around its centre.
        SDL_RenderCopyExF(renderer_, white_, nullptr, &rect, angle, nullptr, SDL_FLIP_NONE);
    }
}

void SceneDrawer::Copy(const Picture& picture, const SDL_FRect& dst, double angle,
                       const SDL_FPoint* pivot, SDL_RendererFlip flip, const engine::Color& tint) {
    if (digest_) {
        // The sprite's path or the text itself identifies the picture, since a texture pointer
        // says nothing of its content.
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
    // A mirrored picture needs the Ex call even when upright, as the plain copy cannot flip.
    if (Upright(angle) && flip == SDL_FLIP_NONE) {
        SDL_RenderCopyF(renderer_, picture.texture, nullptr, &dst);
    } else {
        SDL_RenderCopyExF(renderer_, picture.texture, nullptr, &dst, angle, pivot, flip);
    }
}

bool SceneDrawer::Place(const engine::Transform& t, engine::Vec2 size, const Projection& p,
                        SDL_FRect& out) {
    engine::MarkRect r;
    // On false, `out` is left as it was, so callers must not use it.
    if (!p.Place(t, size, r)) return false;
    out = {r.x, r.y, r.w, r.h};
    return true;
}

void SceneDrawer::DrawSprite(const engine::SpriteRenderer& r, const Projection& p) {
    // Leaving before any hashing keeps changes to an invisible sprite out of the digest.
    if (r.color.a <= 0) return;
    const engine::Color color = engine::ControlMarks::FaceColor(r);
    const engine::Transform& t = r.transform();
    const engine::Vec3 scale = t.lossyScale();
    SDL_FRect dst;
    if (!Place(t, r.size, p, dst)) return;
    // Any turn stays inside the circle around the corners.
    const float reach = std::hypot(dst.w, dst.h) / 2;
    // A 30 by 40 rectangle has a reach of 25, so a 50 by 50 box around its centre is tested.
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
    // flipX and a negative x scale cancel out: only one of the two mirrors the picture.
    if (r.flipX != (scale.x < 0)) flip |= SDL_FLIP_HORIZONTAL;
    if (scale.y < 0) flip |= SDL_FLIP_VERTICAL;
    Copy(picture, dst, angle, nullptr, static_cast<SDL_RendererFlip>(flip), color);
}

void SceneDrawer::DrawText(const engine::TextMesh& text, const Projection& p) {
    if (text.color.a <= 0) return;
    const engine::Transform& t = text.transform();
    const engine::Vec3 scale = t.lossyScale();
    const float sx = std::abs(scale.x), sy = std::abs(scale.y);
    // A zero scale leaves nothing to see, and stopping here avoids rendering a text for it.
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
    const engine::Vec2 c = p.ToOutput(pos.x, pos.y, pos.z);
    // The texture already includes the UI scale, so that is divided out of the object's full
    // scale: with canvas 0.5 and sx 0.75 the texture is drawn 1.5 times as wide.
    const float w = rendered->width * sx / canvas;
    const float h = rendered->height * sy / canvas;
    // A wrapped text is a block of its wrap width centred on the object, aligned inside it;
    // an unwrapped one is anchored at the object by its left edge, centre or right edge.
    const float boxWidth = wrapPixels * sx / canvas;
    // With c.x 400, a box of 200 and a text 120 wide, wrapped text starts at 340 when centred, 300
    // when left-aligned and 380 when right-aligned.
    float left = c.x - w / 2;
    if (text.alignment == engine::TextAlignment::Left) {
        left = wrapPixels > 0 ? c.x - boxWidth / 2 : c.x;
    } else if (text.alignment == engine::TextAlignment::Right) {
        left = wrapPixels > 0 ? c.x + boxWidth / 2 - w : c.x - w;
    }
    const SDL_FRect dst{left, c.y - h / 2, w, h};
    const double angle = SdlAngle(t.worldRotationZ());
    // Only upright text is culled, because a turned one may reach outside dst.
    if (Upright(angle) && !Visible(dst)) return;
    const Picture picture{rendered->texture, text.text, pixelSize, wrapPixels,
                          static_cast<int>(text.alignment)};
    // Relative to dst's corner, this is the object's own position, so left- or right-aligned text
    // turns around its anchor and not its middle.
    const SDL_FPoint pivot{c.x - left, h / 2};
    Copy(picture, dst, angle, Upright(angle) ? nullptr : &pivot, SDL_FLIP_NONE, text.color);
}

void SceneDrawer::DrawBar(const engine::ProgressBar& bar, const Projection& p) {
    SDL_FRect back;
    if (!Place(bar.transform(), bar.size, p, back) || !Visible(back)) return;
    if (bar.backColor.a > 0) FillRect(back, 0, bar.backColor);
    // Clamped so the fill stays inside the back: 0.25 of a bar 200 wide fills the left 50, and 1.5
    // fills it all.
    const float filled = std::clamp(bar.value, 0.0f, 1.0f);
    if (filled > 0 && bar.fillColor.a > 0)
        FillRect({back.x, back.y, back.w * filled, back.h}, 0, bar.fillColor);
}

void SceneDrawer::DrawMarks(const engine::UiItem& item, const Projection& p) {
    SDL_FRect rect;
    if (!Place(item.transform(), item.size, p, rect)) return;
    const float ring = engine::ControlMarks::RingWidth(p.viewport.scale);
    // Grown by the ring on each side, so an item just off screen still shows a ring that reaches
    // into view.
    if (!Visible({rect.x - ring, rect.y - ring, rect.w + 2 * ring, rect.h + 2 * ring})) return;
    for (const engine::MarkFill& fill :
         engine::ControlMarks::Of(item, {rect.x, rect.y, rect.w, rect.h}, ring)) {
        FillRect({fill.rect.x, fill.rect.y, fill.rect.w, fill.rect.h}, 0, fill.color);
    }
}

}  // namespace platform
