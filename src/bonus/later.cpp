// The bonus stage is still to come: these keep their callers working until it is built.
#include "bonus/bonus.h"

namespace mw {

void makemario() {}
void drawUpMario() {}

}  // namespace mw
