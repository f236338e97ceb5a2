// The browser's two file hooks (the rest of the layer is platform_posix.cpp: emscripten gives the
// same calls over files in memory). The player's folder is the page's IndexedDB store, which
// assets/web/index.html mounts at /saves before the game starts, and every file replaced there is
// handed on to the page at once, as a browser tab may close at any moment.
#include <emscripten/emscripten.h>

#include "persist/platform.h"

namespace mw::platform {

// The game's own files are in the page's data package, rebuilt at every load: only the IndexedDB
// folder keeps anything.
const bool stateinplayerfolder = true;

std::string playerfolder() { return "/saves"; }

void filereplaced(const std::string&) {
    // The page copies the folder to IndexedDB in the background (mosswickSaved in index.html),
    // or keeps it from there when this tab may not save.
    EM_ASM({ if (Module.mosswickSaved) Module.mosswickSaved(); });
}

}  // namespace mw::platform
