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

bool EndsWith(const std::string& text, const char* suffix) {
    std::string s(suffix);
    return text.size() >= s.size() && text.compare(text.size() - s.size(), s.size(), s) == 0;
}

// Whether every pixel of a 32-bit surface is fully opaque (always, without
// an alpha channel); false for any other format (its alpha is not ours to
// judge).
bool AllOpaque(const SDL_Surface* surface) {
    const SDL_PixelFormat* f = surface->format;
    if (f->BytesPerPixel != 4) {
        return false;
    }
    if (f->Amask == 0) {
        return true;
    }
    for (int y = 0; y < surface->h; ++y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) +
                                              static_cast<ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            if ((row[x] & f->Amask) != f->Amask) {
                return false;
            }
        }
    }
    return true;
}

// The same 32-bit layout with the alpha byte unused; 0 when there is none.
Uint32 WithoutAlpha(Uint32 format) {
    switch (format) {
        case SDL_PIXELFORMAT_ABGR8888:
            return SDL_PIXELFORMAT_XBGR8888;
        case SDL_PIXELFORMAT_ARGB8888:
            return SDL_PIXELFORMAT_XRGB8888;
        case SDL_PIXELFORMAT_RGBA8888:
            return SDL_PIXELFORMAT_RGBX8888;
        case SDL_PIXELFORMAT_BGRA8888:
            return SDL_PIXELFORMAT_BGRX8888;
        default:
            return 0;
    }
}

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
    _worker.reset();  // its jobs point into _sources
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
        return std::max(pixels, 1);
    }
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

TextureCache::Entry TextureCache::MakeEntry(SDL_Surface* surface) {
    // For the software renderer an opaque raster goes up without its alpha
    // channel: SDL blends such a texture at a fading opacity with its
    // surface-alpha blitter, over ten times faster than one with alpha (a
    // background fading in at 540 x 960: 0.3 ms a frame instead of 3.5).
    SDL_Surface* opaque = nullptr;
    if (_keepPixels && surface->format->Amask != 0 && AllOpaque(surface)) {
        if (const Uint32 format = WithoutAlpha(surface->format->format)) {
            opaque = SDL_ConvertSurfaceFormat(surface, format, 0);
        }
    }
    if (opaque != nullptr) {
        surface = opaque;
    }
    Entry entry{SDL_CreateTextureFromSurface(_renderer, surface), _uses.end()};
    entry.bytes = static_cast<size_t>(surface->w) * static_cast<size_t>(surface->h) * 4;
    if (entry.texture == nullptr) {
        SDL_FreeSurface(opaque);
        return entry;
    }
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
    if (_keepPixels) {
        // The pixels exactly as the texture holds them: converted to its
        // format the way the upload converted them.
        Uint32 format = 0;
        SDL_QueryTexture(entry.texture, &format, nullptr, nullptr, nullptr);
        entry.pixels = SDL_ConvertSurfaceFormat(surface, format, 0);
        entry.opaque = entry.pixels != nullptr && AllOpaque(entry.pixels);
        if (entry.pixels != nullptr) {
            entry.bytes +=
                static_cast<size_t>(entry.pixels->pitch) * static_cast<size_t>(entry.pixels->h);
        }
    }
    SDL_FreeSurface(opaque);
    return entry;
}

void TextureCache::Release(Entry& entry) {
    SDL_DestroyTexture(entry.texture);
    if (entry.pixels != nullptr) {
        SDL_FreeSurface(entry.pixels);
    }
}

