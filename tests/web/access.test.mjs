// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page without a mouse and for a screen reader: the keyboard and a
// game controller play, the accessible layer over the canvas shows up in
// Chromium's accessibility tree (the board as a grid of named cells, the
// controls as buttons, a live region with the news) and a few moves are
// played through it; two fingers may zoom while one finger still drags.
import assert from 'node:assert/strict';
import {mkdirSync, writeFileSync} from 'node:fs';
import {after, before, describe, test} from 'node:test';
import {start} from './browser.mjs';
import {EASY, NEW, PHONE, SHOTS, SLIDE, TABLET, TUTORIAL_DONE, emptyTile, find, fingerDrag, fullTray,
        openGame, pageSpot, rest, tilePath, unexpectedErrors, waitFor} from './game.mjs';

let env;
before(async () => { env = await start(); });
after(async () => { await env?.close(); });

// The name of what has the page's focus (the layer follows the game's).
const focusedName = (page) => page.evaluate(() => document.activeElement?.getAttribute('aria-label') || '');

// Tabs until the focused control's name matches; its name.
async function tabTo(page, pattern) {
  for (let i = 0; i < 40; i++) {
    await page.keyboard.press('Tab');
    await rest(page, 0.05);
    const name = await focusedName(page);
    if (pattern.test(name)) return name;
  }
  throw new Error(`no control named ${pattern} on the way round`);
}

// Chromium's own accessibility tree, as a screen reader gets it: the nodes
// that are not ignored, with their role, name and children.
async function axTree(page) {
  const cdp = await page.context().newCDPSession(page);
  const {nodes} = await cdp.send('Accessibility.getFullAXTree');
  await cdp.detach();
  const byId = new Map(nodes.map((n) => [n.nodeId, n]));
  const build = (n) => {
    const kids = (n.childIds || []).map((id) => byId.get(id)).filter(Boolean).flatMap((c) => {
      const built = build(c);
      return c.ignored ? built.children : [built];
    });
    return {role: n.role?.value, name: n.name?.value || '', focused: !!n.properties?.find(
      (p) => p.name === 'focused' && p.value.value), selected: !!n.properties?.find(
      (p) => p.name === 'selected' && p.value.value), children: kids};
  };
  return build(nodes[0]);
}

const walk = (node, out = []) => { out.push(node); node.children.forEach((c) => walk(c, out)); return out; };
const ofRole = (tree, role) => walk(tree).filter((n) => n.role === role);
const print = (node, depth = 0) => [`${'  '.repeat(depth)}${node.role}${node.name ? ` "${node.name}"` : ''}` +
    `${node.focused ? ' (focused)' : ''}${node.selected ? ' (selected)' : ''}`,
  ...node.children.map((c) => print(c, depth + 1))].join('\n');

async function waitForAx(page, check, what, timeout = 5000) {
  const end = Date.now() + timeout;
  for (;;) {
    const tree = await axTree(page);
    const found = check(tree);
    if (found) return found;
    if (Date.now() > end) throw new Error(`${what} not in the accessibility tree:\n${print(tree)}`);
    await page.waitForTimeout(100);
  }
}

// Home, Easy, new and the tutorial closed, all by keys.
async function boardByKeys(page) {
  await tabTo(page, /easy/i);
  await page.keyboard.press('Enter');
  await waitFor(page, NEW);
  await rest(page, SLIDE);
  await tabTo(page, /new/i);
  await page.keyboard.press('Enter');
  await waitFor(page, TUTORIAL_DONE);
  await rest(page, SLIDE);
  await tabTo(page, /done|got it|play|close/i);
  await page.keyboard.press('Enter');
  await waitFor(page, 'TutorialPopup', false);
  await rest(page, SLIDE);
}

// The game's value under a tile's topping (its sprite's tray), 0 for none.
async function spriteAt(page, x, y) {
  return (await find(page, tilePath(x, y) + '/Icon')).sprite;
}

