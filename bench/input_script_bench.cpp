// How fast input scripts are read, and what feeding one costs a headless frame.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/ScriptedInput.h"

namespace {

// A script of `events` lines: walking, jumping and tapping, an event every other frame.
std::string makeScript(int events) {
    std::string text = "# generated\n";
    for (int i = 0; i < events; ++i) {
        // Frame numbers are odd and rise strictly: event 0 falls on frame 1 and event 9999 on
        // frame 19999. The 10000-line script therefore ends within the 20000 frames that
        // FeedAndBeginFrame runs; change the two together.
        const std::string when = "frame " + std::to_string(2 * i + 1);
        // Four events make a cycle in which each press is followed by its release, so an event
        // count divisible by four leaves no key or touch held at the end.
        switch (i % 4) {
            case 0:
                text += when + " key down D\n";
                break;
            case 1:
                text += when + " key up D   # stop\n";
                break;
            case 2:
                text += when + " touch began 0 640.5 360\n";
                break;
            default:
                text += when + " touch ended 0 641 360\n";
                break;
        }
    }
    return text;
}

void ParseScript(benchmark::State& state) {
    const std::string text = makeScript(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine::InputScript::parse(text, "bench.input"));
    }
    // Items are events, so the header line of the script is not counted.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(ParseScript)->Arg(1000)->Arg(10000);

void FeedAndBeginFrame(benchmark::State& state) {
    const engine::InputScript script = engine::InputScript::parse(makeScript(10000), "bench");
    for (auto _ : state) {
        // Both objects are made anew in each iteration because the frame count restarts at 1.
        engine::Input input;
        engine::ScriptedInput source(script, input);
        for (std::uint64_t frame = 1; frame <= 20000; ++frame) {
            source.feedThrough(frame);
            input.beginFrame();
        }
        benchmark::DoNotOptimize(input.touches().size());
    }
    state.SetItemsProcessed(state.iterations() * 20000);
}
BENCHMARK(FeedAndBeginFrame);

}  // namespace
