// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Measures the browser build against its budgets and prints the figures:
// the compressed download of a first visit (what the service worker keeps,
// and what a cold visit fetches before its first frame, first-visit.mjs),
// the time from navigation to the first frame, and on a phone and a tablet
// the game's own CPU time per frame (its clock) during a finger's drag on
// the board (also with the CPU slowed 4x, as on a mid-range phone) and at
// rest, the frame intervals against a blank page's in the same browser and
// what the sprites' rasters take.
// Figures only: nothing here passes or fails.
//   node tests/web/budgets.mjs [SITE]
import {readFileSync} from 'node:fs';
import {join} from 'node:path';
import {gzipSync} from 'node:zlib';
import {SITE, start} from './browser.mjs';
import {firstVisit, table} from './first-visit.mjs';
import {PHONE, TABLET, fingerPath, openGame, rest} from './game.mjs';
import {blankPacing, boardDragPath, frameIntervals, frames, median, openBoard} from './pacing.mjs';

const site = process.argv[2] || SITE;
const sw = readFileSync(join(site, 'sw.js'), 'utf8');
const files = JSON.parse(sw.match(/const FILES = (\[.*\]);/)[1]).filter((f) => f !== './');
const groups = {};
let total = 0;
for (const file of [...files, 'sw.js']) {
  const size = gzipSync(readFileSync(join(site, file)), {level: 9}).length;
  const group = file.startsWith('assets/') ? file.split('/').slice(0, 2).join('/') : file;
  groups[group] = (groups[group] || 0) + size;
  total += size;
}
const kb = (n) => (n / 1024).toFixed(1) + ' KiB';
console.log(`download of a first visit, gzip -9: ${kb(total)} in ${files.length + 1} files`);
for (const [group, size] of Object.entries(groups).sort((a, b) => b[1] - a[1])) {
  console.log(`  ${group.padEnd(28)} ${kb(size)}`);
}

console.log('a cold first visit on a phone, as served:');
console.log(table(await firstVisit(site)));

const ms = (v) => v.toFixed(2) + ' ms';
const cpuOf = (page) => page.evaluate(() => Module.spPage.cpu.slice());
const resetCpu = (page) => page.evaluate(() => { Module.spPage.cpu = []; });

// The board on `device`: the game's CPU per frame during a drag (plain and
// with the CPU slowed 4x) and at rest, the frame intervals against a blank
// page's, the rasters kept.
async function boardFigures(device) {
  const page = await openGame(env.browser, env.base, device, '?nosw');
  await openBoard(page);
  const points = await boardDragPath(page, 3);
  await resetCpu(page);
  const drag = await frameIntervals(page, () => fingerPath(page, points));
  const dragCpu = await cpuOf(page);
  await rest(page, 0.8);
  await resetCpu(page);
  const drawnBefore = await page.evaluate(() => Module.spPage.drawn);
  const still = await frameIntervals(page, () => frames(page, 120));
  const restCpu = await cpuOf(page);
  const drawnAtRest = (await page.evaluate(() => Module.spPage.drawn)) - drawnBefore;
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Emulation.setCPUThrottlingRate', {rate: 4});
  await resetCpu(page);
  await fingerPath(page, points);
  const slowCpu = await cpuOf(page);
  await cdp.send('Emulation.setCPUThrottlingRate', {rate: 1});
  await cdp.detach();
  const rasters = await page.evaluate(() => ({bytes: Module.spPage.rasterBytes, count: Module.spPage.rasters}));
  await page.context().close();
  const blank = await blankPacing(env.browser, device, points, 120);
  const size = `${device.name} ${device.viewport.width}x${device.viewport.height} at ${device.deviceScaleFactor}x`;
  console.log(`board, ${size}:`);
  console.log(`  game CPU per frame during a drag: median ${ms(median(dragCpu))}, worst ` +
              `${ms(Math.max(...dragCpu))} over ${dragCpu.length} frames; CPU slowed 4x: median ` +
              `${ms(median(slowCpu))}`);
  console.log(`  game CPU per frame at rest: median ${ms(median(restCpu))}, mean ` +
              `${ms(restCpu.reduce((a, b) => a + b, 0) / Math.max(restCpu.length, 1))}; ` +
              `${drawnAtRest} of ${still.length} frames drawn`);
  console.log(`  frame interval median: drag ${ms(median(drag))} (blank page ${ms(blank.drag)}, ratio ` +
              `${(median(drag) / blank.drag).toFixed(2)}), rest ${ms(median(still))} (blank ` +
              `${ms(blank.atRest)}, ratio ${(median(still) / blank.atRest).toFixed(2)})`);
  console.log(`  rasters kept: ${rasters.count}, ${(rasters.bytes / 1048576).toFixed(1)} MiB`);
}

const env = await start();
try {
  const firsts = [];
  for (let run = 0; run < 5; run++) {
    const page = await openGame(env.browser, env.base, PHONE, '?nosw');
    firsts.push(await page.evaluate(() => Module.spPage.firstFrame));
    await page.context().close();
  }
  console.log(`navigation to first frame (phone, no cache, no service worker): median ${median(firsts).toFixed(0)} ms ` +
              `(runs: ${firsts.map((t) => t.toFixed(0)).join(', ')})`);
  for (const device of [PHONE, TABLET]) await boardFigures(device);
} finally {
  await env.close();
}