describe('the page without a mouse', () => {
  test('keys reach the board and play: a topping by digit, a mark, lift, undo and redo', async () => {
    const page = await openGame(env.browser, env.base, PHONE);
    await rest(page, 1.6);
    await boardByKeys(page);
    // The arrows move the selected tile from the top left corner.
    const empty = await emptyTile(page);
    await page.keyboard.press('ArrowRight');
    await rest(page, 0.05);
    await page.keyboard.press('ArrowLeft');
    for (let i = 0; i < empty.x; i++) await page.keyboard.press('ArrowRight');
    for (let i = 0; i < empty.y; i++) await page.keyboard.press('ArrowDown');
    await rest(page, 0.1);
    assert.equal((await find(page, empty.path + '/Selected')).visible, true, 'the empty tile is selected');
    assert.match(await focusedName(page), new RegExp(`^row ${empty.y + 1}, column ${empty.x + 1}: empty`));
    await page.keyboard.press('Shift+Digit3');
    await rest(page, 0.1);
    assert.equal((await find(page, empty.path + '/Pencils/Pencil 3')).visible, true, 'shift+3 marks');
    await page.keyboard.press('Digit5');
    await rest(page, 0.1);
    const placed = await spriteAt(page, empty.x, empty.y);
    assert.notEqual(placed, '', '5 places a topping');
    await page.keyboard.press('Backspace');
    await rest(page, 0.1);
    assert.equal(await spriteAt(page, empty.x, empty.y), '', 'backspace lifts it');
    await page.keyboard.press('Control+z');
    await rest(page, 0.1);
    assert.equal(await spriteAt(page, empty.x, empty.y), placed, 'ctrl+z undoes the lift');
    await page.keyboard.press('Control+Shift+Z');
    await rest(page, 0.1);
    assert.equal(await spriteAt(page, empty.x, empty.y), '', 'ctrl+shift+z redoes it');
    // P pauses: the cover hides the board.
    await page.keyboard.press('p');
    await rest(page, 0.6);
    assert.equal((await find(page, 'BoardUI/PauseOverlay')).visible, true, 'p pauses');
    assert.deepEqual(unexpectedErrors(page), []);
    await page.context().close();
  });

  test('the browser keeps its own shortcuts', async () => {
    const page = await openGame(env.browser, env.base, PHONE);
    const prevented = await page.evaluate(() => {
      const seen = [];
      window.addEventListener('keydown', (e) => seen.push([e.key, e.ctrlKey, e.defaultPrevented]));
      for (const [key, code, ctrlKey] of [['r', 'KeyR', true], ['l', 'KeyL', true], ['F5', 'F5', false],
                                          ['z', 'KeyZ', true], ['Tab', 'Tab', false]]) {
        window.dispatchEvent(new KeyboardEvent('keydown', {key, code, ctrlKey, cancelable: true}));
      }
      return seen.map(([k, c, p]) => `${c ? 'ctrl+' : ''}${k}:${p}`);
    });
    assert.deepEqual(prevented, ['ctrl+r:false', 'ctrl+l:false', 'F5:false', 'ctrl+z:true', 'Tab:true']);
    await page.context().close();
  });

  test('a controller in the standard mapping: D-pad, A, X and Start', async () => {
    const {name, ...options} = PHONE;
    const context = await env.browser.newContext(options);
    // A stand-in controller the test presses; the page reads it through the
    // Gamepad API as it reads a real one.
    await context.addInitScript(() => {
      const pad = {index: 0, id: 'test pad', connected: true, mapping: 'standard',
                   buttons: Array.from({length: 17}, () => ({pressed: false, value: 0})), axes: [0, 0, 0, 0]};
      window.testPad = pad;
      navigator.getGamepads = () => [pad];
    });
    const page = await context.newPage();
    page.errors = [];
    page.on('pageerror', (e) => page.errors.push(e.message));
    await page.goto(env.base + '?nosw&seed=7');
    await rest(page, 1.6);
    await boardByKeys(page);
    await page.evaluate(() => window.dispatchEvent(new Event('gamepadconnected')));
    const press = async (button) => {
      await page.evaluate((b) => { testPad.buttons[b].pressed = true; }, button);
      await rest(page, 0.1);
      await page.evaluate((b) => { testPad.buttons[b].pressed = false; }, button);
      await rest(page, 0.1);
    };
    await press(15);  // the first press of the D-pad selects the top left tile
    assert.match(await focusedName(page), /^row 1, column 1: /);
    await press(15);  // D-pad right
    assert.match(await focusedName(page), /^row 1, column 2: /);
    await press(13);  // D-pad down
    assert.match(await focusedName(page), /^row 2, column 2: /);
    await press(9);   // Start pauses
    await rest(page, 0.5);
    assert.equal((await find(page, 'BoardUI/PauseOverlay')).visible, true, 'start pauses');
    assert.deepEqual(page.errors, []);
    await context.close();
  });
});

