// Fresh processes: the shipped program's start-up to its first maximised frame and its peak
// memory then, against the bare maximised window started the same way, on each platform; and
// the peak memory of a whole session of play against the bare window's.
#pragma once

#include "child.h"

#include <vector>

namespace bench {

void RegisterStartup(const std::vector<Platform> &platforms);
void RegisterMemory();

} // namespace bench
