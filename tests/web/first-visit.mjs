// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// What a player's first visit downloads, counted by the page's server: a
// fresh browser profile (no HTTP cache, no service worker) opens the game
// on a phone; every file served before the game's first frame counts for
// the first frame, and everything served until the service worker holds
// its offline copy counts for the whole visit. Bytes are as served here
// (no compression) and as a host that gzips every answer would send them
// (gzip -9; the compressed formats barely shrink). By kind of file.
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

// Serves `site` to one cold visit; answers the files served before the
// first frame and over the whole visit, each as {path, bytes, gzip}.
export async function firstVisit(site = SITE) {
  const served = [];
  const env = await start({
    site,
    onServe: (path, bytes) => served.push({path, bytes, at: Date.now()}),
  });
  try {
    const {name, ...device} = PHONE;
    const context = await env.browser.newContext(device);
    const page = await context.newPage();
    await page.goto(env.base + '?seed=7');
    await page.waitForFunction(() => window.Module && Module.spPage && Module.spPage.firstFrame > 0,
                               null, {timeout: 30000});
    const firstFrame = await page.evaluate(() => performance.timeOrigin + Module.spPage.firstFrame);
    await page.evaluate(() => navigator.serviceWorker.ready);
    // The worker's install has fetched its list once the site goes quiet.
    for (let count = -1; count !== served.length;) {
      count = served.length;
      await page.waitForTimeout(500);
    }
    await context.close();
    const sized = served.map((s) => ({...s, gzip: gzipSync(readFileSync(join(site, s.path.endsWith('/') ? s.path + 'index.html' : s.path)), {level: 9}).length}));
    return {beforeFirstFrame: sized.filter((s) => s.at <= firstFrame), whole: sized};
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
  const lines = ['kind        first frame: files    KiB  gzip KiB | whole visit: files    KiB  gzip KiB'];
  const row = (label, first, whole) => lines.push(
      `${label.padEnd(24)}${String(first.files).padStart(6)} ${kb(first.bytes).padStart(7)} ` +
      `${kb(first.gzip).padStart(9)} |${String(whole.files).padStart(19)} ${kb(whole.bytes).padStart(7)} ` +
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
}
