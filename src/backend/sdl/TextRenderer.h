// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;
struct _TTF_Font;

namespace engine::sdl {

// Text through SDL2_ttf. Glyphs are rendered once per font, pixel size and
// code point as white coverage textures and tinted when drawn, so a label
// whose colour animates costs no new rendering. Lines wrap at spaces.
class TextRenderer {
  public:
    struct Span {
        std::string text;  // UTF-8
        uint8_t r = 255, g = 255, b = 255, a = 255;
    };
    enum class HAlign { Left, Center, Right };
    enum class VAlign { Top, Middle, Bottom };
    struct Layout {
        // The box in y-down raster pixels.
        float x = 0, y = 0, width = 0, height = 0;
        HAlign hAlign = HAlign::Left;
        VAlign vAlign = VAlign::Top;
        bool wrap = true;
    };

    // `fallbackFont` is used for runs that name no font or a font that will
    // not open (with one error naming the file).
    TextRenderer(SDL_Renderer* renderer, std::string fallbackFont);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // Draws the spans as one paragraph; `alpha` multiplies every span's alpha.
    void Draw(const std::vector<Span>& spans, const std::string& font, int pixelSize,
              const Layout& layout, float alpha);

    // Width and height of the text laid out in one line per explicit break
    // (or wrapped at maxWidth when it is positive), in pixels.
    std::pair<float, float> Measure(const std::string& text, const std::string& font, int pixelSize,
                                    float maxWidth);

    size_t CachedGlyphCount() const { return _glyphs.size(); }

  private:
    struct Glyph {
        SDL_Texture* texture = nullptr;  // null for blanks
        int width = 0, height = 0;
        int advance = 0;
    };
    struct Placed {
        const Glyph* glyph;
        float x;  // pen position within the line
        size_t span;
    };
    struct Line {
        std::vector<Placed> glyphs;
        float width = 0;
    };

    _TTF_Font* Font(const std::string& file, int pixelSize);
    const Glyph& GlyphFor(_TTF_Font* font, const std::string& file, int pixelSize,
                          uint32_t codePoint);
    std::vector<Line> LayOut(const std::vector<Span>& spans, const std::string& file, int pixelSize,
                             float maxWidth);

    SDL_Renderer* _renderer;
    std::string _fallbackFont;
    std::map<std::pair<std::string, int>, _TTF_Font*> _fonts;
    std::map<std::tuple<std::string, int, uint32_t>, Glyph> _glyphs;
    std::map<std::string, bool> _reportedFonts;
};

// Decodes UTF-8; malformed bytes read as U+FFFD, one per byte.
std::vector<uint32_t> DecodeUtf8(std::string_view text);

}  // namespace engine::sdl