describe('the page for a screen reader', () => {
  test('the board is a grid of named cells, played through the accessibility tree', async () => {
    const page = await openGame(env.browser, env.base, PHONE);
    await rest(page, 1.6);
    // The home screen's controls are named buttons.
    const home = await waitForAx(page, (t) => ofRole(t, 'button').length >= 3 && t, 'the home buttons');
    assert.ok(ofRole(home, 'button').some((b) => /easy/i.test(b.name)), print(home));
    await page.getByRole('button', {name: /easy/i}).dispatchEvent('click');
    await waitFor(page, NEW);
    await rest(page, SLIDE);
    await page.getByRole('button', {name: /new/i}).first().dispatchEvent('click');
    await waitFor(page, TUTORIAL_DONE);
    await rest(page, SLIDE);
    await page.keyboard.press('Escape');
    await waitFor(page, 'TutorialPopup', false);
    await rest(page, SLIDE);

    const board = await waitForAx(page, (t) => ofRole(t, 'grid')[0], 'the board grid');
    const rows = ofRole(board, 'row');
    assert.deepEqual(rows.map((r) => r.name), Array.from({length: 9}, (_, i) => `row ${i + 1}`));
    const cells = ofRole(board, 'gridcell');
    assert.equal(cells.length, 81);
    cells.forEach((c, i) => assert.match(c.name,
        new RegExp(`^row ${Math.floor(i / 9) + 1}, column ${i % 9 + 1}: (empty|.+, given)$`)));
    const text = print(board);
    mkdirSync(SHOTS, {recursive: true});
    writeFileSync(`${SHOTS}/board-accessibility-tree.txt`, text + '\n');
    console.log(text.split('\n').slice(0, 14).join('\n') + '\n  ...');

    // A screen reader's click on an empty cell selects its tile ...
    const empty = cells.find((c) => c.name.endsWith(': empty'));
    await page.getByRole('gridcell', {name: empty.name, exact: true}).dispatchEvent('click');
    const selected = await waitForAx(page, (t) => ofRole(t, 'gridcell').find((c) => c.selected && c.focused),
                                     'a selected, focused cell');
    assert.equal(selected.name, empty.name);
    // ... a tray pressed through the tree marks it, a topping by key fills
    // it, and the live region tells of the placement.
    const where = empty.name.slice(0, empty.name.indexOf(':'));
    const trays = await waitForAx(page, (t) => {
      const found = ofRole(t, 'button').filter((b) => / tray, \d+ left$/.test(b.name));
      return found.length === 9 && found;
    }, 'the nine trays');
    const marking = trays[1].name.replace(/ tray, \d+ left$/, '');
    await page.getByRole('button', {name: trays[1].name, exact: true}).dispatchEvent('click');
    await waitForAx(page, (t) => ofRole(t, 'gridcell').find((c) => c.name === `${where}: empty, mark ${marking}`),
                    'the marked cell');
    // The trays in order of value: the first that still holds a topping.
    const value = trays.findIndex((b) => !b.name.endsWith(' 0 left')) + 1;
    const tray = trays[value - 1];
    await page.keyboard.press(`Digit${value}`);
    const filled = await waitForAx(page, (t) => ofRole(t, 'gridcell').find(
        (c) => c.name.startsWith(where + ': ') && !c.name.includes('empty')), 'the filled cell');
    const news = await page.locator('[role=status]').textContent();
    assert.match(news, new RegExp(`placed at ${where}`));
    assert.equal(news.includes('in conflict'), filled.name.endsWith(', in conflict'), `${news} / ${filled.name}`);
    // The tray's count went down by the one placed.
    const left = (name) => +/(\d+) left$/.exec(name)[1];
    await waitForAx(page, (t) => ofRole(t, 'button').find(
        (b) => b.name.startsWith(tray.name.replace(/\d+ left$/, '')) && left(b.name) === left(tray.name) - 1),
                    'the tray one topping lighter');
    await page.keyboard.press('Delete');
    await waitForAx(page, (t) => ofRole(t, 'gridcell').find((c) => c.name === where + ': empty'),
                    'the emptied cell');
    assert.match(await page.locator('[role=status]').textContent(), new RegExp(`taken off ${where}`));
    assert.deepEqual(unexpectedErrors(page), []);
    await page.context().close();
  });
});

describe('a screen reader\'s focus', () => {
  test('moves the game\'s: Return then presses the button the reader is on', async () => {
    const page = await openGame(env.browser, env.base, PHONE);
    await rest(page, 1.6);
    await waitForAx(page, (t) => ofRole(t, 'button').some((b) => /^hard/i.test(b.name)), 'the Hard button');
    await page.getByRole('button', {name: /^hard/i}).focus();
    await rest(page, 0.1);
    assert.match(await focusedName(page), /^hard/i, 'the page keeps the focus where the reader put it');
    await page.keyboard.press('Enter');
    await waitFor(page, NEW);
    assert.equal((await find(page, 'ModeUI/Title')).text, 'Hard');
    assert.deepEqual(unexpectedErrors(page), []);
    await page.context().close();
  });
});

describe('zoom', () => {
  for (const device of [PHONE, TABLET]) {
    test(`two fingers may zoom the page on a ${device.name}, one finger still drags`, async () => {
      const page = await openGame(env.browser, env.base, device);
      const viewport = await page.evaluate(() => document.querySelector('meta[name=viewport]').content);
      assert.doesNotMatch(viewport, /user-scalable\s*=\s*no|maximum-scale/);
      assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById('game')).touchAction),
                   'pinch-zoom');
      await rest(page, 1.6);
      await page.getByRole('button', {name: /easy/i}).dispatchEvent('click');
      await waitFor(page, NEW);
      await rest(page, SLIDE);
      await page.getByRole('button', {name: /new/i}).first().dispatchEvent('click');
      await waitFor(page, TUTORIAL_DONE);
      await rest(page, SLIDE);
      await page.keyboard.press('Escape');
      await waitFor(page, 'TutorialPopup', false);
      await rest(page, SLIDE);
      const tile = await emptyTile(page);
      const tray = await fullTray(page);
      await fingerDrag(page, await pageSpot(page, tray.name), await pageSpot(page, tile.path));
      await rest(page, SLIDE);
      assert.equal(await spriteAt(page, tile.x, tile.y), tray.sprite, 'the drag placed the topping');
      await page.context().close();
    });
  }
});
