// Starting a program as a fresh process on a given platform and taking its measure: the time
// from just before it is started to its first painted frame, and its peak resident memory, as
// the process tells them (the first-frame probe in it, or its own session code).
#pragma once

#include <string>
#include <vector>

namespace bench {

struct Platform {
    std::string name;    // as the table shows it
    std::string qpa;     // QT_QPA_PLATFORM
    std::string display; // DISPLAY, for xcb
};

struct ChildRun {
    double firstFrameMs = 0; // 0 when the probe was not loaded
    double lifeMs = 0;       // to the process's end
    double peakMb = 0;
    std::string errors; // what it wrote to stderr
};

// Runs `program` with `args` on `platform` and waits for it to end; with `probe`, the
// first-frame probe is preloaded and ends it at its first frame. Throws if it fails or tells
// nothing.
ChildRun RunChild(const std::string &program, const std::vector<std::string> &args, const Platform &platform, bool probe);

} // namespace bench
