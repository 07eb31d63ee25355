// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders every SVG of assets/sprites at two sizes with its file name, then the
// 9x9 and 4x4 boards assembled from their box slices, once empty and once
// filled with toppings (and a few more filled boards, one per topping set that
// can share a board), into one PNG. The art is reviewed on this sheet, drawn
// by the same rasteriser the game uses.
//
// Usage: sp_contact_sheet [output.png]   (default: contact-sheet.png)

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Ends in a slash because names are appended directly.
const std::string kSprites = std::string(SP_ASSETS_DIR) + "/sprites/";

// Owns one SDL surface. Copying is disabled because two owners would free it twice. Null is
// allowed, since SDL_FreeSurface ignores it, so a failed load can be held and tested.
struct Surface {
    SDL_Surface* s = nullptr;
    explicit Surface(SDL_Surface* p) : s(p) {}
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    ~Surface() { SDL_FreeSurface(s); }
};

// The caller owns the result, which is null when the file cannot be opened or parsed. A height of
// 0 lets the loader derive it from the width.
SDL_Surface* Rasterise(const std::string& path, int w, int h) {
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw)
        return nullptr;
    SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
    // The SVG loader leaves the stream open, so it is closed here whether or not loading worked.
    SDL_RWclose(rw);
    return s;
}

// Draws the sprite stretched into the rectangle, as the game's images do.
void Draw(SDL_Surface* dst, const std::string& name, int x, int y, int w, int h) {
    // Rasterised for the wanted size rather than scaled from a fixed one, so edges stay sharp. The
    // blit stretches whatever difference in aspect remains.
    Surface src(Rasterise(kSprites + name + ".svg", w, h));
    if (!src.s) {
        SDL_Rect r{x, y, w, h};
        // The run continues, so one sheet shows all missing sprites at once. The exit status does
        // not reflect them.
        SDL_FillRect(dst, &r, SDL_MapRGB(dst->format, 255, 0, 255));  // missing: magenta
        return;
    }
    // Blending keeps the transparent parts of a sprite from wiping out the layers drawn before it.
    SDL_SetSurfaceBlendMode(src.s, SDL_BLENDMODE_BLEND);
    SDL_Rect r{x, y, w, h};
    SDL_BlitScaled(src.s, nullptr, dst, &r);
}

void Label(SDL_Surface* dst, TTF_Font* font, const std::string& text, int x, int y, int maxW) {
    SDL_Surface* t = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{40, 30, 25, 255});
    if (!t)
        return;
    // Text that is too wide is cut on the right, not shrunk or wrapped, so it cannot run into the
    // next column.
    SDL_Rect src{0, 0, std::min(t->w, maxW), t->h};
    SDL_Rect r{x, y, src.w, src.h};
    SDL_BlitSurface(t, &src, dst, &r);
    SDL_FreeSurface(t);
}

// Box slice sizes of the board view: padding plus three 43-unit cells (9x9),
// or two 64.5-unit cells (4x4), with the outer paddings at the rim.
constexpr int kGap = 6;
// The first width is 24 + 129 + 6, the middle one 6 + 129 + 6, where 129 is three cells of 43. The
// 24 is the rim and 6 the inner padding; Board adds the same left paddings when it places tiles.
const std::array<int, 3> kW9{159, 141, 159}, kH9{159, 145, 159};
const std::array<int, 2> kW4{159, 141}, kH4{159, 145};

// x and y count tiles from the top left of the whole board, starting at 0. They are not pixels.
struct TileMark {
    int x, y;
    std::string sprite;
    bool overTopping = false;  // the conflict mark is drawn over the topping
};

