// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The player comforts that need the page itself: drag feedback follows
// the kind of pointer (Pointer Events' pointerType), and the backup's
// download and upload in the setting popup.
import assert from 'node:assert/strict';
import {after, before, describe, test} from 'node:test';
import {start} from './browser.mjs';
import {EASY, ENTRANCE, NEW, PHONE, SLIDE, TUTORIAL_DONE, emptyTile, find, fullTray, openGame,
        pageSpot, rest, tap, tilePath, unexpectedErrors, waitFor} from './game.mjs';

let env;
before(async () => { env = await start(); });
after(async () => { await env?.close(); });

const frame = (page) => page.evaluate(() => new Promise(requestAnimationFrame));

// Home, Easy, new, the first board's tutorial closed.
async function openBoard(page) {
  await rest(page, ENTRANCE);
  await tap(page, EASY);
  await waitFor(page, NEW);
  await rest(page, SLIDE);
  await tap(page, NEW);
  await waitFor(page, TUTORIAL_DONE);
  await rest(page, SLIDE);
  await tap(page, TUTORIAL_DONE);
  await waitFor(page, 'TutorialPopup', false);
  await rest(page, SLIDE);
}

// Finger and mouse, each pressed on a tray and held over an empty tile:
// how far above the pointer the carried topping floats (canvas pixels),
// and whether the ghost shows where it would land.
const POINTERS = {
  async touch(page, from, to) {
    const cdp = await page.context().newCDPSession(page);
    const send = (type, p) => cdp.send('Input.dispatchTouchEvent',
                                       {type, touchPoints: p ? [{x: p.x, y: p.y, id: 1}] : []});
    await send('touchStart', from);
    await frame(page);
    for (let i = 1; i <= 8; i++) {
      await send('touchMove', {x: from.x + (to.x - from.x) * i / 8, y: from.y + (to.y - from.y) * i / 8});
      await frame(page);
    }
    return async () => { await send('touchEnd'); await frame(page); await cdp.detach(); };
  },
  async mouse(page, from, to) {
    await page.mouse.move(from.x, from.y);
    await page.mouse.down();
    await frame(page);
    for (let i = 1; i <= 8; i++) {
      await page.mouse.move(from.x + (to.x - from.x) * i / 8, from.y + (to.y - from.y) * i / 8);
      await frame(page);
    }
    return async () => { await page.mouse.up(); await frame(page); };
  },
};

describe('drag feedback follows the pointer\'s kind', () => {
  test('a finger sees the topping lifted a tile and its ghost; the mouse carries it under the pointer', async () => {
    const page = await openGame(env.browser, env.base, PHONE);
    await openBoard(page);
    const a = await find(page, tilePath(0, 0));
    const b = await find(page, tilePath(0, 1));
    const pitch = Math.abs(a.y - b.y);
    const seen = {};
    // Touch first, then the mouse, then touch again: each press decides.
    for (const kind of ['touch', 'mouse', 'touch']) {
      const tile = await emptyTile(page);
      const tray = await fullTray(page);
      const target = await find(page, tile.path);
      const release = await POINTERS[kind](page, await pageSpot(page, tray.name), await pageSpot(page, tile.path));
      await frame(page);
      const carried = await find(page, 'FloatingTopping');
      const ghost = await find(page, 'Ghost');
      await release();
      await rest(page, SLIDE);
      assert.ok(carried.found && carried.visible, `${kind}: a topping is carried`);
      seen[kind] = {lift: carried.y - target.y, dx: carried.x - target.x, ghost: ghost.found && ghost.visible};
      // The drop goes where the pointer is released, lifted or not.
      assert.equal((await find(page, tile.path + '/Icon')).sprite, tray.sprite, `${kind}: placed`);
    }
    assert.ok(Math.abs(seen.touch.lift - pitch) < pitch * 0.25,
              `touch: lifted ${seen.touch.lift} px, a tile is ${pitch}`);
    assert.ok(seen.touch.ghost, 'touch: the ghost shows on the tile that would receive it');
    assert.ok(Math.abs(seen.mouse.lift) < 2 && Math.abs(seen.mouse.dx) < 2,
              `mouse: under the pointer, ${seen.mouse.dx}, ${seen.mouse.lift} px away`);
    assert.equal(seen.mouse.ghost, false, 'mouse: no ghost');
    assert.deepEqual(unexpectedErrors(page), []);
    await page.context().close();
  });
});

