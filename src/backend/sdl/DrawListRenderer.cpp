// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "backend/sdl/DrawListRenderer.h"

#include "backend/sdl/OffscreenTarget.h"
#include "backend/sdl/SoftwareBlend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <set>
#include <tuple>

namespace engine::sdl {

namespace {

Uint8 Channel(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

SDL_Color ToSdl(Color c) {
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

float Distance(Vector2 a, Vector2 b) {
    return (b - a).Length();
}

}  // namespace

DrawListRenderer::DrawListRenderer(SDL_Renderer* renderer, std::string assetsDir,
                                   std::string defaultFont)
    : _renderer(renderer),
      _assetsDir(assetsDir),
      _textures(renderer, std::move(assetsDir)),
      _text(renderer, std::move(defaultFont)) {
    _snapsToPixels = _textures.stretchesExactly();  // both mean the software renderer
    // Fringes are drawn as this pixel tinted by their vertex colours: the
    // software renderer blends a textured triangle straight into the
    // target, but an untextured one through a scratch surface of its own,
    // which for hundreds of thin fringe triangles costs more than the
    // drawing.
    _white = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
    if (_white != nullptr) {
        const Uint32 white = 0xffffffff;
        SDL_UpdateTexture(_white, nullptr, &white, sizeof white);
        SDL_SetTextureBlendMode(_white, SDL_BLENDMODE_BLEND);
    }
}

DrawListRenderer::DrawListRenderer(OffscreenTarget& target, std::string assetsDir,
                                   std::string defaultFont)
    : DrawListRenderer(target.renderer(), std::move(assetsDir), std::move(defaultFont)) {
    _target = target.surface();
}

DrawListRenderer::~DrawListRenderer() {
    if (_white != nullptr) {
        SDL_DestroyTexture(_white);
    }
    if (_strip != nullptr) {
        SDL_DestroyTexture(_strip);
    }
    DropSnapshot(true);
}

void DrawListRenderer::Render(DrawList list, int screenHeight, Color background) {
    _textures.StartFrame();
    if (_textures.CollectFinished()) {
        DropSnapshot();  // it may hold sprites drawn without their new rasters
    }
    _screenHeight = static_cast<float>(screenHeight);
    SDL_RenderSetClipRect(_renderer, nullptr);
    _clipOn = false;
    if (SDL_GetRendererOutputSize(_renderer, &_outputWidth, &_outputHeight) != 0) {
        _outputWidth = _outputHeight = 0;
    }
    float scaleX = 1, scaleY = 1;
    SDL_RenderGetScale(_renderer, &scaleX, &scaleY);
    SDL_Rect viewport{};
    SDL_RenderGetViewport(_renderer, &viewport);
    // Exact-size sprites and skipped overdraw rely on knowing which pixels
    // the software renderer touches: only with no renderer scaling.
    _unscaled = scaleX == 1 && scaleY == 1 && viewport.x == 0 && viewport.y == 0 &&
                _outputWidth > 0 && _outputHeight > 0;
    _exactBlits = _snapsToPixels && _fastPaths && _unscaled;
    _text.BlendGlyphsInto(_exactBlits ? _target : nullptr);
    if (_snapshot != nullptr &&
        (_outputWidth != _snapshotWidth || _outputHeight != _snapshotHeight)) {
        DropSnapshot(true);  // the target was resized
    }
    if (!_exactBlits || !_frameReuse || screenHeight != _previousHeight ||
        !(background == _previousBackground)) {
        DropSnapshot();
    }
    // The commands this frame shares with the last, from the first.
    size_t common = 0;
    if (_exactBlits && _frameReuse) {
        const size_t n = std::min(list.size(), _previous.size());
        while (common < n && list[common] == _previous[common]) {
            ++common;
        }
    }
    size_t first = 0;
    bool snapshotUsed = false;
    if (_snapshotAt > 0 && _snapshotAt <= common) {
        snapshotUsed = true;
        // Every pixel as those commands left it, alpha included.
        SDL_SetTextureBlendMode(_snapshot, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(_renderer, _snapshot, nullptr, nullptr);
        first = _snapshotAt;
    } else {
        if (_snapshotAt > common) {
            DropSnapshot();
        }
        // Whatever lies under the last opaque picture that covers the whole
        // target is never seen: start there (the clear included).
        if (_exactBlits) {
            for (size_t i = list.size(); i-- > 0;) {
                const auto* quad = std::get_if<DrawQuad>(&list[i]);
                if (quad != nullptr && CoversTarget(*quad)) {
                    first = i;
                    break;
                }
            }
        }
        if (first == 0) {
            SDL_Color bg = ToSdl(background);
            SDL_SetRenderDrawColor(_renderer, bg.r, bg.g, bg.b, bg.a);
            SDL_RenderClear(_renderer);
        }
    }
    // A longer shared beginning than the snapshot holds: keep that instead.
    // (Not for a few commands: the copy costs about as much as a large
    // sprite. Nor for a beginning shared by two frames only, as a screen
    // changing all over now and then shares it: the copy is a whole screen
    // of memory, kept only while frames start from it.)
    constexpr size_t WORTH_A_SNAPSHOT = 8;
    const size_t snapshotAt = _exactBlits && common >= WORTH_A_SNAPSHOT && common > _snapshotAt &&
                                      _previousCommon >= common
                                  ? common
                                  : 0;
    _previousCommon = common;
    if (snapshotAt > first) {
        snapshotUsed = true;
    }
    if (!snapshotUsed) {
        DropSnapshot(true);
    }
    for (size_t i = first; i < list.size(); ++i) {
        if (i == snapshotAt && i > first) {
            TakeSnapshot(i);
        }
        Draw(list[i]);
    }
    if (snapshotAt == list.size() && snapshotAt > first) {
        TakeSnapshot(snapshotAt);
    }
    SDL_RenderSetClipRect(_renderer, nullptr);
    _textures.EndFrame();
    if (_exactBlits && _frameReuse) {
        _previous = std::move(list);  // kept, not copied: callers hand over their list
        _previousHeight = screenHeight;
        _previousBackground = background;
    } else {
        _previous.clear();
    }
}

std::vector<PreparedRasters::Request> DrawListRenderer::RastersFor(const DrawList& list, int width,
                                                                   int height) {
    // Planned as Render plans on such a target, this renderer's own left as
    // they were.
    const int outputWidth = _outputWidth, outputHeight = _outputHeight;
    const float screenHeight = _screenHeight;
    const bool unscaled = _unscaled;
    _outputWidth = width;
    _outputHeight = height;
    _screenHeight = static_cast<float>(height);
    _unscaled = width > 0 && height > 0;
    std::vector<PreparedRasters::Request> requests;
    std::set<std::tuple<std::string, int, int>> asked;
    for (const DrawCommand& command : list) {
        const auto* quad = std::get_if<DrawQuad>(&command);
        if (quad == nullptr || quad->sprite.empty()) {
            continue;
        }
        const QuadPlan plan = Plan(*quad);
        if (!plan.visible) {
            continue;
        }
        std::optional<PreparedRasters::Request> request =
            _textures.RasterRequestFor(quad->sprite, plan.requestWidth, plan.requestHeight,
                                       plan.upright ? plan.crop : TextureCache::Crop{});
        if (request && asked.emplace(request->name, request->width, request->crop).second) {
            requests.push_back(std::move(*request));
        }
    }
    _outputWidth = outputWidth;
    _outputHeight = outputHeight;
    _screenHeight = screenHeight;
    _unscaled = unscaled;
    return requests;
}

void DrawListRenderer::Draw(const DrawCommand& command) {
    std::visit(
        [this](const auto& c) {
            using T = std::decay_t<decltype(c)>;
            SetClip(c.clip);
            if constexpr (std::is_same_v<T, DrawQuad>) {
                RenderQuad(c);
            } else if constexpr (std::is_same_v<T, DrawMesh>) {
                RenderMesh(c);
            } else {
                RenderText(c);
            }
        },
        command);
}

void DrawListRenderer::TakeSnapshot(size_t count) {
    if (_snapshot == nullptr) {
        _snapshot = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32,
                                      SDL_TEXTUREACCESS_STREAMING, _outputWidth, _outputHeight);
        if (_snapshot == nullptr) {
            return;
        }
        _snapshotWidth = _outputWidth;
        _snapshotHeight = _outputHeight;
    }
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(_snapshot, nullptr, &pixels, &pitch) != 0) {
        DropSnapshot();
        return;
    }
    // Read the whole target, whatever the clip of the command drawn last.
    SDL_RenderSetClipRect(_renderer, nullptr);
    _clipOn = false;
    const int read =
        SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels, pitch);
    SDL_UnlockTexture(_snapshot);
    if (read != 0) {
        DropSnapshot();
        return;
    }
    _snapshotAt = count;
}

void DrawListRenderer::DropSnapshot(bool release) {
    _snapshotAt = 0;
    if (release && _snapshot != nullptr) {
        SDL_DestroyTexture(_snapshot);
        _snapshot = nullptr;
        _snapshotWidth = _snapshotHeight = 0;
    }
}

void DrawListRenderer::SetClip(const ClipRect& clip) {
    if (!clip.enabled) {
        if (_clipOn) {
            SDL_RenderSetClipRect(_renderer, nullptr);
            _clipOn = false;
        }
        return;
    }
    if (_clipOn && clip.rect == _clip) {
        return;
    }
    // Whole pixels whose centres lie inside the rectangle.
    int left = static_cast<int>(std::lround(clip.rect.x));
    int right = static_cast<int>(std::lround(clip.rect.x + clip.rect.width));
    int top = static_cast<int>(std::lround(_screenHeight - (clip.rect.y + clip.rect.height)));
    int bottom = static_cast<int>(std::lround(_screenHeight - clip.rect.y));
    SDL_Rect rect{left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
    if (rect.w == 0 || rect.h == 0) {
        // SDL reads an empty clip rectangle as "no clipping"; a clip that
        // shows nothing must still hide everything.
        rect = SDL_Rect{-2, -2, 1, 1};
    }
    SDL_RenderSetClipRect(_renderer, &rect);
    _clipOn = true;
    _clip = clip.rect;
    // As the renderer applies it: within the target.
    SDL_Rect target{0, 0, _outputWidth, _outputHeight};
    if (SDL_IntersectRect(&rect, &target, &_clipPixels) == SDL_FALSE) {
        _clipPixels = SDL_Rect{0, 0, 0, 0};
    }
}

DrawListRenderer::QuadPlan DrawListRenderer::Plan(const DrawQuad& quad) {
    QuadPlan plan;
    plan.corners = quad.corners;  // bottom-left, top-left, top-right, bottom-right
    const std::array<Vector2, 4>& corners = plan.corners;
    float width = Distance(corners[0], corners[3]);
    float height = Distance(corners[0], corners[1]);
    // An alpha that rounds to nothing draws nothing, but the software
    // renderer would still walk every pixel of it.
    if (width < 1e-3f || height < 1e-3f || Channel(quad.color.a) == 0) {
        plan.visible = false;
        return plan;
    }
    plan.requestWidth = static_cast<int>(std::ceil(width));
    plan.requestHeight = static_cast<int>(std::ceil(height));
    if (!quad.sprite.empty() && quad.preserveAspect) {
        auto [naturalWidth, naturalHeight] = _textures.NaturalSize(quad.sprite);
        if (!_textures.IsBroken(quad.sprite)) {
            // Fit the sprite's proportions inside the quad, centred, by
            // moving along the quad's own edges (this holds when rotated).
            float aspect = static_cast<float>(naturalWidth) / static_cast<float>(naturalHeight);
            float fx = 1, fy = 1;
            if (width / height > aspect) {
                fx = aspect * height / width;
            } else {
                fy = width / aspect / height;
            }
            auto at = [&](float u, float v) {
                Vector2 bottom = corners[0] + (corners[3] - corners[0]) * u;
                Vector2 top = corners[1] + (corners[2] - corners[1]) * u;
                return bottom + (top - bottom) * v;
            };
            float u0 = (1 - fx) * 0.5f, u1 = 1 - u0, v0 = (1 - fy) * 0.5f, v1 = 1 - v0;
            plan.corners = {at(u0, v0), at(u0, v1), at(u1, v1), at(u1, v0)};
            plan.requestWidth = static_cast<int>(std::ceil(width * fx));
            plan.requestHeight = static_cast<int>(std::ceil(height * fy));
        }
    }
    plan.color = ToSdl(quad.color);
    // Upright rectangles (nearly all of them) take the renderers' fast
    // paths, a blit or a fill, instead of two triangles: in the software
    // renderer that is several times faster for a large element.
    plan.upright = corners[0].x == corners[1].x && corners[2].x == corners[3].x &&
                   corners[1].y == corners[2].y && corners[0].y == corners[3].y &&
                   corners[3].x > corners[0].x && corners[1].y > corners[0].y;
    if (plan.upright) {
        plan.dst = SDL_FRect{corners[0].x, _screenHeight - corners[1].y,
                             corners[3].x - corners[0].x, corners[1].y - corners[0].y};
        if (!quad.sprite.empty() && !CropToVisible(quad, plan)) {
            plan.visible = false;
            return plan;
        }
        // Where the software renderer will put it: it truncates to whole pixels.
        plan.pixels = SDL_Rect{static_cast<int>(plan.dst.x), static_cast<int>(plan.dst.y),
                               static_cast<int>(plan.dst.w), static_cast<int>(plan.dst.h)};
    }
    return plan;
}

bool DrawListRenderer::CropToVisible(const DrawQuad& quad, QuadPlan& plan) {
    // Only where the target's pixels are the draw list's: a renderer scale
    // or viewport would move what shows.
    if (!_unscaled) {
        return true;
    }
    float left = 0, top = 0;
    auto right = static_cast<float>(_outputWidth);
    auto bottom = static_cast<float>(_outputHeight);
    if (quad.clip.enabled) {
        const Rect& c = quad.clip.rect;
        left = std::max(left, c.x);
        right = std::min(right, c.x + c.width);
        top = std::max(top, _screenHeight - (c.y + c.height));
        bottom = std::min(bottom, _screenHeight - c.y);
    }
    const SDL_FRect& d = plan.dst;
    if (d.x >= left && d.y >= top && d.x + d.w <= right && d.y + d.h <= bottom) {
        return true;
    }
    if (d.x >= right || d.y >= bottom || d.x + d.w <= left || d.y + d.h <= top) {
        return false;
    }
    if (!_textures.Croppable(quad.sprite)) {
        return true;
    }
    // The steps that show, rounded outwards (with a pixel's margin, for the
    // linear filter's neighbours at the edge).
    auto from = [](float edge, float origin, float size) {
        return std::clamp(
            static_cast<int>(std::floor((edge - 1 - origin) / size * SPRITE_CROP_STEPS)), 0,
            SPRITE_CROP_STEPS);
    };
    auto to = [](float edge, float origin, float size) {
        return std::clamp(
            static_cast<int>(std::ceil((edge + 1 - origin) / size * SPRITE_CROP_STEPS)), 0,
            SPRITE_CROP_STEPS);
    };
    TextureCache::Crop crop{from(left, d.x, d.w), from(top, d.y, d.h), to(right, d.x, d.w),
                            to(bottom, d.y, d.h)};
    if (crop.right <= crop.left || crop.bottom <= crop.top) {
        return false;
    }
    plan.crop = crop;
    const auto steps = static_cast<float>(SPRITE_CROP_STEPS);
    plan.dst = SDL_FRect{d.x + d.w * static_cast<float>(crop.left) / steps,
                         d.y + d.h * static_cast<float>(crop.top) / steps,
                         d.w * static_cast<float>(crop.right - crop.left) / steps,
                         d.h * static_cast<float>(crop.bottom - crop.top) / steps};
    return true;
}

bool DrawListRenderer::ScaledDrawIsCut(const SDL_Rect& pixels) const {
    // The software renderer scales a sprite that reaches out of the target
    // whole and then cuts it; one inside the target but across the clip
    // rectangle it scales from the part of the raster that stays visible,
    // which samples differently from a cut of the whole.
    const bool inside = pixels.x >= 0 && pixels.y >= 0 && pixels.x + pixels.w <= _outputWidth &&
                        pixels.y + pixels.h <= _outputHeight;
    if (!inside || !_clipOn) {
        return false;
    }
    return pixels.x < _clipPixels.x || pixels.y < _clipPixels.y ||
           pixels.x + pixels.w > _clipPixels.x + _clipPixels.w ||
           pixels.y + pixels.h > _clipPixels.y + _clipPixels.h;
}

bool DrawListRenderer::CoversTarget(const DrawQuad& quad) {
    if (!_exactBlits || (quad.clip.enabled && !ClipCoversTarget(quad.clip))) {
        return false;
    }
    QuadPlan plan = Plan(quad);
    if (!plan.visible || !plan.upright || plan.color.a != 255) {
        return false;
    }
    const SDL_Rect& p = plan.pixels;
    // A fill of zero width still fills one pixel; neither matters here.
    if (p.x > 0 || p.y > 0 || p.x + p.w < _outputWidth || p.y + p.h < _outputHeight) {
        return false;
    }
    if (quad.sprite.empty()) {
        return true;
    }
    const bool plain = plan.color.r == 255 && plan.color.g == 255 && plan.color.b == 255;
    return plain && _textures.HasOpaqueExact(quad.sprite, plan.requestWidth, plan.requestHeight,
                                             p.w, p.h, plan.crop);
}

bool DrawListRenderer::ClipCoversTarget(const ClipRect& clip) const {
    return std::lround(clip.rect.x) <= 0 && std::lround(clip.rect.y) <= 0 &&
           std::lround(clip.rect.x + clip.rect.width) >= _outputWidth &&
           std::lround(clip.rect.y + clip.rect.height) >= _outputHeight;
}

void DrawListRenderer::RenderQuad(const DrawQuad& quad) {
    QuadPlan plan = Plan(quad);
    if (!plan.visible) {
        return;
    }
    const SDL_Color color = plan.color;
    if (plan.upright) {
        if (quad.sprite.empty()) {
            if (_snapsToPixels && _unscaled && color.a < 255 && plan.pixels.w >= STRIP_ROWS &&
                plan.pixels.h >= STRIP_ROWS) {
                BlendFill(plan.pixels, color);
                return;
            }
            // An opaque fill needs no blending, and skipping it is what
            // makes large panels cheap in the software renderer.
            SDL_SetRenderDrawBlendMode(_renderer,
                                       color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(_renderer, color.r, color.g, color.b, color.a);
            SDL_RenderFillRectF(_renderer, &plan.dst);
            SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
            return;
        }
        TextureCache::Sprite sprite;
        if (_exactBlits && plan.pixels.w > 0 && plan.pixels.h > 0 &&
            !ScaledDrawIsCut(plan.pixels)) {
            sprite = _textures.GetExact(quad.sprite, plan.requestWidth, plan.requestHeight,
                                        plan.pixels.w, plan.pixels.h, plan.crop);
        } else {
            sprite = _textures.Get(quad.sprite, plan.requestWidth, plan.requestHeight, plan.crop);
        }
        SDL_Texture* texture = sprite.texture;
        if (texture == nullptr) {
            return;  // its first raster is still being made
        }
        // Opaque pixels blend to themselves: a plain copy draws the same
        // and is several times cheaper in the software renderer.
        const bool copy =
            sprite.opaque && color.r == 255 && color.g == 255 && color.b == 255 && color.a == 255;
        if (!copy && BlendIntoTarget(texture, plan)) {
            return;
        }
        SDL_SetTextureBlendMode(texture, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(texture, color.a);
        SDL_RenderCopyF(_renderer, texture, nullptr, &plan.dst);
        return;
    }
    SDL_Texture* texture = nullptr;
    if (!quad.sprite.empty()) {
        texture = _textures.Get(quad.sprite, plan.requestWidth, plan.requestHeight).texture;
        if (texture == nullptr) {
            return;  // its first raster is still being made
        }
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    // Texture v runs downwards: the top corners take v = 0.
    const float uv[4][2] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        vertices[i].position = SDL_FPoint{plan.corners[i].x, _screenHeight - plan.corners[i].y};
        vertices[i].color = color;
        vertices[i].tex_coord = SDL_FPoint{uv[i][0], uv[i][1]};
    }
    const int indices[6] = {0, 1, 2, 2, 3, 0};
    // An opaque solid quad needs no blending: the software renderer would
    // otherwise fill each triangle into a scratch surface and blend that.
    const bool solidOpaque = texture == nullptr && color.a == 255;
    if (solidOpaque) {
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    }
    SDL_RenderGeometry(_renderer, texture, vertices, 4, indices, 6);
    if (solidOpaque) {
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    }
}

bool DrawListRenderer::BlendIntoTarget(SDL_Texture* texture, const QuadPlan& plan) {
    Uint32 format = 0;
    int access = 0, width = 0, height = 0;
    // Only a copy at the sprite's own size: SDL blits that pixel for pixel
    // onto the whole pixels plan.pixels names, cut by the clip.
    if (_target == nullptr || !_exactBlits ||
        SDL_QueryTexture(texture, &format, &access, &width, &height) != 0 ||
        access != SDL_TEXTUREACCESS_STREAMING || width != plan.pixels.w ||
        height != plan.pixels.h || width * height < OWN_BLEND_PIXELS ||
        !CanBlendInSoftware(format, *_target, plan.color)) {
        return false;
    }
    // SDL holds its draws back: the ones before this go into the target first.
    SDL_RenderFlush(_renderer);
    void* pixels = nullptr;
    int pitch = 0;
    // The software renderer hands out the texture's own pixels: no copy.
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) {
        return false;
    }
    const SDL_Rect clip = _clipOn ? _clipPixels : SDL_Rect{0, 0, _outputWidth, _outputHeight};
    BlendPicture(PictureRows{pixels, pitch, width, height}, SDL_Point{plan.pixels.x, plan.pixels.y},
                 plan.color, clip, *_target);
    SDL_UnlockTexture(texture);
    return true;
}

void DrawListRenderer::BlendFill(const SDL_Rect& pixels, SDL_Color color) {
    const SDL_Rect target{0, 0, _outputWidth, _outputHeight};
    SDL_Rect area;
    if (SDL_IntersectRect(&pixels, &target, &area) == SDL_FALSE) {
        return;
    }
    if (_target != nullptr && _exactBlits && CanFillInSoftware(*_target)) {
        // The same pixels as the strips below, blended here in a fraction
        // of the time; SDL's queued draws go into the target first.
        SDL_RenderFlush(_renderer);
        FillInSoftware(area, color, _clipOn ? _clipPixels : target, *_target);
        return;
    }
    if (_strip == nullptr || _stripWidth < area.w) {
        if (_strip != nullptr) {
            SDL_DestroyTexture(_strip);
        }
        _stripWidth = _outputWidth;
        _strip = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_XBGR8888, SDL_TEXTUREACCESS_STATIC,
                                   _stripWidth, STRIP_ROWS);
        _stripFilled = false;
        if (_strip == nullptr) {
            SDL_SetRenderDrawColor(_renderer, color.r, color.g, color.b, color.a);
            SDL_RenderFillRect(_renderer, &pixels);
            return;
        }
        SDL_SetTextureBlendMode(_strip, SDL_BLENDMODE_BLEND);
    }
    if (!_stripFilled || color.r != _stripColor.r || color.g != _stripColor.g ||
        color.b != _stripColor.b) {
        // XBGR8888: red in the lowest byte, the top one unused.
        const Uint32 pixel = Uint32{color.r} | Uint32{color.g} << 8 | Uint32{color.b} << 16;
        const std::vector<Uint32> strip(static_cast<size_t>(_stripWidth) * STRIP_ROWS, pixel);
        SDL_UpdateTexture(_strip, nullptr, strip.data(), _stripWidth * 4);
        _stripColor = color;
        _stripFilled = true;
    }
    SDL_SetTextureAlphaMod(_strip, color.a);
    for (int y = area.y; y < area.y + area.h; y += STRIP_ROWS) {
        const int rows = std::min(STRIP_ROWS, area.y + area.h - y);
        const SDL_Rect from{0, 0, area.w, rows};
        const SDL_Rect to{area.x, y, area.w, rows};
        SDL_RenderCopy(_renderer, _strip, &from, &to);
    }
}

bool DrawListRenderer::OutsideTarget(const DrawMesh& mesh) const {
    // Its soft fringe reaches a pixel beyond its corners; two of margin.
    constexpr float MARGIN = 2;
    float left = mesh.vertices.front().position.x, right = left;
    float bottom = mesh.vertices.front().position.y, top = bottom;
    for (const MeshVertex& v : mesh.vertices) {
        left = std::min(left, v.position.x);
        right = std::max(right, v.position.x);
        bottom = std::min(bottom, v.position.y);
        top = std::max(top, v.position.y);
    }
    return right < -MARGIN || top < -MARGIN || left > static_cast<float>(_outputWidth) + MARGIN ||
           bottom > _screenHeight + MARGIN;
}

void DrawListRenderer::RenderMesh(const DrawMesh& mesh) {
    if (mesh.vertices.empty() || mesh.indices.size() < 3 || OutsideTarget(mesh)) {
        return;
    }
    // Whole triangles only, and none that names a vertex that is not there.
    std::vector<int>& indices = _meshIndices;
    indices.clear();
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        if (mesh.indices[i] < mesh.vertices.size() && mesh.indices[i + 1] < mesh.vertices.size() &&
            mesh.indices[i + 2] < mesh.vertices.size()) {
            for (size_t k = 0; k < 3; ++k) {
                indices.push_back(static_cast<int>(mesh.indices[i + k]));
            }
        }
    }
    if (indices.empty()) {
        return;
    }
    const bool fringe =
        _fringe.Build(mesh.vertices, indices, MeshFringe::PixelGrid{_snapsToPixels, _screenHeight});
    std::vector<SDL_Vertex>& vertices = _meshVertices;
    vertices.resize(mesh.vertices.size() + _fringe.vertices().size());
    bool opaque = true;
    auto put = [&](size_t i, const MeshVertex& v) {
        vertices[i].position = SDL_FPoint{v.position.x, _screenHeight - v.position.y};
        vertices[i].color = SDL_Color{v.color.r, v.color.g, v.color.b, v.color.a};
        // The one texel of the fringe's texture; the mesh itself has none.
        vertices[i].tex_coord = SDL_FPoint{0, 0};
    };
    // The software renderer puts a triangle's corners on whole pixels,
    // truncating; but where two triangles make a rectangle it fills that
    // from the unrounded corners, truncating its x and its width apart, so
    // a rectangle can end a pixel short of the triangles beside it (a
    // one-pixel seam in a rounded panel). Corners already on whole pixels
    // leave nothing to truncate.
    const bool snap = _snapsToPixels && _unscaled;
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        put(i, mesh.vertices[i]);
        if (snap) {
            vertices[i].position.x = std::trunc(vertices[i].position.x);
            vertices[i].position.y = std::trunc(vertices[i].position.y);
        }
        opaque = opaque && mesh.vertices[i].color.a == 255;
    }
    for (size_t i = 0; i < _fringe.vertices().size(); ++i) {
        put(mesh.vertices.size() + i, _fringe.vertices()[i]);
    }
    const int count = static_cast<int>(vertices.size());
    // Meshes carry no texture, so an opaque one needs no blending (much
    // cheaper in the software renderer); only its thin fringe does.
    SDL_SetRenderDrawBlendMode(_renderer, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    const std::vector<int>* triangles = &indices;
    if (opaque && _exactBlits) {
        triangles = &FillRectangles(vertices, indices);
    }
    if (!triangles->empty()) {
        SDL_RenderGeometry(_renderer, nullptr, vertices.data(), count, triangles->data(),
                           static_cast<int>(triangles->size()));
    }
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    if (fringe) {
        // It lies outside the mesh's own triangles: no pixel is blended twice.
        SDL_RenderGeometry(_renderer, _white, vertices.data(), count, _fringe.indices().data(),
                           static_cast<int>(_fringe.indices().size()));
    }
}

namespace {

// Which consecutive triangles SDL's software renderer takes for a
// rectangle and fills as one (its walk over the triangles of a geometry
// call, SDL 2.26): of two in a row sharing exactly two corners, the
// current one's top-left and bottom-right (y down) and a third corner of
// each must make upright right angles. Answers the first triangle (in
// `order`) of each such pair. The colour is one throughout here, and the
// texture coordinates all lie in range.
std::vector<size_t> PairsTakenForRectangles(const std::vector<SDL_Vertex>& vertices,
                                            const std::vector<int>& indices,
                                            const std::vector<size_t>& order) {
    std::vector<size_t> pairs;
    auto xy = [&](int i) { return vertices[static_cast<size_t>(i)].position; };
    const int* prev = nullptr;
    size_t prevTriangle = 0;
    for (size_t t : order) {
        const int* k = &indices[3 * t];
        if (prev == nullptr) {
            prev = k;
            prevTriangle = t;
            continue;
        }
        int shared = 0;
        for (int j = 0; j < 3; ++j) {
            shared += (prev[j] == k[0] || prev[j] == k[1] || prev[j] == k[2]) ? 1 : 0;
        }
        bool quad = shared == 2;
        if (quad) {
            const SDL_FPoint p0 = xy(k[0]), p1 = xy(k[1]), p2 = xy(k[2]);
            int a = 0, b = 0;
            if (p0.x <= p1.x && p0.y <= p1.y) {
                a = (p0.x <= p2.x && p0.y <= p2.y) ? k[0] : k[2];
            } else {
                a = (p1.x <= p2.x && p1.y <= p2.y) ? k[1] : k[2];
            }
            if (p0.x >= p1.x && p0.y >= p1.y) {
                b = (p0.x >= p2.x && p0.y >= p2.y) ? k[0] : k[2];
            } else {
                b = (p1.x >= p2.x && p1.y >= p2.y) ? k[1] : k[2];
            }
            const int c = (k[0] != a && k[0] != b) ? k[0] : (k[1] != a && k[1] != b) ? k[1] : k[2];
            const int c2 = (prev[0] != a && prev[0] != b)   ? prev[0]
                           : (prev[1] != a && prev[1] != b) ? prev[1]
                                                            : prev[2];
            const SDL_FPoint pa = xy(a), pb = xy(b);
            for (int corner : {c, c2}) {
                const SDL_FPoint pc = xy(corner);
                quad = quad && ((pa.x == pc.x && pb.y == pc.y) || (pa.y == pc.y && pb.x == pc.x));
            }
        }
        if (quad) {
            pairs.push_back(prevTriangle);
            prev = nullptr;
        } else {
            prev = k;
            prevTriangle = t;
        }
    }
    return pairs;
}

}  // namespace

const std::vector<int>& DrawListRenderer::FillRectangles(const std::vector<SDL_Vertex>& vertices,
                                                         const std::vector<int>& indices) {
    // In one colour, unblended, the order of the triangles does not matter,
    // and a pair that makes an upright rectangle, split from its bottom-left
    // to its top-right corner (y down), covers the same pixels as a fill of
    // it: the software renderer rounds triangle corners down to whole pixels
    // and fills the pixels between them, which for a rectangle is what a
    // fill does, without testing each pixel against three edges (and a
    // rectangle's pair tests its area twice). A pair split the other way
    // SDL itself takes for a rectangle, with other rounding: it stays.
    // FastPathsTest holds both ways of drawing to the same pixels.
    _meshRest.clear();
    const SDL_Color c = vertices[static_cast<size_t>(indices[0])].color;
    for (int i : indices) {
        const SDL_Color& v = vertices[static_cast<size_t>(i)].color;
        if (v.r != c.r || v.g != c.g || v.b != c.b || v.a != c.a) {
            return indices;
        }
    }
    auto pos = [&](int i) { return vertices[static_cast<size_t>(i)].position; };
    const size_t triangles = indices.size() / 3;
    std::vector<SDL_Rect>& fills = _meshFills;
    fills.clear();
    std::vector<size_t>& kept = _meshKept;  // the triangles left, by number
    kept.clear();
    size_t t = 0;
    for (; t + 1 < triangles; ++t) {
        const int* a = &indices[3 * t];
        const int* b = &indices[3 * t + 3];
        // The pair (p, q, r), (r, s, p): a quadrilateral p q r s.
        if (b[0] == a[2] && b[2] == a[0]) {
            const SDL_FPoint p = pos(a[0]), q = pos(a[1]), r = pos(a[2]), s = pos(b[1]);
            const bool upright = (p.x == q.x && q.y == r.y && r.x == s.x && s.y == p.y) ||
                                 (p.y == q.y && q.x == r.x && r.y == s.y && s.x == p.x);
            const bool rising = (p.x < r.x) == (p.y > r.y);
            if (upright && rising && p.x != r.x && p.y != r.y) {
                const int x0 = static_cast<int>(std::min(p.x, r.x));
                const int x1 = static_cast<int>(std::max(p.x, r.x));
                const int y0 = static_cast<int>(std::min(p.y, r.y));
                const int y1 = static_cast<int>(std::max(p.y, r.y));
                if (x1 > x0 && y1 > y0) {
                    fills.push_back(SDL_Rect{x0, y0, x1 - x0, y1 - y0});
                }
                ++t;  // both triangles done
                continue;
            }
        }
        kept.push_back(t);
    }
    for (; t < triangles; ++t) {
        kept.push_back(t);
    }
    if (kept.size() == triangles) {
        return indices;
    }
    // Taking triangles out makes others neighbours: SDL must still take
    // the same pairs for rectangles as in the whole list, and no others.
    std::vector<size_t>& all = _meshAll;
    all.resize(triangles);
    for (size_t k = 0; k < triangles; ++k) {
        all[k] = k;
    }
    if (PairsTakenForRectangles(vertices, indices, all) !=
        PairsTakenForRectangles(vertices, indices, kept)) {
        return indices;
    }
    SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
    for (const SDL_Rect& rect : fills) {
        SDL_RenderFillRect(_renderer, &rect);
    }
    for (size_t k : kept) {
        _meshRest.insert(_meshRest.end(), indices.begin() + static_cast<std::ptrdiff_t>(3 * k),
                         indices.begin() + static_cast<std::ptrdiff_t>(3 * k + 3));
    }
    return _meshRest;
}

void DrawListRenderer::RenderText(const DrawText& text) {
    int pixelSize = static_cast<int>(std::lround(text.fontSize));
    if (pixelSize <= 0 || text.spans.empty()) {
        return;
    }
    std::vector<TextRenderer::Span> spans;
    spans.reserve(text.spans.size());
    for (const TextSpan& span : text.spans) {
        SDL_Color c = ToSdl(span.color);
        spans.push_back({span.text, c.r, c.g, c.b, c.a});
    }
    TextRenderer::Layout layout;
    layout.x = text.rect.x;
    layout.y = _screenHeight - (text.rect.y + text.rect.height);
    layout.width = text.rect.width;
    layout.height = text.rect.height;
    layout.wrap = text.wrap;
    Vector2 fraction = AlignmentFraction(text.alignment);
    layout.hAlign = fraction.x < 0.25f   ? TextRenderer::HAlign::Left
                    : fraction.x > 0.75f ? TextRenderer::HAlign::Right
                                         : TextRenderer::HAlign::Center;
    layout.vAlign = fraction.y > 0.75f   ? TextRenderer::VAlign::Top
                    : fraction.y < 0.25f ? TextRenderer::VAlign::Bottom
                                         : TextRenderer::VAlign::Middle;
    _text.Draw(spans, FontPath(text.font), pixelSize, layout, 1.0f);
}

std::string DrawListRenderer::FontPath(const std::string& font) const {
    if (font.empty() || font.front() == '/') {
        return font;
    }
    return _assetsDir + "/" + font;
}

void DrawListRenderer::Prepare(const DrawList& soon) {
    if (_screenHeight <= 0) {
        return;  // nothing drawn yet: where the list lands is not known
    }
    for (const DrawCommand& command : soon) {
        if (const auto* quad = std::get_if<DrawQuad>(&command)) {
            if (quad->sprite.empty()) {
                continue;
            }
            const QuadPlan plan = Plan(*quad);
            if (plan.visible) {
                _textures.Prepare(quad->sprite, plan.requestWidth, plan.requestHeight, plan.crop);
                // And the exact copy its draw will want, as RenderQuad asks.
                if (plan.upright && _exactBlits && plan.pixels.w > 0 && plan.pixels.h > 0 &&
                    !ScaledDrawIsCut(plan.pixels)) {
                    _textures.PrepareExact(quad->sprite, plan.requestWidth, plan.requestHeight,
                                           plan.pixels.w, plan.pixels.h, plan.crop);
                }
            }
        } else if (const auto* text = std::get_if<DrawText>(&command)) {
            const int pixelSize = static_cast<int>(std::lround(text->fontSize));
            if (pixelSize <= 0) {
                continue;
            }
            // Laying the text out makes its glyphs; the colours do not matter.
            std::string letters;
            for (const TextSpan& span : text->spans) {
                letters += span.text;
            }
            _text.Measure(letters, FontPath(text->font), pixelSize,
                          text->wrap ? text->rect.width : 0);
        }
    }
}

DrawPreparer DrawListRenderer::Preparer() {
    return [this](const DrawList& soon) { Prepare(soon); };
}

Text::Measurer DrawListRenderer::TextMeasurer() {
    return [this](std::string_view text, std::string_view font, float size, float wrapWidth) {
        int pixelSize = static_cast<int>(std::lround(size));
        if (pixelSize <= 0) {
            return Vector2{0, 0};
        }
        auto [w, h] =
            _text.Measure(std::string(text), FontPath(std::string(font)), pixelSize, wrapWidth);
        return Vector2{w, h};
    };
}

}  // namespace engine::sdl
