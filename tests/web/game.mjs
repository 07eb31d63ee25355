// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Helpers of the game's page tests: the game's scene read by the scripted
// driver's paths, taps and drags with a finger, and the desktop program's
// picture of the same moment for the comparison with the canvas.
import {execFileSync} from 'node:child_process';
import {existsSync, mkdirSync, readFileSync} from 'node:fs';
import {resolve} from 'node:path';
import {ROOT, settled} from './browser.mjs';

// The desktop program (scripts/build release), for its pictures.
export const DESKTOP = resolve(ROOT, process.env.SP_DESKTOP || 'build/release/sudoku-pizzeria');
// Where the browser's and the desktop's pictures are written side by side.
export const SHOTS = resolve(ROOT, 'build/web-shots');

// The devices of the tests: a phone and a tablet, both with touch.
export const PHONE = {name: 'phone', viewport: {width: 390, height: 844}, deviceScaleFactor: 3,
                      hasTouch: true, isMobile: true};
export const TABLET = {name: 'tablet', viewport: {width: 1024, height: 1366}, deviceScaleFactor: 2,
                       hasTouch: true, isMobile: true};

// The game's own start-up report of template slots no screen fills yet;
// the desktop program prints the same lines. Anything else on the console
// as an error fails a test.
export const EMPTY_SLOT = /^\[ERROR\] \[TemplateStore\] Field \w+ is null$/;
export const unexpectedErrors = (page) => page.errors.filter((e) => !EMPTY_SLOT.test(e));

// A page of the game on `device`, collecting the console's errors; the
// same seed as the desktop pictures are taken with.
export async function openGame(browser, base, device, query = '?nosw&seed=7') {
  const {name, ...options} = device;
  const context = await browser.newContext(options);
  const page = await context.newPage();
  page.errors = [];
  page.on('console', (m) => { if (m.type() === 'error') page.errors.push(m.text()); });
  page.on('pageerror', (e) => page.errors.push(e.message));
  page.device = device;
  await page.goto(base + query);
  await settled(page);
  return page;
}

// An element by scene path or name: {found, visible, x, y (canvas pixels,
// y up), text, sprite}. A path below the canvas is also looked for in the
// phone-like column that holds every view on a large display (Container).
export function find(page, path) {
  return page.evaluate((p) => {
    const lookUp = (q) => {
      const length = Module.lengthBytesUTF8(q) + 1;
      const at = Module._malloc(length);
      Module.stringToUTF8(q, at, length);
      const answer = Module._sp_game_find(at);
      Module._free(at);
      const text = Module.UTF8ToString(answer);
      Module._free(answer);
      return JSON.parse(text);
    };
    const e = lookUp(p);
    return e.found || !p.includes('/') ? e : lookUp('Container/' + p);
  }, path);
}

// Waits until the element is there and shown (or, with `visible` false,
// hidden or gone).
export async function waitFor(page, path, visible = true, timeout = 5000) {
  const end = Date.now() + timeout;
  for (;;) {
    const e = await find(page, path);
    if ((e.found && e.visible) === visible) return e;
    if (Date.now() > end) {
      throw new Error(`${path} is still ${visible ? 'not shown' : 'shown'} after ${timeout} ms`);
    }
    await page.waitForTimeout(50);
  }
}

// The element's centre in the page's CSS pixels.
export async function pageSpot(page, path) {
  const e = await find(page, path);
  if (!e.found) throw new Error(`no element ${path}`);
  return page.evaluate(([x, y]) => {
    const canvas = document.getElementById('game');
    const rect = canvas.getBoundingClientRect();
    return {x: rect.left + x * rect.width / canvas.width,
            y: rect.top + (canvas.height - y) * rect.height / canvas.height};
  }, [e.x, e.y]);
}

export async function tap(page, path) {
  const at = await pageSpot(page, path);
  await page.touchscreen.tap(at.x, at.y);
}

// A finger pressed on the first point, moved through the others and lifted
// on the last, one point per animation frame (as touch events, which the
// browser turns into the pointer events the game listens to).
export async function fingerPath(page, points) {
  const cdp = await page.context().newCDPSession(page);
  const touch = (type, p) => cdp.send('Input.dispatchTouchEvent',
                                      {type, touchPoints: p ? [{x: p.x, y: p.y, id: 1}] : []});
  const frame = () => page.evaluate(() => new Promise(requestAnimationFrame));
  await touch('touchStart', points[0]);
  await frame();
  for (const p of points.slice(1)) {
    await touch('touchMove', p);
    await frame();
  }
  await touch('touchEnd');
  await frame();
  await cdp.detach();
}

// A straight drag in `steps` frames.
export function fingerDrag(page, from, to, steps = 12) {
  const points = [from];
  for (let i = 1; i <= steps; i++) {
    const t = i / steps;
    points.push({x: from.x + (to.x - from.x) * t, y: from.y + (to.y - from.y) * t});
  }
  return fingerPath(page, points);
}

// Frames drawn after the page has let `seconds` pass, with everything loaded.
export async function rest(page, seconds) {
  await page.waitForTimeout(seconds * 1000);
  await settled(page, 1);
}

