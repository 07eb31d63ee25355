// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's page draws only what changed: at rest it steps and draws
// nothing, a drag draws from rasters made once, and its frames come about
// as fast as a blank page's in the same browser (a loose bound: the ratio
// is reported, and only a page far behind fails, so that a loaded machine
// does not).
import assert from 'node:assert/strict';
import {after, before, describe, test} from 'node:test';
import {start} from './browser.mjs';
import {PHONE, TABLET, browserShot, fingerPath, openGame, rest, unexpectedErrors} from './game.mjs';
import {blankPacing, boardDragPath, frameIntervals, frames, median, openBoard} from './pacing.mjs';

// A page four times as slow as the blank one is drawing what it should
// not; a healthy one measures within 1.2 here.
const MAX_RATIO = 4;

let env;
before(async () => { env = await start(); });
after(async () => { await env?.close(); });

// The canvas's pixels kept in the page (too many to hand to node), and
// later the count of channel values more than a level away from them: a
// picture cut by a clip may be sampled a level apart along the cut.
const keepPixels = (page) => page.evaluate(() => {
  const canvas = document.getElementById('game');
  window.__spKept = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
});
const pixelsChanged = (page) => page.evaluate(() => {
  const canvas = document.getElementById('game');
  const now = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
  const kept = window.__spKept;
  let differ = 0;
  for (let i = 0; i < now.length; i++) if (Math.abs(now[i] - kept[i]) > 1) differ++;
  return differ;
});

const stats = (page) => page.evaluate(() => ({drawn: Module.spPage.drawn, made: Module.spPage.rastersMade,
                                              bytes: Module.spPage.rasterBytes}));

for (const device of [PHONE, TABLET]) {
  describe(`pacing on a ${device.name} (${device.viewport.width}x${device.viewport.height} at ` +
           `${device.deviceScaleFactor}x)`, () => {
    test('at rest nothing is drawn, a drag makes no raster twice, frames as a blank page\'s', async (t) => {
      const page = await openGame(env.browser, env.base, device);
      await openBoard(page);
      const points = await boardDragPath(page, 2);
      // The first drag meets the dragged topping's sizes; the second finds them.
      await fingerPath(page, points);
      await rest(page, 0.8);
      const before = await stats(page);
      const atRest = await frameIntervals(page, () => frames(page, 60));
      const rested = await stats(page);
      const drag = await frameIntervals(page, () => fingerPath(page, points));
      const dragged = await stats(page);
      await rest(page, 0.8);
      await browserShot(page, 'pacing-board');
      // The drag and the drop's animations were drawn in part, frame by
      // frame: the canvas must hold what one whole redraw draws, within a
      // level.
      await keepPixels(page);
      const drawnBefore = (await stats(page)).drawn;
      await page.evaluate(() => Module.spPage.redrawAll());
      await page.waitForFunction((n) => Module.spPage.drawn > n, drawnBefore);
      const differ = await pixelsChanged(page);
      assert.equal(differ, 0, `${differ} channel values are more than a level from a whole redraw`);
      const blank = await blankPacing(env.browser, device, points);
      const ratios = {atRest: median(atRest) / blank.atRest, drag: median(drag) / blank.drag};
      t.diagnostic(`frame interval median at rest ${median(atRest).toFixed(1)} ms (blank page ` +
                   `${blank.atRest.toFixed(1)} ms, ratio ${ratios.atRest.toFixed(2)}); during a drag ` +
                   `${median(drag).toFixed(1)} ms (blank ${blank.drag.toFixed(1)} ms, ratio ` +
                   `${ratios.drag.toFixed(2)}); drawn at rest ${rested.drawn - before.drawn} of ` +
                   `${atRest.length} frames; rasters made during the second drag ${dragged.made - rested.made}, ` +
                   `cached ${(dragged.bytes / 1048576).toFixed(1)} MiB`);
      // The play clock changes the picture once a second; nothing else at rest does.
      assert.ok(rested.drawn - before.drawn <= 3, `${rested.drawn - before.drawn} frames drawn at rest`);
      assert.ok(dragged.drawn > rested.drawn, 'the drag is drawn');
      assert.equal(dragged.made - rested.made, 0, 'a path drawn before needs no new raster');
      assert.ok(dragged.bytes <= 64 << 20, `${dragged.bytes} bytes of rasters`);
      assert.ok(ratios.atRest < MAX_RATIO && ratios.drag < MAX_RATIO,
                `frames ${ratios.atRest.toFixed(2)}x (rest) and ${ratios.drag.toFixed(2)}x (drag) a blank page's`);
      assert.deepEqual(unexpectedErrors(page), []);
      await page.context().close();
    });
  });
}
