// Keyboard and pad.
#include "shell/shell.h"

namespace mw {

void checkcontroller() {}
void inp() {}

}  // namespace mw