// The desktop program's picture of the canvas's size after the script's
// steps (the scripted driver's commands), or null when it is not built.
export function desktopShot(page, name, steps) {
  if (!existsSync(DESKTOP)) return null;
  mkdirSync(SHOTS, {recursive: true});
  const {width, height} = page.viewportSize();
  const ratio = page.device.deviceScaleFactor;
  const file = resolve(SHOTS, `desktop-${page.device.name}-${name}.png`);
  const script = [...steps, `shot "${file}"`, 'quit', ''].join('\n');
  execFileSync(DESKTOP, ['--headless', '--script', '-', '--size', `${width * ratio}x${height * ratio}`,
                         '--seed', '7'],
               {input: script, stdio: ['pipe', 'ignore', 'pipe'], env: {...process.env, SUDOKU_PIZZERIA_NO_ANALYTICS: '1'}});
  return file;
}

// The browser's picture beside the desktop's.
export async function browserShot(page, name) {
  mkdirSync(SHOTS, {recursive: true});
  const file = resolve(SHOTS, `browser-${page.device.name}-${name}.png`);
  await page.screenshot({path: file});
  return file;
}

// Compares the canvas with a PNG file: the share of the canvas's pixels
// without a match in the picture and the worst difference. A pixel matches
// when some pixel of the picture at most one pixel away is within
// `tolerance` levels in every channel.
export function compareCanvas(page, file, tolerance) {
  const png = readFileSync(file).toString('base64');
  return page.evaluate(({png, tolerance}) => new Promise((done, fail) => {
    const image = new Image();
    image.onerror = () => fail(new Error('the picture cannot be read'));
    image.onload = () => {
      const canvas = document.getElementById('game');
      const w = canvas.width, h = canvas.height;
      const actual = canvas.getContext('2d').getImageData(0, 0, w, h).data;
      const ref = document.createElement('canvas');
      ref.width = w;
      ref.height = h;
      const rc = ref.getContext('2d');
      rc.drawImage(image, 0, 0);
      const expected = rc.getImageData(0, 0, w, h).data;
      let bad = 0, worst = 0;
      for (let y = 0; y < h; y++) {
        for (let x = 0; x < w; x++) {
          const i = (y * w + x) * 4;
          let best = 255;
          for (let dy = -1; dy <= 1 && best > tolerance; dy++) {
            for (let dx = -1; dx <= 1 && best > tolerance; dx++) {
              const xx = x + dx, yy = y + dy;
              if (xx < 0 || yy < 0 || xx >= w || yy >= h) continue;
              const j = (yy * w + xx) * 4;
              const d = Math.max(Math.abs(actual[i] - expected[j]), Math.abs(actual[i + 1] - expected[j + 1]),
                                 Math.abs(actual[i + 2] - expected[j + 2]));
              best = Math.min(best, d);
            }
          }
          worst = Math.max(worst, best);
          if (best > tolerance) bad++;
        }
      }
      done({bad: bad / (w * h), worst, width: w, height: h, pictureWidth: image.width,
            pictureHeight: image.height});
    };
    image.src = 'data:image/png;base64,' + png;
  }), {png, tolerance});
}

// The home screen and the board, by the paths their templates give them.
export const EASY = 'ModeSelectUI/Content/Modes/EasyButton';
export const NEW = 'ModeUI/NewButton';
export const TUTORIAL_DONE = 'TutorialPopup/Card/Face/DoneButton';
// The home screen's entrance and a screen's slide, in seconds (the waits of
// the desktop's scripts too).
export const ENTRANCE = 1.6;
export const SLIDE = 0.8;

export const tilePath = (x, y) => `BoardUI/Board/Box ${Math.floor(y / 3) * 3 + Math.floor(x / 3)}/Tile ${x},${y}`;

// The first empty tile, reading the board row by row from the top left.
export async function emptyTile(page) {
  for (let y = 0; y < 9; y++) {
    for (let x = 0; x < 9; x++) {
      const icon = await find(page, tilePath(x, y) + '/Icon');
      if (icon.found && icon.sprite === '') return {x, y, path: tilePath(x, y)};
    }
  }
  throw new Error('no empty tile on the board');
}

// The first tray that still holds a topping, and that topping's sprite.
export async function fullTray(page) {
  for (let id = 1; id <= 9; id++) {
    const row = id <= 5 ? 'Row1' : 'Row2';
    const top = await find(page, `BoardUI/Trays/${row}/Tray ${id}/Pile/Place 0/Topping`);
    if (top.found && top.visible) return {id, name: `Tray ${id}`, sprite: top.sprite};
  }
  throw new Error('every tray is empty');
}

// Home, Easy, new; the tutorial that opens over the first board ever is
// closed; then a topping from a tray onto the first empty tile.
export async function playEasyWithTopping(page) {
  await tap(page, EASY);
  await waitFor(page, NEW);
  await rest(page, SLIDE);
  await tap(page, NEW);
  await waitFor(page, TUTORIAL_DONE);
  await rest(page, SLIDE);
  await tap(page, TUTORIAL_DONE);
  await waitFor(page, 'TutorialPopup', false);
  await rest(page, SLIDE);
  const tile = await emptyTile(page);
  const tray = await fullTray(page);
  await fingerDrag(page, await pageSpot(page, tray.name), await pageSpot(page, tile.path));
  await rest(page, SLIDE);
  return {tile, tray};
}
