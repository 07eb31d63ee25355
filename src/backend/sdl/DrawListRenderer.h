// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backend/sdl/MeshFringe.h"
#include "backend/sdl/TextRenderer.h"
#include "backend/sdl/TextureCache.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawPreparer.h"
#include "engine/ui/Text.h"

#include <SDL_pixels.h>
#include <SDL_rect.h>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine::sdl {

class OffscreenTarget;

// Draws the engine's draw list with an SDL renderer: sprites and solid
// quads as textured triangle pairs (so rotation and projected corners need
// no special case), meshes through SDL_RenderGeometry (filled convex ones
// with a one-pixel soft fringe, see MeshFringe), text through the glyph
// cache. Works the same on a window's renderer and on the software
// renderer of an offscreen surface.
class DrawListRenderer {
  public:
    DrawListRenderer(SDL_Renderer* renderer, std::string assetsDir, std::string defaultFont);
    // Onto an offscreen target: large translucent pictures are blended
    // straight into its surface (see SoftwareBlend), to the same pixels.
    DrawListRenderer(OffscreenTarget& target, std::string assetsDir, std::string defaultFont);
    ~DrawListRenderer();

    // Clears to `background` and draws the list. `screenHeight` is the
    // height of the target in pixels (the engine's y axis points up). The
    // list is taken by value: the software renderer keeps it to compare with
    // the next frame's, so hand it over with std::move where it is not
    // needed afterwards.
    void Render(DrawList list, int screenHeight, Color background);

    // The rasters a first frame of `list` on an unscaled width x height
    // target would make, to prepare them before that target exists (see
    // PreparedRasters); each once. As a window's renderer draws: no
    // stretched copies, which only the software renderer makes.
    std::vector<PreparedRasters::Request> RastersFor(const DrawList& list, int width, int height);

    // Measures text with the real glyphs, for engine::Text::SetMeasurer; it
    // refers to this renderer, so uninstall it before the renderer goes.
    Text::Measurer TextMeasurer();

    // Makes ahead what drawing `soon` will need, drawing nothing: the glyphs
    // of its texts and, with asynchronous rasters, the rasters of its
    // pictures (asked of the worker, see TextureCache::Prepare), placed on
    // the target as the last frame drawn was. See engine::PrepareDraw.
    void Prepare(const DrawList& soon);
    // Prepare, for engine::SetDrawPreparer; it refers to this renderer, so
    // uninstall it before the renderer goes.
    DrawPreparer Preparer();

    TextureCache& textures() { return _textures; }

    // Shortcuts for the software renderer that draw the same pixels, several
    // times faster: sprites from copies stretched to their exact drawn size,
    // opaque ones copied instead of blended; the rectangles of opaque
    // meshes as fills; nothing under an opaque picture that covers the
    // target. Off draws everything the plain way, for comparison. On by
    // default.
    //
    // Also for the software renderer: a frame that begins with the same
    // commands as the one before (the screen under a confetti shower or a
    // dragged topping) starts from a copy of the target taken after those
    // commands, and draws only the rest.
    void SetFastPaths(bool on) { _fastPaths = on; }
    // Off: the fast paths but every frame drawn whole (to measure them).
    void SetFrameReuse(bool on) { _frameReuse = on; }
    // New rasters made on a worker thread (see TextureCache::SetAsync): a
    // screen's first frame no longer waits for its new pictures, which
    // appear a frame or two later. Off by default.
    void SetAsyncRasters(bool on) { _textures.SetAsync(on); }
    TextRenderer& text() { return _text; }

