// The stored preferences in the page's real local storage: the same document and the same
// rules for what cannot be used as the file natively.
import assert from "node:assert/strict";
import { after, before, beforeEach, test } from "node:test";
import { launch } from "./lib/browser.js";
import { PREFS_ITEM, openGame } from "./lib/game.js";
import { BUILD_WEB } from "./lib/paths.js";
import { serve } from "./lib/server.js";

let server, browser;
before(async () => {
  server = await serve(BUILD_WEB);
});
beforeEach(async () => {
  await browser?.close();
  browser = await launch();
});
after(async () => {
  await browser?.close();
  await server?.close();
});

// Puts `text` in the store's item from a page of the same site without the game, then loads
// the game over it.
async function openOver(text) {
  const page = browser.context.pages()[0] ?? (await browser.context.newPage());
  await page.goto(`${server.url}no-game-here`);
  await page.evaluate(([name, value]) => window.localStorage.setItem(name, value), [PREFS_ITEM, text]);
  return openGame(browser.context, server.url);
}

function items(page) {
  return page.evaluate(() => Object.fromEntries(Object.entries(window.localStorage)));
}

test("an item that is not a document is set aside and the store starts empty", async () => {
  const { page } = await openOver("not json {");
  const stored = await items(page);
  const aside = Object.keys(stored).filter((name) => name.startsWith(`${PREFS_ITEM}.corrupt-`));
  assert.equal(aside.length, 1, JSON.stringify(Object.keys(stored)));
  assert.equal(stored[aside[0]], "not json {");
  if (stored[PREFS_ITEM] !== undefined) {
    assert.equal(JSON.parse(stored[PREFS_ITEM]).version, 1);
  }
});

test("a malformed entry is dropped after a copy is kept, and the rest stays", async () => {
  const text = JSON.stringify({
    version: 1,
    values: { broken: { int: "5" }, keptByTheStore: { string: "kept" } },
  });
  const { page } = await openOver(text);
  // The store writes a sound document back soon after it dropped the entry.
  const handle = await page.waitForFunction(
    (name) => {
      const now = window.localStorage.getItem(name);
      return now && !now.includes("broken") ? now : null;
    },
    PREFS_ITEM,
    { timeout: 10000 },
  );
  const document = JSON.parse(await handle.jsonValue());
  assert.deepEqual(document.values.keptByTheStore, { string: "kept" });
  const stored = await items(page);
  const aside = Object.keys(stored).filter((name) => name.startsWith(`${PREFS_ITEM}.corrupt-`));
  assert.deepEqual(aside.map((name) => stored[name]), [text]);
});
