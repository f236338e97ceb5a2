// Writes mono or stereo float samples as an Ogg Vorbis file.
#pragma once
#include <string>

#include "synth.h"

namespace sg {

// Encodes `left` (and `right` when not null, for stereo) at SR and writes the file through a
// temporary name, so an interrupted build never leaves a half-written file that looks current.
bool writeOgg(const std::string& path, const Mono& left, const Mono* right, float quality);

} // namespace sg
