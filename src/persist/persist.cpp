#include "persist/persist.h"

namespace mw {

void makesettings() {}
void savesettings() {}
void maketimes() {}
void savetimes() {}
void addtime() {}

}  // namespace mw
