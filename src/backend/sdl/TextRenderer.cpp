// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "backend/sdl/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

#include "backend/sdl/FontFallback.h"
#include "backend/sdl/SoftwareBlend.h"
#include "platform/Log.h"

namespace engine::sdl {

// Lays out, measures and draws text with SDL_ttf, keeping opened fonts, rendered glyphs and shaped
// words in caches that are filled on first use. Text is decoded to code points, and LayOut turns
// them into lines of placed glyphs that point into those caches; Draw, Measure and Inspect all
// start from its result. Scripts that need shaping are rendered a word at a time, other text glyph
// by glyph, with a fallback font for letters the chosen one lacks. Glyphs are rendered in white
// and tinted as they are drawn. When a software blend target is set, Draw tries to blend into its
// pixels directly and leaves to SDL what cannot be done that way.
std::vector<uint32_t> DecodeUtf8(std::string_view text) {
    std::vector<uint32_t> out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        auto b0 = static_cast<unsigned char>(text[i]);
        // The leading byte tells how many continuation bytes follow: 0xc3 takes one, while a stray
        // continuation byte such as 0x80 gives -1.
        int extra = b0 < 0x80           ? 0
                    : (b0 >> 5) == 0x6  ? 1
                    : (b0 >> 4) == 0xe  ? 2
                    : (b0 >> 3) == 0x1e ? 3
                                        : -1;
        if (extra == 0) {
            out.push_back(b0);
            ++i;
            continue;
        }
        // A bad or cut-off sequence yields U+FFFD and skips one byte only, so decoding picks up
        // again at the next valid leading byte.
        if (extra < 0 || i + static_cast<size_t>(extra) >= text.size()) {
            out.push_back(0xfffd);
            ++i;
            continue;
        }
        // The mask keeps the leading byte's payload: 0x1f, 0x0f or 0x07 for one, two or three
        // further bytes. For 0xc3 0xa9 that is 3, then 3 << 6 | 0x29 = 0xe9.
        uint32_t cp = b0 & (0x3fu >> extra);
        bool ok = true;
        for (int k = 1; ok && k <= extra; ++k) {
            auto b = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            ok = (b & 0xc0) == 0x80;
            cp = (cp << 6) | (b & 0x3fu);
        }
        static constexpr uint32_t MIN_FOR_LENGTH[] = {0, 0x80, 0x800, 0x10000};
        // Refuses overlong forms (0xc0 0x80 would decode to 0, below the 0x80 that two bytes must
        // reach), surrogates and values past the end of Unicode.
        if (!ok || cp < MIN_FOR_LENGTH[extra] || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) {
            out.push_back(0xfffd);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

// A library that fails to start is logged and not thrown: Font then has nothing to return, and
// texts measure as zero and draw nothing.
TextRenderer::TextRenderer(SDL_Renderer* renderer, std::string fallbackFont)
    : _renderer(renderer), _fallbackFont(std::move(fallbackFont)) {
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        platform::Log::Error(std::string("Could not start the font library: ") + TTF_GetError());
    }
}

// The textures belong to the renderer, so it must outlive this object. Fonts are closed in the
// body because they still read from the bytes in _fontFiles, and members are destroyed only after
// the body ends.
TextRenderer::~TextRenderer() {
    for (auto& [key, glyph] : _glyphs) {
        if (glyph.texture != nullptr) {
            SDL_DestroyTexture(glyph.texture);
        }
    }
    for (auto& [key, glyph] : _words) {
        if (glyph.texture != nullptr) {
            SDL_DestroyTexture(glyph.texture);
        }
    }
    for (auto& [key, font] : _fonts) {
        if (font != nullptr) {
            TTF_CloseFont(font);
        }
    }
}

// Returns the font for a file and size, opened at most once for each pair, or the fallback font
// when the file is unnamed or does not open. The result is null only when the fallback fails too,
// so callers must check it. The cache keeps ownership: callers do not close what they get.
TTF_Font* TextRenderer::Font(const std::string& file, int pixelSize) {
    const std::string& path = file.empty() ? _fallbackFont : file;
    auto key = std::make_pair(path, pixelSize);
    auto found = _fonts.find(key);
    if (found == _fonts.end()) {
        // Each size opens the font anew: from its bytes read once, rather
        // than from the file, whose every glyph would cost a seek and a
        // read (a screen's texts fitted to their boxes try several sizes).
        auto [bytes, fresh] = _fontFiles.try_emplace(path);
        // The file is read on the first request for its path. A failed read leaves empty bytes
        // behind, which sends later sizes to the opening by path below.
        if (fresh) {
            std::ifstream in(path, std::ios::binary);
            bytes->second.assign(std::istreambuf_iterator<char>(in), {});
        }
        TTF_Font* font = nullptr;
        if (!bytes->second.empty()) {
            // SDL does not copy this memory, and the font goes on reading from it as glyphs are
            // rendered. The bytes must stay unchanged and in place for as long as the font is
            // open.
            SDL_RWops* rw =
                SDL_RWFromConstMem(bytes->second.data(), static_cast<int>(bytes->second.size()));
            font = TTF_OpenFontRW(rw, 1, pixelSize);
        } else {
            font = TTF_OpenFont(path.c_str(), pixelSize);  // to name what went wrong
        }
        // Reported once for a path, not again for each size tried.
        if (font == nullptr && !_reportedFonts[path]) {
            _reportedFonts[path] = true;
            platform::Log::Error("Could not open the font " + path + ": " + TTF_GetError());
        }
        if (font != nullptr) {
            TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        }
        // A font that failed is remembered as null, so it is tried once.
        found = _fonts.emplace(key, font).first;
    }
    // The call goes one level deep at most, since the fallback path itself does not get past this
    // test.
    if (found->second == nullptr && path != _fallbackFont) {
        return Font(_fallbackFont, pixelSize);
    }
    return found->second;
}

// Takes ownership of the surface and frees it, whether or not a texture could be made. Besides the
// texture it keeps, when there is a software blend target, a copy of the pixels in that target's
// format for BlendGlyph. If the copy cannot be made, pixels stays empty and the glyph is drawn
// through SDL.
void TextRenderer::Upload(SDL_Surface* surface, Glyph& glyph) {
    if (surface == nullptr) {
        return;  // nothing drawn: the glyph stays blank
    }
    glyph.texture = SDL_CreateTextureFromSurface(_renderer, surface);
    glyph.width = surface->w;
    glyph.height = surface->h;
    if (glyph.texture != nullptr) {
        SDL_SetTextureBlendMode(glyph.texture, SDL_BLENDMODE_BLEND);
    }
    if (glyph.texture != nullptr && _blendTarget != nullptr) {
        // Both are 32-bit with 8 bits a channel: the conversion only moves
        // bytes, so these are the texture's very colours.
        const Uint32 format = _blendTarget->format->format;
        Uint32 textureFormat = 0;
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, format, 0);
        if (converted != nullptr &&
            SDL_QueryTexture(glyph.texture, &textureFormat, nullptr, nullptr, nullptr) == 0 &&
            SDL_BITSPERPIXEL(textureFormat) == 32 && SDL_BITSPERPIXEL(format) == 32) {
            // Rows are packed without the padding a surface may have at the end of each, so
            // BlendGlyph can use width * 4 as the pitch.
            glyph.pixels.resize(static_cast<size_t>(glyph.width) * glyph.height);
            for (int y = 0; y < glyph.height; ++y) {
                std::memcpy(glyph.pixels.data() + static_cast<ptrdiff_t>(y) * glyph.width,
                            static_cast<const uint8_t*>(converted->pixels) +
                                static_cast<ptrdiff_t>(y) * converted->pitch,
                            static_cast<size_t>(glyph.width) * 4);
            }
            // Remembered so that BlendGlyph can tell when the target's format is no longer the one
            // these pixels were made for.
            glyph.pixelsFormat = format;
            // Tells which of SDL's two formulas an untinted draw of this texture follows, since
            // SDL blends differently when the byte orders differ.
            glyph.textureHasPixelsFormat = textureFormat == format;
        }
        SDL_FreeSurface(converted);
    }
    SDL_FreeSurface(surface);
}

// Gives the cached glyph of exactly this font, rendering it on first use; `font` must be the one
// opened for `file` and `pixelSize`, as only those two and the code point form the key. LayOut
// keeps pointers to the results, so entries must not be moved or dropped while its lines are in
// use.
const TextRenderer::Glyph& TextRenderer::GlyphFor(TTF_Font* font, const std::string& file,
                                                  int pixelSize, uint32_t codePoint) {
    auto key = std::make_tuple(file, pixelSize, codePoint);
    auto found = _glyphs.find(key);
    if (found != _glyphs.end()) {
        return found->second;
    }
    Glyph glyph;
    glyph.fontFile = file.empty() ? _fallbackFont : file;
    glyph.codePoint = codePoint;
    glyph.found = TTF_GlyphIsProvided32(font, codePoint) != 0 || codePoint == ' ';
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(font, codePoint, &minx, &maxx, &miny, &maxy, &advance) == 0) {
        glyph.advance = advance;
    }
    // Spaces and tabs get no texture, and LayOut relies on that to recognise the blanks it trims
    // from line ends. The others are rendered white, so that a colour mod gives the span's colour
    // itself: 255 * c / 255 = c.
    if (codePoint != ' ' && codePoint != '\t') {
        Upload(TTF_RenderGlyph32_Blended(font, codePoint, SDL_Color{255, 255, 255, 255}), glyph);
    }
    return _glyphs.emplace(key, glyph).first->second;
}

