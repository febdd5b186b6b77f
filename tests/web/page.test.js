// What the page costs: its first frame, the size of its code, and nothing drawn at rest.
import assert from "node:assert/strict";
import { readdirSync, statSync } from "node:fs";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { setTimeout as sleep } from "node:timers/promises";
import { launch } from "./lib/browser.js";
import { framesDrawn, openGame, untilAtRest } from "./lib/game.js";
import { BUILD_WEB } from "./lib/paths.js";
import { serve } from "./lib/server.js";

let server, browser;
before(async () => {
  server = await serve(BUILD_WEB);
  browser = await launch();
});
after(async () => {
  await browser?.close();
  await server?.close();
});

test("the build is a folder a static server serves as it is", () => {
  const names = readdirSync(BUILD_WEB);
  for (const name of ["index.html", "torvane.js", "torvane.wasm", "assets"]) {
    assert.ok(names.includes(name), `${name} is missing from ${BUILD_WEB}`);
  }
});

test("the .wasm is under 3 MiB", () => {
  const wasm = readdirSync(BUILD_WEB).filter((name) => name.endsWith(".wasm"));
  assert.ok(wasm.length > 0, "no .wasm in the build");
  for (const name of wasm) {
    const bytes = statSync(join(BUILD_WEB, name)).size;
    console.log(`${name}: ${(bytes / 1024 / 1024).toFixed(2)} MiB`);
    assert.ok(bytes < 3 * 1024 * 1024, `${name} takes ${bytes} bytes`);
  }
});

test("the first frame is on the canvas within 2 s of load, from a cold profile", async () => {
  const { page, problems } = await openGame(browser.context, server.url);
  const at = await page.evaluate(() => window.__firstFrameAt);
  console.log(`first frame: ${Math.round(at)} ms after navigation`);
  assert.ok(at < 2000, `the first frame came ${Math.round(at)} ms after navigation`);
  assert.ok((await framesDrawn(page)) >= 1);
  assert.deepEqual(problems, []);
});

test("at rest the page draws no frames", async () => {
  const { page } = await openGame(browser.context, server.url);
  await untilAtRest(page);
  const before = await framesDrawn(page);
  await sleep(3000);
  assert.equal(await framesDrawn(page), before, "frames were drawn while nothing changed");
  // And it wakes for input: a key press draws again.
  await page.keyboard.press("ArrowDown");
  await page.waitForFunction((n) => window.torvane.framesDrawn > n, before, { timeout: 5000 });
});

test("a second tab waits for the first, which keeps the progress", async () => {
  const { page: first } = await openGame(browser.context, server.url);
  const second = await browser.context.newPage();
  await second.goto(server.url);
  await second.waitForFunction(
    () => document.getElementById("status")?.textContent.includes("already open in another tab"),
    null,
    { timeout: 10000 },
  );
  assert.equal(await second.evaluate(() => window.torvane.ready), false);
  await first.close();
  await second.reload();
  await second.waitForFunction(() => window.torvane && window.torvane.ready, null, {
    timeout: 30000,
  });
});

test("on a high-density screen the canvas has a pixel for each device pixel", async () => {
  const dense = await launch({ deviceScaleFactor: 2 });
  try {
    const { page } = await openGame(dense.context, server.url);
    const ratio = await page.evaluate(() => {
      const canvas = document.querySelector("canvas");
      return canvas.width / canvas.getBoundingClientRect().width;
    });
    assert.equal(ratio, 2);
  } finally {
    await dense.close();
  }
});
