// The per-frame update step, the camera, restart and quit.
#include "shell/shell.h"

namespace mw {

void up() {}
void cams() {
    cam2.target = cnt;
    cam2.offset = Vector2{scrWF32 * 0.5f, scrHF32 * 0.5f};
    cam2.rotation = (flipcam && !optionson) ? 180.0f : 0.0f;
}
void restartgame() {}
void exitgame() {}

}  // namespace mw
