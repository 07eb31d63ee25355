// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game itself in headless Chromium, on a phone and on a tablet with
// touch: the first screen, a press button under a finger, the back gesture,
// saving when the page is hidden or left, progress across a reload, and the
// picture against the desktop program's.
import assert from 'node:assert/strict';
import {after, before, describe, test} from 'node:test';
import {settled, start} from './browser.mjs';
import {PHONE, TABLET, browserShot, compareCanvas, desktopShot, find, openGame, rest, tap,
        unexpectedErrors, waitFor} from './game.mjs';

// Pictures match when at most this share of the pixels has no pixel of
// the desktop's picture within one pixel and 48 levels in every channel:
// the browser rasterises the SVG sprites and the font itself (Chromium's
// gradients and anti-aliasing against the desktop's), which moves edges by
// a pixel and shades gradients by a few levels, never a sprite, a text or
// a colour.
const TOLERANCE = 48;
const MAX_BAD_FRACTION = 0.01;

let env;
before(async () => { env = await start(); });
after(async () => { await env?.close(); });

// The game's items, by the game's keys (the storage holds them behind its prefix).
const PREFIX = 'sudoku-pizzeria/';
const storage = (page) => page.evaluate((prefix) => Object.fromEntries(
    Object.entries(localStorage).filter(([k]) => k.startsWith(prefix))
        .map(([k, v]) => [k.slice(prefix.length), v])), PREFIX);
const setHidden = (page, hidden) => page.evaluate((h) => {
  Object.defineProperty(document, 'visibilityState', {value: h ? 'hidden' : 'visible', configurable: true});
  document.dispatchEvent(new Event('visibilitychange'));
}, hidden);

// The game's first screen: the home screen once it is in the build, the
// splash screen before. Each with a press button and the popup it opens,
// and the time its entrance takes.
const FIRST_SCREENS = [
  {name: 'home', probe: 'ModeSelectUI/Content/Modes/EasyButton', entrance: 1.6,
   press: 'ModeSelectUI/Content/SettingButton', opens: 'SettingPopup/Card/Face/CloseButton',
   popup: 'SettingPopup'},
  {name: 'splash', probe: 'SplashUI/Play', entrance: 0.8, press: 'SplashUI/Play',
   opens: 'NoticePopup/Card/Title', popup: 'NoticePopup'},
];

async function firstScreen(page) {
  await rest(page, 0.2);
  for (const screen of FIRST_SCREENS) {
    if ((await find(page, screen.probe)).found) {
      await waitFor(page, screen.probe);
      return screen;
    }
  }
  throw new Error(`no first screen: none of ${FIRST_SCREENS.map((s) => s.probe).join(', ')}`);
}

for (const device of [PHONE, TABLET]) {
  describe(`the game on a ${device.name} (${device.viewport.width}x${device.viewport.height} at ` +
           `${device.deviceScaleFactor}x, touch)`, () => {
    test('the first screen appears and matches the desktop\'s picture', async (t) => {
      const page = await openGame(env.browser, env.base, device);
      const screen = await firstScreen(page);
      await rest(page, screen.entrance);
      const mine = await browserShot(page, 'first-screen');
      const theirs = desktopShot(page, 'first-screen', [`wait ${screen.entrance}`]);
      if (!theirs) {
        t.skip('the desktop program is not built (scripts/build release): no picture to compare');
      } else {
        const r = await compareCanvas(page, theirs, TOLERANCE);
        t.diagnostic(`${screen.name}: ${(r.bad * 100).toFixed(3)}% of ${r.width}x${r.height} pixels differ ` +
                     `by more than ${TOLERANCE} (worst ${r.worst}); ${mine} beside ${theirs}`);
        assert.deepEqual([r.pictureWidth, r.pictureHeight], [r.width, r.height]);
        assert.ok(r.bad <= MAX_BAD_FRACTION, `${(r.bad * 100).toFixed(2)}% of the pixels differ`);
      }
      assert.deepEqual(unexpectedErrors(page), []);
      await page.context().close();
    });

    test('a tap on a press button opens its popup; Escape and the back gesture close it', async () => {
      const page = await openGame(env.browser, env.base, device);
      const screen = await firstScreen(page);
      await rest(page, screen.entrance);
      await tap(page, screen.press);
      await waitFor(page, screen.opens);
      await rest(page, 0.8);  // risen: it takes the back gesture now
      await page.keyboard.press('Escape');
      await waitFor(page, screen.popup, false);
      await rest(page, 0.8);
      await tap(page, screen.press);
      await waitFor(page, screen.opens);
      await rest(page, 0.8);
      await page.goBack();  // a phone's back gesture: the page's history
      await waitFor(page, screen.popup, false);
      assert.equal(page.url().startsWith(env.base), true, 'the page stays');
      assert.deepEqual(unexpectedErrors(page), []);
      await page.context().close();
    });
  });
}

describe('progress in the page\'s storage', () => {
  test('what the game writes is there after a reload', async () => {
    const page = await openGame(env.browser, env.base, PHONE);
    const screen = await firstScreen(page);
    if (screen.name === 'splash') {
      // The sound switch, written the moment it is pressed.
      await tap(page, 'SplashUI/Sound');
      await page.waitForFunction(() => localStorage.getItem('sudoku-pizzeria/NO_AUDIO') === 'i:1');
      assert.equal((await find(page, 'SplashUI/Sound')).text, 'Sound: off');
      await page.reload();
      assert.equal((await waitFor(page, 'SplashUI/Sound')).text, 'Sound: off');
    } else {
      // The daily gift of the first arrival, written at once: after a
      // reload it is not due again, so the balance and the gift's time
      // stay as they were (a store read as empty would give it anew, at a
      // later second).
      await rest(page, screen.entrance);
      const before = await storage(page);
      assert.equal(before['default-save/COIN'], 'i:500');
      assert.match(before['default-save/LAST_DAILY_GIFT_COIN'] || '', /^i:\d+$/);
      await page.waitForTimeout(1100);
      await page.reload();
      await settled(page);
      await rest(page, screen.entrance);
      assert.equal((await find(page, 'ModeSelectUI/Content/CoinBalance/Amount')).text, '500');
      const after = await storage(page);
      assert.equal(after['default-save/LAST_DAILY_GIFT_COIN'], before['default-save/LAST_DAILY_GIFT_COIN']);
      assert.equal(after['default-save/COIN'], 'i:500');
    }
    assert.deepEqual(unexpectedErrors(page), []);
    await page.context().close();
  });

  test('hiding the page saves the game (its pause), and so does leaving it (its quit)', async () => {
    const page = await openGame(env.browser, env.base, PHONE);
    await firstScreen(page);
    assert.equal((await storage(page)).topping, undefined, 'nothing is saved before the pause');
    await setHidden(page, true);
    const saved = await storage(page);
    assert.match(saved.topping || '', /^s:[A-Za-z0-9+/]+=*$/, 'the toppings record, as Base64 text');
    await setHidden(page, false);
    await page.evaluate(() => localStorage.clear());
    // Leaving for another page of the site: pagehide, for good; the game
    // does not run there, so what is stored is what the quit saved.
    await page.goto(env.base + 'icon.svg');
    assert.match((await storage(page)).topping || '', /^s:/, 'saved on the way out');
    await page.context().close();
  });
});
