// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "backend/web/AssetUrls.h"
#include "backend/web/DirtyRegion.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Text.h"

namespace engine::web {

// Draws the engine's draw list on the page's canvas through the JavaScript
// library (sp_web.js): sprites as images the browser rasterises at the size
// drawn (SVG stays sharp at any pixel ratio), tint by multiplying, meshes as
// anti-aliased paths, text with the page's fonts, clipping as the canvas's
// clip. Sprites and fonts load in the background; until one has arrived it
// is left out, and the next frame draws it. A frame redraws only where its
// list differs from the one drawn before (see DirtyRegion).
class CanvasRenderer {
  public:
    // Names are resolved under `assetsFolder` (as the desktop's are) and
    // then through `urls`; `defaultFont` is the font file of text that
    // names none.
    CanvasRenderer(AssetUrls urls, std::string assetsFolder, std::string defaultFont);

    // Draws the list over `background` where it differs from the list
    // drawn before. `screenWidth` and `screenHeight` are the canvas's size
    // in pixels (the engine's y axis points up).
    void Render(const DrawList& list, int screenWidth, int screenHeight, Color background);
    // The canvas no longer shows the last list: the next frame draws all.
    void Invalidate() { _region.Invalidate(); }

    // Measures text as the canvas lays it out, for engine::Text::SetMeasurer.
    Text::Measurer TextMeasurer();

    std::string FontUrl(const std::string& font) const;
    const AssetUrls& urls() const { return _urls; }

  private:
    void SetClip(const ClipRect& clip);
    void RenderQuad(const DrawQuad& quad);
    void RenderMesh(const DrawMesh& mesh);
    void RenderText(const DrawText& text);

    AssetUrls _urls;
    std::string _assetsFolder;
    std::string _defaultFont;
    PixelRect TextBounds(const DrawText& text, int screenHeight);

    float _screenHeight = 0;
    DirtyRegion _region;
    Color _background{-1, -1, -1, -1};
};

}  // namespace engine::web
