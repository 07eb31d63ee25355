// SPDX-FileCopyrightText: 2026 Sudoku Pizzeria maintainers
// SPDX-License-Identifier: GPL-3.0-or-later

// Frame pacing of the game's page against a blank page in the same
// browser: the intervals between animation frames as the page itself sees
// them, at rest and while a finger carries a topping over the board. Used
// by the page tests (a loose bound on the ratio) and the budgets (figures).
import {EASY, NEW, SLIDE, TUTORIAL_DONE, emptyTile, fingerPath, fullTray, pageSpot, rest, tap, tilePath,
        waitFor} from './game.mjs';

export const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted.length ? sorted[Math.floor(sorted.length / 2)] : NaN;
};

// The intervals (ms) between the page's animation frames while `during`
// runs, as a second requestAnimationFrame loop beside the game's sees them.
export async function frameIntervals(page, during) {
  await page.evaluate(() => {
    const times = window.__spTimes = [];
    window.__spTiming = true;
    const tick = (t) => {
      times.push(t);
      if (window.__spTiming) requestAnimationFrame(tick);
    };
    requestAnimationFrame(tick);
  });
  await during();
  const times = await page.evaluate(() => {
    window.__spTiming = false;
    return window.__spTimes;
  });
  return times.slice(1).map((t, i) => t - times[i]);
}

// Waits about `frames` animation frames from node's side.
export const frames = (page, count) => page.evaluate((n) => new Promise((done) => {
  let left = n;
  const next = () => (--left <= 0 ? done() : requestAnimationFrame(next));
  requestAnimationFrame(next);
}), count);

// From the home screen to a first board, its tutorial closed.
export async function openBoard(page) {
  await waitFor(page, EASY);
  await rest(page, 1.6);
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

// A topping from a tray carried in `loops` circles over the grid, then
// dropped on the first empty tile: the points of the finger's path.
export async function boardDragPath(page, loops = 3) {
  const from = await pageSpot(page, (await fullTray(page)).name);
  const to = await pageSpot(page, (await emptyTile(page)).path);
  const centre = await pageSpot(page, tilePath(4, 4));
  const radius = Math.abs(centre.x - (await pageSpot(page, tilePath(1, 4))).x);
  const points = [from];
  for (let i = 0; i < 40 * loops; i++) {
    const a = (i / 40) * 2 * Math.PI;
    points.push({x: centre.x + radius * Math.cos(a), y: centre.y + radius * Math.sin(a)});
  }
  points.push(to);
  return points;
}

// A blank page of the device's size in the same browser, given the same
// finger path: the pacing the browser manages with nothing to draw.
export async function blankPacing(browser, device, points, restFrames = 60) {
  const {name, ...options} = device;
  const context = await browser.newContext(options);
  const page = await context.newPage();
  await page.setContent('<!doctype html><body style="margin:0;height:100vh;touch-action:none"></body>');
  await frames(page, 10);
  const atRest = await frameIntervals(page, () => frames(page, restFrames));
  const drag = await frameIntervals(page, () => fingerPath(page, points));
  await context.close();
  return {atRest: median(atRest), drag: median(drag)};
}
