#include "app/GameMain.h"

#include <fstream>
#include <ostream>
#include <stdexcept>

#include "app/CommandLine.h"

namespace app {
namespace {

constexpr int kInputError = 2;

// Writes the end state where it was asked for; false, with a message, when that fails.
bool writeState(const HeadlessOptions& options, const nlohmann::json& state, std::ostream& out,
                std::ostream& err) {
    const std::string text = state.dump(2) + "\n";
    if (!options.stateOut) {
        out << text;
        return true;
    }
    std::ofstream file(*options.stateOut, std::ios::binary);
    file << text;
    file.close();
    if (!file) {
        err << "turnabout: cannot write the end state to '" << *options.stateOut << "'\n";
        return false;
    }
    return true;
}

}  // namespace

int gameMain(int argc, const char* const* argv, const SceneSetup& setup, std::ostream& out,
             std::ostream& err) {
    const CommandLine::Parsed parsed = CommandLine::parse(argc, argv);
    if (!parsed.headless) {
        std::ostream& to = parsed.exitStatus == 0 ? out : err;
        to << parsed.text << (parsed.text.ends_with('\n') ? "" : "\n");
        return parsed.exitStatus;
    }
    RunOutcome outcome;
    try {
        outcome = HeadlessRunner(*parsed.headless, setup).run();
    } catch (const std::runtime_error& e) {
        err << "turnabout: " << e.what() << "\n";
        return kInputError;
    }
    if (!writeState(*parsed.headless, outcome.state, out, err)) {
        return kInputError;
    }
    return outcome.exitStatus;
}

}  // namespace app
