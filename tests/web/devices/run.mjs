// Serves the devices page from the folder given, opens it in headless chromium over the
// DevTools protocol and prints its checks; fails if any fails or none finish.
//   node run.mjs FOLDER [CHROMIUM]
// Needs a node with WebSocket (22 on, or 20 with --experimental-websocket, which this adds).
import { spawn } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { createServer } from "node:http";
import { tmpdir } from "node:os";
import { extname, join } from "node:path";

if (typeof WebSocket === "undefined") {
  const again = spawn(process.execPath, ["--experimental-websocket", ...process.argv.slice(1)],
                      {stdio: "inherit"});
  again.on("exit", (code) => process.exit(code ?? 1));
} else {
  await main(process.argv[2], process.argv[3] || "chromium");
}

function serve(folder) {
  const types = {".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm"};
  const answers = {
    "/hello.txt": (res) => res.writeHead(200, {"Content-Length": 6}).end("hello\n"),
    "/missing": (res) => res.writeHead(404, {"Content-Length": 4}).end("gone"),
    "/big-announced": (res) => res.writeHead(200, {"Content-Length": 100000}).end("x".repeat(100000)),
    "/big-streamed": (res) => {
      res.writeHead(200);  // no length: chunked
      for (let i = 0; i < 10; ++i) res.write("x".repeat(8192));
      res.end();
    },
    "/slow": (res) => setTimeout(() => res.writeHead(200).end("late"), 3000),
  };
  const server = createServer((req, res) => {
    const path = new URL(req.url, "http://page").pathname;
    if (answers[path]) return answers[path](res);
    try {
      const body = readFileSync(join(folder, path === "/" ? "devices.html" : path));
      res.writeHead(200, {"Content-Type": types[extname(path)] || "application/octet-stream"});
      res.end(body);
    } catch {
      res.writeHead(404).end();
    }
  });
  return new Promise((ready) => server.listen(0, "127.0.0.1", () => ready(server)));
}

async function main(folder, chromium) {
  const server = await serve(folder);
  const profile = mkdtempSync(join(tmpdir(), "devices-profile-"));
  const flags = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update", "--disable-sync",
                 "--autoplay-policy=no-user-gesture-required", `--user-data-dir=${profile}`,
                 "--remote-debugging-port=0", "about:blank"];
  if (process.getuid && process.getuid() === 0) flags.unshift("--no-sandbox");
  const browser = spawn(chromium, flags, {stdio: ["ignore", "ignore", "pipe"]});
  const endpoint = await new Promise((found, failed) => {
    let seen = "";
    browser.stderr.on("data", (data) => {
      seen += data;
      const match = seen.match(/DevTools listening on (ws:\/\/\S+)/);
      if (match) found(match[1]);
    });
    browser.once("exit", () => failed(new Error("chromium ended: " + seen)));
  });
  let ok = false;
  try {
    ok = await runPage(endpoint, `http://127.0.0.1:${server.address().port}/devices.html`);
  } finally {
    // The profile is chromium's until it has ended.
    await new Promise((ended) => {
      browser.once("exit", ended);
      browser.kill();
    });
    server.close();
    rmSync(profile, {recursive: true, force: true, maxRetries: 5});
  }
  process.exit(ok ? 0 : 1);
}

async function runPage(endpoint, url) {
  const socket = new WebSocket(endpoint);
  await new Promise((open) => (socket.onopen = open));
  let next = 0;
  const waiting = new Map();
  socket.onmessage = (m) => {
    const data = JSON.parse(m.data);
    if (waiting.has(data.id)) waiting.get(data.id)(data);
  };
  const send = (method, params, sessionId) => new Promise((done) => {
    waiting.set(++next, done);
    socket.send(JSON.stringify({id: next, method, params, sessionId}));
  });
  const {result: {targetId}} = await send("Target.createTarget", {url: "about:blank"});
  const {result: {sessionId}} = await send("Target.attachToTarget", {targetId, flatten: true});
  await send("Page.navigate", {url}, sessionId);
  let out = "";
  for (let i = 0; i < 300 && !/^DONE$/m.test(out); ++i) {
    await new Promise((wait) => setTimeout(wait, 200));
    const answer = await send("Runtime.evaluate",
                              {expression: "document.getElementById('out')?.textContent ?? ''"},
                              sessionId);
    out = answer.result?.result?.value ?? "";
  }
  socket.close();
  console.log(out);
  return /^DONE$/m.test(out) && !/^FAIL/m.test(out);
}
