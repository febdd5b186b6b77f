#include "platform/web/AssetFiles.h"

#include <emscripten/emscripten.h>

namespace platform {

namespace {
// clang-format off
EM_JS(void, JsMirrorAssetFile, (const char* path), {
    const file = UTF8ToString(path);
    const slash = file.lastIndexOf("/");
    if (slash > 0) FS.mkdirTree(file.slice(0, slash));
    // Empty: nothing in the program reads the bytes, the browser fetches them to draw them.
    if (!FS.analyzePath(file).exists) FS.writeFile(file, new Uint8Array(0));
});
// clang-format on
}  // namespace

void MirrorAssetFile(const std::string& path) {
    JsMirrorAssetFile(path.c_str());
}

}  // namespace platform
