// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// One's own puzzle in the browser: brought in by the page's address, as the
// desktop's --puzzle brings it, and pasted where the page may not read the
// clipboard, through the browser's own paste event.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';
import {start, settled} from './browser.mjs';
import {ENTRANCE, PHONE, SLIDE, find, rest, tap, unexpectedErrors, waitFor} from './game.mjs';

// Solved by hidden singles alone: an Easy grade.
const EASY = '53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79';
const MESSAGE = 'CustomUI/Message/Text';

let env;
before(async () => { env = await start(); });
after(async () => { await env?.close(); });

// A fresh phone page at `query`; with `noReadText`, a browser whose page
// has no clipboard to read (as where the API is missing or refused).
async function openPage(t, query, {noReadText = false} = {}) {
  const {name, ...device} = PHONE;
  const context = await env.browser.newContext(device);
  t.after(() => context.close());
  if (noReadText) {
    await context.addInitScript(() => {
      Object.defineProperty(Navigator.prototype, 'clipboard', {get: () => undefined, configurable: true});
    });
  }
  const page = await context.newPage();
  page.errors = [];
  page.on('console', (m) => { if (m.type() === 'error') page.errors.push(m.text()); });
  page.on('pageerror', (e) => page.errors.push(e.message));
  await page.goto(env.base + query);
  await settled(page);
  return page;
}

const boardLine = (page) => page.evaluate(() => {
  const at = Module._sp_game_board();
  const text = Module.UTF8ToString(at);
  Module._free(at);
  return text;
});

const tileShown = async (page, index) =>
  (await find(page, `CustomUI/Board/Face/Tile${index + 1}/Topping`)).visible;

test('?puzzle= opens the custom pizza at once and leaves the address, so a reload opens home', async (t) => {
  const page = await openPage(t, `?nosw&seed=7&puzzle=${EASY}`);
  await waitFor(page, 'BoardUI');
  await rest(page, SLIDE);
  assert.equal((await find(page, 'BoardUI/TopBar/Title')).text, 'Custom pizza');
  assert.equal(await boardLine(page), EASY);
  const search = await page.evaluate(() => location.search);
  assert.doesNotMatch(search, /puzzle/);
  assert.match(search, /seed=7/, 'the other options stay');

  await page.reload();
  await settled(page);
  await rest(page, ENTRANCE);
  assert.ok((await find(page, 'ModeSelectUI')).visible, 'the home screen, not the puzzle again');
  assert.deepEqual(unexpectedErrors(page), []);
});

test('a line the check refuses shows on the entry as far as it reads, with the reason', async (t) => {
  // Row by row with spaces (%20), cut short after the third row.
  const rows = EASY.match(/.{9}/g).slice(0, 3).join('%20');
  const page = await openPage(t, `?nosw&puzzle=${rows}`);
  await waitFor(page, 'CustomUI');
  await rest(page, SLIDE);
  assert.equal((await find(page, MESSAGE)).text, 'A puzzle has 81 tiles; this one has 27.');
  assert.ok(await tileShown(page, 0), 'the first tile, a 5, is read in');
  assert.ok(await tileShown(page, 25), 'the third row\'s 6');
  assert.ok(!(await tileShown(page, 27)), 'the fourth row\'s 8 is not: the line held no more');
  assert.deepEqual(unexpectedErrors(page), []);
});

test('without a clipboard to read, the browser\'s paste event brings the line in', async (t) => {
  const page = await openPage(t, '?nosw&seed=7', {noReadText: true});
  await rest(page, ENTRANCE);
  await tap(page, 'OwnPuzzleButton');
  await waitFor(page, 'CustomUI');
  await rest(page, SLIDE);
  await tap(page, 'PasteButton');
  await rest(page, 0.1);
  assert.equal((await find(page, MESSAGE)).text,
               'Nothing to paste: copy a line of 81 tiles, then tap Paste or press Ctrl+V.');

  await page.evaluate((line) => {
    const data = new DataTransfer();
    data.setData('text/plain', line);
    document.body.dispatchEvent(new ClipboardEvent('paste', {clipboardData: data, bubbles: true}));
  }, EASY);
  await rest(page, 0.1);
  assert.equal((await find(page, MESSAGE)).text, 'Read 81 tiles: check them to bake the pizza.');
  await tap(page, 'CheckButton');
  await waitFor(page, 'BoardUI');
  await rest(page, SLIDE);
  assert.equal(await boardLine(page), EASY);
  assert.deepEqual(unexpectedErrors(page), []);
});
