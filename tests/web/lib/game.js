// Driving the game's page through its test hook, window.torvane:
//   ready, framesDrawn, cellToPage(x, y)  as the page's TestHook.h says
//   runScript(text)  in a page opened as index.html?runner, where no game runs
// and, asked of the page by these tests:
//   index.html?level=N&seed=S  starts tutorial level N with that seed, as the window's
//                              --level N --seed S does
//   buttonToPage(name)  the centre of the visible UI button whose object's name or label is
//                       `name`, in page CSS pixels, or null (the script runner's `press`)
import { setTimeout as sleep } from "node:timers/promises";
import { decodePng } from "./png.js";

export const PREFS_ITEM = "torvane.prefs";

// When the first frame reached the canvas, in ms since the navigation started.
function recordFirstFrame() {
  const poll = setInterval(() => {
    if (window.torvane && window.torvane.ready) {
      window.__firstFrameAt = performance.now();
      clearInterval(poll);
    }
  }, 5);
}

export async function openGame(context, url) {
  const page = context.pages()[0] ?? (await context.newPage());
  const problems = [];
  page.on("pageerror", (error) => problems.push(error.message));
  await page.addInitScript(recordFirstFrame);
  await page.goto(url);
  await page.waitForFunction(() => window.torvane && window.torvane.ready, null, {
    timeout: 30000,
  });
  return { page, problems };
}

// A page that only runs scripts, once its code is loaded.
export async function openRunner(context, url) {
  const page = context.pages()[0] ?? (await context.newPage());
  await page.goto(`${url}?runner`);
  await page.waitForFunction(
    () => {
      try {
        return window.torvane.runScript("echo ready") === "ready\n";
      } catch {
        return false;
      }
    },
    null,
    { timeout: 30000, polling: 200 },
  );
  return page;
}

// Waits until the page draws nothing for `quiet` ms, as it does when nothing moves.
export async function untilAtRest(page, quiet = 600, limit = 30000) {
  const end = Date.now() + limit;
  let last = await framesDrawn(page);
  let since = Date.now();
  while (Date.now() < end) {
    await sleep(100);
    const now = await framesDrawn(page);
    if (now !== last) {
      last = now;
      since = Date.now();
    } else if (Date.now() - since >= quiet) {
      return;
    }
  }
  throw new Error(`the page did not come to rest within ${limit} ms`);
}

export function framesDrawn(page) {
  return page.evaluate(() => window.torvane.framesDrawn);
}

// The centre of board cell (x, y) in page pixels, once a board is up.
export async function cellToPage(page, x, y, limit = 20000) {
  const handle = await page.waitForFunction(([cx, cy]) => window.torvane.cellToPage(cx, cy), [x, y], {
    timeout: limit,
  });
  return handle.jsonValue();
}

export async function clickCell(page, x, y) {
  const at = await cellToPage(page, x, y);
  await page.mouse.click(at.x, at.y, { delay: 60 });
}

// A tap, as a finger gives it: touch start and end through the DevTools protocol.
export async function tapCell(page, cdp, x, y) {
  const at = await cellToPage(page, x, y);
  await tapAt(cdp, at.x, at.y);
}

export async function tapAt(cdp, x, y) {
  await cdp.send("Input.dispatchTouchEvent", {
    type: "touchStart",
    touchPoints: [{ x, y, id: 1, radiusX: 2, radiusY: 2, force: 1 }],
  });
  await sleep(60);
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
}

export async function screenshot(page) {
  return decodePng(await page.screenshot({ type: "png" }));
}

// The stored preferences document as the page keeps it, parsed, or null when there is none.
export async function storedPrefs(page) {
  const text = await page.evaluate((name) => window.localStorage.getItem(name), PREFS_ITEM);
  return text === null ? null : JSON.parse(text);
}

// Whether tutorial level `n` is recorded as won in a stored document.
export function levelRecorded(document, n) {
  const completed = document?.values?.levelsCompleted?.string ?? "";
  return completed[n - 1] === "y";
}
