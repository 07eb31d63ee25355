// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The daily pizza needs no server: the page, with its clock at a fixed
// UTC date, opens the same day's grid on two runs, and it is the grid the
// desktop build prints for that date (sudoku-pizzeria-puzzle daily).
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {existsSync} from 'node:fs';
import {resolve} from 'node:path';
import {after, before, test} from 'node:test';
import {ROOT, settled, start} from './browser.mjs';
import {ENTRANCE, PHONE, SLIDE, rest, tap, unexpectedErrors, waitFor} from './game.mjs';

const PUZZLE_TOOL = resolve(ROOT, process.env.SP_PUZZLE_TOOL || 'build/release/sudoku-pizzeria-puzzle');
// A Tuesday, in the afternoon in UTC: the evening before or the morning
// after in other time zones, which must not move the day.
const DATE = '2024-03-05';
const MOMENT = new Date(`${DATE}T16:30:00Z`);

let env;
before(async () => { env = await start(); });
after(async () => { await env?.close(); });

// A fresh page whose clock reads MOMENT in a time zone far from UTC, on
// the daily screen, the day's grid opened; answers the grid's clues line.
async function dailyGridInPage(seed) {
  const {name, ...device} = PHONE;
  const context = await env.browser.newContext({...device, timezoneId: 'Pacific/Kiritimati'});
  try {
    const page = await context.newPage();
    page.errors = [];
    page.on('console', (m) => { if (m.type() === 'error') page.errors.push(m.text()); });
    page.on('pageerror', (e) => page.errors.push(e.message));
    await page.clock.setFixedTime(MOMENT);
    await page.goto(env.base + `?nosw&seed=${seed}`);
    await settled(page);
    await rest(page, ENTRANCE);
    await tap(page, 'ModeSelectUI/Content/DailyButton');
    const day = await waitFor(page, 'DailyUI/Day');
    assert.match(day.text, /^Tuesday: /);
    await rest(page, SLIDE);
    await tap(page, 'DailyUI/PlayButton');
    await waitFor(page, 'BoardUI');
    await rest(page, SLIDE);
    const line = await page.evaluate(() => {
      const at = Module._sp_game_board();
      const text = Module.UTF8ToString(at);
      Module._free(at);
      return text;
    });
    assert.deepEqual(unexpectedErrors(page), []);
    return line;
  } finally {
    await context.close();
  }
}

test('the daily grid of a fixed date is the same on two runs and on the desktop', async (t) => {
  const first = await dailyGridInPage(7);
  const second = await dailyGridInPage(12345);
  assert.match(first, /^[.1-9]{81}$/);
  assert.equal(second, first, 'another run, another seed: the same grid');
  if (!existsSync(PUZZLE_TOOL)) {
    t.skip(`no desktop build at ${PUZZLE_TOOL}`);
    return;
  }
  const [desktop] = execFileSync(PUZZLE_TOOL, ['daily', DATE], {encoding: 'utf8'}).split('\n');
  assert.equal(first, desktop, 'the desktop prints the same grid for the date');
});
