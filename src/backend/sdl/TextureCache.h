#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <tuple>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace engine::sdl {

// Sprite textures for one renderer. SVG sprites are rasterised at the size
// they are drawn on screen (rounded up to a size step, so an animated scale
// reuses a few textures instead of making one per frame) and cached per
// size; PNG sprites are loaded once. A missing or broken file logs one error
// naming it and answers a checkered placeholder, so a bad asset shows on
// screen and never stops the game.
class TextureCache {
  public:
    // Sprite names are resolved under `assetsDir` unless absolute; a name
    // without an extension finds "<name>.svg", then "<name>.png".
    // At most `maxTextures` textures are kept; the least recently drawn go first.
    TextureCache(SDL_Renderer* renderer, std::string assetsDir, size_t maxTextures = 384);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    struct Sprite {
        SDL_Texture* texture = nullptr;  // never null
        int naturalWidth = 1;            // the sprite's own size (SVG: its view size)
        int naturalHeight = 1;
        bool placeholder = false;
    };

    // The texture to draw `name` at about pixelWidth x pixelHeight screen pixels.
    Sprite Get(const std::string& name, int pixelWidth, int pixelHeight);

    // The size step a drawn size is rounded up to (exposed for tests).
    static int StepUp(int pixels);
    size_t CachedTextureCount() const { return _textures.size(); }

  private:
    struct Source {
        std::string path;  // empty: the file was not found
        bool svg = false;
        int naturalWidth = 1, naturalHeight = 1;
        bool broken = false;
        std::string svgText;  // the file's bytes, kept so resizing never rereads the disk
    };
    using Key = std::tuple<std::string, int, int>;
    struct Entry {
        SDL_Texture* texture;
        std::list<Key>::iterator use;
    };

    Source& Resolve(const std::string& name);
    SDL_Texture* Placeholder();
    SDL_Texture* Upload(SDL_Surface* surface);
    void Touch(Entry& entry);
    void EvictIfFull();

    SDL_Renderer* _renderer;
    std::string _assetsDir;
    size_t _maxTextures;
    std::map<std::string, Source> _sources;
    std::map<Key, Entry> _textures;
    std::list<Key> _uses;  // front: most recently drawn
    SDL_Texture* _placeholder = nullptr;
};

}  // namespace engine::sdl
