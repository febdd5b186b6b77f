// Tutorial level 1 won in the page with the mouse, with touch and with the keyboard, checked
// on the screen and in the stored preferences; and the main menu's first steps with each.
import assert from "node:assert/strict";
import { after, before, beforeEach, test } from "node:test";
import { setTimeout as sleep } from "node:timers/promises";
import { launch } from "./lib/browser.js";
import {
  cellToPage,
  clickCell,
  levelRecorded,
  openGame,
  screenshot,
  storedPrefs,
  tapAt,
  tapCell,
  untilAtRest,
} from "./lib/game.js";
import { BUILD_WEB } from "./lib/paths.js";
import { distance, patch } from "./lib/png.js";
import { serve } from "./lib/server.js";

let server, browser;
before(async () => {
  server = await serve(BUILD_WEB);
});
beforeEach(async () => {
  // Each test starts with an empty store, as a first visit does.
  await browser?.close();
  browser = await launch();
});
after(async () => {
  await browser?.close();
  await server?.close();
});

// Animations that never stop (a pulsing selection) keep a page from resting; the win is
// checked on its own, so a step only waits a while for them.
async function settle(page) {
  try {
    await untilAtRest(page, 400, 8000);
  } catch {}
}

// The winning line of the level: the upper Warrior sweeps the row of three captains, the lower
// one steps up and sweeps the column with the last captain.
const WINNING_CELLS = [
  [4, 3], [4, 4], [4, 5],
  [4, 1], [4, 2], [3, 2],
];

// The same line on the keyboard: the first arrow shows the cursor at (3, 3).
const WINNING_KEYS = [
  ["ArrowRight", "ArrowRight", "Enter"], ["ArrowUp", "Enter"], ["ArrowUp", "Enter"],
  ["ArrowDown", "ArrowDown", "ArrowDown", "ArrowDown", "Enter"], ["ArrowUp", "Enter"],
  ["ArrowLeft", "Enter"],
];

async function pressKeys(page, keys) {
  for (const key of keys) {
    await page.keyboard.press(key, { delay: 60 });
    await sleep(80);
  }
}

const WAYS = {
  mouse: async (page, step) => clickCell(page, ...WINNING_CELLS[step]),
  touch: async (page, step, cdp) => tapCell(page, cdp, ...WINNING_CELLS[step]),
  keyboard: async (page, step) => pressKeys(page, WINNING_KEYS[step]),
};

async function centreOf(page, x, y, image) {
  const at = await cellToPage(page, x, y);
  return patch(image, at.x, at.y);
}

for (const [way, act] of Object.entries(WAYS)) {
  test(`tutorial level 1 is won with the ${way} and recorded`, async () => {
    const { page, problems } = await openGame(browser.context, `${server.url}?level=1&seed=1`);
    const cdp = await browser.context.newCDPSession(page);
    await cellToPage(page, 0, 0).catch(() => {
      throw new Error("no board: the page did not start tutorial level 1 from ?level=1");
    });

    // The board as laid out, once its pieces have flown in: a Warrior at (4, 3), nothing at
    // (2, 3) (the same shade of floor).
    let board, warrior, empty;
    for (const end = Date.now() + 15000; Date.now() < end; await sleep(250)) {
      await settle(page);
      board = await screenshot(page);
      warrior = await centreOf(page, 4, 3, board);
      empty = await centreOf(page, 2, 3, board);
      if (distance(warrior, empty) > 12) break;
    }
    assert.ok(distance(warrior, empty) > 12, `the Warrior's cell looks empty: ${warrior} ${empty}`);

    // Choosing the Warrior lights the cells it may step to.
    await act(page, 0, cdp);
    await settle(page);
    const chosen = await screenshot(page);
    const before = await centreOf(page, 4, 4, board);
    const lit = await centreOf(page, 4, 4, chosen);
    assert.ok(distance(before, lit) > 6, `no highlight at (4, 4): ${before} -> ${lit}`);

    for (let step = 1; step < WINNING_CELLS.length; step++) {
      await act(page, step, cdp);
      await settle(page);
    }

    // The win is saved in the page's local storage...
    await page.waitForFunction(
      (name) => {
        const text = window.localStorage.getItem(name);
        return text && JSON.parse(text).values?.levelsCompleted?.string?.[0] === "y";
      },
      "torvane.prefs",
      { timeout: 15000 },
    );
    assert.ok(levelRecorded(await storedPrefs(page), 1));

    // ...and the victory screen stands over the middle of the board.
    await settle(page);
    const won = await screenshot(page);
    const { width, height } = page.viewportSize();
    let changed = 0, samples = 0;
    for (let fx = 0.35; fx <= 0.65; fx += 0.05) {
      for (let fy = 0.35; fy <= 0.65; fy += 0.05) {
        const a = patch(board, width * fx, height * fy), b = patch(won, width * fx, height * fy);
        samples++;
        if (distance(a, b) > 20) changed++;
      }
    }
    assert.ok(changed > samples / 2, `only ${changed} of ${samples} points changed at the win`);

    // A reload reads the record back from the store.
    await page.reload();
    await page.waitForFunction(() => window.torvane && window.torvane.ready);
    assert.ok(levelRecorded(await storedPrefs(page), 1));
    assert.deepEqual(problems, []);
  });
}

// The board is up once the hook places its cells.
async function boardShows(page) {
  await cellToPage(page, 0, 0, 20000);
}

test("from the main menu the keyboard starts a match", async () => {
  const { page } = await openGame(browser.context, server.url);
  await settle(page);
  assert.equal(await page.evaluate(() => window.torvane.cellToPage(0, 0)), null);
  // The first move focuses the top-left button (the Light World's rank), the next one the
  // Light World's play button below it, and Enter presses it.
  await pressKeys(page, ["ArrowDown", "ArrowDown", "Enter"]);
  await boardShows(page);
});

for (const way of ["mouse", "touch"]) {
  test(`from the main menu the ${way} starts a match`, async () => {
    const { page } = await openGame(browser.context, server.url);
    const cdp = await browser.context.newCDPSession(page);
    await settle(page);
    assert.equal(await page.evaluate(() => window.torvane.cellToPage(0, 0)), null);
    const at = await page.evaluate(() => window.torvane.buttonToPage?.("playButton") ?? null);
    assert.ok(at, "the page's hook places no playButton (window.torvane.buttonToPage)");
    if (way === "mouse") await page.mouse.click(at.x, at.y, { delay: 60 });
    else await tapAt(cdp, at.x, at.y);
    await boardShows(page);
  });
}