// Looks in the given font first, then in the fallback for this code point. When neither has it,
// the given font's own missing-glyph box is used, so there is a glyph to return in each case.
const TextRenderer::Glyph& TextRenderer::AnyGlyphFor(TTF_Font* font, const std::string& file,
                                                     int pixelSize, uint32_t codePoint) {
    if (codePoint == ' ' || codePoint == '\t' || TTF_GlyphIsProvided32(font, codePoint) != 0) {
        return GlyphFor(font, file, pixelSize, codePoint);
    }
    const std::string other = FallbackFontFor(codePoint);
    TTF_Font* otherFont = other.empty() ? nullptr : Font(other, pixelSize);
    if (otherFont == nullptr || TTF_GlyphIsProvided32(otherFont, codePoint) == 0) {
        return GlyphFor(font, file, pixelSize, codePoint);  // the font's own box
    }
    auto key = std::make_tuple(other, pixelSize, codePoint);
    // Must be asked before GlyphFor, which adds the entry.
    const bool fresh = _glyphs.find(key) == _glyphs.end();
    Glyph& glyph = const_cast<Glyph&>(GlyphFor(otherFont, other, pixelSize, codePoint));
    if (fresh) {
        // Lines up the baselines: with an ascent of 40 in the main font and 32 in the other, the
        // glyph moves 8 pixels down.
        glyph.yOffset = TTF_FontAscent(font) - TTF_FontAscent(otherFont);
    }
    return glyph;
}

