// What owned power-ups do every frame.
#pragma once

namespace mw {

void upPlayerMods();

}  // namespace mw