SDL_Texture* TextureCache::Placeholder() {
    if (_placeholder == nullptr) {
        // Magenta and black checks: unmistakable, and never art of ours.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
        for (int y = 0; y < 8; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) +
                                                    static_cast<ptrdiff_t>(y) * surface->pitch);
            for (int x = 0; x < 8; ++x) {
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
}

void TextureCache::EvictFor(size_t bytes) {
    while (_bytes + bytes > _maxBytes && !_uses.empty()) {
        auto found = _textures.find(_uses.back());
        _bytes -= found->second.bytes;
        Release(found->second);
        _textures.erase(found);
        _uses.pop_back();
    }
}

void TextureCache::EvictStretchedFor(size_t bytes) {
    while (_stretchedBytes + bytes > _maxBytes && !_stretchedUses.empty()) {
        auto found = _stretched.find(_stretchedUses.back());
        _stretchedBytes -= found->second.bytes;
        SDL_DestroyTexture(found->second.texture);
        _stretched.erase(found);
        _stretchedUses.pop_back();
    }
}

TextureCache::Entry* TextureCache::Find(const std::string& name, int pixelWidth, int pixelHeight,
                                        Sprite& sprite, Key& key) {
    Source& source = Resolve(name);
    sprite.naturalWidth = source.naturalWidth;
    sprite.naturalHeight = source.naturalHeight;
    if (source.broken) {
        sprite.texture = Placeholder();
        sprite.placeholder = true;
        return nullptr;
    }
    key = Key{name, 0, 0};
    if (source.svg) {
        // Rasterise in the sprite's own proportions at the larger of the two
        // scales; the draw stretches it to the drawn rectangle.
        double scale =
            std::max(static_cast<double>(std::max(pixelWidth, 1)) / source.naturalWidth,
                     static_cast<double>(std::max(pixelHeight, 1)) / source.naturalHeight);
        key = Key{name, RasterWidth(source, scale), 0};
    }
    auto found = _textures.find(key);
    if (found == _textures.end() && source.svg && _worker != nullptr) {
        if (_pending.insert(key).second) {
            _worker->Request({name, std::get<1>(key), &source.svgText});
        }
        Entry* nearest = NearestCachedSize(key);
        if (nearest == nullptr) {
            return nullptr;  // nothing to draw yet
        }
        key = *nearest->use;
        Touch(*nearest);
        sprite.texture = nearest->texture;
        sprite.opaque = nearest->opaque;
        return nearest;
    }
    if (found == _textures.end()) {
        Entry entry{nullptr, _uses.end()};
        if (source.svg) {
            SDL_RWops* rw =
                SDL_RWFromConstMem(source.svgText.data(), static_cast<int>(source.svgText.size()));
            SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, std::get<1>(key), 0);
            SDL_RWclose(rw);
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

int TextureCache::RasterWidth(const Source& source, double scale) {
    const double aspect = static_cast<double>(source.naturalHeight) / source.naturalWidth;
    int width = StepUp(static_cast<int>(std::ceil(scale * source.naturalWidth)));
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
    _textures.emplace(key, entry);
}

TextureCache::Entry* TextureCache::NearestCachedSize(const Key& key) {
    // The next larger raster scales down well; failing that, the largest
    // smaller one.
    const std::string& name = std::get<0>(key);
    auto larger = _textures.lower_bound(key);
    if (larger != _textures.end() && std::get<0>(larger->first) == name) {
        return &larger->second;
    }
    if (larger != _textures.begin() && std::get<0>(std::prev(larger)->first) == name) {
        return &std::prev(larger)->second;
    }
    return nullptr;
}

void TextureCache::SetAsync(bool on) {
    if (on && _worker == nullptr) {
        _worker = std::make_unique<RasterWorker>();
    } else if (!on && _worker != nullptr) {
        _worker.reset();
        _pending.clear();
    }
}

bool TextureCache::CollectFinished() {
    if (_worker == nullptr) {
        return false;
    }
    std::vector<RasterWorker::Finished> finished = _worker->TakeFinished();
    for (RasterWorker::Finished& done : finished) {
        const Key key{done.job.name, done.job.width, 0};
        _pending.erase(key);
        if (done.surface == nullptr) {
            Source& source = Resolve(done.job.name);
            if (!source.broken) {
                platform::Log::Error("Could not rasterise the sprite " + source.path);
                source.broken = true;
            }
            continue;
        }
        Entry entry = MakeEntry(done.surface);
        SDL_FreeSurface(done.surface);
        if (entry.texture != nullptr && _textures.find(key) == _textures.end()) {
            Insert(key, entry);
        } else if (entry.texture != nullptr) {
            Release(entry);
        }
    }
    return !finished.empty();
}

TextureCache::Sprite TextureCache::Get(const std::string& name, int pixelWidth, int pixelHeight) {
    Sprite sprite;
    Key key;
    Find(name, pixelWidth, pixelHeight, sprite, key);
    return sprite;
}

std::pair<int, int> TextureCache::NaturalSize(const std::string& name) {
    const Source& source = Resolve(name);
    return {source.naturalWidth, source.naturalHeight};
}

TextureCache::Sprite TextureCache::GetExact(const std::string& name, int pixelWidth,
                                            int pixelHeight, int width, int height) {
    Sprite sprite;
    Key key;
    Entry* entry = Find(name, pixelWidth, pixelHeight, sprite, key);
    if (entry == nullptr || entry->pixels == nullptr || width <= 0 || height <= 0 ||
        (entry->pixels->w == width && entry->pixels->h == height)) {
        return sprite;
    }
    StretchKey stretchKey{std::get<0>(key), std::get<1>(key), std::get<2>(key), width, height};
    auto found = _stretched.find(stretchKey);
    if (found == _stretched.end()) {
        if (_askedOnce.insert(stretchKey).second) {
            if (_askedOnce.size() > 1024) {
                _askedOnce.clear();
                _askedOnce.insert(stretchKey);
            }
            return sprite;
        }
        _askedOnce.erase(stretchKey);
        // The same stretch the software renderer makes for a scaled draw:
        // the whole raster onto a surface of the drawn size, in its format.
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormat(0, width, height, 0, entry->pixels->format->format);
        SDL_Texture* texture = nullptr;
        bool opaque = false;
        if (surface != nullptr) {
            if (SDL_SoftStretchLinear(entry->pixels, nullptr, surface, nullptr) == 0) {
                texture = SDL_CreateTextureFromSurface(_renderer, surface);
                opaque = AllOpaque(surface);
            }
            SDL_FreeSurface(surface);
        }
        if (texture == nullptr) {
            return sprite;  // drawn scaled, as without the copy
        }
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        const size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
        EvictStretchedFor(bytes);
        _stretchedBytes += bytes;
        _stretchedUses.push_front(stretchKey);
        found = _stretched
                    .emplace(stretchKey, Stretched{texture, _stretchedUses.begin(), opaque, bytes})
                    .first;
    } else {
        _stretchedUses.splice(_stretchedUses.begin(), _stretchedUses, found->second.use);
    }
    sprite.texture = found->second.texture;
    sprite.opaque = found->second.opaque;
    return sprite;
}

bool TextureCache::HasOpaqueExact(const std::string& name, int pixelWidth, int pixelHeight,
                                  int width, int height) {
    Sprite sprite;
    Key key;
    Entry* entry = Find(name, pixelWidth, pixelHeight, sprite, key);
    if (entry == nullptr || entry->pixels == nullptr) {
        return false;
    }
    if (entry->pixels->w == width && entry->pixels->h == height) {
        return entry->opaque;
    }
    auto found = _stretched.find(
        StretchKey{std::get<0>(key), std::get<1>(key), std::get<2>(key), width, height});
    return found != _stretched.end() && found->second.opaque;
}

}  // namespace engine::sdl
