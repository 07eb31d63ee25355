// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's progress in the page's storage, as a player meets it: items
// of an earlier version taken over, damaged values kept aside, a full
// storage told on screen, and one writing tab at a time.
import assert from 'node:assert/strict';
import {after, before, describe, test} from 'node:test';
import {settled, start} from './browser.mjs';
import {ENTRANCE, PHONE, find, openGame, rest, unexpectedErrors, waitFor} from './game.mjs';

let env;
before(async () => { env = await start(); });
after(async () => { await env?.close(); });

const PREFIX = 'sudoku-pizzeria/';
const COINS = 'ModeSelectUI/Content/CoinBalance/Amount';
const items = (page) => page.evaluate(() => Object.fromEntries(Object.entries(localStorage)));

// A page of the site that is not the game, for the storage to be set up
// before the game reads it.
async function withItems(entries) {
  const {name, ...options} = PHONE;
  const context = await env.browser.newContext(options);
  const page = await context.newPage();
  await page.goto(env.base + 'icon.svg');
  await page.evaluate((e) => { for (const [k, v] of Object.entries(e)) localStorage.setItem(k, v); }, entries);
  return context;
}

async function openIn(context) {
  const page = await context.newPage();
  page.errors = [];
  page.on('console', (m) => { if (m.type() === 'error') page.errors.push(m.text()); });
  page.on('pageerror', (e) => page.errors.push(e.message));
  await page.goto(env.base + '?nosw&seed=7');
  await settled(page);
  await rest(page, ENTRANCE);
  return page;
}

describe('the game\'s items in the page\'s storage', () => {
  test('an earlier version\'s items are taken over, and other pages\' left alone', async () => {
    const context = await withItems({'default-save/COIN': 'i:1234', 'NO_AUDIO': 'i:1',
                                     'theme': 'dark', 'other-app': '{"x":1}'});
    const page = await openIn(context);
    const balance = Number((await find(page, COINS)).text.replace(/\D/g, ''));
    assert.ok(balance >= 1234, `the old balance is there (${balance})`);
    const after = await items(page);
    assert.equal(after['default-save/COIN'], undefined, 'moved, not copied');
    assert.match(after[PREFIX + 'default-save/COIN'], /^i:\d+$/);
    assert.equal(after[PREFIX + 'NO_AUDIO'], 'i:1');
    assert.equal(after.theme, 'dark');
    assert.equal(after['other-app'], '{"x":1}');
    assert.deepEqual(unexpectedErrors(page), []);
    await context.close();
  });

  test('a coin balance that is no number, too big or negative is kept aside, and none is shown', async () => {
    for (const damaged of ['i:abc', 'i:99999999999', 'i:-5']) {
      const context = await withItems({'sudoku-pizzeria': 'moved', [PREFIX + 'default-save/COIN']: damaged});
      const page = await openIn(context);
      const stored = await items(page);
      const kept = Object.entries(stored).filter(([k]) => k.startsWith(PREFIX + 'aside/default-save/COIN/'));
      assert.deepEqual(kept.map(([, v]) => v), ['s:' + damaged], damaged);
      const balance = (await find(page, COINS)).text;
      assert.doesNotMatch(balance, /-|99999/, `${damaged} shows ${balance}`);
      await context.close();
    }
  });

  test('the game asks the browser to keep its storage', async () => {
    const context = await withItems({});
    await context.addInitScript(() => {
      window.persistAsked = 0;
      const storage = navigator.storage;
      const persist = storage.persist.bind(storage);
      storage.persist = () => { window.persistAsked += 1; return persist(); };
    });
    const page = await openIn(context);
    assert.equal(await page.evaluate(() => window.persistAsked), 1);
    await context.close();
  });

  test('a full storage is told on screen: progress not saved', async () => {
    const context = await withItems({});
    await context.addInitScript(() => {
      Storage.prototype.setItem = function() { throw new DOMException('full', 'QuotaExceededError'); };
    });
    const page = await openIn(context);
    const title = await waitFor(page, 'NoticePopup/Card/Title');
    assert.equal(title.text, 'Progress not saved');
    await context.close();
  });
});

// What a tab's pause saves: the toppings record, absent from a store that
// has never been paused.
const setHidden = (page, hidden) => page.evaluate((h) => {
  Object.defineProperty(document, 'visibilityState', {value: h ? 'hidden' : 'visible', configurable: true});
  document.dispatchEvent(new Event('visibilitychange'));
}, hidden);
async function pauseSaves(page) {
  await page.evaluate(() => localStorage.removeItem('sudoku-pizzeria/topping'));
  await setHidden(page, true);
  await setHidden(page, false);
  return (await items(page))[PREFIX + 'topping'] !== undefined;
}
const notice = (page) => page.evaluate(() => {
  const box = document.getElementById('sp-store-notice');
  return box ? box.querySelector('p').textContent : null;
});

describe('two tabs of the game', () => {
  test('the second is told and saves nothing until it takes over; then the first stops', async () => {
    const context = await withItems({});
    const first = await openIn(context);
    await first.waitForFunction(() => navigator.locks.query().then((s) => s.held.length === 1));
    assert.equal(await notice(first), null, 'the first tab plays and writes');
    const second = await openIn(context);
    await second.waitForSelector('#sp-store-notice');
    assert.match(await notice(second), /open in another tab/);
    assert.equal(await pauseSaves(second), false, 'the second tab does not write');
    assert.equal(await pauseSaves(first), true, 'the first still does');

    const reloaded = second.waitForEvent('load');
    await second.click('#sp-store-notice button');
    await reloaded;
    await settled(second);
    await first.waitForSelector('#sp-store-notice');
    assert.match(await notice(first), /taken over in another tab/);
    assert.equal(await notice(second), null);
    assert.equal(await pauseSaves(first), false, 'the first tab stopped writing');
    assert.equal(await pauseSaves(second), true, 'the second writes now');
    assert.deepEqual(unexpectedErrors(first), []);
    assert.deepEqual(unexpectedErrors(second), []);
    await context.close();
  });
});