// Draws one board; `toppings` empty means an empty board.
void Board(SDL_Surface* dst, int ox, int oy, int n, const std::vector<std::string>& toppings,
           const std::vector<TileMark>& marks) {
    // n is the number of boxes per side, 3 or 2, which is also the side of a box. The board is
    // thus 9 or 4 tiles wide.
    const int size = n * n;
    const int b = n;  // box width in tiles
    const float cell = 3.0f / static_cast<float>(b) * 43.0f;
    int y = oy;
    for (int i = 0; i < n; ++i) {
        int x = ox;
        const int h = n == 3 ? kH9[i] : kH4[i];
        for (int j = 0; j < n; ++j) {
            const int w = n == 3 ? kW9[j] : kW4[j];
            // Slices are numbered row by row from 0, so the middle one of the 9x9 board is 4. The
            // slice is the background and must be drawn before its tiles.
            Draw(dst,
                 (n == 3 ? "slice9x9_" : "slice4x4_") +
                     std::to_string(n == 3 ? 3 * i + j : 2 * i + j),
                 x, y, w, h);
            const int left = j == 0 ? 24 : 6, top = i == 0 ? 16 : 2;
            for (int k = 0; k < b; ++k) {
                for (int l = 0; l < b; ++l) {
                    const int tx = j * b + l, ty = i * b + k;
                    // The offset is multiplied out before it is truncated, so fractions do not add
                    // up from tile to tile. With 64.5-unit cells the second tile starts at 64.
                    const int px = x + left + static_cast<int>(static_cast<float>(l) * cell);
                    const int py = y + top + static_cast<int>(static_cast<float>(k) * cell);
                    const int c = static_cast<int>(cell);
                    Draw(dst, "tile_normal", px, py, c, c);
                    // Marks are drawn in two passes around the topping: those underneath now,
                    // those flagged overTopping after it.
                    for (const TileMark& m : marks)
                        if (m.x == tx && m.y == ty && !m.overTopping)
                            Draw(dst, m.sprite, px, py, c, c);
                    if (!toppings.empty()) {
                        // A valid solution: shifted rows, so every topping shows
                        // beside every other.
                        const int v = (ty * n + ty / n + tx) % size;
                        const int inset = c / 12;
                        // The modulo guards against sets shorter than the board. A 4x4 board only
                        // reaches the first four toppings. The inset leaves a rim of tile visible:
                        // 3 pixels each side at 43.
                        Draw(dst, toppings[static_cast<size_t>(v) % toppings.size()], px + inset,
                             py + inset, c - 2 * inset, c - 2 * inset);
                    }
                    for (const TileMark& m : marks)
                        if (m.x == tx && m.y == ty && m.overTopping)
                            Draw(dst, m.sprite, px, py, c, c);
                }
            }
            x += w + kGap;
        }
        y += h + kGap;
    }
}

