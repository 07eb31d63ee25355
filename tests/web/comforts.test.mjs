// The player comforts that need the page itself: drag feedback follows
// the kind of pointer (Pointer Events' pointerType), and the backup's
// download and upload in the setting popup.
import assert from 'node:assert/strict';
import {after, before, describe, test} from 'node:test';
import {start} from './browser.mjs';
import {EASY, ENTRANCE, NEW, PHONE, SLIDE, TUTORIAL_DONE, emptyTile, find, fullTray, openGame,
        pageSpot, rest, tap, tilePath, unexpectedErrors, waitFor} from './game.mjs';

let env;
before(async () => { env = await start(); });
after(async () => { await env?.close(); });

const frame = (page) => page.evaluate(() => new Promise(requestAnimationFrame));

// Home, Easy, new, the first board's tutorial closed.
async function openBoard(page) {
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
}

// Finger and mouse, each pressed on a tray and held over an empty tile:
// how far above the pointer the carried topping floats (canvas pixels),
// and whether the ghost shows where it would land.
const POINTERS = {
  async touch(page, from, to) {
    const cdp = await page.context().newCDPSession(page);
    const send = (type, p) => cdp.send('Input.dispatchTouchEvent',
                                       {type, touchPoints: p ? [{x: p.x, y: p.y, id: 1}] : []});
    await send('touchStart', from);
    await frame(page);
    for (let i = 1; i <= 8; i++) {
      await send('touchMove', {x: from.x + (to.x - from.x) * i / 8, y: from.y + (to.y - from.y) * i / 8});
      await frame(page);
    }
    return async () => { await send('touchEnd'); await frame(page); await cdp.detach(); };
  },
  async mouse(page, from, to) {
    await page.mouse.move(from.x, from.y);
    await page.mouse.down();
    await frame(page);
    for (let i = 1; i <= 8; i++) {
      await page.mouse.move(from.x + (to.x - from.x) * i / 8, from.y + (to.y - from.y) * i / 8);
      await frame(page);
    }
    return async () => { await page.mouse.up(); await frame(page); };
  },
};

describe('drag feedback follows the pointer\'s kind', () => {
  test('a finger sees the topping lifted a tile and its ghost; the mouse carries it under the pointer', async () => {
    const page = await openGame(env.browser, env.base, PHONE);
    await openBoard(page);
    const a = await find(page, tilePath(0, 0));
    const b = await find(page, tilePath(0, 1));
    const pitch = Math.abs(a.y - b.y);
    const seen = {};
    // Touch first, then the mouse, then touch again: each press decides.
    for (const kind of ['touch', 'mouse', 'touch']) {
      const tile = await emptyTile(page);
      const tray = await fullTray(page);
      const target = await find(page, tile.path);
      const release = await POINTERS[kind](page, await pageSpot(page, tray.name), await pageSpot(page, tile.path));
      await frame(page);
      const carried = await find(page, 'FloatingTopping');
      const ghost = await find(page, 'Ghost');
      await release();
      await rest(page, SLIDE);
      assert.ok(carried.found && carried.visible, `${kind}: a topping is carried`);
      seen[kind] = {lift: carried.y - target.y, dx: carried.x - target.x, ghost: ghost.found && ghost.visible};
      // The drop goes where the pointer is released, lifted or not.
      assert.equal((await find(page, tile.path + '/Icon')).sprite, tray.sprite, `${kind}: placed`);
    }
    assert.ok(Math.abs(seen.touch.lift - pitch) < pitch * 0.25,
              `touch: lifted ${seen.touch.lift} px, a tile is ${pitch}`);
    assert.ok(seen.touch.ghost, 'touch: the ghost shows on the tile that would receive it');
    assert.ok(Math.abs(seen.mouse.lift) < 2 && Math.abs(seen.mouse.dx) < 2,
              `mouse: under the pointer, ${seen.mouse.dx}, ${seen.mouse.lift} px away`);
    assert.equal(seen.mouse.ghost, false, 'mouse: no ghost');
    assert.deepEqual(unexpectedErrors(page), []);
    await page.context().close();
  });
});
