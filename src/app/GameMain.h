#pragma once
// The game's entry: reads the command line, runs the game and says how it went.

#include <iosfwd>

#include "app/HeadlessRunner.h"

namespace app {

// Runs what the command line asks for with the scenes that `setup` registers. The end state of
// a headless run goes to `out` (or to --state-out's file); messages go to `err`. Returns the
// process's exit status: 0 done, 1 an --until condition not met in time, 2 bad arguments or
// input (unknown options, a missing scene, an unreadable or malformed input script, an end
// state file that cannot be written).
int gameMain(int argc, const char* const* argv, const SceneSetup& setup, std::ostream& out,
             std::ostream& err);

}  // namespace app
