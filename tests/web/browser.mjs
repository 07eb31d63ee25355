// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Headless Chromium (Debian's, found on PATH or in SP_CHROMIUM) on the web
// build served from 127.0.0.1, for the page tests and the budgets.
import {execFileSync} from 'node:child_process';
import {dirname, resolve} from 'node:path';
import {fileURLToPath} from 'node:url';
import {chromium} from 'playwright-core';
import {serve} from './serve.mjs';

export const ROOT = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
export const SITE = resolve(ROOT, process.env.SP_WEB_SITE || 'build/web');

function findChromium() {
  if (process.env.SP_CHROMIUM) return process.env.SP_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`]).toString().trim();
    } catch {}
  }
  throw new Error('no chromium on PATH (scripts/setup installs Debian\'s; or set SP_CHROMIUM)');
}

// The browser with a closed network's flags: nothing but the page's server,
// which serves `site` (the web build, or a function naming the folder anew
// for each request) and tells `onServe` of each file.
export async function start({site = SITE, onServe} = {}) {
  const server = await serve(site, 0, {onServe});
  const browser = await chromium.launch({
    executablePath: findChromium(),
    args: ['--disable-gpu', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync', '--disable-quic'],
  });
  const base = `http://127.0.0.1:${server.address().port}/`;
  return {
    base,
    browser,
    async close() {
      await browser.close();
      await new Promise((done) => server.close(done));
    },
  };
}

// Waits until the game has drawn `frames` frames with every sprite and font in.
export async function settled(page, frames = 3) {
  await page.waitForFunction(
      (n) => window.Module && Module.spPage && Module.spPage.frames >= n && Module.spPage.pending === 0,
      frames, {timeout: 15000});
  // One more frame, drawn with everything loaded.
  const seen = await page.evaluate(() => Module.spPage.frames);
  await page.waitForFunction((n) => Module.spPage.frames > n, seen);
}
