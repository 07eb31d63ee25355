// Measures the browser build against its budgets and prints the figures:
// the compressed download of a first visit (what the service worker keeps),
// the time from navigation to the first frame, and the CPU time of a frame
// during a finger's drag on the board (on the first screen while the game
// has no board), from the page's own clock.
// Figures only: nothing here passes or fails.
//   node tests/web/budgets.mjs [SITE]
import {readFileSync} from 'node:fs';
import {join} from 'node:path';
import {gzipSync} from 'node:zlib';
import {SITE, start} from './browser.mjs';
import {EASY, ENTRANCE, NEW, PHONE, SLIDE, TUTORIAL_DONE, emptyTile, find, fingerDrag, fingerPath, fullTray,
        openGame, pageSpot, rest, tap, tilePath, waitFor} from './game.mjs';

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

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
};
// The CPU time of the frames during a drag: on the board (a topping from a
// tray carried in loops over the grid, then dropped) once the game has one,
// else a finger held on the first screen's play button and moved about.
async function dragFrames(page) {
  await page.evaluate(() => { Module.spPage.cpu = []; });
  await rest(page, 0.2);
  if ((await find(page, 'ModeSelectUI')).found) {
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
    const from = await pageSpot(page, (await fullTray(page)).name);
    const to = await pageSpot(page, (await emptyTile(page)).path);
    const centre = await pageSpot(page, tilePath(4, 4));
    const points = [from];
    for (let i = 0; i < 120; i++) {
      const a = (i / 40) * 2 * Math.PI;
      points.push({x: centre.x + 120 * Math.cos(a), y: centre.y + 120 * Math.sin(a)});
    }
    points.push(to);
    await page.evaluate(() => { Module.spPage.cpu = []; });
    await fingerPath(page, points);
    return {where: 'board screen, a topping carried over the grid', cpu: await page.evaluate(() => Module.spPage.cpu)};
  }
  const play = await pageSpot(page, 'SplashUI/Play');
  await page.evaluate(() => { Module.spPage.cpu = []; });
  await fingerDrag(page, play, {x: play.x - 120, y: play.y - 200}, 60);
  await fingerDrag(page, play, {x: play.x + 120, y: play.y + 100}, 60);
  return {where: 'first screen, a finger on the play button', cpu: await page.evaluate(() => Module.spPage.cpu)};
}

const env = await start();
try {
  const firsts = [];
  for (let run = 0; run < 5; run++) {
    const page = await openGame(env.browser, env.base, PHONE, '?nosw');
    firsts.push(await page.evaluate(() => Module.spPage.firstFrame));
    if (run === 4) {
      const {where, cpu} = await dragFrames(page);
      console.log(`CPU time per frame during a drag (phone 390x844 at 3x, ${where}): ` +
                  `median ${median(cpu).toFixed(2)} ms, mean ${(cpu.reduce((a, b) => a + b, 0) / cpu.length).toFixed(2)} ms, ` +
                  `worst ${Math.max(...cpu).toFixed(2)} ms over ${cpu.length} frames`);
    }
    await page.context().close();
  }
  console.log(`navigation to first frame (phone, no cache, no service worker): median ${median(firsts).toFixed(0)} ms ` +
              `(runs: ${firsts.map((t) => t.toFixed(0)).join(', ')})`);
} finally {
  await env.close();
}
