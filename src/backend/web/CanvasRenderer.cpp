// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "backend/web/CanvasRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "backend/web/WebLibrary.h"

namespace engine::web {

// Draws a list on the canvas by repainting only the rectangles that DirtyRegion reports as
// changed. Render asks for them, then replays the commands that touch each one in list order,
// flipping y from up to down on the way to the sp_canvas calls. Text is measured and drawn through
// the same font lookup and rounded size, so that its bounds agree with what appears. The region's
// callback holds this object's address, so the renderer must stay where it was built.
CanvasRenderer::CanvasRenderer(AssetUrls urls, std::string assetsFolder, std::string defaultFont)
    : _urls(std::move(urls)),
      _assetsFolder(std::move(assetsFolder)),
      _defaultFont(std::move(defaultFont)),
      _region([this](const DrawText& text, int screenHeight) {
          return TextBounds(text, screenHeight);
      }) {}

std::string CanvasRenderer::FontUrl(const std::string& font) const {
    // TextBounds, RenderText and TextMeasurer share this lookup; a different fallback in one of
    // them would make measured and drawn sizes disagree.
    return _urls.Resolve(font.empty() ? _defaultFont : font, _assetsFolder);
}

void CanvasRenderer::Render(const DrawList& list, int screenWidth, int screenHeight,
                            Color background) {
    _screenHeight = static_cast<float>(screenHeight);
    // The region compares commands only, so a new background has to force a full repaint by
    // itself.
    if (!(background == _background)) {
        _background = background;
        _region.Invalidate();
    }
    // Next has to run before Bounds is read below: it stores one rectangle per command, at the
    // same index as in this list.
    const std::vector<PixelRect> rects = _region.Next(list, screenWidth, screenHeight);
    if (rects.empty()) {
        return;
    }
    // The rectangles do not overlap: each is drawn on its own, under a
    // clip of one rectangle.
    for (const PixelRect& rect : rects) {
        sp_canvas_begin(background.r, background.g, background.b, rect.left, rect.top, rect.right,
                        rect.bottom);
        // Unchanged commands are replayed too when they touch the rectangle, since sp_canvas_begin
        // starts it afresh from the background. List order decides what lies on top.
        for (size_t i = 0; i < list.size(); ++i) {
            // What lies wholly outside would be clipped away: not even
            // handed to the canvas.
            if (!rect.Meets(_region.Bounds(i))) {
                continue;
            }
            std::visit(
                [this](const auto& c) {
                    using T = std::decay_t<decltype(c)>;
                    // Set for every command, even one without a clip, so that the previous
                    // command's clip does not carry over.
                    SetClip(c.clip);
                    if constexpr (std::is_same_v<T, DrawQuad>) {
                        RenderQuad(c);
                    } else if constexpr (std::is_same_v<T, DrawMesh>) {
                        RenderMesh(c);
                    } else {
                        RenderText(c);
                    }
                },
                list[i]);
        }
        sp_canvas_end();
    }
}

PixelRect CanvasRenderer::TextBounds(const DrawText& text, int screenHeight) {
    int pixelSize = static_cast<int>(std::lround(text.fontSize));
    // The same test as in RenderText: what is not drawn has empty bounds.
    if (pixelSize <= 0 || text.spans.empty()) {
        return {};
    }
    std::string visible;
    for (const TextSpan& span : text.spans) {
        visible += span.text;
    }
    float out[2] = {0, 0};
    std::string font = FontUrl(text.font);
    sp_canvas_measure(visible.c_str(), font.c_str(), pixelSize, text.wrap ? text.rect.width : 0,
                      out);
    // The lines placed in the box as sp_canvas_text places them; glyphs
    // may ink past their advances and the font's line box, by less than
    // the font's size.
    Vector2 fraction = AlignmentFraction(text.alignment);
    // These thresholds must match those in RenderText. The fraction's y points up, so a value near
    // 1 means the top and gives v = 0.
    float h = fraction.x < 0.25f ? 0.0f : fraction.x > 0.75f ? 1.0f : 0.5f;
    float v = fraction.y > 0.75f ? 0.0f : fraction.y < 0.25f ? 1.0f : 0.5f;
    float top = static_cast<float>(screenHeight) - (text.rect.y + text.rect.height);
    float lineLeft = text.rect.x + (text.rect.width - out[0]) * h;
    float lineTop = top + (text.rect.height - out[1]) * v;
    float left = std::min(text.rect.x, lineLeft) - static_cast<float>(pixelSize);
    float right =
        std::max(text.rect.x + text.rect.width, lineLeft + out[0]) + static_cast<float>(pixelSize);
    float upper = std::min(top, lineTop) - static_cast<float>(pixelSize);
    float lower =
        std::max(top + text.rect.height, lineTop + out[1]) + static_cast<float>(pixelSize);
    // Bounds that cannot be computed become a huge rectangle from the origin, so the text is
    // redrawn rather than skipped.
    if (!std::isfinite(left) || !std::isfinite(right) || !std::isfinite(upper) ||
        !std::isfinite(lower)) {
        return {0, 0, 1 << 24, 1 << 24};
    }
    // Converting a float beyond int's range is undefined, hence the clamp first.
    auto pixel = [](float value) { return static_cast<int>(std::clamp(value, -1e8f, 1e8f)); };
    return {pixel(std::floor(left)), pixel(std::floor(upper)), pixel(std::ceil(right)),
            pixel(std::ceil(lower))};
}

void CanvasRenderer::SetClip(const ClipRect& clip) {
    if (!clip.enabled) {
        sp_canvas_clip(0, 0, 0, 0, 0);
        return;
    }
    // Whole pixels whose centres lie inside the rectangle, as on the desktop.
    float left = std::round(clip.rect.x);
    // Both edges are rounded, not the width: a clip from 10.4 to 20.6 becomes 10 to 21, pixels 10
    // to 20. ClipPixels in DirtyRegion.cpp must round the same way, or the bounds would miss drawn
    // pixels.
    float right = std::round(clip.rect.x + clip.rect.width);
    float top = std::round(_screenHeight - (clip.rect.y + clip.rect.height));
    float bottom = std::round(_screenHeight - clip.rect.y);
    sp_canvas_clip(1, left, top, std::max(right - left, 0.0f), std::max(bottom - top, 0.0f));
}

void CanvasRenderer::RenderQuad(const DrawQuad& quad) {
    if (quad.color.a <= 0) {
        return;
    }
    const auto& c = quad.corners;
    std::string url =
        quad.sprite.empty() ? std::string() : _urls.Resolve(quad.sprite, _assetsFolder);
    // A null URL marks a quad without a sprite. The corners keep their order; only y is flipped.
    sp_canvas_quad(url.empty() ? nullptr : url.c_str(), quad.color.r, quad.color.g, quad.color.b,
                   quad.color.a, c[0].x, _screenHeight - c[0].y, c[1].x, _screenHeight - c[1].y,
                   c[2].x, _screenHeight - c[2].y, c[3].x, _screenHeight - c[3].y,
                   quad.preserveAspect ? 1 : 0);
}

void CanvasRenderer::RenderMesh(const DrawMesh& mesh) {
    if (mesh.vertices.empty() || mesh.indices.size() < 3) {
        return;
    }
    // x, y and the colour's four bytes per vertex, in one array for one call.
    std::vector<float> packed(mesh.vertices.size() * 3);
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        const MeshVertex& v = mesh.vertices[i];
        // Three floats per vertex, so vertex 2 fills slots 6 to 8. The third slot carries raw
        // colour bytes in the order r, g, b, a and has no meaning as a number.
        packed[i * 3] = v.position.x;
        packed[i * 3 + 1] = _screenHeight - v.position.y;
        uint8_t bytes[4] = {v.color.r, v.color.g, v.color.b, v.color.a};
        std::memcpy(&packed[i * 3 + 2], bytes, sizeof bytes);
    }
    sp_canvas_mesh(packed.data(), static_cast<int>(mesh.vertices.size()), mesh.indices.data(),
                   static_cast<int>(mesh.indices.size()));
}

