// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>

#include "backend/sdl/PreparedRasters.h"
#include "backend/sdl/RasterWorker.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace engine::sdl {

// The part of a sprite a draw shows, in 1/SPRITE_CROP_STEPS of its own size
// from its left and top edges: a picture that overflows the screen is
// rasterised only where it shows. The steps are coarse so that a picture
// moving a little keeps its raster.
inline constexpr int SPRITE_CROP_STEPS = 64;
struct SpriteCrop {
    int left = 0, top = 0, right = SPRITE_CROP_STEPS, bottom = SPRITE_CROP_STEPS;
    bool Whole() const {
        return left == 0 && top == 0 && right == SPRITE_CROP_STEPS && bottom == SPRITE_CROP_STEPS;
    }
    bool operator==(const SpriteCrop&) const = default;
};

// Sprite textures for one renderer. SVG sprites are rasterised at the size
// they are drawn on screen (rounded up to a size step, so an animated scale
// reuses a few textures instead of making one per frame) and cached per
// size; PNG sprites are loaded once. A missing or broken file logs one error
// naming it and answers a checkered placeholder, so a bad asset shows on
// screen and never stops the game.
//
// Rasters are made when first asked for, unless asynchronous rasters are
// on: then a size not cached yet is rasterised on a worker thread, and
// until it is ready the sprite draws from another cached size of it, or
// not at all (a null texture) when it has none.
class TextureCache {
  public:
    // Sprite names are resolved under `assetsDir` unless absolute; a name
    // without an extension finds "<name>.svg", then "<name>.png".
    // The rasters and the stretched copies kept take at most `maxBytes`
    // together (four bytes a pixel); the least recently drawn go first. A
    // raster larger than the whole budget is still drawn, alone.
    static constexpr size_t DEFAULT_MAX_BYTES = size_t{64} << 20;
    // A raster at least this large is let go once its stretched copy is
    // made: the copy draws it from then on, and keeping both would hold a
    // full-screen background twice (13 MB each at 1536 x 2048).
    static constexpr size_t LARGE_RASTER_BYTES = size_t{2} << 20;
    TextureCache(SDL_Renderer* renderer, std::string assetsDir,
                 size_t maxBytes = DEFAULT_MAX_BYTES);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    struct Sprite {
        SDL_Texture* texture = nullptr;  // null only while the first raster is being made
        int naturalWidth = 1;            // the sprite's own size (SVG: its view size)
        int naturalHeight = 1;
        bool placeholder = false;
        // Every pixel of the texture is fully opaque (known only for the
        // software renderer's rasters; false when unknown).
        bool opaque = false;
    };

    // On: new rasters are made on a worker thread (see above). Off by
    // default, so that every frame shows every sprite it names, as tests
    // and screenshots expect.
    void SetAsync(bool on);
    // Takes the rasters the worker has finished; answers whether there
    // were any (what was drawn without them is out of date).
    bool CollectFinished();
    // Brackets one frame's draws: at its end the large rasters and copies
    // (see LARGE_RASTER_BYTES) that it did not draw are let go, so that a
    // screen slid away or a background faded out gives its memory back at
    // once rather than when the budget runs out. Made again, on the worker,
    // if they return.
    // The rasters still asked of the worker that the frame did not ask for
    // go too.
    void StartFrame() {
        _frameStart = _useClock;
        ++_frame;
    }
    void EndFrame();
    size_t PendingCount() const { return _pending.size() + _pendingCopies.size(); }

    static constexpr int CROP_STEPS = SPRITE_CROP_STEPS;
    using Crop = SpriteCrop;
    // Whether a draw of the sprite may ask for a part of it (an SVG whose
    // root says its size plainly); the others are always drawn whole.
    bool Croppable(const std::string& name);

    // The texture to draw `name` at about pixelWidth x pixelHeight screen
    // pixels (the size of the whole picture), of the part `crop` of it.
    Sprite Get(const std::string& name, int pixelWidth, int pixelHeight, Crop crop = {});

    // Asks the worker for the raster a coming draw of `name` at about
    // pixelWidth x pixelHeight (of the part `crop`) will want, unless it is
    // cached or asked for already: it is kept for that draw whether or not
    // the frames in between draw it. Large rasters are left to their draw
    // (see LARGE_RASTER_BYTES: kept undrawn, they would go at the end of the
    // frame). Reads the sprite's file either way; without asynchronous
    // rasters nothing more.
    void Prepare(const std::string& name, int pixelWidth, int pixelHeight, Crop crop = {});
    // Rasters asked for by Prepare that the worker has not finished.
    size_t PreparingCount() const { return _preparing.size(); }
    // For the software renderer, beside Prepare: the copy of that raster
    // stretched to width x height that an exact draw of it wants (see
    // GetExact), asked of the worker once the raster is in. Its first
    // frames then draw the copy instead of drawing the raster scaled.
    void PrepareExact(const std::string& name, int pixelWidth, int pixelHeight, int width,
                      int height, Crop crop = {});