// Renders a word as one picture so that its letters can join and reorder, and caches it as a
// single glyph. The word must not be empty, because its first letter picks the fallback font, the
// script and the direction.
const TextRenderer::Glyph& TextRenderer::WordFor(TTF_Font* font, const std::string& file,
                                                 int pixelSize, const std::vector<uint32_t>& word) {
    auto key = std::make_tuple(file, pixelSize, word);
    auto found = _words.find(key);
    if (found != _words.end()) {
        return found->second;
    }
    // The whole word from one font: the game's when it has every letter,
    // else the fallback for its first letter.
    TTF_Font* use = font;
    std::string useFile = file.empty() ? _fallbackFont : file;
    bool provided = true;
    for (uint32_t cp : word) {
        // A single missing letter moves the whole word to the fallback, since shaping works within
        // one font.
        provided = provided && TTF_GlyphIsProvided32(font, cp) != 0;
    }
    if (!provided) {
        const std::string other = FallbackFontFor(word.front());
        if (TTF_Font* otherFont = other.empty() ? nullptr : Font(other, pixelSize)) {
            use = otherFont;
            useFile = other;
        }
    }
    // SDL_ttf takes UTF-8, so the code points are encoded again, the reverse of DecodeUtf8: 0x627
    // becomes 0xd8 0xa7.
    std::string utf8;
    for (uint32_t cp : word) {
        if (cp < 0x80) {
            utf8 += static_cast<char>(cp);
        } else if (cp < 0x800) {
            utf8 += static_cast<char>(0xc0 | (cp >> 6));
            utf8 += static_cast<char>(0x80 | (cp & 0x3f));
        } else if (cp < 0x10000) {
            utf8 += static_cast<char>(0xe0 | (cp >> 12));
            utf8 += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
            utf8 += static_cast<char>(0x80 | (cp & 0x3f));
        } else {
            utf8 += static_cast<char>(0xf0 | (cp >> 18));
            utf8 += static_cast<char>(0x80 | ((cp >> 12) & 0x3f));
            utf8 += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
            utf8 += static_cast<char>(0x80 | (cp & 0x3f));
        }
    }
    Glyph glyph;
    glyph.fontFile = useFile;
    glyph.text = utf8;
    glyph.shaped = true;
    glyph.rightToLeft = IsRightToLeft(word.front());
    glyph.found = true;
    // Asked of the font finally used, so a word that the fallback covers only in part counts as
    // not found.
    for (uint32_t cp : word) {
        glyph.found = glyph.found && TTF_GlyphIsProvided32(use, cp) != 0;
    }
    // The shaper is told the script and direction, then put back for the
    // glyph-by-glyph text that shares the font.
    TTF_SetFontDirection(use, glyph.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(use, ScriptOf(word.front()));
    int w = 0, h = 0;
    if (TTF_SizeUTF8(use, utf8.c_str(), &w, &h) == 0) {
        glyph.advance = w;
    }
    // Measuring and rendering both have to come before the direction and script are put back, or
    // the picture would not match its advance.
    Upload(TTF_RenderUTF8_Blended(use, utf8.c_str(), SDL_Color{255, 255, 255, 255}), glyph);
    TTF_SetFontDirection(use, TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(use, "Latn");
    if (use != font) {
        glyph.yOffset = TTF_FontAscent(font) - TTF_FontAscent(use);
    }
    // The key holds the font asked for, not the one used, so the baseline offset stored with the
    // word is right for that font.
    return _words.emplace(key, std::move(glyph)).first->second;
}

// Places the spans' glyphs from left to right, breaking at line breaks and, when maxWidth is above
// 0, before words that do not fit. Line widths are then taken without trailing blanks, and
// right-to-left text is mirrored last because that needs the final widths. Positions are relative
// to the line's left edge. There is at least one line in the result, even for empty text or a
// missing font, and callers subtract 1 from the count relying on it.
std::vector<TextRenderer::Line> TextRenderer::LayOut(const std::vector<Span>& spans,
                                                     const std::string& file, int pixelSize,
                                                     float maxWidth) {
    std::vector<Line> lines(1);
    TTF_Font* font = Font(file, pixelSize);
    if (font == nullptr) {
        return lines;
    }
    // The start of the current word in the current line, for wrapping.
    size_t wordStart = 0;
    float pen = 0;
    uint32_t previous = 0;
    // The paragraph's direction is that of its first letter of a script
    // with one.
    bool rightToLeft = false;
    for (const Span& span : spans) {
        bool decided = false;
        for (uint32_t cp : DecodeUtf8(span.text)) {
            // Digits, spaces and punctuation do not decide, so "12 abc" takes its direction from
            // the "a". Without a deciding letter in any span the text runs left to right.
            if (IsRightToLeft(cp) || (cp >= 'A' && cp <= 'Z') || (cp >= 'a' && cp <= 'z') ||
                (cp >= 0xc0 && cp < 0x590)) {
                rightToLeft = IsRightToLeft(cp);
                decided = true;
                break;
            }
        }
        if (decided) {
            break;
        }
    }
    for (size_t s = 0; s < spans.size(); ++s) {
        const std::vector<uint32_t> points = DecodeUtf8(spans[s].text);
        for (size_t p = 0; p < points.size(); ++p) {
            uint32_t cp = points[p];
            if (NeedsShaping(cp)) {
                // The word up to the next space or break, shaped whole.
                size_t end = p;
                // Combining marks and code points above 0x2000, which include the zero-width
                // joiners, stay in the word. A Latin letter or digit ends it even without a space.
                // NeedsShaping must be false for spaces and line breaks, or the word would be
                // empty.
                while (end < points.size() && points[end] != ' ' && points[end] != '\n' &&
                       (NeedsShaping(points[end]) || points[end] > 0x2000 ||
                        (points[end] >= 0x300 && points[end] < 0x370))) {
                    ++end;
                }
                const std::vector<uint32_t> word(points.begin() + static_cast<std::ptrdiff_t>(p),
                                                 points.begin() + static_cast<std::ptrdiff_t>(end));
                const Glyph& shaped = WordFor(font, file, pixelSize, word);
                // No kerning is applied between a shaped word and the glyph after it.
                previous = 0;
                // The word wraps only when it directly follows a space. With maxWidth 100, the pen
                // at 80 and an advance of 30 it would end at 110, so it starts a new line at 0 and
                // the blanks before it are dropped.
                if (maxWidth > 0 && pen + static_cast<float>(shaped.advance) > maxWidth &&
                    wordStart > 0 && wordStart == lines.back().glyphs.size()) {
                    Line& line = lines.back();
                    while (!line.glyphs.empty() && line.glyphs.back().glyph->texture == nullptr) {
                        line.glyphs.pop_back();
                    }
                    lines.emplace_back();
                    pen = 0;
                    wordStart = 0;
                }
                lines.back().glyphs.push_back({&shaped, pen, s});
                pen += static_cast<float>(shaped.advance);
                // The loop's own increment then lands on the first code point after the word.
                p = end - 1;
                continue;
            }
            if (cp == '\n') {
                lines.back().width = pen;
                lines.emplace_back();
                pen = 0;
                previous = 0;
                wordStart = 0;
                continue;
            }
            const Glyph& glyph = AnyGlyphFor(font, file, pixelSize, cp);
            // Kerning comes from the main font's table, so a glyph shifted to match another font's
            // baseline is left out.
            if (previous != 0 && glyph.yOffset == 0) {
                pen += static_cast<float>(TTF_GetFontKerningSizeGlyphs32(font, previous, cp));
            }
            previous = cp;
            Line& line = lines.back();
            // A space does not wrap by itself, even past the edge: it only marks where the next
            // word may be moved from.
            if (cp == ' ') {
                line.glyphs.push_back({&glyph, pen, s});
                pen += static_cast<float>(glyph.advance);
                wordStart = line.glyphs.size();
                continue;
            }
            float end = pen + static_cast<float>(glyph.advance);
            // wordStart is 0 until the line has had a space, so a single word wider than the box
            // runs over instead of being split. Example: with maxWidth 100, a word begun at 70 and
            // the pen at 95, a glyph of 10 would end at 105; the word shifts left by 70 to the new
            // line and the glyph goes at 25.
            if (maxWidth > 0 && end > maxWidth && wordStart > 0) {
                // Move the current word to a new line; the spaces before it
                // stay behind and do not count towards the width.
                Line next;
                // The word may begin with this very glyph.
                float shift = wordStart < line.glyphs.size() ? line.glyphs[wordStart].x : pen;
                for (size_t k = wordStart; k < line.glyphs.size(); ++k) {
                    Placed moved = line.glyphs[k];
                    moved.x -= shift;
                    next.glyphs.push_back(moved);
                }
                line.glyphs.resize(wordStart);
                while (!line.glyphs.empty() && line.glyphs.back().glyph->texture == nullptr) {
                    line.glyphs.pop_back();
                }
                line.width = line.glyphs.empty()
                                 ? 0
                                 : line.glyphs.back().x +
                                       static_cast<float>(line.glyphs.back().glyph->advance);
                pen -= shift;
                lines.push_back(std::move(next));
                wordStart = 0;
            }
            // Fetched anew because adding a line above may have moved the lines, leaving the
            // `line` reference invalid.
            lines.back().glyphs.push_back({&glyph, pen, s});
            pen += static_cast<float>(glyph.advance);
        }
    }
    lines.back().width = pen;
    // Trailing spaces do not push a centred or right-aligned line aside.
    for (Line& line : lines) {
        float width = 0;
        for (const Placed& placed : line.glyphs) {
            // Blanks at the front or in the middle still count, through the position of the
            // visible glyph after them.
            if (placed.glyph->texture != nullptr) {
                width = std::max(width, placed.x + static_cast<float>(placed.glyph->advance));
            }
        }
        line.width = width;
    }
    if (rightToLeft) {
        // From the right: each left-to-right run keeps its order inside
        // and the runs and right-to-left words swap sides.
        for (Line& line : lines) {
            const float w = line.width;
            size_t k = 0;
            while (k < line.glyphs.size()) {
                const Glyph& g = *line.glyphs[k].glyph;
                const bool ltrLetter = !g.rightToLeft && g.texture != nullptr && !g.shaped;
                if (!ltrLetter) {
                    // Mirrors one item about the line: in a width of 100, a word at 0 with an
                    // advance of 40 lands at 60.
                    line.glyphs[k].x = w - (line.glyphs[k].x + static_cast<float>(g.advance));
                    ++k;
                    continue;
                }
                size_t end = k;
                // The run stops at a blank, a right-to-left glyph or a shaped word, which is the
                // only kind with text set. Glyph k passes these tests itself, so the run is not
                // empty and end - 1 is valid.
                while (end < line.glyphs.size() && line.glyphs[end].glyph->texture != nullptr &&
                       !line.glyphs[end].glyph->rightToLeft &&
                       line.glyphs[end].glyph->text.empty()) {
                    ++end;
                }
                const float from = line.glyphs[k].x;
                const float to = line.glyphs[end - 1].x +
                                 static_cast<float>(line.glyphs[end - 1].glyph->advance);
                for (size_t j = k; j < end; ++j) {
                    // The run moves as a block: in a width of 100, one from 60 to 90 goes to 10
                    // and its letters keep their distances.
                    line.glyphs[j].x = (w - to) + (line.glyphs[j].x - from);
                }
                k = end;
            }
            // Mirroring leaves the glyphs in reverse, and Inspect reports them in the order they
            // stand from left to right.
            std::sort(line.glyphs.begin(), line.glyphs.end(),
                      [](const Placed& a, const Placed& b) { return a.x < b.x; });
        }
    }
    return lines;
}

// Reports what LayOut chose for a text without wrapping: the font, position, direction and whether
// the letters were found. A shaped word is one piece, and it is listed even if its picture could
// not be made.
std::vector<TextRenderer::Piece> TextRenderer::Inspect(const std::string& text,
                                                       const std::string& font, int pixelSize) {
    std::vector<Piece> pieces;
    for (const Line& line : LayOut({Span{text}}, font, pixelSize, 0)) {
        for (const Placed& placed : line.glyphs) {
            const Glyph& g = *placed.glyph;
            if (g.texture == nullptr && !g.shaped) {
                continue;  // a space
            }
            std::string piece = g.text;
            if (!g.shaped) {
                const uint32_t cp = g.codePoint;
                if (cp < 0x80) {
                    piece += static_cast<char>(cp);
                } else if (cp < 0x800) {
                    piece += static_cast<char>(0xc0 | (cp >> 6));
                    piece += static_cast<char>(0x80 | (cp & 0x3f));
                } else {
                    piece += static_cast<char>(0xe0 | ((cp >> 12) & 0x0f));
                    piece += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
                    piece += static_cast<char>(0x80 | (cp & 0x3f));
                }
            }
            pieces.push_back({piece, g.fontFile, placed.x, g.rightToLeft, g.found});
        }
    }
    return pieces;
}

// Lays the text out, aligns the block vertically and each line horizontally in the box, then draws
// glyph by glyph. The box does not clip: text larger than it sticks out, on both sides when
// centred.
void TextRenderer::Draw(const std::vector<Span>& spans, const std::string& font, int pixelSize,
                        const Layout& layout, float alpha) {
    if (pixelSize <= 0) {
        return;
    }
    TTF_Font* ttf = Font(font, pixelSize);
    if (ttf == nullptr) {
        return;
    }
    std::vector<Line> lines = LayOut(spans, font, pixelSize, layout.wrap ? layout.width : 0);
    float lineSkip = static_cast<float>(TTF_FontLineSkip(ttf));
    float fontHeight = static_cast<float>(TTF_FontHeight(ttf));
    // The last line adds its height rather than a full skip: three lines with a skip of 30 and a
    // height of 28 take 88, so in a box of 100 the middle alignment starts 6 down.
    float total = lineSkip * static_cast<float>(lines.size() - 1) + fontHeight;
    float top = layout.y;
    if (layout.vAlign == VAlign::Middle) {
        top += (layout.height - total) * 0.5f;
    } else if (layout.vAlign == VAlign::Bottom) {
        top += layout.height - total;
    }
    // Asked once for the whole text, as nothing in the loop changes the scale or viewport.
    const bool ownBlend = BlendsUnscaled();
    for (size_t l = 0; l < lines.size(); ++l) {
        const Line& line = lines[l];
        float left = layout.x;
        if (layout.hAlign == HAlign::Center) {
            left += (layout.width - line.width) * 0.5f;
        } else if (layout.hAlign == HAlign::Right) {
            left += layout.width - line.width;
        }
        float y = std::round(top + lineSkip * static_cast<float>(l));
        for (const Placed& placed : line.glyphs) {
            const Glyph& glyph = *placed.glyph;
            if (glyph.texture == nullptr) {
                continue;
            }
            const Span& span = spans[placed.span];
            // The span's alpha and the whole text's multiply: 200 at 0.5 gives 100. Clamping keeps
            // a factor outside 0 to 1 from wrapping around in the byte.
            auto a = static_cast<uint8_t>(std::clamp(std::lround(span.a * alpha), 0L, 255L));
            SDL_Rect dst{static_cast<int>(std::round(left + placed.x)),
                         static_cast<int>(y) + glyph.yOffset, glyph.width, glyph.height};
            // BlendGlyph returns false before touching any pixel, so falling through to SDL does
            // not draw the glyph twice.
            if (ownBlend &&
                BlendGlyph(glyph, SDL_Point{dst.x, dst.y}, SDL_Color{span.r, span.g, span.b, a})) {
                continue;
            }
            // Set before each copy because the cached texture is shared by texts of other colours
            // and still carries the last mods.
            SDL_SetTextureColorMod(glyph.texture, span.r, span.g, span.b);
            SDL_SetTextureAlphaMod(glyph.texture, a);
            SDL_RenderCopy(_renderer, glyph.texture, nullptr, &dst);
        }
    }
}

// BlendGlyph writes at the target's own pixel coordinates, which match the renderer's only at
// scale 1 with a viewport covering the whole target. Without a blend target the answer is false,
// so BlendGlyph may use the target unchecked.
bool TextRenderer::BlendsUnscaled() const {
    if (_blendTarget == nullptr) {
        return false;
    }
    float scaleX = 0, scaleY = 0;
    SDL_RenderGetScale(_renderer, &scaleX, &scaleY);
    SDL_Rect viewport;
    SDL_RenderGetViewport(_renderer, &viewport);
    return scaleX == 1.0f && scaleY == 1.0f && viewport.x == 0 && viewport.y == 0 &&
           viewport.w == _blendTarget->w && viewport.h == _blendTarget->h;
}

bool TextRenderer::BlendGlyph(const Glyph& glyph, SDL_Point at, SDL_Color mod) {
    const Uint32 format = _blendTarget->format->format;
    if (glyph.pixels.empty() || glyph.pixelsFormat != format) {
        return false;
    }
    // With a mod SDL's generic blend is the same for every byte order;
    // without, it blends by the formula of the two formats.
    const bool tinted = mod.r != 255 || mod.g != 255 || mod.b != 255 || mod.a != 255;
    const bool otherOrder = !tinted && !glyph.textureHasPixelsFormat;
    // White at full alpha is the one untinted case, and the only one where the texture's byte
    // order matters.
    if (otherOrder ? !CanBlendFromOtherOrder(*_blendTarget)
                   : !CanBlendInSoftware(format, *_blendTarget, mod)) {
        return false;
    }
    // Without a clip the whole target is open. The renderer's clip can be used as it is, since the
    // viewport was found to start at 0, 0 at scale 1.
    SDL_Rect clip{0, 0, _blendTarget->w, _blendTarget->h};
    if (SDL_RenderIsClipEnabled(_renderer) == SDL_TRUE) {
        SDL_RenderGetClipRect(_renderer, &clip);
    }
    // SDL holds its draws back: the ones before this go into the target first.
    SDL_RenderFlush(_renderer);
    const PictureRows rows{glyph.pixels.data(), glyph.width * 4, glyph.width, glyph.height};
    if (otherOrder) {
        BlendFromOtherOrder(rows, at, clip, *_blendTarget);
    } else {
        BlendPicture(rows, at, mod, clip, *_blendTarget);
    }
    return true;
}

// Uses the same layout as Draw, so a text measured at the width it is later wrapped to gets the
// same lines. A maxWidth of 0 leaves it unwrapped. Empty text is 0 wide but one font height tall,
// while a missing font or a size of 0 or less gives zero for both.
std::pair<float, float> TextRenderer::Measure(const std::string& text, const std::string& font,
                                              int pixelSize, float maxWidth) {
    TTF_Font* ttf = pixelSize > 0 ? Font(font, pixelSize) : nullptr;
    if (ttf == nullptr) {
        return {0, 0};
    }
    std::vector<Line> lines = LayOut({Span{text}}, font, pixelSize, maxWidth);
    float width = 0;
    for (const Line& line : lines) {
        width = std::max(width, line.width);
    }
    // The same sum as the block height in Draw, and the two must stay alike for vertical alignment
    // to agree with measured sizes.
    float height =
        static_cast<float>(TTF_FontLineSkip(ttf)) * static_cast<float>(lines.size() - 1) +
        static_cast<float>(TTF_FontHeight(ttf));
    return {width, height};
}

}  // namespace engine::sdl
