#pragma once
// The game's entry: reads the command line, runs the game and says how it went.

#include <iosfwd>

#include "app/HeadlessRunner.h"

namespace app {

// Runs what the command line asks for with the scenes that `setup` registers: the game in a
// window, a headless run or a level check. The end state of a headless run and the report of a
// level check go to `out` (or to --state-out's file); messages go to `err`. Returns the
// process's exit status: 0 done (or a sound level), 1 an --until condition not met in time (or
// a level with problems), 2 bad arguments or input (unknown options, a missing scene, an
// unreadable or malformed input script or level, a file that cannot be written).
int gameMain(int argc, const char* const* argv, const SceneSetup& setup, std::ostream& out,
             std::ostream& err);

}  // namespace app
