// Where the builds are: the page (make web), the devices' page and the native script runner it is compared with.
import { dirname, resolve } from "node:path";
import { fileURLToPath } from "node:url";

export const REPO = resolve(dirname(fileURLToPath(import.meta.url)), "../../..");
export const BUILD_WEB = resolve(REPO, process.env.BUILD_WEB ?? "build-web");
// The devices' own page (tests/web/devices), built with the web build.
export const DEVICES_PAGE = resolve(BUILD_WEB, process.env.DEVICES_PAGE ?? "devices");
export const CLI = resolve(REPO, process.env.BUILD ?? "build", "torvane-cli");
export const SCENARIOS = resolve(REPO, "tests/scenarios");