describe('a backup through the setting popup', () => {
  const SETTING = 'ModeSelectUI/Content/SettingButton';
  const SAVE = 'SettingPopup/Card/Face/SaveBackupButton';
  const RESTORE = 'SettingPopup/Card/Face/RestoreBackupButton';
  const MESSAGE = 'SettingPopup/Card/Face/BackupMessage';
  const COINS = 'ModeSelectUI/Content/CoinBalance/Amount';
  const ours = (page) => page.evaluate(() => Object.fromEntries(
      Object.entries(localStorage).filter(([k]) => k.startsWith('sudoku-pizzeria/'))
          .map(([k, v]) => [k.slice('sudoku-pizzeria/'.length), v])));

  async function openSettings(page) {
    await tap(page, SETTING);
    await waitFor(page, RESTORE);
    await rest(page, SLIDE);
  }
  async function upload(page, name, text) {
    const chooser = page.waitForEvent('filechooser');
    await tap(page, RESTORE);
    await (await chooser).setFiles({name, mimeType: 'application/json', buffer: Buffer.from(text)});
  }

  test('saved, the storage wiped, restored: coins and the grid are back; a bad file is refused', async () => {
    const page = await openGame(env.browser, env.base, PHONE);
    await openBoard(page);
    const tile = await emptyTile(page);
    const tray = await fullTray(page);
    const release = await POINTERS.touch(page, await pageSpot(page, tray.name), await pageSpot(page, tile.path));
    await release();
    await rest(page, SLIDE);
    await page.keyboard.press('Escape');  // back home: the board is saved
    await waitFor(page, SETTING);
    await rest(page, SLIDE);
    const coins = (await find(page, COINS)).text;
    await openSettings(page);
    const downloaded = page.waitForEvent('download');
    await tap(page, SAVE);
    const download = await downloaded;
    assert.equal(download.suggestedFilename(), 'sudoku-pizzeria-backup.json');
    const text = Buffer.concat(await (async () => {
      const parts = [];
      for await (const chunk of await download.createReadStream()) parts.push(chunk);
      return parts;
    })()).toString();
    const doc = JSON.parse(text);
    assert.equal(doc.format, 'sudoku-pizzeria-store');
    assert.equal(doc.version, 1);
    assert.match(doc.keys.board || '', /^[A-Za-z0-9+/]+=*$/, 'the board record, as Base64 text');
    const saved = await ours(page);

    // A file that is not a backup, and a backup with a broken record:
    // refused with a message, the storage untouched.
    for (const bad of ['{"hello": 1}', text.replace(doc.keys.board, 'AAEAAAD')]) {
      await upload(page, 'bad.json', bad);
      const message = await waitForText(page, MESSAGE);
      assert.match(message, /nothing was changed/, bad.slice(0, 20));
      assert.deepEqual(await ours(page), saved, 'the storage as it was');
    }

    // Wiped once the game has gone (its quit saves on the way out); the
    // browser asks for a favicon there, which the site has not.
    assert.deepEqual(unexpectedErrors(page), []);
    await page.goto(env.base + 'icon.svg');
    await page.evaluate(() => localStorage.clear());
    await page.goto(env.base + '?nosw&seed=7');
    page.errors.length = 0;
    await rest(page, ENTRANCE);
    assert.notEqual((await ours(page)).board, saved.board, 'a fresh store, without the board');
    await openSettings(page);
    const reloaded = page.waitForEvent('load');
    await upload(page, 'sudoku-pizzeria-backup.json', text);
    await reloaded;
    await rest(page, ENTRANCE);
    assert.equal((await waitFor(page, COINS)).text, coins);
    const restored = await ours(page);
    assert.equal(restored.board, saved.board, 'the grid in progress is back');
    assert.equal(restored['default-save/COIN'], saved['default-save/COIN']);
    assert.deepEqual(unexpectedErrors(page), []);
    await page.context().close();
  });
});

async function waitForText(page, path, timeout = 5000) {
  const end = Date.now() + timeout;
  for (;;) {
    const e = await find(page, path);
    if (e.found && e.text) return e.text;
    if (Date.now() > end) throw new Error(`${path} shows no text after ${timeout} ms`);
    await page.waitForTimeout(50);
  }
}