    // Rasters made ahead (see PreparedRasters): a raster not cached yet is
    // taken from there when it was prepared, instead of being made here.
    // Not owned; null for none (the default).
    void UsePrepared(PreparedRasters* prepared) { _prepared = prepared; }
    // What Get(name, pixelWidth, pixelHeight, crop) would rasterise, to
    // prepare it; none for a picture that is no SVG, is broken or is cached.
    std::optional<PreparedRasters::Request> RasterRequestFor(const std::string& name,
                                                             int pixelWidth, int pixelHeight,
                                                             Crop crop = {});

    // The sprite's own size without rasterising anything (1 x 1 when broken).
    std::pair<int, int> NaturalSize(const std::string& name);
    // Whether the sprite draws as the placeholder (missing or broken file).
    bool IsBroken(const std::string& name) { return Resolve(name).broken; }

    // As Get, but for the software renderer the raster stretched to exactly
    // width x height pixels, as that renderer would stretch it for a draw of
    // that size. A size is stretched and kept from its second request on:
    // a size asked for once (a frame of a scale animation) is not worth a
    // texture. Until then, and on other renderers, this is Get's texture.
    // A large raster is copied at its first request, at once even with
    // asynchronous rasters, and goes once its copy is made (see
    // LARGE_RASTER_BYTES).
    Sprite GetExact(const std::string& name, int pixelWidth, int pixelHeight, int width, int height,
                    Crop crop = {});
    // Whether GetExact's answer is opaque: the stretched copy if made, else
    // the raster it would be made from. Counts as no request for a copy.
    bool HasOpaqueExact(const std::string& name, int pixelWidth, int pixelHeight, int width,
                        int height, Crop crop = {});

    // The size step a drawn size is rounded up to (exposed for tests).
    static int StepUp(int pixels);
    size_t CachedTextureCount() const { return _textures.size(); }
    size_t StretchedCount() const { return _stretched.size(); }
    // What the rasters and the stretched copies take now, in bytes.
    size_t CachedBytes() const { return _bytes; }
    size_t StretchedBytes() const { return _stretchedBytes; }
    // Whether rasters keep their pixels for GetExact (the software renderer).
    bool stretchesExactly() const { return _keepPixels; }

  private:
    struct Source {
        std::string path;  // empty: the file was not found
        bool svg = false;
        int naturalWidth = 1, naturalHeight = 1;
        bool broken = false;
        std::string svgText;  // the file's bytes, kept so resizing never rereads the disk
        size_t elements = 0;  // of the SVG text, about: its tags
        bool croppable = false;
    };
    // Name, raster width and the crop's code (0: the whole picture).
    using Key = std::tuple<std::string, int, int>;
    static int CropCode(const Crop& crop);
    static Crop CropOf(int code);
    // The text that rasterises as the part `code` of the picture.
    static std::string CroppedText(const Source& source, int code);
    struct Entry {
        SDL_Texture* texture = nullptr;
        std::list<Key>::iterator use;
        // The texture's own pixels, in its format (software only; the
        // surface only points at them).
        SDL_Surface* pixels = nullptr;
        bool opaque = false;
        size_t bytes = 0;
        uint64_t lastUse = 0;  // of _useClock
        int pins = 0;          // copies of it being stretched on the worker
    };
    // A raster's key and the exact size it is stretched to.
    using StretchKey = std::tuple<std::string, int, int, int, int>;
    struct Stretched {
        SDL_Texture* texture = nullptr;
        std::list<StretchKey>::iterator use;
        bool opaque = false;
        size_t bytes = 0;
        uint64_t lastUse = 0;
    };

    // A copy the worker is stretching into the locked pixels of `texture`.
    // Or, with no texture, one the worker rasterises and stretches itself.
    struct PendingCopy {
        SDL_Texture* texture = nullptr;
        SDL_Surface* to = nullptr;  // the texture's pixels
        size_t bytes = 0;
        uint64_t frame = 0;  // that last asked for it (without a texture)
    };

