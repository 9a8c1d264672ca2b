// Where the time to the first frame goes, step by step: with
// TELKIRAN_START_TRACE set, each step prints a line to standard error with
// the monotonic clock, the thread's processor time and its page faults
// (bench/measure.sh PHASES=1 sets it and adds the probe's own steps).
#pragma once

namespace app {

void startTrace(const char* step);

} // namespace app
