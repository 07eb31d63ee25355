// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The functions of the backend's JavaScript library (sp_web.js), as the
// C++ side calls them. Canvas coordinates are pixels with y downwards.

#include <cstdint>

extern "C" {

// The page
char* sp_page_query(const char* name);    // a URL query value, "" if absent; free it
int sp_page_has_query(const char* name);  // 1: the query names it, with or without a value
int sp_page_fit();                        // canvas size in pixels: width * 65536 + height
void sp_page_listen();
int sp_page_hidden();
void sp_page_frame_done(int frames, int drawn, double cpuMilliseconds);
// The page's accessible layer, rebuilt from the scene's description (JSON)
void sp_page_accessible(const char* json);
// Takes a query parameter out of the page's address, without a reload
void sp_page_forget_query(const char* name);

// Drawing
int sp_canvas_stale();  // 1: a sprite, a font or a resize arrived since the last call
// Clears the rectangle (whole pixels) to the colour and clips what is drawn
// until sp_canvas_end to it
void sp_canvas_begin(float r, float g, float b, int left, int top, int right, int bottom);
void sp_canvas_end();
void sp_canvas_clip(int enabled, float x, float y, float width, float height);
void sp_canvas_quad(const char* url, float r, float g, float b, float a, float x0, float y0,
                    float x1, float y1, float x2, float y2, float x3, float y3, int preserveAspect);
void sp_canvas_mesh(const float* vertices, int count, const uint32_t* indices, int indexCount);
void sp_canvas_text_span(const char* text, float r, float g, float b, float a);
void sp_canvas_text(const char* font, int size, float x, float y, float width, float height,
                    int hAlign, int vAlign, int wrap);
void sp_canvas_measure(const char* text, const char* font, int size, float maxWidth, float* out);

// Sound
int sp_audio_player();
void sp_audio_preload(const char* url);
void sp_audio_one_shot(int player, const char* url);
void sp_audio_play(int player, const char* url, int loop);
void sp_audio_stop(int player);
void sp_audio_volume(int player, float volume);

// localStorage: 0 written, 1 full, 2 refused
int sp_store_count();                        // -1: no storage at all
char* sp_store_entry(int index, int which);  // 0: the key, 1: the value; free it
int sp_store_write(const char* key, const char* value, int remove);
void sp_store_persist();  // asks the browser to keep the page's storage
// Asks for the tab lock: 1 when the browser has no Web Locks (the page
// writes, as before), 0 when the answer comes through sp_web_store_lock.
int sp_store_lock();

// Backups: a download, a file picker (its text comes back through
// sp_web_backup_picked) and the page reloaded
void sp_backup_offer(const char* fileName, const char* text);
void sp_backup_pick();
void sp_page_reload();

// The clipboard's text, asked of the browser; it comes back through
// sp_web_clipboard_text (empty when refused or not text)
void sp_clipboard_read();
// From now on the page's paste events (Ctrl+V, the browser's paste) bring
// their text through sp_web_clipboard_pasted
void sp_clipboard_listen();
}
