// The world pass through the camera and the overlay pass in screen coordinates.
#include "shell/shell.h"

namespace mw {

void drawcam() {}
void drawnocam() {}

}  // namespace mw