  private:
    // A quad as it will be drawn: the corners after fitting the sprite's
    // proportions, the size to ask the texture cache for, and for an
    // upright one its rectangle (y down) and the whole pixels it lands on.
    struct QuadPlan {
        bool visible = true;
        bool upright = false;
        std::array<Vector2, 4> corners;
        int requestWidth = 0, requestHeight = 0;
        SDL_Color color{};
        SDL_FRect dst{};
        SDL_Rect pixels{};
        // The part of the sprite that shows; dst and pixels are of that part.
        TextureCache::Crop crop;
    };
    QuadPlan Plan(const DrawQuad& quad);
    // Narrows an upright sprite that reaches out of the target or its clip
    // to the part that shows (false: none does).
    bool CropToVisible(const DrawQuad& quad, QuadPlan& plan);
    bool ScaledDrawIsCut(const SDL_Rect& pixels) const;
    bool CoversTarget(const DrawQuad& quad);
    bool ClipCoversTarget(const ClipRect& clip) const;
    void SetClip(const ClipRect& clip);
    void Draw(const DrawCommand& command);
    // The copy of the target after the first `count` commands.
    void TakeSnapshot(size_t count);
    // Forgets what the snapshot holds; `release` frees its texture too.
    void DropSnapshot(bool release = false);
    void RenderQuad(const DrawQuad& quad);
    // Blends an exact-size sprite into the offscreen target's surface
    // itself, as SDL would (false: left to SDL).
    bool BlendIntoTarget(SDL_Texture* texture, const QuadPlan& plan);
    // Smaller pictures are left to SDL: its blitters do as well on them.
    static constexpr int OWN_BLEND_PIXELS = 64 * 64;
    // A large translucent fill in the software renderer, blended as
    // copies of a strip of its colour without alpha: SDL blends those
    // several times faster than it fills (a popup's dim over the whole
    // screen: 0.3 ms instead of 1.6 at 540 x 960); the two round a level
    // or so apart. Onto an offscreen target the same pixels are blended
    // without the strips, three times faster again (see SoftwareBlend).
    static constexpr int STRIP_ROWS = 64;
    void BlendFill(const SDL_Rect& pixels, SDL_Color color);
    void RenderMesh(const DrawMesh& mesh);
    // Whether the mesh lies wholly beside the target (a screen waiting to
    // slide in): nothing of it would show, but its fringe would still be
    // built and its triangles walked.
    bool OutsideTarget(const DrawMesh& mesh) const;
    // Draws the upright rectangles among an opaque one-colour mesh's
    // triangle pairs as fills and answers the triangles left; a mesh of
    // several colours comes back whole.
    const std::vector<int>& FillRectangles(const std::vector<SDL_Vertex>& vertices,
                                           const std::vector<int>& indices);
    void RenderText(const DrawText& text);
    // A font asset name as a file: under the assets folder unless absolute;
    // empty stays empty (the default font).
    std::string FontPath(const std::string& font) const;

    SDL_Renderer* _renderer;
    SDL_Surface* _target = nullptr;  // the offscreen target's pixels, when drawing there
    std::string _assetsDir;
    TextureCache _textures;
    TextRenderer _text;
    // Kept between meshes so that a frame allocates nothing for them.
    MeshFringe _fringe;
    SDL_Texture* _white = nullptr;  // one opaque white pixel, the fringes' texture
    bool _snapsToPixels = false;    // the software renderer: see MeshFringe::PixelGrid
    bool _unscaled = false;         // this frame: no renderer scale, viewport or empty target
    SDL_Texture* _strip = nullptr;  // see BlendFill
    int _stripWidth = 0;
    SDL_Color _stripColor{};
    bool _stripFilled = false;
    std::vector<SDL_Vertex> _meshVertices;
    std::vector<int> _meshIndices;
    float _screenHeight = 0;
    bool _clipOn = false;
    Rect _clip;
    SDL_Rect _clipPixels{};  // the clip in target pixels, within the target
    int _outputWidth = 0, _outputHeight = 0;
    bool _fastPaths = true;
    bool _frameReuse = true;
    bool _exactBlits = false;    // this frame: see SetFastPaths
    std::vector<int> _meshRest;  // the triangles of a mesh not drawn as fills
    std::vector<SDL_Rect> _meshFills;
    std::vector<size_t> _meshKept, _meshAll;
    // The last frame, for the snapshot: its commands, height and background.
    DrawList _previous;
    int _previousHeight = 0;
    Color _previousBackground;
    SDL_Texture* _snapshot = nullptr;  // the target's pixels after _snapshotAt commands
    size_t _snapshotAt = 0;            // 0: none
    size_t _previousCommon = 0;        // the commands the last frame shared with the one before
    int _snapshotWidth = 0, _snapshotHeight = 0;
};

}  // namespace engine::sdl