void CanvasRenderer::RenderText(const DrawText& text) {
    int pixelSize = static_cast<int>(std::lround(text.fontSize));
    if (pixelSize <= 0 || text.spans.empty()) {
        return;
    }
    // The spans go over first and sp_canvas_text then lays them out together, so the early return
    // above must come before any span is sent.
    for (const TextSpan& span : text.spans) {
        sp_canvas_text_span(span.text.c_str(), std::clamp(span.color.r, 0.0f, 1.0f),
                            std::clamp(span.color.g, 0.0f, 1.0f),
                            std::clamp(span.color.b, 0.0f, 1.0f),
                            std::clamp(span.color.a, 0.0f, 1.0f));
    }
    Vector2 fraction = AlignmentFraction(text.alignment);
    int hAlign = fraction.x < 0.25f ? 0 : fraction.x > 0.75f ? 2 : 1;
    int vAlign = fraction.y > 0.75f ? 0 : fraction.y < 0.25f ? 2 : 1;
    std::string font = FontUrl(text.font);
    sp_canvas_text(font.c_str(), pixelSize, text.rect.x,
                   _screenHeight - (text.rect.y + text.rect.height), text.rect.width,
                   text.rect.height, hAlign, vAlign, text.wrap ? 1 : 0);
}

Text::Measurer CanvasRenderer::TextMeasurer() {
    // The returned function uses this renderer and must not outlive it. The views need not end in
    // a zero byte, so they are copied into strings for the C calls.
    return [this](std::string_view text, std::string_view font, float size, float wrapWidth) {
        int pixelSize = static_cast<int>(std::lround(size));
        if (pixelSize <= 0) {
            return Vector2{0, 0};
        }
        float out[2] = {0, 0};
        std::string url = FontUrl(std::string(font));
        sp_canvas_measure(std::string(text).c_str(), url.c_str(), pixelSize, wrapWidth, out);
        return Vector2{out[0], out[1]};
    };
}

}  // namespace engine::web