// The two rows of trays under a board: five, then four.
void Trays(SDL_Surface* dst, int ox, int oy, const std::vector<std::string>& toppings) {
    const int t = 84;
    for (size_t i = 0; i < toppings.size() && i < 9; ++i) {
        const int row = i < 5 ? 0 : 1;
        const int col = i < 5 ? static_cast<int>(i) : static_cast<int>(i) - 5;
        // The second row is shifted by half a tray pitch, 45 pixels, so its four trays sit centred
        // below the five.
        const int x = ox + col * (t + 6) + row * (t + 6) / 2, y = oy + row * (t + 6);
        Draw(dst, "tray", x, y, t, t);
        // Nine small toppings of 21 pixels with 1-pixel gaps take 65 of the 84 pixels of a tray.
        const int p = t / 4;
        for (int k = 0; k < 9; ++k)
            Draw(dst, toppings[i], x + 8 + (k % 3) * (p + 1), y + 8 + (k / 3) * (p + 1), p, p);
        // This and the next three conditions put each tray state on a different tray. They come
        // after the toppings so that the state lies on top.
        if (i == 2)
            Draw(dst, "tray_complete", x + t / 4, y + t / 4, t / 2, t / 2);
        if (i == 3)
            Draw(dst, "tray_overlay", x, y, t, t);
        if (i == 4)
            Draw(dst, "tray_drop", x + t / 4, y + t / 4, t / 2, t / 2);
        if (i == 6)
            Draw(dst, "tray_selected", x, y, t, t);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::string out = argc > 1 ? argv[1] : "contact-sheet.png";
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "contact-sheet: %s\n", TTF_GetError());
        return 1;
    }
    TTF_Font* font = TTF_OpenFont(SP_FONT_FILE, 12);
    if (!font) {
        std::fprintf(stderr, "contact-sheet: font %s: %s\n", SP_FONT_FILE, TTF_GetError());
        return 1;
    }

    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(kSprites))
        if (e.path().extension() == ".svg")
            names.push_back(e.path().stem().string());
    // Directory order is unspecified. Sorting gives each sprite a predictable place on the sheet.
    std::sort(names.begin(), names.end());

    const int cellW = 190, cellH = 160, cols = 12;
    // Rounds up, so a partly filled last row gets its space: 25 sprites need 3 rows.
    const int rows = (static_cast<int>(names.size()) + cols - 1) / cols;
    const int boardW = 480, boardH = 470 + 200;
    const int sheetW = cols * cellW;
    const int spritesH = rows * cellH + 10;
    // Three board rows: the empty and filled samples, then the eight remaining sets, four to a
    // row.
    const int sheetH = spritesH + 3 * (boardH + 30);
    Surface sheet(SDL_CreateRGBSurfaceWithFormat(0, sheetW, sheetH, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(sheet.s, nullptr, SDL_MapRGB(sheet.s->format, 226, 222, 214));

    for (size_t i = 0; i < names.size(); ++i) {
        const int x = static_cast<int>(i % cols) * cellW, y = static_cast<int>(i / cols) * cellH;
        // Both sizes keep the sprite's own aspect: rasterise by width only.
        Surface big(Rasterise(kSprites + names[i] + ".svg", 128, 0));
        // A sprite that fails to load is given a 128 square, so that Draw paints a full-size
        // magenta block.
        const int bw = big.s ? big.s->w : 128, bh = big.s ? big.s->h : 128;
        // Only shrinks. A sprite rasterised at 128 x 256 gets a factor of 0.5 and is drawn at 64 x
        // 128.
        const float fit = std::min(1.0f, 128.0f / static_cast<float>(std::max(bw, bh)));
        const int w = static_cast<int>(static_cast<float>(bw) * fit);
        const int h = static_cast<int>(static_cast<float>(bh) * fit);
        Draw(sheet.s, names[i], x + 4, y + 4, w, h);
        // At least 1 pixel, because a thin sprite would round to 0, which the rasteriser reads as
        // a size to derive.
        const int sw = std::max(1, w * 40 / 128), sh = std::max(1, h * 40 / 128);
        Draw(sheet.s, names[i], x + 140, y + 4, sw, sh);
        Label(sheet.s, font, names[i], x + 4, y + 136, cellW - 8);
    }

    // The order within a set decides which value a topping stands for on the board.
    const std::vector<std::vector<std::string>> sets{
        {"blackOlive", "brocolli", "ham", "mushroom", "pepperoni", "pineapple", "prawn", "redOnion",
         "tomato"},
        {"swissCheese", "mozzarellaBall", "squeezyCheese", "smokedCheese", "halloumi",
         "chilliCheese", "gorgonzola", "mooseCheese", "goatsCheese"},
        {"chilliSquid", "chorizo", "jalapeno", "tandooriChicken", "curriedGoat", "firecrackerTofu",
         "chilliCheese", "redSavinaHabanero", "spicyMeatball"},
        {"caviar", "chilliSquid", "prawn", "salmon", "anchovy", "cod", "friedSoftSheelCrab",
         "panSearedScallops", "blowfishSashimi"},
        {"goldenBrocolli", "goldenHam", "goldenJalapeno", "goldenMushroom", "goldenOlive",
         "goldenPepperoni", "goldenTomato", "unusualMushroom", "strangeEgg"},
        {"bacon", "chorizo", "ham", "pepperoni", "quailEgg", "tandooriChicken", "turkeyDinosaurs",
         "venison", "spicyMeatball"},
        {"brocolli", "eggPlant", "garlic", "jalapeno", "spinach", "stuffedOlive", "sweetCorn",
         "bellPepper", "arugula"},
        {"caviar", "salmon", "quailEgg", "panSearedScallops", "venison", "truffleSlice",
         "blowfishSashimi", "mooseCheese", "lobsterTailThermidor"},
        {"goldenCheese", "goldenShrimp", "goldenCaviar", "lobsterTailThermidor", "goldenOlive",
         "goldenTomato", "goldenPepperoni", "unusualMushroom", "strangeEgg"},
    };
    // Placed by hand to show each mark. The filled board is a valid solution, so the two conflicts
    // are only drawn.
    const std::vector<TileMark> states{
        {4, 4, "tile_selected"},  {4, 0, "tile_highlight"},      {4, 8, "tile_highlight"},
        {0, 4, "tile_highlight"}, {8, 4, "tile_highlight"},      {3, 3, "tile_highlight"},
        {5, 5, "tile_highlight"}, {1, 4, "tile_conflict", true}, {6, 2, "tile_conflict", true}};

    int y = spritesH;
    Label(sheet.s, font, "9x9 empty", 10, y, 200);
    Board(sheet.s, 10, y + 16, 3, {}, {});
    Label(sheet.s, font, "9x9 filled, selected tile with its highlights, two conflicts",
          boardW + 20, y, 400);
    Board(sheet.s, boardW + 20, y + 16, 3, sets[0], states);
    // The 9x9 board ends 491 pixels below y (16 + 475), so trays at 500 clear it.
    Trays(sheet.s, boardW + 20, y + 500, sets[0]);
    Label(sheet.s, font, "4x4 empty", 2 * boardW + 30, y, 200);
    Board(sheet.s, 2 * boardW + 30, y + 16, 2, {}, {});
    Label(sheet.s, font, "4x4 filled", 2 * boardW + 30 + 320, y, 200);
    Board(sheet.s, 2 * boardW + 30 + 320, y + 16, 2, sets[0], {{1, 1, "tile_selected"}});
    // Set 0 was used above. Set 6 lands in column 1 of row 2.
    for (size_t s = 1; s < sets.size(); ++s) {
        const int col = static_cast<int>((s - 1) % 4);
        const int row = static_cast<int>((s - 1) / 4) + 1;
        const int bx = 10 + col * (boardW + 10), by = y + row * (boardH + 30);
        Label(sheet.s, font, "set " + std::to_string(s), bx, by, 200);
        Board(sheet.s, bx, by + 16, 3, sets[s], {});
        Trays(sheet.s, bx, by + 500, sets[s]);
    }

    if (IMG_SavePNG(sheet.s, out.c_str()) != 0) {
        std::fprintf(stderr, "contact-sheet: cannot write %s: %s\n", out.c_str(), IMG_GetError());
        return 1;
    }
    std::printf("%s: %zu sprites\n", out.c_str(), names.size());
    // The font has to be closed while SDL_ttf is still running.
    TTF_CloseFont(font);
    TTF_Quit();
    return 0;
}
