// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The browser side of the web backend: canvas drawing, fonts, sprites,
// Pointer Events, page visibility, Web Audio and localStorage. The C++ side
// (src/backend/web) calls these functions; the page starts the module.
//
// Coordinates arriving here are canvas pixels with y downwards.

var SpWebLibrary = {
  $SP: {
    canvas: null,
    ctx: null,
    sprites: {},     // url -> {state, img, width, height}
    pending: 0,      // sprites and fonts still loading
    fonts: {},       // url -> family name
    spans: [],       // the runs of the text being drawn
    clip: null,      // the clip rectangle in force, or null
    region: false,   // the frame draws inside its changed rectangles only
    placeholder: null,
    // Rasters of sprites at a size step (and a tint), least recently drawn
    // first: key -> {canvas, bytes}. Drawing an SVG image straight onto the
    // canvas has the browser rasterise it again at every frame's commit; a
    // bitmap only has to be copied.
    rasters: null,           // made by init: the library's text cannot hold a Map
    rasterBytes: 0,
    rasterBudget: 64 << 20,  // bytes, four a pixel; the least recently drawn go first
    rasterCount: 0,          // rasters ever made, for the tests and the budgets
    // Something arrived (a sprite, a font) since the last frame: the
    // picture on the canvas is out of date whatever the draw list says.
    stale: false,

    error: function(message) {
      console.error(message);
    },

    init: function() {
      if (SP.ctx) return SP.ctx;
      SP.rasters = new Map();
      SP.canvas = Module['canvas'] || document.getElementById('game');
      SP.ctx = SP.canvas.getContext('2d', {alpha: false});
      return SP.ctx;
    },

    // Takes off the clip of a command and the clip of the region being
    // redrawn, whichever are on.
    unclip: function(ctx) {
      if (SP.clip) {
        ctx.restore();
        SP.clip = null;
      }
      if (SP.region) {
        ctx.restore();
        SP.region = false;
      }
    },

    rgba: function(r, g, b, a) {
      return 'rgba(' + Math.round(r * 255) + ',' + Math.round(g * 255) + ',' +
             Math.round(b * 255) + ',' + a + ')';
    },

    // The family name a font file is known by on this page.
    family: function(url) {
      if (!url) return SP.fonts[''] || 'sans-serif';
      var known = SP.fonts[url] || (Module['spFonts'] && Module['spFonts'][url]);
      if (known) return known;
      var family = 'sp-font-' + Object.keys(SP.fonts).length;
      SP.fonts[url] = family;
      if (typeof FontFace !== 'undefined') {
        var face = new FontFace(family, 'url(' + url + ')');
        SP.pending++;
        face.load().then(function(loaded) {
          document.fonts.add(loaded);
          SP.pending--;
          SP.stale = true;
        }, function() {
          console.warn('Font ' + url + ' could not be loaded; text uses the browser\'s own');
          SP.pending--;
          SP.stale = true;
        });
      }
      return family;
    },

    sprite: function(url) {
      var entry = SP.sprites[url];
      if (entry) return entry;
      entry = {state: 'loading', img: new Image(), width: 1, height: 1};
      SP.sprites[url] = entry;
      SP.pending++;
      // A name without an extension is an SVG sprite, else a PNG one.
      var candidates = /\.(svg|png)$/i.test(url) ? [url] : [url + '.svg', url + '.png'];
      var tryNext = function() {
        if (candidates.length === 0) {
          entry.state = 'broken';
          SP.pending--;
          SP.stale = true;
          SP.error('Cannot load the sprite ' + url + '; drawing a placeholder');
          return;
        }
        entry.img.src = candidates.shift();
      };
      entry.img.onload = function() {
        entry.width = entry.img.naturalWidth || 1;
        entry.height = entry.img.naturalHeight || 1;
        entry.state = 'ok';
        SP.pending--;
        SP.stale = true;
      };
      entry.img.onerror = tryNext;
      tryNext();
      return entry;
    },

    placeholderCanvas: function() {
      if (!SP.placeholder) {
        // Magenta and black checks, as the desktop draws a missing sprite.
        var c = document.createElement('canvas');
        c.width = 8;
        c.height = 8;
        var p = c.getContext('2d');
        for (var y = 0; y < 8; y++) {
          for (var x = 0; x < 8; x++) {
            p.fillStyle = ((x >> 1) + (y >> 1)) % 2 === 0 ? '#ff00ff' : '#000000';
            p.fillRect(x, y, 1, 1);
          }
        }
        SP.placeholder = c;
      }
      return SP.placeholder;
    },

    // The size step a drawn size is rounded up to, as the desktop's texture
    // cache rounds: steps of at most an eighth of the size, sharp enough that
    // the downscale does not show, coarse enough that a scale animation
    // reuses a few rasters instead of making one a frame.
    stepUp: function(pixels) {
      pixels = Math.max(1, Math.ceil(pixels));
      if (pixels <= 16) return pixels;
      var step = 1;
      while (step * 16 < pixels) step *= 2;
      return Math.min(Math.ceil(pixels / step) * step, 4096);
    },

    // The part of a sprite a draw shows, in 1/cropSteps of its own size from
    // its left and top edges, as the desktop crops: coarse, so that a picture
    // moving a little keeps its raster.
    cropSteps: 64,

    // The steps of an upright draw at x, y, w x h that show on the canvas and
    // inside the clip, rounded outwards with a pixel's margin for the
    // smoothing's neighbours at the edge: null when the whole shows, 'none'
    // when nothing does.
    cropToVisible: function(x, y, w, h) {
      var left = 0, top = 0, right = SP.canvas.width, bottom = SP.canvas.height;
      if (SP.clip) {
        left = Math.max(left, SP.clip[0]);
        top = Math.max(top, SP.clip[1]);
        right = Math.min(right, SP.clip[0] + SP.clip[2]);
        bottom = Math.min(bottom, SP.clip[1] + SP.clip[3]);
      }
      if (x >= left && y >= top && x + w <= right && y + h <= bottom) return null;
      if (x >= right || y >= bottom || x + w <= left || y + h <= top) return 'none';
      var n = SP.cropSteps;
      var from = function(edge, origin, size) {
        return Math.min(Math.max(Math.floor((edge - 1 - origin) / size * n), 0), n);
      };
      var to = function(edge, origin, size) {
        return Math.min(Math.max(Math.ceil((edge + 1 - origin) / size * n), 0), n);
      };
      var crop = [from(left, x, w), from(top, y, h), to(right, x, w), to(bottom, y, h)];
      if (crop[2] <= crop[0] || crop[3] <= crop[1]) return 'none';
      return crop;
    },

    // The sprite (or the crop of it that shows) rasterised at w x h pixels
    // (size steps), multiplied by a colour unless it is white, from the
    // cache or made now.
    raster: function(url, entry, w, h, r, g, b, crop) {
      var white = r >= 1 && g >= 1 && b >= 1;
      var key = url + '|' + w + 'x' + h + (crop ? '/' + crop.join(',') : '') +
                (white ? '' : ':' + r + ',' + g + ',' + b);
      var found = SP.rasters.get(key);
      if (found) {
        SP.rasters.delete(key);
        SP.rasters.set(key, found);
        return found.canvas;
      }
      var c = typeof OffscreenCanvas !== 'undefined' ? new OffscreenCanvas(w, h)
                                                     : document.createElement('canvas');
      c.width = w;
      c.height = h;
      var t = c.getContext('2d');
      var n = SP.cropSteps;
      var part = crop || [0, 0, n, n];
      var sx = entry.width * part[0] / n, sy = entry.height * part[1] / n;
      var sw = entry.width * (part[2] - part[0]) / n, sh = entry.height * (part[3] - part[1]) / n;
      t.drawImage(entry.img, sx, sy, sw, sh, 0, 0, w, h);
      if (!white) {
        t.globalCompositeOperation = 'multiply';
        t.fillStyle = SP.rgba(r, g, b, 1);
        t.fillRect(0, 0, w, h);
        // Multiply filled the transparent parts too: keep the sprite's own alpha.
        t.globalCompositeOperation = 'destination-in';
        t.drawImage(entry.img, sx, sy, sw, sh, 0, 0, w, h);
      }
      var bytes = w * h * 4;
      // A raster larger than the whole budget is still drawn, alone.
      for (var oldest of SP.rasters) {
        if (SP.rasterBytes + bytes <= SP.rasterBudget) break;
        SP.rasters.delete(oldest[0]);
        SP.rasterBytes -= oldest[1].bytes;
        oldest[1].canvas.width = 0;  // its pixels go now, not when collected
      }
      SP.rasters.set(key, {canvas: c, bytes: bytes});
      SP.rasterBytes += bytes;
      SP.rasterCount++;
      return c;
    },

    // Whole-pixel advances per glyph, as the desktop's font renderer places
    // them, so that lines wrap at the same words on both.
    advances: {},
    advance: function(ctx, ch) {
      var table = SP.advances[ctx.font] || (SP.advances[ctx.font] = {});
      var a = table[ch];
      if (a === undefined) a = table[ch] = Math.round(ctx.measureText(ch).width);
      return a;
    },

    // Lays out the runs as the desktop's text renderer does: glyph by glyph,
    // breaks at explicit newlines, moves a word that passes `maxWidth` (when
    // positive) to a new line, trailing spaces do not count towards a
    // line's width.
    layOut: function(ctx, spans, maxWidth) {
      var lines = [{glyphs: [], width: 0}];
      var wordStart = 0, pen = 0;
      for (var s = 0; s < spans.length; s++) {
        var chars = Array.from(spans[s].text);
        for (var i = 0; i < chars.length; i++) {
          var ch = chars[i];
          if (ch === '\n') {
            lines.push({glyphs: [], width: 0});
            pen = 0;
            wordStart = 0;
            continue;
          }
          var a = SP.advance(ctx, ch);
          var line = lines[lines.length - 1];
          if (ch === ' ') {
            line.glyphs.push({ch: ch, x: pen, span: s, advance: a, blank: true});
            pen += a;
            wordStart = line.glyphs.length;
            continue;
          }
          if (maxWidth > 0 && pen + a > maxWidth && wordStart > 0) {
            var shift = wordStart < line.glyphs.length ? line.glyphs[wordStart].x : pen;
            var next = {glyphs: [], width: 0};
            for (var k = wordStart; k < line.glyphs.length; k++) {
              var moved = line.glyphs[k];
              next.glyphs.push({ch: moved.ch, x: moved.x - shift, span: moved.span,
                                advance: moved.advance, blank: moved.blank});
            }
            line.glyphs.length = wordStart;
            while (line.glyphs.length && line.glyphs[line.glyphs.length - 1].blank) line.glyphs.pop();
            pen -= shift;
            lines.push(next);
            wordStart = 0;
          }
          lines[lines.length - 1].glyphs.push({ch: ch, x: pen, span: s, advance: a, blank: ch === '\t'});
          pen += a;
        }
      }
      lines.forEach(function(line) {
        line.width = 0;
        line.glyphs.forEach(function(g) {
          if (!g.blank) line.width = Math.max(line.width, g.x + g.advance);
        });
      });
      return lines;
    },

    metrics: function(ctx) {
      var m = ctx.measureText('Hg');
      var ascent = m.fontBoundingBoxAscent !== undefined ? m.fontBoundingBoxAscent : m.actualBoundingBoxAscent;
      var descent = m.fontBoundingBoxDescent !== undefined ? m.fontBoundingBoxDescent : m.actualBoundingBoxDescent;
      return {ascent: ascent, height: ascent + descent};
    },

    setFont: function(ctx, fontUrl, size) {
      ctx.font = size + 'px "' + SP.family(fontUrl) + '"';
    },

    // A pen counts as touch: its tip hides what it carries as a finger does.
    event: function(kind, e) {
      var rect = SP.canvas.getBoundingClientRect();
      var sx = SP.canvas.width / (rect.width || 1);
      var sy = SP.canvas.height / (rect.height || 1);
      Module['_sp_web_pointer'](kind, (e.clientX - rect.left) * sx,
                                SP.canvas.height - (e.clientY - rect.top) * sy,
                                e.pointerType === 'mouse' ? 0 : 1);
    },
  },

  // --- the page

  sp_page_query__deps: ['$SP'],
  sp_page_query: function(name) {
    var value = '';
    try {
      value = new URLSearchParams(location.search).get(UTF8ToString(name)) || '';
    } catch (e) {}
    var length = lengthBytesUTF8(value) + 1;
    var out = _malloc(length);
    stringToUTF8(value, out, length);
    return out;
  },

  // Whether the URL's query names `name`, with or without a value (?dev).
  sp_page_has_query: function(name) {
    try {
      return new URLSearchParams(location.search).has(UTF8ToString(name)) ? 1 : 0;
    } catch (e) {
      return 0;
    }
  },

  // Sizes the canvas to its element at the device's pixel ratio; answers
  // width * 65536 + height in pixels.
  sp_page_fit__deps: ['$SP'],
  sp_page_fit: function() {
    SP.init();
    var ratio = window.devicePixelRatio || 1;
    var rect = SP.canvas.getBoundingClientRect();
    var w = Math.max(1, Math.round(rect.width * ratio));
    var h = Math.max(1, Math.round(rect.height * ratio));
    if (SP.canvas.width !== w || SP.canvas.height !== h) {
      SP.canvas.width = w;
      SP.canvas.height = h;
      SP.clip = null;
      SP.region = false;  // resizing dropped the context's clips too
      SP.stale = true;  // resizing cleared the canvas
    }
    return w * 65536 + h;
  },

  // Pointer Events for the first pointer down, keys, visibility and page
  // life: each calls back into the loop (sp_web_* exports).
  sp_page_listen__deps: ['$SP', '$SPAudio', '$SPA'],
  sp_page_listen: function() {
    SP.init();
    var canvas = SP.canvas;
    var active = null;  // the pointer that acts as the engine's pointer
    canvas.addEventListener('pointerdown', function(e) {
      SP.unlockAudio();
      if (active !== null) return;
      active = e.pointerId;
      try { canvas.setPointerCapture(e.pointerId); } catch (err) {}
      SP.event(0, e);
      e.preventDefault();
    });
    canvas.addEventListener('pointermove', function(e) {
      if (active === null && e.pointerType === 'mouse') {
        SP.event(1, e);  // hover
      } else if (e.pointerId === active) {
        SP.event(1, e);
      }
    });
    canvas.addEventListener('pointerup', function(e) {
      if (e.pointerId !== active) return;
      active = null;
      SP.event(2, e);
      if (e.pointerType !== 'mouse') Module['_sp_web_pointer'](3, 0, 0, 0);
    });
    // The browser took the touch over (an edge swipe, a call): no release
    // where the finger happened to be, the gesture is called off.
    canvas.addEventListener('pointercancel', function(e) {
      if (e.pointerId !== active) return;
      active = null;
      SP.event(4, e);
    });
    canvas.addEventListener('pointerleave', function(e) {
      if (active === null && e.pointerType === 'mouse') Module['_sp_web_pointer'](3, 0, 0, 0);
    });
    canvas.addEventListener('contextmenu', function(e) { e.preventDefault(); });
    window.addEventListener('keydown', function() { SP.unlockAudio(); });
    // The keys, controllers and the screen readers' layer: sp_access.js.
    SPA.listen();
    window.addEventListener('resize', function() { Module['_sp_web_resize'](); });
    document.addEventListener('visibilitychange', function() {
      Module['_sp_web_visible'](document.visibilityState === 'visible' ? 1 : 0);
    });
    // A phone's browser may end a hidden page without another word: both
    // are the moments to save.
    window.addEventListener('pagehide', function(e) { Module['_sp_web_page_hide'](e.persisted ? 1 : 0); });
    window.addEventListener('pageshow', function(e) { if (e.persisted) Module['_sp_web_visible'](1); });
    window.addEventListener('focus', function() { Module['_sp_web_focus'](1); });
    window.addEventListener('blur', function() { Module['_sp_web_focus'](0); });
    // The back gesture of a phone: one history entry of our own to catch it.
    if (window.history && history.pushState) {
      history.pushState({sp: 1}, '');
      window.addEventListener('popstate', function() {
        history.pushState({sp: 1}, '');
        Module['_sp_web_back']();
      });
    }
  },

  sp_page_hidden: function() {
    return document.visibilityState === 'hidden' ? 1 : 0;
  },

  // Called after each animation frame, drawn or not: the page learns of
  // the first one (timing and the tests), how many were drawn, how many
  // sprites and fonts are still on their way and what the rasters take.
  sp_page_frame_done__deps: ['$SP'],
  sp_page_frame_done: function(frames, drawn, cpuMs) {
    var page = Module['spPage'] || (Module['spPage'] = {});
    page.frames = frames;
    page.drawn = drawn;
    page.pending = SP.pending;
    page.rasterBytes = SP.rasterBytes;
    page.rasters = SP.rasters ? SP.rasters.size : 0;
    page.rastersMade = SP.rasterCount;
    // The next frame draws the whole canvas anew, as after a resize: the
    // tests compare it with what the partial redraws left.
    page.redrawAll = page.redrawAll || function() { SP.stale = true; };
    page.cpu = page.cpu || [];
    page.cpu.push(cpuMs);
    if (page.cpu.length > 600) page.cpu.shift();
    if (frames === 1 && Module['onFirstFrame']) Module['onFirstFrame']();
  },

  // --- drawing

  // Whether something arrived since the last call that the canvas does not
  // show yet (a sprite, a font, a resize); asking clears it.
  sp_canvas_stale__deps: ['$SP'],
  sp_canvas_stale: function() {
    var stale = SP.stale;
    SP.stale = false;
    return stale ? 1 : 0;
  },

  // Starts drawing inside one rectangle of the canvas (whole pixels, right
  // and bottom excluded): it is cleared to the background and everything
  // drawn until sp_canvas_end is clipped to it; outside it the canvas keeps
  // what it shows. One rectangle at a time: a clip of several would make
  // the canvas blend through a mask, a level off here and there from what
  // a whole redraw draws.
  sp_canvas_begin__deps: ['$SP'],
  sp_canvas_begin: function(r, g, b, left, top, right, bottom) {
    var ctx = SP.init();
    SP.unclip(ctx);
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.globalCompositeOperation = 'source-over';
    ctx.fillStyle = SP.rgba(r, g, b, 1);
    if (left <= 0 && top <= 0 && right >= SP.canvas.width && bottom >= SP.canvas.height) {
      ctx.fillRect(0, 0, SP.canvas.width, SP.canvas.height);
      return;
    }
    ctx.fillRect(left, top, right - left, bottom - top);
    ctx.save();
    ctx.beginPath();
    ctx.rect(left, top, right - left, bottom - top);
    ctx.clip();
    SP.region = true;
  },

  sp_canvas_end__deps: ['$SP'],
  sp_canvas_end: function() {
    SP.unclip(SP.ctx);
  },

  sp_canvas_clip__deps: ['$SP'],
  sp_canvas_clip: function(enabled, x, y, w, h) {
    var ctx = SP.ctx;
    var same = SP.clip && enabled && SP.clip[0] === x && SP.clip[1] === y && SP.clip[2] === w &&
               SP.clip[3] === h;
    if (same || (!enabled && !SP.clip)) return;
    if (SP.clip) {
      ctx.restore();
      SP.clip = null;
    }
    if (!enabled) return;
    ctx.save();
    ctx.beginPath();
    ctx.rect(x, y, w, h);
    ctx.clip();
    SP.clip = [x, y, w, h];
  },

  // A sprite (url) or a solid colour (url 0) over the quadrilateral
  // bottom-left, top-left, top-right, bottom-right.
  sp_canvas_quad__deps: ['$SP'],
  sp_canvas_quad: function(url, r, g, b, a, x0, y0, x1, y1, x2, y2, x3, y3, preserveAspect) {
    var ctx = SP.ctx;
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    if (!url) {
      ctx.globalAlpha = 1;
      ctx.fillStyle = SP.rgba(r, g, b, a);
      ctx.beginPath();
      ctx.moveTo(x0, y0);
      ctx.lineTo(x1, y1);
      ctx.lineTo(x2, y2);
      ctx.lineTo(x3, y3);
      ctx.closePath();
      ctx.fill();
      return;
    }
    var name = UTF8ToString(url);
    var entry = SP.sprite(name);
    if (entry.state === 'loading') return;
    // Image axes: from the top-left corner along the top edge and down the left one.
    var ex = x2 - x1, ey = y2 - y1, fx = x0 - x1, fy = y0 - y1;
    var W = Math.hypot(ex, ey), H = Math.hypot(fx, fy);
    if (W < 1e-3 || H < 1e-3) return;
    var ox = x1, oy = y1, dw = W, dh = H;
    var source;
    if (entry.state === 'broken') {
      source = SP.placeholderCanvas();
      ctx.imageSmoothingEnabled = false;
    } else {
      if (preserveAspect) {
        var aspect = entry.width / entry.height;
        var kx = 1, ky = 1;
        if (W / H > aspect) kx = aspect * H / W; else ky = W / aspect / H;
        ox += (ex * (1 - kx) + fx * (1 - ky)) / 2;
        oy += (ey * (1 - kx) + fy * (1 - ky)) / 2;
        dw = W * kx;
        dh = H * ky;
      }
      // A picture overflowing the canvas (a background covering a screen of
      // another shape) is rasterised only where it shows: whole, it would
      // be several times the canvas, and two such would not fit the budget
      // together and would push each other and everything else out every
      // frame.
      var crop = ey === 0 && fx === 0 && ex > 0 && fy > 0 ? SP.cropToVisible(ox, oy, dw, dh) : null;
      if (crop === 'none') return;
      if (crop) {
        var n = SP.cropSteps;
        ox += dw * crop[0] / n;
        oy += dh * crop[1] / n;
        dw *= (crop[2] - crop[0]) / n;
        dh *= (crop[3] - crop[1]) / n;
      }
      source = SP.raster(name, entry, SP.stepUp(dw), SP.stepUp(dh), r, g, b, crop);
      ctx.imageSmoothingEnabled = true;
    }
    ctx.globalAlpha = a;
    ctx.setTransform(ex / W, ey / W, fx / H, fy / H, ox, oy);
    ctx.drawImage(source, 0, 0, dw, dh);
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
  },

  // Triangles, a colour each (the first vertex's), filled as one path per
  // colour so that neighbouring triangles show no anti-aliased seam.
  // `vertices`: x, y, rgba32 per vertex (floats, the colour as its bits).
  sp_canvas_mesh__deps: ['$SP'],
  sp_canvas_mesh: function(vertices, count, indices, indexCount) {
    var ctx = SP.ctx;
    var v = HEAPF32.subarray(vertices >> 2, (vertices >> 2) + count * 3);
    var vi = HEAPU32.subarray(vertices >> 2, (vertices >> 2) + count * 3);
    var idx = HEAPU32.subarray(indices >> 2, (indices >> 2) + indexCount);
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    var colour = -1;
    var started = false;
    var flush = function() {
      if (started) ctx.fill();
      started = false;
    };
    for (var t = 0; t + 2 < indexCount; t += 3) {
      var a = idx[t], b = idx[t + 1], c = idx[t + 2];
      if (a >= count || b >= count || c >= count) continue;
      var packed = vi[a * 3 + 2];
      if (packed !== colour) {
        flush();
        colour = packed;
        ctx.fillStyle = 'rgba(' + (packed & 255) + ',' + ((packed >>> 8) & 255) + ',' +
                        ((packed >>> 16) & 255) + ',' + ((packed >>> 24) / 255) + ')';
        ctx.beginPath();
        started = true;
      }
      var ax = v[a * 3], ay = v[a * 3 + 1], bx = v[b * 3], by = v[b * 3 + 1];
      var cx = v[c * 3], cy = v[c * 3 + 1];
      // One winding for all, so that the union fills under the nonzero rule.
      if ((bx - ax) * (cy - ay) - (by - ay) * (cx - ax) < 0) {
        var sx = bx, sy = by;
        bx = cx; by = cy; cx = sx; cy = sy;
      }
      ctx.moveTo(ax, ay);
      ctx.lineTo(bx, by);
      ctx.lineTo(cx, cy);
      ctx.closePath();
    }
    flush();
  },

  sp_canvas_text_span__deps: ['$SP'],
  sp_canvas_text_span: function(text, r, g, b, a) {
    SP.spans.push({text: UTF8ToString(text), color: SP.rgba(r, g, b, a)});
  },

  // Draws the runs given since the last call in the box (y down);
  // hAlign, vAlign: 0 start, 1 centre, 2 end.
  sp_canvas_text__deps: ['$SP'],
  sp_canvas_text: function(font, size, x, y, w, h, hAlign, vAlign, wrap) {
    var ctx = SP.ctx;
    var spans = SP.spans;
    SP.spans = [];
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    SP.setFont(ctx, UTF8ToString(font), size);
    ctx.textBaseline = 'alphabetic';
    ctx.textAlign = 'left';
    var lines = SP.layOut(ctx, spans, wrap ? w : 0);
    var m = SP.metrics(ctx);
    var total = m.height * lines.length;
    var top = y;
    if (vAlign === 1) top += (h - total) / 2; else if (vAlign === 2) top += h - total;
    for (var l = 0; l < lines.length; l++) {
      var line = lines[l];
      var left = x;
      if (hAlign === 1) left += (w - line.width) / 2; else if (hAlign === 2) left += w - line.width;
      var baseline = Math.round(top + m.height * l) + Math.round(m.ascent);
      var colour = -1;
      for (var p = 0; p < line.glyphs.length; p++) {
        var glyph = line.glyphs[p];
        if (glyph.blank) continue;
        if (glyph.span !== colour) {
          colour = glyph.span;
          ctx.fillStyle = spans[colour].color;
        }
        ctx.fillText(glyph.ch, Math.round(left + glyph.x), baseline);
      }
    }
  },

  // Width and height of the text as sp_canvas_text lays it out, into out[0..1].
  sp_canvas_measure__deps: ['$SP'],
  sp_canvas_measure: function(text, font, size, maxWidth, out) {
    var ctx = SP.init();
    ctx.save();
    SP.setFont(ctx, UTF8ToString(font), size);
    var lines = SP.layOut(ctx, [{text: UTF8ToString(text)}], maxWidth);
    var width = 0;
    for (var l = 0; l < lines.length; l++) width = Math.max(width, lines[l].width);
    var m = SP.metrics(ctx);
    ctx.restore();
    HEAPF32[out >> 2] = width;
    HEAPF32[(out >> 2) + 1] = m.height * lines.length;
  },

  // --- sound

  $SPAudio__deps: ['$SP'],
  $SPAudio__postset: 'SP.unlockAudio = function() { SPAudio.unlock(); };',
  $SPAudio: {
    context: null,
    refused: false,
    clips: {},    // url -> {buffer, bytes, failed}
    players: [],  // id -> {gain, source, volume, looping}

    // Browsers start sound only after a touch or a key: the first one
    // makes (or resumes) the context.
    unlock: function() {
      if (SPAudio.refused) return;
      try {
        if (!SPAudio.context) {
          var Context = window.AudioContext || window.webkitAudioContext;
          if (!Context) {
            SPAudio.refused = true;
            return;
          }
          SPAudio.context = new Context();
          SPAudio.players.forEach(function(p) { SPAudio.connect(p); });
          Object.keys(SPAudio.clips).forEach(function(url) { SPAudio.decode(url); });
        }
        if (SPAudio.context.state === 'suspended') SPAudio.context.resume();
      } catch (e) {
        SPAudio.refused = true;
      }
    },
    connect: function(player) {
      if (!SPAudio.context || player.gain) return;
      player.gain = SPAudio.context.createGain();
      player.gain.gain.value = player.volume;
      player.gain.connect(SPAudio.context.destination);
    },
    // The site holds each sound as Ogg Opus beside the WAV it is made
    // from: an eighth of the download. A browser that says it cannot play
    // Opus in Ogg (older Safari among them) gets the WAV straight away;
    // one that fails to fetch or decode the Opus falls back to the WAV.
    playsOpus: function() {
      if (SPAudio.opus === undefined) {
        var probe = typeof document !== 'undefined' && document.createElement('audio');
        SPAudio.opus = !!(probe && probe.canPlayType && probe.canPlayType('audio/ogg; codecs="opus"'));
      }
      return SPAudio.opus;
    },
    clip: function(url) {
      var clip = SPAudio.clips[url];
      if (clip) return clip;
      var opus = url.replace(/\.wav$/, '.opus');
      clip = SPAudio.clips[url] = {buffer: null, bytes: null, failed: false,
                                   files: opus !== url && SPAudio.playsOpus() ? [opus, url] : [url]};
      if (typeof fetch === 'undefined') {
        clip.failed = true;
        return clip;
      }
      SPAudio.load(url);
      return clip;
    },
    load: function(url) {
      var clip = SPAudio.clips[url];
      fetch(clip.files[0]).then(function(response) {
        if (!response.ok) throw new Error(response.status);
        return response.arrayBuffer();
      }).then(function(bytes) {
        clip.bytes = bytes;
        SPAudio.decode(url);
      }).catch(function() { SPAudio.next(url); });
    },
    // The file tried could not be had or decoded: the next one, if any.
    next: function(url) {
      var clip = SPAudio.clips[url];
      clip.bytes = null;
      if (clip.files.length > 1) {
        clip.files.shift();
        SPAudio.load(url);
        return;
      }
      clip.failed = true;
      SP.error('Cannot load the sound ' + url);
    },
    decode: function(url) {
      var clip = SPAudio.clips[url];
      if (!SPAudio.context || !clip || !clip.bytes || clip.buffer) return;
      var bytes = clip.bytes;
      clip.bytes = null;
      SPAudio.context.decodeAudioData(bytes, function(buffer) { clip.buffer = buffer; },
                                      function() { SPAudio.next(url); });
    },
    start: function(player, url, loop) {
      var clip = SPAudio.clip(url);
      if (!SPAudio.context || !clip.buffer || SPAudio.context.state !== 'running') return null;
      SPAudio.connect(player);
      var source = SPAudio.context.createBufferSource();
      source.buffer = clip.buffer;
      source.loop = loop;
      source.connect(player.gain);
      source.start();
      return source;
    },
  },

  sp_audio_player__deps: ['$SPAudio'],
  sp_audio_player: function() {
    var player = {gain: null, source: null, volume: 1, ended: true};
    SPAudio.connect(player);
    SPAudio.players.push(player);
    return SPAudio.players.length - 1;
  },

  sp_audio_preload__deps: ['$SPAudio'],
  sp_audio_preload: function(url) {
    SPAudio.clip(UTF8ToString(url));
  },

  sp_audio_one_shot__deps: ['$SPAudio'],
  sp_audio_one_shot: function(id, url) {
    try {
      SPAudio.start(SPAudio.players[id], UTF8ToString(url), false);
    } catch (e) {}
  },

  sp_audio_play__deps: ['$SPAudio'],
  sp_audio_play: function(id, url, loop) {
    var player = SPAudio.players[id];
    try {
      if (player.source) player.source.stop();
    } catch (e) {}
    player.source = null;
    try {
      var source = SPAudio.start(player, UTF8ToString(url), !!loop);
      if (source) {
        player.source = source;
        source.onended = function() { if (player.source === source) player.source = null; };
      }
    } catch (e) {}
  },

  sp_audio_stop__deps: ['$SPAudio'],
  sp_audio_stop: function(id) {
    var player = SPAudio.players[id];
    try {
      if (player.source) player.source.stop();
    } catch (e) {}
    player.source = null;
  },

  sp_audio_volume__deps: ['$SPAudio'],
  sp_audio_volume: function(id, volume) {
    var player = SPAudio.players[id];
    player.volume = volume;
    if (player.gain) player.gain.gain.value = volume;
  },

  // --- the preference store and its tab lock: sp_store.js.

  // --- backups: the document as a download, one taken in by a file picker.

  sp_backup_offer: function(fileName, text) {
    var blob = new Blob([UTF8ToString(text)], {type: 'application/json'});
    var a = document.createElement('a');
    a.href = URL.createObjectURL(blob);
    a.download = UTF8ToString(fileName);
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(function() { URL.revokeObjectURL(a.href); }, 10000);
  },

  sp_backup_pick: function() {
    var input = document.createElement('input');
    input.type = 'file';
    input.accept = '.json,application/json';
    input.addEventListener('change', function() {
      var file = input.files && input.files[0];
      if (!file) return;
      file.text().then(function(text) {
        var length = lengthBytesUTF8(text) + 1;
        var at = _malloc(length);
        stringToUTF8(text, at, length);
        Module['_sp_web_backup_picked'](at);
        _free(at);
      });
    });
    input.click();
  },

  sp_page_reload: function() {
    location.reload();
  },

  // The browser asks the player before it hands the clipboard out, and
  // answers later; a refusal or a browser without the API reads as empty.
  sp_clipboard_read: function() {
    function answer(text) {
      var length = lengthBytesUTF8(text) + 1;
      var at = _malloc(length);
      stringToUTF8(text, at, length);
      Module['_sp_web_clipboard_text'](at);
      _free(at);
    }
    var clipboard = navigator.clipboard;
    if (!clipboard || !clipboard.readText) {
      answer('');
      return;
    }
    clipboard.readText().then(answer, function() { answer(''); });
  },

  // The browser's own paste (Ctrl+V, its menu) brings the text with the
  // event, with no permission to ask: the way in where readText is missing
  // or refused. A paste into a field of the page stays the field's. (A key
  // handler that prevented Ctrl+V's default would stop this event.)
  sp_clipboard_listen: function() {
    document.addEventListener('paste', function(e) {
      var target = e.target;
      if (target && (target.isContentEditable || /^(INPUT|TEXTAREA)$/.test(target.tagName))) {
        return;
      }
      var text = e.clipboardData ? e.clipboardData.getData('text/plain') : '';
      e.preventDefault();
      var length = lengthBytesUTF8(text) + 1;
      var at = _malloc(length);
      stringToUTF8(text, at, length);
      Module['_sp_web_clipboard_pasted'](at);
      _free(at);
    });
  },

  // Takes a parameter out of the page's address without reloading it.
  sp_page_forget_query: function(name) {
    try {
      var url = new URL(location.href);
      url.searchParams.delete(UTF8ToString(name));
      history.replaceState(history.state, '', url.pathname + url.search + url.hash);
    } catch (e) {}
  },
};

autoAddDeps(SpWebLibrary, '$SP');
mergeInto(LibraryManager.library, SpWebLibrary);
