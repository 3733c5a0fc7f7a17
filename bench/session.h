// A player's session in a process of its own, for its peak memory: the game opened as the
// program opens it, both bars swept from end to end and every bird found; or, as the baseline,
// the bare maximised window opened and painted.
#pragma once

namespace bench {

// `which` is "game" or "bare"; tells the measurer its peak memory at the end and returns the
// process's exit status.
int RunSession(int argc, char *argv[], const char *which);

} // namespace bench
