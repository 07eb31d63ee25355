// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's page in headless Chromium: the test scene as the desktop
// renderer draws it, the pointer, pausing while hidden, and offline play.
import assert from 'node:assert/strict';
import {resolve} from 'node:path';
import {after, before, describe, test} from 'node:test';
import {ROOT, settled, start} from './browser.mjs';
import {compareCanvas, PHONE, playEasyWithTopping} from './game.mjs';

const REFERENCE = resolve(ROOT, 'tests/sdl/data/test-scene.png');
// A pixel matches when some pixel of the reference at most one pixel away
// is within this many levels in every channel: the browser's font
// rasteriser, anti-aliasing and SVG renderer differ from the desktop's by a
// pixel at edges, never by a sprite, a clip or a colour.
const TOLERANCE = 48;
const MAX_BAD_FRACTION = 0.005;  // measured here: 0.21%
// Messages the test scene causes on purpose: its missing and broken sprites.
const EXPECTED_ERRORS = /no-such-sprite|broken\.png|Failed to load resource/;

let env;
before(async () => { env = await start(); });
after(async () => { await env?.close(); });

// A page at the test scene's size, collecting the console's errors.
async function open(options = {}, query = '?scene=test&font=fallback&nosw') {
  const context = await env.browser.newContext({viewport: {width: 540, height: 960},
                                                deviceScaleFactor: 1, ...options});
  const page = await context.newPage();
  page.errors = [];
  page.on('console', (m) => { if (m.type() === 'error') page.errors.push(m.text()); });
  page.on('pageerror', (e) => page.errors.push(e.message));
  await page.goto(env.base + query);
  await settled(page);
  return page;
}

describe('the test scene in the browser', () => {
  test('matches the desktop renderer\'s picture', async (t) => {
    const page = await open();
    const result = await compareCanvas(page, REFERENCE, TOLERANCE);
    if (result.bad > MAX_BAD_FRACTION || process.env.SP_WEB_SHOTS) {
      await page.screenshot({path: resolve(ROOT, 'build/web-test-scene.png')});
    }
    t.diagnostic(`${(result.bad * 100).toFixed(3)}% of the pixels differ by more than ${TOLERANCE} ` +
                 `(worst ${result.worst}); picture: build/web-test-scene.png`);
    assert.equal(result.width, 540);
    assert.ok(result.bad <= MAX_BAD_FRACTION,
              `${(result.bad * 100).toFixed(2)}% of the pixels differ (worst ${result.worst})`);
    assert.deepEqual(page.errors.filter((e) => !EXPECTED_ERRORS.test(e)), []);
    await page.context().close();
  });

  test('draws at the device pixel ratio', async () => {
    const page = await open({deviceScaleFactor: 2});
    const size = await page.evaluate(() => [document.getElementById('game').width,
                                            document.getElementById('game').height]);
    assert.deepEqual(size, [1080, 1920]);
    await page.context().close();
  });
});

// The pad's marker follows the pointer: the colour under a point of the pad.
async function pixel(page, x, y) {
  return page.evaluate(([px, py]) => Array.from(
      document.getElementById('game').getContext('2d').getImageData(px, py, 1, 1).data.slice(0, 3)), [x, y]);
}
const isTomato = ([r, g, b]) => r > 170 && g < 90 && b < 80;
const nextFrames = (page, n = 2) => page.evaluate((k) => new Promise((done) => {
  const target = Module.spPage.frames + k;
  const wait = () => (Module.spPage.frames >= target ? done() : requestAnimationFrame(wait));
  wait();
}), n);

describe('the pointer', () => {
  test('a mouse drag moves the pad\'s marker to the pointer', async () => {
    const page = await open();
    assert.ok(isTomato(await pixel(page, 270, 820)), 'the marker starts in the middle of the pad');
    await page.mouse.move(270, 820);
    await page.mouse.down();
    await page.mouse.move(150, 800, {steps: 5});
    await page.mouse.move(120, 780, {steps: 5});
    await nextFrames(page);
    assert.ok(isTomato(await pixel(page, 120, 780)), 'the marker follows the drag');
    await page.mouse.up();
    await page.context().close();
  });

  test('a touch lands where the finger is', async () => {
    const page = await open({hasTouch: true, isMobile: true});
    await page.touchscreen.tap(420, 860);
    await nextFrames(page);
    assert.ok(isTomato(await pixel(page, 420, 860)), 'the marker jumps to the tap');
    // The page does not scroll under one finger; two may zoom it.
    assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById('game')).touchAction),
                 'pinch-zoom');
    await page.context().close();
  });
});

