// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// A player's first game in the browser, with a phone's viewport and touch:
// the home screen, Easy, a new pizza, a topping dragged from a tray onto the
// board, and a reload that resumes the grid with the topping in place. The
// home screen and the board, at phone and tablet size, against the desktop
// program's pictures of the same moments.
import assert from 'node:assert/strict';
import {after, before, describe, test} from 'node:test';
import {start} from './browser.mjs';
import {EASY, ENTRANCE, NEW, PHONE, SLIDE, TABLET, TUTORIAL_DONE, browserShot, compareCanvas, desktopShot,
        find, openGame, playEasyWithTopping, rest, tap, unexpectedErrors, waitFor} from './game.mjs';

// As for the first screen (game.test.mjs): at most this share of the
// pixels without a pixel of the desktop's picture within one pixel and 48
// levels. The board's timer is the one thing that may differ by more: it
// runs on the page's real clock and the desktop's manual one.
const TOLERANCE = 48;
const MAX_BAD_FRACTION = 0.01;

const RESUME = 'ModeUI/ResumeButton';

let env;
before(async () => { env = await start(); });
after(async () => { await env?.close(); });

// The game on the device, at rest on its first screen, the home screen (a
// game without it fails here).
async function openHome(device) {
  const page = await openGame(env.browser, env.base, device);
  await waitFor(page, EASY);
  await rest(page, ENTRANCE);
  return {page};
}

// The same moments through the desktop program's scripted driver, whose
// paths below the canvas name the phone-like column on a large display.
const DESKTOP_HOME = [`wait ${ENTRANCE}`];
const desktopBoard = (device, tile, tray) => {
  const ui = device === TABLET ? 'Container/' : '';
  return [...DESKTOP_HOME, `tap ${ui}${EASY}`, `wait ${SLIDE}`, `tap ${ui}${NEW}`, `wait ${SLIDE}`,
          `tap ${ui}${TUTORIAL_DONE}`, `wait ${SLIDE}`, `drag "${tray.name}" "Tile ${tile.x},${tile.y}"`,
          `wait ${SLIDE}`];
};

async function compareWithDesktop(t, page, name, steps) {
  const mine = await browserShot(page, name);
  const theirs = desktopShot(page, name, steps);
  if (!theirs) {
    t.diagnostic('the desktop program is not built (scripts/build release): no picture to compare');
    return;
  }
  const r = await compareCanvas(page, theirs, TOLERANCE);
  t.diagnostic(`${name}: ${(r.bad * 100).toFixed(3)}% of ${r.width}x${r.height} pixels differ by more ` +
               `than ${TOLERANCE} (worst ${r.worst}); ${mine} beside ${theirs}`);
  assert.ok(r.bad <= MAX_BAD_FRACTION, `${name}: ${(r.bad * 100).toFixed(2)}% of the pixels differ`);
}

describe('a first game in the browser', () => {
  test('on a phone: Easy, new, a topping onto the board, and a reload resumes it', async (t) => {
    const {page} = await openHome(PHONE);
    await compareWithDesktop(t, page, 'home', DESKTOP_HOME);

    const {tile, tray} = await playEasyWithTopping(page);
    const icon = tile.path + '/Icon';
    assert.equal((await find(page, icon)).sprite, tray.sprite, 'the topping shows on the tile');
    await compareWithDesktop(t, page, 'board', desktopBoard(PHONE, tile, tray));

    // Leaving the page is the game's quit: the grid is saved on the way.
    await page.reload();
    await waitFor(page, EASY);
    await rest(page, ENTRANCE);
    await tap(page, EASY);
    await waitFor(page, RESUME);
    await rest(page, SLIDE);
    await tap(page, RESUME);
    await waitFor(page, 'BoardUI');
    await rest(page, SLIDE);
    assert.equal((await find(page, 'TutorialPopup')).visible ?? false, false, 'the tutorial is not shown again');
    assert.equal((await find(page, icon)).sprite, tray.sprite, 'the resumed grid holds the topping');
    assert.deepEqual(unexpectedErrors(page), []);
    await page.context().close();
  });

  test('on a tablet: the home screen and the board match the desktop\'s', async (t) => {
    const {page} = await openHome(TABLET);
    await compareWithDesktop(t, page, 'home', DESKTOP_HOME);
    const {tile, tray} = await playEasyWithTopping(page);
    assert.equal((await find(page, tile.path + '/Icon')).sprite, tray.sprite);
    await compareWithDesktop(t, page, 'board', desktopBoard(TABLET, tile, tray));
    assert.deepEqual(unexpectedErrors(page), []);
    await page.context().close();
  });
});
