// The two state files: the player's options and the best times.
#pragma once

#include <vector>

namespace mw {

inline std::vector<int> times;  // best times in seconds, fastest first
inline int minsEND = 0, secsEND = 0;  // the winning run's time

void makesettings();
void savesettings();
void maketimes();
void savetimes();
void addtime();

}  // namespace mw
