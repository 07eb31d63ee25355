// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The site as a player's browser gets it: the sounds as Opus and the font
// as WOFF2 (each with its fallback), and a new version of the site offered
// to a page that runs the old one.
import assert from 'node:assert/strict';
import {cpSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {after, before, describe, test} from 'node:test';
import {SITE, settled, start} from './browser.mjs';
import {EASY, NEW, PHONE, tap, unexpectedErrors, waitFor} from './game.mjs';

const SOUNDS = readdirSync(join(SITE, 'assets/sounds')).filter((f) => f.endsWith('.opus'))
                   .map((f) => f.replace(/\.opus$/, ''));

// A fresh phone page on `base + query`, with the files it asked the
// server for (service worker answers included) and its console's errors.
async function openPhone(browser, url, {init, route} = {}) {
  const {name, ...device} = PHONE;
  const context = await browser.newContext(device);
  if (route) await context.route(route.pattern, route.handler);
  const page = await context.newPage();
  if (init) await page.addInitScript(init);
  page.requested = [];
  page.errors = [];
  page.on('request', (r) => page.requested.push(new URL(r.url()).pathname));
  page.on('console', (m) => { if (m.type() === 'error') page.errors.push(m.text()); });
  page.on('pageerror', (e) => page.errors.push(e.message));
  await page.goto(url);
  await settled(page);
  return page;
}

describe('the compressed sounds and font', () => {
  let env;
  before(async () => { env = await start(); });
  after(async () => { await env?.close(); });

  test('every sound decodes as Opus to its WAV\'s length and loudness', async () => {
    assert.ok(SOUNDS.length >= 7, `sounds: ${SOUNDS}`);
    const page = await openPhone(env.browser, env.base + '?nosw');
    const decoded = await page.evaluate(async (names) => {
      const context = new OfflineAudioContext(1, 1, 48000);
      const measure = async (url) => {
        const buffer = await context.decodeAudioData(await (await fetch(url)).arrayBuffer());
        const samples = buffer.getChannelData(0);
        let sum = 0;
        for (const s of samples) sum += s * s;
        return {seconds: buffer.duration, rms: Math.sqrt(sum / samples.length)};
      };
      const out = {};
      for (const name of names) {
        out[name] = {opus: await measure(`assets/sounds/${name}.opus`),
                     wav: await measure(`assets/sounds/${name}.wav`)};
      }
      return out;
    }, SOUNDS);
    for (const [name, {opus, wav}] of Object.entries(decoded)) {
      assert.ok(Math.abs(opus.seconds - wav.seconds) < 0.01, `${name}: ${opus.seconds} s against ${wav.seconds} s`);
      assert.ok(wav.rms > 0.01, `${name}: the WAV is silent`);
      assert.ok(Math.abs(opus.rms / wav.rms - 1) < 0.1, `${name}: loudness ${opus.rms} against ${wav.rms}`);
    }
    await page.context().close();
  });

  // Which file of the button's sound the game fetches when a button is
  // pressed (a sound is fetched when first played): the Opus one, or the
  // WAV when the browser cannot have the Opus.
  const cases = [
    {name: 'a browser that plays Opus fetches the Opus files alone', fetched: '.opus'},
    {name: 'a browser that says it cannot play Opus in Ogg fetches the WAVs alone', fetched: '.wav',
     init: () => {
       const own = HTMLMediaElement.prototype.canPlayType;
       HTMLMediaElement.prototype.canPlayType = function(type) {
         return /opus/.test(type) ? '' : own.call(this, type);
       };
     }},
    {name: 'an Opus file that does not decode falls back to its WAV', fetched: '.wav', alsoTried: '.opus',
     route: {pattern: '**/*.opus', handler: (r) => r.fulfill({status: 200, body: 'not a sound'})},
     // Chromium's own word on the failed decoding.
     expectedErrors: /^Unable to decode audio data$/},
  ];
  for (const c of cases) {
    test(c.name, async () => {
      const page = await openPhone(env.browser, env.base + '?nosw&seed=7', c);
      await waitFor(page, EASY);
      await tap(page, EASY);
      const fetched = (ext) => page.requested.filter((p) => p.startsWith('/assets/sounds/') && p.endsWith(ext))
                                   .map((p) => p.split('/').pop()).sort();
      for (let waited = 0; fetched(c.fetched).length === 0 && waited < 5000; waited += 50) {
        await page.waitForTimeout(50);
      }
      await page.waitForTimeout(300);  // nothing more comes
      assert.deepEqual(fetched(c.fetched), ['button' + c.fetched]);
      const other = c.fetched === '.opus' ? '.wav' : '.opus';
      assert.deepEqual(fetched(other), c.alsoTried === other ? ['button' + other] : []);
      assert.deepEqual(unexpectedErrors(page).filter((e) => !c.expectedErrors?.test(e)), []);
      await page.context().close();
    });
  }

  test('the WOFF2 font draws what the TrueType one draws, and stands in for it', async () => {
    const picture = async (route) => {
      const page = await openPhone(env.browser, env.base + '?nosw&seed=7', {route});
      await page.waitForTimeout(1500);  // the splash's motion at rest
      await settled(page);
      const shot = await page.evaluate(() => document.getElementById('game').toDataURL());
      const fonts = page.requested.filter((p) => p.startsWith('/assets/fonts/'));
      await page.context().close();
      return {shot, fonts};
    };
    const woff2 = await picture();
    const ttf = await picture({pattern: '**/*.woff2', handler: (r) => r.abort()});
    assert.deepEqual(woff2.fonts, ['/assets/fonts/Comfortaa-Bold.woff2']);
    assert.deepEqual(ttf.fonts, ['/assets/fonts/Comfortaa-Bold.woff2', '/assets/fonts/Comfortaa-Bold.ttf']);
    assert.ok(woff2.shot === ttf.shot, 'the home screen differs between the two fonts');
  });
});

describe('a new version of the site', () => {
  // Two builds of the site: A as built, B with another page and so another
  // version, as scripts/web writes it.
  let env;
  let root;
  let served;
  const versionOf = (dir) => readFileSync(join(dir, 'sw.js'), 'utf8').match(/const VERSION = '(\w+)'/)[1];
  before(async () => {
    root = mkdtempSync(join(tmpdir(), 'sp-site-'));
    for (const name of ['A', 'B']) cpSync(SITE, join(root, name), {recursive: true});
    const b = join(root, 'B');
    const page = readFileSync(join(b, 'index.html'), 'utf8');
    writeFileSync(join(b, 'index.html'), page.replace('<head>', '<head>\n<meta name="sp-build" content="B">'));
    const sw = readFileSync(join(b, 'sw.js'), 'utf8');
    writeFileSync(join(b, 'sw.js'), sw.replace(/const VERSION = '\w+'/, `const VERSION = '${versionOf(b)}b'`));
    served = join(root, 'A');
    env = await start({site: () => served});
  });
  after(async () => {
    await env?.close();
    rmSync(root, {recursive: true, force: true});
  });

  // The page on version A, held by A's service worker; then the site
  // switches to B and the page comes back into view, when it looks.
  async function openOnA() {
    served = join(root, 'A');
    const page = await openPhone(env.browser, env.base + '?seed=7');
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    served = join(root, 'B');
    await page.evaluate(() => {
      for (const state of ['hidden', 'visible']) {
        Object.defineProperty(document, 'visibilityState', {value: state, configurable: true});
        document.dispatchEvent(new Event('visibilitychange'));
      }
    });
    await page.locator('#sp-update').waitFor({timeout: 10000});
    return page;
  }
  const build = (page) => page.evaluate(() => document.querySelector('meta[name="sp-build"]')?.content || 'A');
  const caches = (page) => page.evaluate(() => window.caches.keys());

  test('asks, and Reload starts the new version', async () => {
    const page = await openOnA();
    assert.equal(await page.locator('#sp-update').getAttribute('role'), 'alertdialog');
    assert.equal(await page.locator('#sp-update-message').textContent(), 'A new version is ready. Reload?');
    const reload = page.locator('#sp-update-reload');
    const box = await reload.boundingBox();
    assert.ok(box.height >= 44 && box.width >= 44, `Reload is ${box.width}x${box.height}`);
    assert.equal(await build(page), 'A');
    await Promise.all([page.waitForEvent('load'), reload.click()]);
    await settled(page);
    assert.equal(await build(page), 'B');
    assert.deepEqual(await caches(page), [`sudoku-pizzeria-${versionOf(join(root, 'B'))}`]);
    assert.equal(await page.locator('#sp-update').count(), 0);
    assert.deepEqual(unexpectedErrors(page), []);
    await page.context().close();
  });

  test('Later keeps the running version and asks no more', async () => {
    const page = await openOnA();
    await page.locator('#sp-update-later').click();
    assert.equal(await page.locator('#sp-update').count(), 0);
    await page.waitForTimeout(300);
    assert.equal(await build(page), 'A');
    // The game goes on, on A's files; B waits for every page of A to close.
    await waitFor(page, EASY);
    await tap(page, EASY);
    await waitFor(page, NEW);
    assert.ok(await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).waiting !== null));
    assert.equal(await page.locator('#sp-update').count(), 0);
    await page.context().close();
  });
});
