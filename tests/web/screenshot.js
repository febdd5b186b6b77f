// Writes the README's picture of the page: node screenshot.js OUT.png (with build-web/ built).
import { launch } from "./lib/browser.js";
import { cellToPage, openGame, untilAtRest } from "./lib/game.js";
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
  const { page } = await openGame(browser.context, `${server.url}?level=1&seed=1`);
  await cellToPage(page, 0, 0);
  await untilAtRest(page).catch(() => {});
  await page.screenshot({ path: out });
} finally {
  await browser.close();
  await server.close();
}
