// The same seed gives the same game in the page as in the native script runner.
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { after, before, test } from "node:test";
import { launch } from "./lib/browser.js";
import { openRunner } from "./lib/game.js";
import { BUILD_WEB, CLI, SCENARIOS } from "./lib/paths.js";
import { serve } from "./lib/server.js";

let server, browser, page;
before(async () => {
  server = await serve(BUILD_WEB);
  browser = await launch();
  page = await openRunner(browser.context, server.url);
});
after(async () => {
  await browser?.close();
  await server?.close();
});

// A scripted tutorial level and generated ranked floors of two seeds.
for (const name of ["level01-win", "seed-ranked-light-rank01", "seed-ranked-dark-rank10"]) {
  test(`${name}: the page prints what torvane-cli prints, byte for byte`, async () => {
    const script = readFileSync(join(SCENARIOS, `${name}.txt`), "utf8");
    const native = spawnSync(CLI, [], { input: script, encoding: "utf8" });
    assert.equal(native.status, 0, native.stderr);
    assert.match(native.stdout, /^([_a-z0-9][*!~#]* ?){8}$/m, "the runner printed no board");

    const inPage = await page.evaluate((text) => window.torvane.runScript(text), script);
    assert.equal(inPage, native.stdout);
  });
}
