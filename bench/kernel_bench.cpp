// Kernel costs: a frame of many per-frame components, message sends and broadcasts, find.
#include <benchmark/benchmark.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {

// A component with next to no work of its own: update() is one addition and ping() one increment,
// so the timings show mainly what the kernel spends on reaching them.
class Spinner : public engine::Behaviour<Spinner> {
  public:
    static constexpr const char* kClassName = "Spinner";
    float angle = 0;
    int pings = 0;
    void update() override { angle += 1.0f; }
    void ping() { ++pings; }
    // The benchmarks reach ping() through this name, so it must stay equal to the string they
    // send.
    static void describe(engine::ClassTable<Spinner>& t) { t.message("ping", &Spinner::ping); }
};

// A scene of `count` objects with one Spinner each, already started.
void fill(engine::World& world, int count) {
    for (int i = 0; i < count; ++i) {
        world.create("object" + std::to_string(i)).addComponent<Spinner>();
    }
    // The components are started here, before timing, so that the first measured frame is like the
    // later ones.
    world.step();
}

void BM_FrameOf10000Components(benchmark::State& state) {
    engine::World world;
    fill(world, 10000);
    for (auto _ : state) {
        world.frame(1.0 / 60.0);
    }
}
BENCHMARK(BM_FrameOf10000Components)->Unit(benchmark::kMicrosecond);

// The cost of one message, in scenes of different sizes: it must not grow with the scene.
void BM_MessageToOneObject(benchmark::State& state) {
    engine::World world;
    fill(world, static_cast<int>(state.range(0)));
    engine::GameObject& target = world.root(0);
    // Built once outside the loop, so only the send is timed. BM_MessageByNameString hands over
    // the bare string on every send, and the difference between the two is the price of doing so.
    const engine::Message ping("ping");
    for (auto _ : state) {
        target.sendMessage(ping);
    }
    benchmark::DoNotOptimize(target.getComponent<Spinner>()->pings);
}
BENCHMARK(BM_MessageToOneObject)->Arg(10)->Arg(10000);

void BM_MessageByNameString(benchmark::State& state) {
    engine::World world;
    fill(world, 10);
    engine::GameObject& target = world.root(0);
    for (auto _ : state) {
        target.sendMessage("ping");
    }
}
BENCHMARK(BM_MessageByNameString);

void BM_BroadcastTo1000Descendants(benchmark::State& state) {
    engine::World world;
    engine::GameObject& root = world.create("root");
    for (int i = 0; i < 1000; ++i) {
        // The children hang directly below the root, one level deep, and the root itself has no
        // Spinner.
        world.create("child" + std::to_string(i), &root).addComponent<Spinner>();
    }
    const engine::Message ping("ping");
    for (auto _ : state) {
        root.broadcastMessage(ping);
    }
}
BENCHMARK(BM_BroadcastTo1000Descendants)->Unit(benchmark::kMicrosecond);

void BM_FindByNameIn10000(benchmark::State& state) {
    engine::World world;
    fill(world, 10000);
    for (auto _ : state) {
        // This is the last object that fill() creates, so a search in creation order passes the
        // other 9999 first.
        benchmark::DoNotOptimize(world.find("object9999"));
    }
}
BENCHMARK(BM_FindByNameIn10000)->Unit(benchmark::kMicrosecond);

}  // namespace