describe('the page\'s life', () => {
  test('no frame and no time pass while the page is hidden', async () => {
    const page = await open();
    const setHidden = (hidden) => page.evaluate((h) => {
      Object.defineProperty(document, 'visibilityState', {value: h ? 'hidden' : 'visible', configurable: true});
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
    await setHidden(true);
    const frozen = await page.evaluate(() => Module.spPage.frames);
    await page.waitForTimeout(300);
    assert.equal(await page.evaluate(() => Module.spPage.frames), frozen);
    await setHidden(false);
    await nextFrames(page, 3);
    await page.context().close();
  });

  test('after the first visit the game starts offline', async () => {
    const context = await env.browser.newContext({viewport: {width: 390, height: 844}, deviceScaleFactor: 1});
    const page = await context.newPage();
    await page.goto(env.base);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await settled(page);
    await context.setOffline(true);
    await page.reload();
    await settled(page);
    assert.ok(await page.evaluate(() => Module.spPage.frames) >= 3);
    await context.close();
  });
});

describe('a phone\'s safe area', () => {
  // A notch above and the home bar below, as Chromium emulates them.
  const INSETS = {top: 47, bottom: 34, left: 0, right: 0};

  test('keeps the game inside it and the screen\'s colour edge to edge', async (t) => {
    const {name, ...phone} = PHONE;
    const context = await env.browser.newContext({...phone, deviceScaleFactor: 1});
    const page = await context.newPage();
    page.device = {...PHONE, deviceScaleFactor: 1};
    const cdp = await context.newCDPSession(page);
    try {
      await cdp.send('Emulation.setSafeAreaInsetsOverride', {insets: INSETS});
    } catch (error) {
      t.skip(`this Chromium cannot emulate safe-area insets (${error.message})`);
      await context.close();
      return;
    }
    await page.goto(env.base + '?nosw&seed=7&font=fallback');
    await settled(page);
    const layout = await page.evaluate(() => {
      const r = document.getElementById('game').getBoundingClientRect();
      const canvas = document.getElementById('game');
      return {top: r.top, bottom: r.bottom, left: r.left, right: r.right,
              pixels: [canvas.width, canvas.height]};
    });
    assert.deepEqual(layout, {top: 47, bottom: 844 - 34, left: 0, right: 390, pixels: [390, 763]},
                     'the canvas fills the safe area, no more');
    // The bars outside the safe area show what the game shows at its edges,
    // on the home screen and on the dark board screen alike.
    const barsMatchTheEdges = async (where) => {
      await page.waitForTimeout(400);
      const shot = (await page.screenshot()).toString('base64');
      const [bars, edges] = await page.evaluate((png) => new Promise((done) => {
        const image = new Image();
        image.onload = () => {
          const c = document.createElement('canvas');
          c.width = image.width;
          c.height = image.height;
          const g = c.getContext('2d');
          g.drawImage(image, 0, 0);
          const at = (x, y) => Array.from(g.getImageData(x, y, 1, 1).data.slice(0, 3));
          // The bars' middle and corners, and the page one pixel inside
          // the game's top and bottom edges.
          done([[at(195, 20), at(2, 2), at(387, 20), at(195, 830), at(2, 841)],
                [at(195, 48), at(195, 48), at(195, 48), at(195, 808), at(195, 808)]]);
        };
        image.src = 'data:image/png;base64,' + png;
      }), shot);
      for (let i = 0; i < bars.length; i++) {
        const off = Math.max(...bars[i].map((v, c) => Math.abs(v - edges[i][c])));
        assert.ok(off <= 8, `${where}: bar pixel ${i} is ${bars[i]}, the game's edge ${edges[i]}`);
      }
      if (process.env.SP_WEB_SHOTS) {
        await page.screenshot({path: resolve(ROOT, `build/web-safe-area-${where}.png`)});
      }
    };
    await barsMatchTheEdges('home');
    await playEasyWithTopping(page);
    await barsMatchTheEdges('board');
    await context.close();
  });
});
