// Headless chromium from the system, never one downloaded: $CHROMIUM, or the first on PATH.
import { accessSync, constants, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { delimiter, join } from "node:path";
import { chromium } from "playwright-core";

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH ?? "").split(delimiter)) {
    for (const name of ["chromium", "chromium-browser"]) {
      try {
        accessSync(join(dir, name), constants.X_OK);
        return join(dir, name);
      } catch {}
    }
  }
  throw new Error("no chromium on PATH; set CHROMIUM to its path");
}

// With no network here, these keep it from trying to reach one.
const QUIET = [
  "--disable-gpu",
  "--disable-quic",
  "--no-first-run",
  "--disable-background-networking",
  "--disable-component-update",
  "--disable-sync",
  // A test's page must keep its frames running while it is not focused.
  "--disable-background-timer-throttling",
  "--disable-renderer-backgrounding",
];

// A browser with a fresh, empty profile of its own, gone when it closes.
export async function launch(options = {}) {
  const profile = mkdtempSync(join(tmpdir(), "torvane-web-profile-"));
  // The sandbox cannot start as root; as anyone else it stays.
  const args = [...QUIET, ...(process.getuid?.() === 0 ? ["--no-sandbox"] : [])];
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: findChromium(),
    headless: true,
    args,
    viewport: { width: 1280, height: 720 },
    deviceScaleFactor: 1,
    hasTouch: true,
    ...options,
  });
  return {
    context,
    close: async () => {
      await context.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}
