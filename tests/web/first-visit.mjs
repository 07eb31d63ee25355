// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a player's first visit downloads, counted by the page's server: a
// fresh browser profile (no HTTP cache, no service worker) opens the game
// on a phone; every file served before the game's first frame counts for
// the first frame, and everything served until the service worker holds
// its offline copy counts for the whole visit. Bytes are as served here
// (no compression) and as a host that gzips every answer would send them
// (gzip -9; the compressed formats barely shrink). By kind of file, with
// the time to the first frame, also on a slow mobile link as Chromium's
// network emulation makes it; those visits are without the service worker,
// whose own requests the emulation does not slow (a page it answered from
// its cache would seem to load faster than the network lets it).
// Figures only: nothing here passes or fails.
//   node tests/web/first-visit.mjs [SITE]
import {readFileSync} from 'node:fs';
import {join} from 'node:path';
import {fileURLToPath} from 'node:url';
import {gzipSync} from 'node:zlib';
import {SITE, start} from './browser.mjs';
import {PHONE} from './game.mjs';

const KINDS = [
  ['wasm', /\.wasm$/],
  ['js', /\.m?js$/],
  ['page', /(\/|\.html|\.webmanifest)$/],
  ['sprites', /\.svg$/],
  ['icons', /\.png$/],
  ['sounds', /\.(wav|opus|ogg|caf|webm|m4a)$/],
  ['font', /\.(ttf|otf|woff2?)$/],
];
const kindOf = (path) => (KINDS.find(([, pattern]) => pattern.test(path)) || ['other'])[0];

// A slow mobile link: 1.6 Mbit/s down, 750 kbit/s up, 150 ms of latency.
export const SLOW_LINK = {offline: false, latency: 150, downloadThroughput: 1.6e6 / 8,
                          uploadThroughput: 750e3 / 8};

// Serves `site` to one cold visit (on `link`, network conditions as
// Chromium emulates them, without the service worker); answers the files served before the first frame
// and over the whole visit, each as {path, bytes, gzip}, and the time from
// navigation to the first frame.
export async function firstVisit(site = SITE, link = null) {
  const served = [];
  const env = await start({
    site,
    onServe: (path, bytes) => served.push({path, bytes, at: Date.now()}),
  });
  try {
    const {name, ...device} = PHONE;
    const context = await env.browser.newContext(device);
    const page = await context.newPage();
    if (link) {
      const cdp = await context.newCDPSession(page);
      await cdp.send('Network.enable');
      await cdp.send('Network.emulateNetworkConditions', link);
    }
    await page.goto(env.base + (link ? '?nosw&seed=7' : '?seed=7'));
    await page.waitForFunction(() => window.Module && Module.spPage && Module.spPage.firstFrame > 0,
                               null, {timeout: 30000});
    const firstFrameMs = await page.evaluate(() => Module.spPage.firstFrame);
    const firstFrame = await page.evaluate(() => performance.timeOrigin + Module.spPage.firstFrame);
    if (!link) await page.evaluate(() => navigator.serviceWorker.ready);
    // The worker's install has fetched its list once the site goes quiet.
    for (let count = -1; count !== served.length;) {
      count = served.length;
      await page.waitForTimeout(500);
    }
    await context.close();
    const sized = served.map((s) => ({...s, gzip: gzipSync(readFileSync(join(site, s.path.endsWith('/') ? s.path + 'index.html' : s.path)), {level: 9}).length}));
    return {beforeFirstFrame: sized.filter((s) => s.at <= firstFrame), whole: sized, firstFrameMs};
  } finally {
    await env.close();
  }
}

// The table of one visit by kind: files, bytes and gzip bytes before the
// first frame and over the whole visit.
export function table(visit) {
  const kb = (n) => (n / 1024).toFixed(1);
  const sum = (list) => list.reduce((a, s) => ({files: a.files + 1, bytes: a.bytes + s.bytes, gzip: a.gzip + s.gzip}),
                                    {files: 0, bytes: 0, gzip: 0});
  const lines = [`${''.padEnd(24)}  before the first frame |       the whole visit`,
                 `${'kind'.padEnd(24)} files     KiB  gzip KiB |  files     KiB  gzip KiB`];
  const row = (label, first, whole) => lines.push(
      `${label.padEnd(24)}${String(first.files).padStart(6)} ${kb(first.bytes).padStart(7)} ` +
      `${kb(first.gzip).padStart(9)} |${String(whole.files).padStart(7)} ${kb(whole.bytes).padStart(7)} ` +
      `${kb(whole.gzip).padStart(9)}`);
  for (const [kind] of [...KINDS, ['other']]) {
    const first = sum(visit.beforeFirstFrame.filter((s) => kindOf(s.path) === kind));
    const whole = sum(visit.whole.filter((s) => kindOf(s.path) === kind));
    if (whole.files) row(kind, first, whole);
  }
  row('total', sum(visit.beforeFirstFrame), sum(visit.whole));
  return lines.join('\n');
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const site = process.argv[2] || SITE;
  console.log(`first visit of ${site} (phone, fresh profile, service worker on):`);
  console.log(table(await firstVisit(site)));
  const times = async (link) => {
    const runs = [];
    for (let run = 0; run < 3; run++) runs.push((await firstVisit(site, link)).firstFrameMs);
    return runs.sort((a, b) => a - b).map((t) => t.toFixed(0)).join(', ') + ' ms';
  };
  console.log(`navigation to first frame, 3 cold visits: here ${await times(null)}; ` +
              `on a slow mobile link, no service worker, ${await times(SLOW_LINK)}`);
}
