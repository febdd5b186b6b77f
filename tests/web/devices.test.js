// The browser's devices on a page of their own (devices/devices.html, built next to the game's
// page as devices/): keys, mouse, touch, fetch, links and sound, each line of the page's
// checks a PASS or a FAIL.
import assert from "node:assert/strict";
import { existsSync, readFileSync } from "node:fs";
import { createServer } from "node:http";
import { extname, join } from "node:path";
import { after, before, test } from "node:test";
import { launch } from "./lib/browser.js";
import { DEVICES_PAGE } from "./lib/paths.js";

const TYPES = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm" };

// The page's files, and the answers its requests are checked against.
const ANSWERS = {
  "/hello.txt": (res) => res.writeHead(200, { "Content-Length": 6 }).end("hello\n"),
  "/missing": (res) => res.writeHead(404, { "Content-Length": 4 }).end("gone"),
  "/big-announced": (res) =>
    res.writeHead(200, { "Content-Length": 100000 }).end("x".repeat(100000)),
  "/big-streamed": (res) => {
    res.writeHead(200); // no length: sent in chunks
    for (let i = 0; i < 10; ++i) res.write("x".repeat(8192));
    res.end();
  },
  "/slow": (res) => setTimeout(() => res.writeHead(200).end("late"), 3000),
};

function serveDevices(root) {
  const server = createServer((req, res) => {
    const path = new URL(req.url, "http://page").pathname;
    if (ANSWERS[path]) return ANSWERS[path](res);
    const file = join(root, path.replace(/^\/+/, ""));
    if (!/^\/[\w.-]+$/.test(path) || !existsSync(file)) return res.writeHead(404).end();
    res.writeHead(200, { "Content-Type": TYPES[extname(file)] ?? "application/octet-stream" });
    res.end(readFileSync(file));
  });
  return new Promise((ready) => server.listen(0, "127.0.0.1", () => ready(server)));
}

let server, browser;
before(async () => {
  server = await serveDevices(DEVICES_PAGE);
  // The page checks that it stays silent until unlocked by itself, not the browser's policy.
  browser = await launch({ args: ["--autoplay-policy=no-user-gesture-required"] });
});
after(async () => {
  await browser?.close();
  await new Promise((closed) => server?.close(closed) ?? closed());
});

test("keys, mouse, touch, fetch, links and sound do in the page what they do in the window", async () => {
  assert.ok(existsSync(join(DEVICES_PAGE, "devices.html")), `no devices page in ${DEVICES_PAGE}`);
  const page = await browser.context.newPage();
  const { port } = server.address();
  await page.goto(`http://127.0.0.1:${port}/devices.html`);
  await page.waitForFunction(() => /^DONE$/m.test(document.getElementById("out").textContent),
                             null, { timeout: 60000 });
  const lines = (await page.textContent("#out")).split("\n");
  const failed = lines.filter((line) => !line.startsWith("PASS ") && line !== "DONE");
  assert.deepEqual(failed, []);
  assert.ok(lines.some((line) => line.startsWith("PASS ")), "the page checked nothing");
  await page.close();
});

test("sound starts on the first real gesture even when unlocked before one", async () => {
  const strict = await launch();
  try {
    const page = await strict.context.newPage();
    await page.goto(`http://127.0.0.1:${server.address().port}/devices.html?unlock`);
    await page.waitForFunction(() => /^unlocked/.test(document.getElementById("out").textContent));
    assert.equal(await page.textContent("#out"), "unlocked suspended");
    await page.mouse.click(100, 100);
    await page.waitForFunction(() => Module.torvaneAudio.context.state === "running", null, {
      timeout: 5000,
    });
  } finally {
    await strict.close();
  }
});