    Source& Resolve(const std::string& name);
    // Asks the worker for the copy `stretchKey` of `raster`, which stays
    // until the copy is taken.
    void RequestCopy(const StretchKey& stretchKey, Entry& raster);
    // PrepareExact's copy of the raster `key`: asked for now if the raster
    // is in, when it comes in if it is on its way.
    void PrepareCopy(const Key& key, int width, int height);
    void TakeCopy(const Key& key, const RasterWorker::Finished& done);
    void TakeStretchedRaster(const Key& key, const RasterWorker::Finished& done);
    void DropPendingCopies();
    // The raster key for a draw of about pixelWidth x pixelHeight, and the
    // sprite's natural size in `sprite`; false (and `sprite` the
    // placeholder) for a broken sprite. Rasterises nothing.
    bool KeyFor(const std::string& name, int pixelWidth, int pixelHeight, const Crop& crop,
                Sprite& sprite, Key& key);
    // The stretched copy of the raster `key` at width x height, if made.
    Stretched* FindStretched(const Key& key, int width, int height);
    // The raster width for a draw at `scale` times the natural size: the
    // size step above it, within what one raster may cost.
    static int RasterWidth(const Source& source, double scale, const Crop& crop);
    // The raster entry for a draw of about pixelWidth x pixelHeight; null
    // (and `sprite` the placeholder) for a broken sprite.
    // With asynchronous rasters, a size not cached yet is asked of the
    // worker and `key` becomes that of the nearest cached size; null (and
    // `sprite` without a texture) when there is none.
    Entry* Find(const std::string& name, int pixelWidth, int pixelHeight, const Crop& crop,
                Sprite& sprite, Key& key);
    Entry* NearestCachedSize(const Key& key);
    void Insert(const Key& key, Entry entry);
    SDL_Texture* Placeholder();
    // `opaque`: whether every pixel of the surface is, when known already.
    Entry MakeEntry(SDL_Surface* surface, std::optional<bool> opaque = std::nullopt);
    // A streaming texture of `format` holding the surface's pixels.
    Entry SoftwareEntry(SDL_Surface* surface, uint32_t format);
    void Release(Entry& entry);
    void Touch(Entry& entry);
    void Touch(Stretched& stretched);
    // Makes room for `bytes` more, rasters and copies alike.
    void EvictFor(size_t bytes);
    void Forget(std::map<Key, Entry>::iterator raster);
    // Lets go of the large rasters and copies not drawn this frame so far.
    void LetGoOfUndrawnLarge();
    // Whether the raster `key` of the SVG `source` will be large.
    static bool LargeRaster(const Source& source, const Key& key);
    // A stretched copy of the raster in the texture format of its pixels.
    Stretched StretchedCopy(const SDL_Surface* raster, int width, int height);
    // A new streaming texture, locked: a surface over its pixels (null, and
    // no texture, when either could not be made).
    SDL_Surface* LockedTexture(uint32_t format, int width, int height, SDL_Texture*& texture);
    // Keeps a copy made, making room for it first.
    Stretched& InsertCopy(const StretchKey& stretchKey, Stretched copy);

    SDL_Renderer* _renderer;
    std::string _assetsDir;
    size_t _maxBytes;
    size_t _bytes = 0;
    size_t _stretchedBytes = 0;
    bool _keepPixels = false;
    std::map<std::string, Source> _sources;
    std::map<Key, Entry> _textures;
    std::list<Key> _uses;  // front: most recently drawn
    std::map<StretchKey, Stretched> _stretched;
    std::list<StretchKey> _stretchedUses;  // front: most recently drawn
    // Stretch sizes asked for once so far; emptied when it grows large.
    std::set<StretchKey> _askedOnce;
    uint64_t _useClock = 0;  // counts draws, so that the two kinds compare by age
    uint64_t _frameStart = 0;
    SDL_Texture* _placeholder = nullptr;
    // Rasters asked of the worker and not collected yet.
    // Rasters asked of the worker and not collected yet, with the frame
    // that last asked for each.
    std::map<Key, uint64_t> _pending;
    // Rasters asked for ahead of their draw (see Prepare), kept until taken.
    std::set<Key> _preparing;
    // Stretched copies asked for by PrepareExact before their raster was
    // in, by raster; emptied when it grows large.
    std::map<Key, std::set<std::pair<int, int>>> _wantedCopies;
    uint64_t _frame = 0;
    std::map<StretchKey, PendingCopy> _pendingCopies;
    std::unique_ptr<RasterWorker> _worker;  // while asynchronous rasters are on
    PreparedRasters* _prepared = nullptr;
};

}  // namespace engine::sdl
