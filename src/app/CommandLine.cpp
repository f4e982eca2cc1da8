/*
 * Turns the program's arguments into one of three jobs (headless run, window, level check) or into
 * a text with an exit status. CLI11 first checks each option by itself and fills local variables.
 * The rules between options come after that, in a fixed order: level check, window, then headless.
 * Nothing is run or printed here; the caller acts on whichever part of the result is filled.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <vector>

namespace app {
namespace {

constexpr int kUsageError = 2;

// The keys must match the IsMember list of --until, since parse() looks the word up with at(),
// which throws for an unknown key.
const std::map<std::string, HeadlessOptions::Until> kUntil = {
    {"win", HeadlessOptions::Until::Win},
    {"scene-change", HeadlessOptions::Until::SceneChange},
};

// A finite number of seconds from 0, said plainly when it is not.
std::string checkSeconds(std::string& text) {
    char* end = nullptr;
    const double seconds = std::strtod(text.c_str(), &end);
    // strtod stops at the first character it cannot use, so "5s" leaves end at the "s" and is
    // refused. Empty text needs its own test because end then points at the terminator, and "inf"
    // and "nan" convert completely, so isfinite has to catch them.
    if (text.empty() || *end != '\0' || !std::isfinite(seconds) || seconds < 0) {
        return "expected a number of seconds from 0, found '" + text + "'";
    }
    // To CLI11 an empty string means the value passed; other text is the error message.
    return "";
}

}  // namespace

CommandLine::Parsed CommandLine::parse(int argc, const char* const* argv) {
    CLI::App cli("Turnabout: a puzzle platformer where opening a door turns the level.",
                 "turnabout");
    // Window play shares --scene and --prefs with this struct; they are copied to PlayOptions
    // further down.
    HeadlessOptions options;
    bool headless = false;
    std::string until;
    cli.add_flag("--headless", headless,
                 "Run without a window: fixed frames of 1/60 s, input from a script, the end "
                 "state printed as JSON");
    CLI::Option* scene = cli.add_option("--scene", options.scene, "The scene to start in");
    cli.add_option("--input", options.inputScript, "An input script (see docs/input-scripts.md)");
    cli.add_option("--seconds", options.seconds, "How long to run, at most (default 10)")
        ->check(CLI::Validator(checkSeconds, "SECONDS"));
    cli.add_option("--until", until,
                   "Stop when the level is won (exit status 1 if the time runs out first), or "
                   "at the first scene load")
        ->check(CLI::IsMember({"win", "scene-change"}));
    cli.add_option("--prefs", options.prefsFile,
                   "A preferences file to read and write (default: kept in memory)");
    cli.add_option("--state-out", options.stateOut,
                   "Write the end state to this file instead of printing it");
    CLI::Option* watch =
        cli.add_option("--watch", options.watch,
                       "Objects to report: names separated by commas, found also when inactive");
    watch->delimiter(',');
    cli.add_option("--screenshot", options.screenshot,
                   "Save the last frame of a headless run as a PNG");
    bool fullscreen = false;
    CLI::Option* fullscreenFlag =
        cli.add_flag("--fullscreen", fullscreen, "Start in full screen (F11 toggles it)");
    std::string levelFile;
    CLI::Option* checkLevel = cli.add_option(
        "--check-level", levelFile,
        "Check a level map (a Tiled .tmj file) and report what cannot work; exit status 0 "
        "sound, 1 problems, 2 unreadable");

    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        // This handler must stay ahead of the next one: CallForHelp derives from ParseError, and a
        // request for help would otherwise end as a usage error.
        return {{}, {}, {}, cli.help(), 0};
    } catch (const CLI::ParseError& e) {
        return {{},
                {},
                {},
                std::string("turnabout: ") + e.what() + "\nRun 'turnabout --help' for the options.",
                kUsageError};
    }

    // Only options that were really typed are listed, so defaults do not count in the checks on
    // combinations.
    const std::vector<CLI::Option*> given =
        cli.get_options([](const CLI::Option* o) { return o->count() > 0; });
    if (checkLevel->count() > 0) {
        // The list includes --check-level itself, so a size of 1 means it stands alone. Testing
        // this first also refuses it together with --headless.
        if (given.size() > 1) {
            return {{}, {}, {}, "turnabout: --check-level takes no other option", kUsageError};
        }
        return {{}, {}, levelFile, "", 0};
    }
    if (!headless) {
        // Only --scene, --fullscreen and --prefs make sense in a window; anything else, such as
        // --seconds, is reported instead of being silently ignored.
        const bool headlessOnly = std::any_of(given.begin(), given.end(), [&](CLI::Option* o) {
            return o != scene && o != fullscreenFlag && o->get_name() != "--prefs";
        });
        if (headlessOnly) {
            return {{}, {}, {}, "turnabout: these options need --headless", kUsageError};
        }
        PlayOptions play;
        // Without --scene the field keeps the default of PlayOptions.
        if (scene->count() > 0) {
            play.scene = options.scene;
        }
        play.prefsFile = options.prefsFile;
        play.fullscreen = fullscreen;
        return {{}, play, {}, "", 0};
    }
    if (fullscreen) {
        return {{}, {}, {}, "turnabout: --fullscreen is for a window, not --headless", kUsageError};
    }
    // The second test catches --scene "", which counts as given but names nothing.
    if (scene->count() == 0 || options.scene.empty()) {
        return {{}, {}, {}, "turnabout: --headless needs --scene NAME", kUsageError};
    }
    if (!until.empty()) {
        // The lookup cannot fail, because the parser has already limited the word to the known
        // ones. Without --until the default stays.
        options.until = kUntil.at(until);
    }
    return {options, {}, {}, "", 0};
}

}  // namespace app
