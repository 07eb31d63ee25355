// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "backend/sdl/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "backend/sdl/RasterWorker.h"
#include "backend/sdl/SvgCrop.h"
#include "backend/sdl/SvgSize.h"
#include "platform/Log.h"

namespace engine::sdl {

namespace {

constexpr int MAX_RASTER = 4096;
// What one sprite may cost the rasteriser, so that a hostile or broken file
// cannot hold up the game for long: its text, its elements, and its raster
// in pixels times elements (the rasteriser walks every shape over the
// raster; our largest picture, a tutorial page of 600 elements at
// 1536 x 2048, is 1.9e9).
constexpr size_t MAX_SVG_BYTES = size_t{1} << 20;
constexpr size_t MAX_SVG_ELEMENTS = 20000;
constexpr double MAX_RASTER_PIXELS = 4096.0 * 4096.0;
constexpr double MAX_RASTER_WORK = 2.5e9;

size_t ElementCount(const std::string& svg) {
    return static_cast<size_t>(std::count(svg.begin(), svg.end(), '<'));
}

// Whether the rasteriser can make a picture of the text at all: SDL_image
// leaks the parsed image when it comes out without a size (no root
// element, nothing drawn), so such text never reaches it.
bool LooksDrawable(const std::string& svg) {
    if (svg.find("<svg") == std::string::npos) {
        return false;
    }
    for (const char* shape : {"<path", "<rect", "<circle", "<ellipse", "<line", "<poly"}) {
        if (svg.find(shape) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// The length test must come first: the sizes are unsigned, so the subtraction would wrap for a
// text shorter than the suffix. The match is case-sensitive.
bool EndsWith(const std::string& text, const char* suffix) {
    std::string s(suffix);
    return text.size() >= s.size() && text.compare(text.size() - s.size(), s.size(), s) == 0;
}

// A null renderer, a failed query or a missing name all count as not software, which leaves
// _keepPixels off and with it the exact stretches.
bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return renderer != nullptr && SDL_GetRendererInfo(renderer, &info) == 0 &&
           info.name != nullptr && std::strcmp(info.name, "software") == 0;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, std::string assetsDir, size_t maxBytes)
    : _renderer(renderer),
      _assetsDir(std::move(assetsDir)),
      _maxBytes(maxBytes),
      _keepPixels(IsSoftware(renderer)) {}

TextureCache::~TextureCache() {
    _worker.reset();  // its jobs point into _sources and the rasters
    DropPendingCopies();
    for (auto& [key, entry] : _textures) {
        Release(entry);
    }
    for (auto& [key, stretched] : _stretched) {
        SDL_DestroyTexture(stretched.texture);
    }
    if (_placeholder != nullptr) {
        SDL_DestroyTexture(_placeholder);
    }
}

int TextureCache::StepUp(int pixels) {
    // Steps of at most 1/8 of the size: sharp enough that the downscale is
    // invisible, coarse enough that a scale animation reuses textures.
    if (pixels <= 16) {
        // Small sizes are kept exactly; zero and negative ones become 1, so a raster is never
        // asked for with an empty width.
        return std::max(pixels, 1);
    }
    // The step doubles until 16 of them cover the size. For 100 it goes 1, 2, 4, 8 and stops, as
    // 128 is not below 100; rounding up gives 104. For 5000 the step is 512 and the result 5120,
    // cut to 4096.
    int step = 1;
    while (step * 16 < pixels) {
        step *= 2;
    }
    return std::min((pixels + step - 1) / step * step, MAX_RASTER);
}

TextureCache::Source& TextureCache::Resolve(const std::string& name) {
    auto found = _sources.find(name);
    if (found != _sources.end()) {
        return found->second;
    }
    namespace fs = std::filesystem;
    Source source;
    fs::path base = fs::path(name).is_absolute() ? fs::path(name) : fs::path(_assetsDir) / name;
    std::vector<fs::path> candidates = {base};
    if (!base.has_extension()) {
        candidates = {fs::path(base.string() + ".svg"), fs::path(base.string() + ".png")};
    }
    for (const auto& candidate : candidates) {
        std::error_code error;
        if (fs::is_regular_file(candidate, error)) {
            source.path = candidate.string();
            break;
        }
    }
    if (source.path.empty()) {
        platform::Log::Error("Missing sprite file " + candidates.front().string());
        source.broken = true;
        return _sources.emplace(name, std::move(source)).first->second;
    }
    source.svg = EndsWith(source.path, ".svg") || EndsWith(source.path, ".SVG");
    SDL_Surface* natural = nullptr;
    if (source.svg) {
        std::ifstream in(source.path, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        source.svgText = bytes.str();
        source.elements = ElementCount(source.svgText);
        if (source.svgText.size() > MAX_SVG_BYTES || source.elements > MAX_SVG_ELEMENTS) {
            platform::Log::Error("Sprite file too large to rasterise: " + source.path);
            source.broken = true;
            return _sources.emplace(name, std::move(source)).first->second;
        }
        if (const auto size = SvgNaturalSize(source.svgText)) {
            // Known without rasterising; a file broken beyond its first tag
            // shows when it is first drawn.
            source.naturalWidth = std::max(size->first, 1);
            source.naturalHeight = std::max(size->second, 1);
            source.croppable = SvgShowingRegion(source.svgText, {0, 0, 0.5, 0.5}).has_value();
            return _sources.emplace(name, std::move(source)).first->second;
        }
        if (!LooksDrawable(source.svgText)) {
            platform::Log::Error("Broken sprite file " + source.path + ": nothing to draw");
            source.broken = true;
            return _sources.emplace(name, std::move(source)).first->second;
        }
        SDL_RWops* rw =
            SDL_RWFromConstMem(source.svgText.data(), static_cast<int>(source.svgText.size()));
        natural = IMG_LoadSVG_RW(rw);
        SDL_RWclose(rw);
    } else {
        natural = IMG_Load(source.path.c_str());
    }
    if (natural == nullptr) {
        platform::Log::Error("Broken sprite file " + source.path + ": " + IMG_GetError());
        source.broken = true;
    } else {
        source.naturalWidth = std::max(natural->w, 1);
        source.naturalHeight = std::max(natural->h, 1);
        if (!source.svg) {
            // A PNG has one size: keep its texture under size 0 x 0.
            Entry entry = MakeEntry(natural);
            if (entry.texture != nullptr) {
                Insert(Key{name, 0, 0}, entry);
            }
        }
        SDL_FreeSurface(natural);
    }
    return _sources.emplace(name, std::move(source)).first->second;
}

TextureCache::Entry TextureCache::MakeEntry(SDL_Surface* surface, std::optional<bool> opaque) {
    // For the software renderer an opaque raster goes up without its alpha
    // channel: SDL blends such a texture at a fading opacity with its
    // surface-alpha blitter, over ten times faster than one with alpha (a
    // background fading in at 540 x 960: 0.3 ms a frame instead of 3.5).
    if (_keepPixels) {
        Uint32 format = surface->format->format;
        if (surface->format->Amask != 0 && opaque.value_or(SurfaceIsOpaque(surface))) {
            if (const Uint32 without = FormatWithoutAlpha(format)) {
                format = without;
            }
        }
        Entry entry = SoftwareEntry(surface, format);
        if (entry.texture != nullptr) {
            SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
        }
        return entry;
    }
    Entry entry{SDL_CreateTextureFromSurface(_renderer, surface), _uses.end()};
    entry.bytes = static_cast<size_t>(surface->w) * static_cast<size_t>(surface->h) * 4;
    if (entry.texture != nullptr) {
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
    }
    return entry;
}

TextureCache::Entry TextureCache::SoftwareEntry(SDL_Surface* surface, Uint32 format) {
    // The software renderer keeps a streaming texture's pixels in memory of
    // its own, which locking hands out as they are: the stretched copies are
    // read from there instead of from a second copy of every raster (at
    // 1536 x 2048 a background is 13 MB).
    Entry entry{nullptr, _uses.end()};
    SDL_Texture* texture =
        SDL_CreateTexture(_renderer, format, SDL_TEXTUREACCESS_STREAMING, surface->w, surface->h);
    void* pixels = nullptr;
    int pitch = 0;
    if (texture == nullptr || SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) {
        SDL_DestroyTexture(texture);
        return entry;
    }
    if (format == FormatWithoutAlpha(surface->format->format) ||
        format == surface->format->format) {
        // The same bytes, the alpha read or not: rows copied as they are
        // (converting costs a large raster several milliseconds more).
        const size_t row = static_cast<size_t>(surface->w) * 4;
        for (int y = 0; y < surface->h; ++y) {
            std::memcpy(static_cast<uint8_t*>(pixels) + static_cast<ptrdiff_t>(y) * pitch,
                        static_cast<const uint8_t*>(surface->pixels) +
                            static_cast<ptrdiff_t>(y) * surface->pitch,
                        row);
        }
    } else {
        SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels,
                          surface->pitch, format, pixels, pitch);
    }
    SDL_UnlockTexture(texture);
    entry.texture = texture;
    entry.pixels =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, surface->w, surface->h, 32, pitch, format);
    entry.opaque = entry.pixels != nullptr &&
                   (entry.pixels->format->Amask == 0 || SurfaceIsOpaque(entry.pixels));
    entry.bytes = static_cast<size_t>(pitch) * static_cast<size_t>(surface->h);
    return entry;
}

// Frees what the entry owns but leaves the map and the list alone; removing the key from both is
// up to the caller.
void TextureCache::Release(Entry& entry) {
    SDL_DestroyTexture(entry.texture);
    if (entry.pixels != nullptr) {
        SDL_FreeSurface(entry.pixels);
    }
}

// Made on first need and kept outside _textures, so it is never evicted.
SDL_Texture* TextureCache::Placeholder() {
    if (_placeholder == nullptr) {
        // Magenta and black checks: unmistakable, and never art of ours.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
        for (int y = 0; y < 8; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) +
                                                    static_cast<ptrdiff_t>(y) * surface->pitch);
            for (int x = 0; x < 8; ++x) {
                // Halving the coordinates makes checks of 2 x 2 pixels: (0,0) and (2,2) give even
                // sums and magenta, (2,0) gives 1 and black.
                bool magenta = ((x / 2) + (y / 2)) % 2 == 0;
                row[x] = magenta ? SDL_MapRGBA(surface->format, 255, 0, 255, 255)
                                 : SDL_MapRGBA(surface->format, 0, 0, 0, 255);
            }
        }
        _placeholder = SDL_CreateTextureFromSurface(_renderer, surface);
        SDL_SetTextureScaleMode(_placeholder, SDL_ScaleModeNearest);
        SDL_FreeSurface(surface);
    }
    return _placeholder;
}

void TextureCache::Touch(Entry& entry) {
    _uses.splice(_uses.begin(), _uses, entry.use);
    entry.lastUse = ++_useClock;
}

void TextureCache::Touch(Stretched& stretched) {
    _stretchedUses.splice(_stretchedUses.begin(), _stretchedUses, stretched.use);
    stretched.lastUse = ++_useClock;
}

void TextureCache::Forget(std::map<Key, Entry>::iterator raster) {
    _bytes -= raster->second.bytes;
    _uses.erase(raster->second.use);
    Release(raster->second);
    _textures.erase(raster);
}

void TextureCache::EvictFor(size_t bytes) {
    // One budget for both kinds: the oldest of the two least recently drawn
    // goes first, so a screen slid away gives back its copies and rasters
    // alike.
    size_t pinnedSeen = 0;
    while (_bytes + _stretchedBytes + bytes > _maxBytes &&
           (!_uses.empty() || !_stretchedUses.empty())) {
        auto raster = _uses.empty() ? _textures.end() : _textures.find(_uses.back());
        if (raster != _textures.end() && raster->second.pins > 0) {
            // Being stretched on the worker: kept until its copy is in.
            if (++pinnedSeen > _uses.size()) {
                raster = _textures.end();
            } else {
                Touch(raster->second);
                continue;
            }
        }
        auto copy =
            _stretchedUses.empty() ? _stretched.end() : _stretched.find(_stretchedUses.back());
        if (copy == _stretched.end() && raster == _textures.end()) {
            break;  // nothing left that may go
        }
        if (copy == _stretched.end() ||
            (raster != _textures.end() && raster->second.lastUse <= copy->second.lastUse)) {
            Forget(raster);
        } else {
            _stretchedBytes -= copy->second.bytes;
            SDL_DestroyTexture(copy->second.texture);
            _stretched.erase(copy);
            _stretchedUses.pop_back();
        }
    }
}

bool TextureCache::KeyFor(const std::string& name, int pixelWidth, int pixelHeight,
                          const Crop& crop, Sprite& sprite, Key& key) {
    const Source& source = Resolve(name);
    sprite.naturalWidth = source.naturalWidth;
    sprite.naturalHeight = source.naturalHeight;
    if (source.broken) {
        sprite.texture = Placeholder();
        sprite.placeholder = true;
        return false;
    }
    key = Key{name, 0, 0};
    if (source.svg) {
        // Rasterise in the sprite's own proportions at the larger of the two
        // scales; the draw stretches it to the drawn rectangle.
        double scale =
            std::max(static_cast<double>(std::max(pixelWidth, 1)) / source.naturalWidth,
                     static_cast<double>(std::max(pixelHeight, 1)) / source.naturalHeight);
        const Crop part = source.croppable ? crop : Crop{};
        key = Key{name, RasterWidth(source, scale, part), CropCode(part)};
    }
    return true;
}

TextureCache::Stretched* TextureCache::FindStretched(const Key& key, int width, int height) {
    auto found = _stretched.find(
        StretchKey{std::get<0>(key), std::get<1>(key), std::get<2>(key), width, height});
    return found == _stretched.end() ? nullptr : &found->second;
}

TextureCache::Entry* TextureCache::Find(const std::string& name, int pixelWidth, int pixelHeight,
                                        const Crop& crop, Sprite& sprite, Key& key) {
    if (!KeyFor(name, pixelWidth, pixelHeight, crop, sprite, key)) {
        return nullptr;
    }
    Source& source = Resolve(name);
    auto found = _textures.find(key);
    if (found == _textures.end() && source.svg && _worker != nullptr) {
        auto [asked, first] = _pending.try_emplace(key, _frame);
        asked->second = _frame;
        if (first && _preparing.find(key) == _preparing.end()) {
            RasterWorker::Job job{name, std::get<1>(key), std::get<2>(key), &source.svgText, {}};
            if (std::get<2>(key) != 0) {
                job.cropped = CroppedText(source, std::get<2>(key));
            }
            _worker->Request(std::move(job));
        }
        Entry* nearest = NearestCachedSize(key);
        if (nearest == nullptr) {
            // A large raster let go after its copy was made: the copy, drawn
            // scaled, stands in for the new size until it is in.
            for (auto it = _stretched.lower_bound(StretchKey{name, 0, 0, 0, 0});
                 it != _stretched.end() && std::get<0>(it->first) == name; ++it) {
                if (std::get<2>(it->first) == std::get<2>(key)) {
                    Touch(it->second);
                    sprite.texture = it->second.texture;
                    sprite.opaque = it->second.opaque;
                    break;
                }
            }
            return nullptr;  // no raster to draw yet
        }
        key = *nearest->use;
        Touch(*nearest);
        sprite.texture = nearest->texture;
        sprite.opaque = nearest->opaque;
        return nearest;
    }
    if (found == _textures.end()) {
        Entry entry{nullptr, _uses.end()};
        if (source.svg && LargeRaster(source, key)) {
            // Room first: the screen this one replaces has not been drawn
            // this frame, and the new raster is made beside its pixels.
            LetGoOfUndrawnLarge();
        }
        if (source.svg) {
            SDL_Surface* surface = _prepared != nullptr
                                       ? _prepared->Take(name, std::get<1>(key), std::get<2>(key))
                                       : nullptr;
            if (surface == nullptr) {
                const std::string cropped =
                    std::get<2>(key) != 0 ? CroppedText(source, std::get<2>(key)) : std::string();
                const std::string& text = cropped.empty() ? source.svgText : cropped;
                SDL_RWops* rw = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
                surface = IMG_LoadSizedSVG_RW(rw, std::get<1>(key), 0);
                SDL_RWclose(rw);
            }
            if (surface != nullptr) {
                entry = MakeEntry(surface);
                SDL_FreeSurface(surface);
            }
        } else if (SDL_Surface* surface = IMG_Load(source.path.c_str())) {
            // Evicted earlier: read it again.
            entry = MakeEntry(surface);
            SDL_FreeSurface(surface);
        }
        if (entry.texture == nullptr) {
            platform::Log::Error("Could not rasterise the sprite " + source.path);
            source.broken = true;
            sprite.texture = Placeholder();
            sprite.placeholder = true;
            return nullptr;
        }
        Insert(key, entry);
        found = _textures.find(key);
    } else {
        Touch(found->second);
    }
    sprite.texture = found->second.texture;
    sprite.opaque = found->second.opaque;
    return &found->second;
}

bool TextureCache::LargeRaster(const Source& source, const Key& key) {
    const Crop crop = CropOf(std::get<2>(key));
    const double aspect = (static_cast<double>(source.naturalHeight) * (crop.bottom - crop.top)) /
                          (static_cast<double>(source.naturalWidth) * (crop.right - crop.left));
    const double width = std::get<1>(key);
    return width * std::ceil(width * aspect) * 4 >= static_cast<double>(LARGE_RASTER_BYTES);
}

int TextureCache::RasterWidth(const Source& source, double scale, const Crop& crop) {
    const double naturalWidth =
        static_cast<double>(source.naturalWidth) * (crop.right - crop.left) / CROP_STEPS;
    const double naturalHeight =
        static_cast<double>(source.naturalHeight) * (crop.bottom - crop.top) / CROP_STEPS;
    const double aspect = naturalHeight / naturalWidth;
    int width = StepUp(static_cast<int>(std::ceil(scale * naturalWidth)));
    // A picture far taller than wide, or of very many elements, gets fewer
    // pixels than asked for rather than an unbounded raster.
    const double budget =
        std::min(MAX_RASTER_PIXELS,
                 MAX_RASTER_WORK / static_cast<double>(std::max<size_t>(source.elements, 1)));
    const double pixels = static_cast<double>(width) * std::ceil(width * aspect);
    if (pixels > budget) {
        width = std::max(1, static_cast<int>(std::floor(std::sqrt(budget / aspect))));
    }
    return width;
}

void TextureCache::Insert(const Key& key, Entry entry) {
    EvictFor(entry.bytes);
    _bytes += entry.bytes;
    _uses.push_front(key);
    entry.use = _uses.begin();
    entry.lastUse = ++_useClock;
    _textures.emplace(key, entry);
}

TextureCache::Entry* TextureCache::NearestCachedSize(const Key& key) {
    // The next larger raster of the same part scales down well; failing
    // that, the largest smaller one. (A sprite has a few sizes and parts.)
    const auto& [name, width, crop] = key;
    Entry* larger = nullptr;
    Entry* smaller = nullptr;
    for (auto it = _textures.lower_bound(Key{name, 0, 0});
         it != _textures.end() && std::get<0>(it->first) == name; ++it) {
        if (std::get<2>(it->first) != crop) {
            continue;
        }
        if (std::get<1>(it->first) >= width) {
            if (larger == nullptr) {
                larger = &it->second;
            }
        } else {
            smaller = &it->second;
        }
    }
    return larger != nullptr ? larger : smaller;
}

int TextureCache::CropCode(const Crop& crop) {
    if (crop.Whole()) {
        return 0;
    }
    return crop.left | (crop.top << 7) | (crop.right << 14) | (crop.bottom << 21);
}

TextureCache::Crop TextureCache::CropOf(int code) {
    if (code == 0) {
        return Crop{};
    }
    return Crop{code & 127, (code >> 7) & 127, (code >> 14) & 127, (code >> 21) & 127};
}

std::string TextureCache::CroppedText(const Source& source, int code) {
    const Crop crop = CropOf(code);
    const double steps = CROP_STEPS;
    return SvgShowingRegion(source.svgText, {crop.left / steps, crop.top / steps,
                                             crop.right / steps, crop.bottom / steps})
        .value_or(std::string());
}

bool TextureCache::Croppable(const std::string& name) {
    const Source& source = Resolve(name);
    return source.croppable && !source.broken;
}

void TextureCache::EndFrame() {
    LetGoOfUndrawnLarge();
    // A raster not asked for this frame is of a size or part that passed (a
    // picture sliding in shows a new part every few frames): not made, or
    // if made already, not taken.
    bool stale = false;
    for (auto it = _pending.begin(); it != _pending.end();) {
        if (it->second != _frame) {
            it = _pending.erase(it);
            stale = true;
        } else {
            ++it;
        }
    }
    for (auto it = _pendingCopies.begin(); it != _pendingCopies.end();) {
        if (it->second.texture == nullptr && it->second.frame != _frame) {
            it = _pendingCopies.erase(it);
            stale = true;
        } else {
            ++it;
        }
    }
    if (stale && _worker != nullptr) {
        _worker->Cancel([this](const RasterWorker::Job& job) {
            if (job.from != nullptr) {
                return false;
            }
            if (job.stretchWidth > 0) {
                return _pendingCopies.find(StretchKey{job.name, job.width, job.crop,
                                                      job.stretchWidth, job.stretchHeight}) ==
                       _pendingCopies.end();
            }
            const Key key{job.name, job.width, job.crop};
            return _pending.find(key) == _pending.end() && _preparing.find(key) == _preparing.end();
        });
    }
}

void TextureCache::LetGoOfUndrawnLarge() {
    for (auto it = _textures.begin(); it != _textures.end();) {
        auto next = std::next(it);
        if (it->second.bytes >= LARGE_RASTER_BYTES && it->second.lastUse <= _frameStart &&
            it->second.pins == 0) {
            Forget(it);
        }
        it = next;
    }
    for (auto it = _stretched.begin(); it != _stretched.end();) {
        if (it->second.bytes >= LARGE_RASTER_BYTES && it->second.lastUse <= _frameStart) {
            _stretchedBytes -= it->second.bytes;
            _stretchedUses.erase(it->second.use);
            SDL_DestroyTexture(it->second.texture);
            it = _stretched.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::SetAsync(bool on) {
    if (on && _worker == nullptr) {
        _worker = std::make_unique<RasterWorker>();
    } else if (!on && _worker != nullptr) {
        _worker.reset();
        _pending.clear();
        _preparing.clear();
        DropPendingCopies();
    }
}

bool TextureCache::CollectFinished() {
    if (_worker == nullptr) {
        return false;
    }
    std::vector<RasterWorker::Finished> finished = _worker->TakeFinished();
    for (RasterWorker::Finished& done : finished) {
        const Key key{done.job.name, done.job.width, done.job.crop};
        if (done.job.from != nullptr) {
            TakeCopy(key, done);
            continue;
        }
        if (done.job.stretchWidth > 0) {
            TakeStretchedRaster(key, done);
            continue;
        }
        // Asked for by a frame or ahead of one (both erased).
        const bool wanted = _pending.erase(key) + _preparing.erase(key) > 0;
        if (!wanted) {
            SDL_FreeSurface(done.surface);  // no longer asked for (see EndFrame)
            continue;
        }
        if (done.surface == nullptr) {
            Source& source = Resolve(done.job.name);
            if (!source.broken) {
                platform::Log::Error("Could not rasterise the sprite " + source.path);
                source.broken = true;
            }
            continue;
        }
        if (static_cast<size_t>(done.surface->pitch) * static_cast<size_t>(done.surface->h) >=
            LARGE_RASTER_BYTES) {
            LetGoOfUndrawnLarge();
        }
        Entry entry = MakeEntry(done.surface, done.opaque);
        SDL_FreeSurface(done.surface);
        if (entry.texture != nullptr && _textures.find(key) == _textures.end()) {
            Insert(key, entry);
            if (auto copies = _wantedCopies.find(key); copies != _wantedCopies.end()) {
                const std::set<std::pair<int, int>> sizes = std::move(copies->second);
                _wantedCopies.erase(copies);
                for (const auto& [width, height] : sizes) {
                    PrepareCopy(key, width, height);
                }
            }
        } else if (entry.texture != nullptr) {
            Release(entry);
        }
    }
    return !finished.empty();
}

void TextureCache::Prepare(const std::string& name, int pixelWidth, int pixelHeight, Crop crop) {
    Sprite sprite;
    Key key;
    if (!KeyFor(name, pixelWidth, pixelHeight, crop, sprite, key) || _worker == nullptr) {
        return;
    }
    Source& source = Resolve(name);
    if (!source.svg || LargeRaster(source, key) || _textures.find(key) != _textures.end() ||
        _pending.find(key) != _pending.end() || !_preparing.insert(key).second) {
        return;
    }
    RasterWorker::Job job{name, std::get<1>(key), std::get<2>(key), &source.svgText, {}};
    if (std::get<2>(key) != 0) {
        job.cropped = CroppedText(source, std::get<2>(key));
    }
    _worker->Request(std::move(job));
}

void TextureCache::PrepareExact(const std::string& name, int pixelWidth, int pixelHeight, int width,
                                int height, Crop crop) {
    Sprite sprite;
    Key key;
    if (!_keepPixels || _worker == nullptr || width <= 0 || height <= 0 ||
        !KeyFor(name, pixelWidth, pixelHeight, crop, sprite, key) ||
        FindStretched(key, width, height) != nullptr) {
        return;
    }
    Source& source = Resolve(name);
    if (!source.svg || LargeRaster(source, key)) {
        return;  // a large one is rasterised and stretched in one go at its draw
    }
    PrepareCopy(key, width, height);
}

void TextureCache::PrepareCopy(const Key& key, int width, int height) {
    if (FindStretched(key, width, height) != nullptr) {
        return;
    }
    auto raster = _textures.find(key);
    if (raster == _textures.end()) {
        if (_pending.count(key) > 0 || _preparing.count(key) > 0) {
            if (_wantedCopies.size() > 1024) {
                _wantedCopies.clear();
            }
            _wantedCopies[key].emplace(width, height);
        }
        return;
    }
    Entry& entry = raster->second;
    if (entry.pixels == nullptr || (entry.pixels->w == width && entry.pixels->h == height)) {
        return;
    }
    const StretchKey stretchKey{std::get<0>(key), std::get<1>(key), std::get<2>(key), width,
                                height};
    if (_pendingCopies.find(stretchKey) == _pendingCopies.end()) {
        RequestCopy(stretchKey, entry);
    }
}

TextureCache::Sprite TextureCache::Get(const std::string& name, int pixelWidth, int pixelHeight,
                                       Crop crop) {
    Sprite sprite;
    Key key;
    Find(name, pixelWidth, pixelHeight, crop, sprite, key);
    return sprite;
}

std::optional<PreparedRasters::Request> TextureCache::RasterRequestFor(const std::string& name,
                                                                       int pixelWidth,
                                                                       int pixelHeight, Crop crop) {
    Sprite sprite;
    Key key;
    if (!KeyFor(name, pixelWidth, pixelHeight, crop, sprite, key)) {
        return std::nullopt;
    }
    const Source& source = Resolve(name);
    if (!source.svg || _textures.find(key) != _textures.end()) {
        return std::nullopt;
    }
    const auto& [spriteName, width, code] = key;
    std::string text = code != 0 ? CroppedText(source, code) : std::string();
    if (text.empty()) {
        text = source.svgText;
    }
    return PreparedRasters::Request{spriteName, width, code, std::move(text)};
}

// For a PNG the first call also decodes and uploads the file, through Resolve.
std::pair<int, int> TextureCache::NaturalSize(const std::string& name) {
    const Source& source = Resolve(name);
    return {source.naturalWidth, source.naturalHeight};
}

TextureCache::Stretched TextureCache::StretchedCopy(const SDL_Surface* raster, int width,
                                                    int height) {
    // The same stretch the software renderer makes for a scaled draw: the
    // whole raster onto the drawn size, in its format. Stretched straight
    // into the texture's own pixels, with no surface between.
    Stretched copy;
    SDL_Texture* texture = nullptr;
    SDL_Surface* target = LockedTexture(raster->format->format, width, height, texture);
    if (target == nullptr) {
        return copy;
    }
    const bool stretched =
        SDL_SoftStretchLinear(const_cast<SDL_Surface*>(raster), nullptr, target, nullptr) == 0;
    copy.opaque = stretched && SurfaceIsOpaque(target);
    copy.bytes = static_cast<size_t>(target->pitch) * static_cast<size_t>(height);
    SDL_FreeSurface(target);
    SDL_UnlockTexture(texture);
    if (!stretched) {
        SDL_DestroyTexture(texture);
        return copy;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    copy.texture = texture;
    return copy;
}

SDL_Surface* TextureCache::LockedTexture(Uint32 format, int width, int height,
                                         SDL_Texture*& texture) {
    texture = SDL_CreateTexture(_renderer, format, SDL_TEXTUREACCESS_STREAMING, width, height);
    void* pixels = nullptr;
    int pitch = 0;
    if (texture == nullptr || SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) {
        SDL_DestroyTexture(texture);
        texture = nullptr;
        return nullptr;
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, pitch, format);
    if (surface == nullptr) {
        SDL_UnlockTexture(texture);
        SDL_DestroyTexture(texture);
        texture = nullptr;
    }
    return surface;
}

TextureCache::Stretched& TextureCache::InsertCopy(const StretchKey& stretchKey, Stretched copy) {
    EvictFor(copy.bytes);
    _stretchedBytes += copy.bytes;
    _stretchedUses.push_front(stretchKey);
    copy.use = _stretchedUses.begin();
    copy.lastUse = ++_useClock;
    return _stretched.emplace(stretchKey, copy).first->second;
}

void TextureCache::RequestCopy(const StretchKey& stretchKey, Entry& raster) {
    const auto& [name, rasterWidth, crop, width, height] = stretchKey;
    SDL_Texture* texture = nullptr;
    SDL_Surface* to = LockedTexture(raster.pixels->format->format, width, height, texture);
    if (to == nullptr) {
        return;
    }
    ++raster.pins;
    _pendingCopies.emplace(
        stretchKey,
        PendingCopy{texture, to, static_cast<size_t>(to->pitch) * static_cast<size_t>(height)});
    RasterWorker::Job job{name, rasterWidth, crop, nullptr, {}};
    job.from = raster.pixels;
    job.to = to;
    _worker->Request(std::move(job));
}

void TextureCache::TakeStretchedRaster(const Key& key, const RasterWorker::Finished& done) {
    const StretchKey stretchKey{std::get<0>(key), std::get<1>(key), std::get<2>(key),
                                done.job.stretchWidth, done.job.stretchHeight};
    auto pending = _pendingCopies.find(stretchKey);
    if (pending == _pendingCopies.end() || done.surface == nullptr ||
        _stretched.find(stretchKey) != _stretched.end()) {
        if (pending != _pendingCopies.end()) {
            _pendingCopies.erase(pending);
        }
        SDL_FreeSurface(done.surface);
        return;
    }
    _pendingCopies.erase(pending);
    Entry entry = SoftwareEntry(done.surface, done.surface->format->format);
    SDL_FreeSurface(done.surface);
    if (entry.texture == nullptr) {
        return;
    }
    SDL_FreeSurface(entry.pixels);  // a copy is never stretched again
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    InsertCopy(stretchKey, Stretched{entry.texture, {}, done.opaque, entry.bytes});
}

void TextureCache::TakeCopy(const Key& key, const RasterWorker::Finished& done) {
    const StretchKey stretchKey{std::get<0>(key), std::get<1>(key), std::get<2>(key),
                                done.job.to->w, done.job.to->h};
    auto pending = _pendingCopies.find(stretchKey);
    if (pending == _pendingCopies.end()) {
        return;
    }
    PendingCopy copy = pending->second;
    _pendingCopies.erase(pending);
    SDL_FreeSurface(copy.to);
    SDL_UnlockTexture(copy.texture);
    auto raster = _textures.find(key);
    if (raster != _textures.end()) {
        --raster->second.pins;
    }
    if (!done.stretched || _stretched.find(stretchKey) != _stretched.end()) {
        SDL_DestroyTexture(copy.texture);
        return;
    }
    SDL_SetTextureBlendMode(copy.texture, SDL_BLENDMODE_BLEND);
    if (raster != _textures.end() && raster->second.pins == 0 &&
        raster->second.bytes >= LARGE_RASTER_BYTES) {
        Forget(raster);
    }
    InsertCopy(stretchKey, Stretched{copy.texture, {}, done.opaque, copy.bytes});
}

void TextureCache::DropPendingCopies() {
    for (auto& [stretchKey, copy] : _pendingCopies) {
        if (copy.texture == nullptr) {
            continue;  // rasterised and stretched on the worker: nothing here yet
        }
        SDL_FreeSurface(copy.to);
        SDL_UnlockTexture(copy.texture);
        SDL_DestroyTexture(copy.texture);
        auto raster = _textures.find(
            Key{std::get<0>(stretchKey), std::get<1>(stretchKey), std::get<2>(stretchKey)});
        if (raster != _textures.end()) {
            --raster->second.pins;
        }
    }
    _pendingCopies.clear();
}

TextureCache::Sprite TextureCache::GetExact(const std::string& name, int pixelWidth,
                                            int pixelHeight, int width, int height, Crop crop) {
    Sprite sprite;
    Key key;
    if (_keepPixels && width > 0 && height > 0 &&
        KeyFor(name, pixelWidth, pixelHeight, crop, sprite, key)) {
        // The copy first: its raster may be gone (see LARGE_RASTER_BYTES).
        if (Stretched* copy = FindStretched(key, width, height)) {
            Touch(*copy);
            sprite.texture = copy->texture;
            sprite.opaque = copy->opaque;
            return sprite;
        }
        Source& source = Resolve(name);
        if (_worker != nullptr && source.svg && LargeRaster(source, key) &&
            _textures.find(key) == _textures.end()) {
            // A large picture new to the cache is rasterised and stretched
            // on the worker in one go: drawn scaled from its raster instead,
            // it would cost the software renderer a stretch every frame
            // until the copy is in. Until then it is not drawn (a new
            // screen's background, fading or sliding in).
            const StretchKey stretchKey{name, std::get<1>(key), std::get<2>(key), width, height};
            auto [pending, first] = _pendingCopies.try_emplace(stretchKey);
            pending->second.frame = _frame;
            if (first) {
                RasterWorker::Job job{
                    name, std::get<1>(key), std::get<2>(key), &source.svgText, {}};
                if (std::get<2>(key) != 0) {
                    job.cropped = CroppedText(source, std::get<2>(key));
                }
                job.stretchWidth = width;
                job.stretchHeight = height;
                _worker->Request(std::move(job));
            }
            return sprite;
        }
    }
    sprite = Sprite{};
    Entry* entry = Find(name, pixelWidth, pixelHeight, crop, sprite, key);
    if (entry == nullptr || entry->pixels == nullptr || width <= 0 || height <= 0 ||
        (entry->pixels->w == width && entry->pixels->h == height)) {
        return sprite;
    }
    StretchKey stretchKey{std::get<0>(key), std::get<1>(key), std::get<2>(key), width, height};
    auto found = _stretched.find(stretchKey);
    if (found == _stretched.end()) {
        // A large raster is copied at once and let go: drawing it scaled
        // for a frame first would hold it, its copy and the next picture's
        // raster together.
        const bool large = entry->bytes >= LARGE_RASTER_BYTES;
        if (!large && _askedOnce.insert(stretchKey).second) {
            if (_askedOnce.size() > 1024) {
                _askedOnce.clear();
                _askedOnce.insert(stretchKey);
            }
            return sprite;
        }
        _askedOnce.erase(stretchKey);
        // Stretched beside the game; the raster draws scaled until then. Not
        // a large one: the software renderer's scaled draw makes the same
        // stretch every frame and then blends it slower than the copy, so
        // one stretch here costs less than a single frame drawn scaled.
        if (_worker != nullptr && !large) {
            if (_pendingCopies.find(stretchKey) == _pendingCopies.end()) {
                RequestCopy(stretchKey, *entry);
            }
            return sprite;
        }
        Stretched copy = StretchedCopy(entry->pixels, width, height);
        if (copy.texture == nullptr) {
            return sprite;  // drawn scaled, as without the copy
        }
        if (large) {
            Forget(_textures.find(key));
        }
        entry = nullptr;  // the room made next may take it
        const Stretched& made = InsertCopy(stretchKey, copy);
        sprite.texture = made.texture;
        sprite.opaque = made.opaque;
        return sprite;
    }
    Touch(found->second);
    sprite.texture = found->second.texture;
    sprite.opaque = found->second.opaque;
    return sprite;
}

bool TextureCache::HasOpaqueExact(const std::string& name, int pixelWidth, int pixelHeight,
                                  int width, int height, Crop crop) {
    Sprite sprite;
    Key key;
    if (!KeyFor(name, pixelWidth, pixelHeight, crop, sprite, key)) {
        return false;
    }
    if (const Stretched* copy = FindStretched(key, width, height)) {
        return copy->opaque;
    }
    // A stretch of opaque pixels is opaque: the raster answers for every
    // copy of it, made yet or not. (Answering only for the copies made
    // would draw what lies beneath on the first frames, rasterising it for
    // nothing: a second background under the board's.)
    const Entry* entry = Find(name, pixelWidth, pixelHeight, crop, sprite, key);
    return entry != nullptr && entry->pixels != nullptr && entry->opaque;
}

}  // namespace engine::sdl
