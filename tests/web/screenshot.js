// Writes the README's picture of the page: node screenshot.js OUT.png (with build-web/ built).
import { launch } from "./lib/browser.js";
import { openGame, untilAtRest } from "./lib/game.js";
import { BUILD_WEB } from "./lib/paths.js";
import { serve } from "./lib/server.js";

const out = process.argv[2];
if (!out) {
  console.error("usage: node screenshot.js OUT.png");
  process.exit(2);
}
const server = await serve(BUILD_WEB);
const browser = await launch();
try {
  const { page } = await openGame(browser.context, server.url);
  // Whatever still moves after a while is part of the picture.
  await untilAtRest(page, 600, 10000).catch(() => {});
  await page.screenshot({ path: out });
} finally {
  await browser.close();
  await server.close();
}
