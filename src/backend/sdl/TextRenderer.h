// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <SDL_pixels.h>
#include <SDL_rect.h>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
// SDL_ttf's own name for its font; declared here so that the header does not
// pull SDL_ttf into every includer.
struct _TTF_Font;  // NOLINT(bugprone-reserved-identifier)

namespace engine::sdl {

// Text through SDL2_ttf. Glyphs are rendered once per font, pixel size and
// code point as white coverage textures and tinted when drawn, so a label
// whose colour animates costs no new rendering. Lines wrap at spaces.
//
// A character the font lacks is drawn from a system font that has it
// (FallbackFontFor). Words of scripts whose letters join or reorder
// (Arabic, Hebrew, the Indic scripts) are shaped whole by the font
// library's HarfBuzz and drawn as one piece; a paragraph that begins
// right-to-left is laid out from the right, its left-to-right words (digits,
// Latin names) kept in their own order.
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

    // Glyphs drawn onto `target` (the software renderer's own surface;
    // null: none) are then blended in by the game (SoftwareBlend) to the
    // very pixels SDL's blitters would leave, several times faster: a
    // redraw of a screen's labels at 1536 x 2048 took milliseconds each.
    // Glyphs made from then on keep a copy of their pixels in the
    // target's format for it.
    void BlendGlyphsInto(SDL_Surface* target) { _blendTarget = target; }

    size_t CachedGlyphCount() const { return _glyphs.size() + _words.size(); }

    // What a line of text was made of, for the tests: each piece (a glyph
    // or a shaped word) in visual order from the left, with the font it was
    // drawn from and whether that font has every one of its characters.
    struct Piece {
        std::string text;  // UTF-8
        std::string fontFile;
        float x = 0;
        bool rightToLeft = false;
        bool found = true;
    };
    std::vector<Piece> Inspect(const std::string& text, const std::string& font, int pixelSize);

  private:
    struct Glyph {
        SDL_Texture* texture = nullptr;  // null for blanks
        int width = 0, height = 0;
        int advance = 0;
        // Down from the line's top: a fallback font's ascent differs.
        int yOffset = 0;
        // For Inspect.
        std::string fontFile;
        std::string text;
        bool found = true;
        bool rightToLeft = false;
        bool shaped = false;  // a whole word, its text in `text`
        uint32_t codePoint = 0;
        // Its pixels (empty: none kept) in `pixelsFormat`, that of the
        // blend target it was made for, and whether SDL's texture has that
        // format too.
        std::vector<uint32_t> pixels;
        uint32_t pixelsFormat = 0;
        bool textureHasPixelsFormat = false;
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
    // Makes `surface` (a rendered glyph or word; null: none) the glyph's
    // texture, and frees it.
    void Upload(SDL_Surface* surface, Glyph& glyph);
    const Glyph& GlyphFor(_TTF_Font* font, const std::string& file, int pixelSize,
                          uint32_t codePoint);
    // The glyph from the font, or from a fallback font that has it.
    const Glyph& AnyGlyphFor(_TTF_Font* font, const std::string& file, int pixelSize,
                             uint32_t codePoint);
    // A word of a script that needs shaping, rendered whole.
    const Glyph& WordFor(_TTF_Font* font, const std::string& file, int pixelSize,
                         const std::vector<uint32_t>& word);
    std::vector<Line> LayOut(const std::vector<Span>& spans, const std::string& file, int pixelSize,
                             float maxWidth);

    // Whether the renderer draws unscaled onto the whole of _blendTarget,
    // so that a glyph's own blend lands where SDL's copy would.
    bool BlendsUnscaled() const;
    // Blends `glyph` at `at` with `mod` itself if it can draw it as SDL
    // would; false: SDL is to draw it.
    bool BlendGlyph(const Glyph& glyph, SDL_Point at, SDL_Color mod);

    SDL_Renderer* _renderer;
    SDL_Surface* _blendTarget = nullptr;
    std::string _fallbackFont;
    std::map<std::pair<std::string, int>, _TTF_Font*> _fonts;
    // Each font file's bytes (empty: unreadable), which its open sizes read;
    // the destructor closes the fonts before these go.
    std::map<std::string, std::string> _fontFiles;
    std::map<std::tuple<std::string, int, uint32_t>, Glyph> _glyphs;
    std::map<std::tuple<std::string, int, std::vector<uint32_t>>, Glyph> _words;
    std::map<std::string, bool> _reportedFonts;
};

// Decodes UTF-8; malformed bytes read as U+FFFD, one per byte.
std::vector<uint32_t> DecodeUtf8(std::string_view text);

}  // namespace engine::sdl
