// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "backend/web/AssetUrls.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Text.h"

namespace engine::web {

// Draws the engine's draw list on the page's canvas through the JavaScript
// library (sp_web.js): sprites as images the browser rasterises at the size
// drawn (SVG stays sharp at any pixel ratio), tint by multiplying, meshes as
// anti-aliased paths, text with the page's fonts, clipping as the canvas's
// clip. Sprites and fonts load in the background; until one has arrived it
// is left out, and the next frame draws it.
class CanvasRenderer {
  public:
    // Names are resolved under `assetsFolder` (as the desktop's are) and
    // then through `urls`; `defaultFont` is the font file of text that
    // names none.
    CanvasRenderer(AssetUrls urls, std::string assetsFolder, std::string defaultFont);

    // Clears to `background` and draws the list. `screenHeight` is the
    // canvas height in pixels (the engine's y axis points up).
    void Render(const DrawList& list, int screenHeight, Color background);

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
    float _screenHeight = 0;
};

}  // namespace engine::web
