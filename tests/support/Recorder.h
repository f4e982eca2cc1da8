#pragma once
// Test components that write what happens to them into a shared journal.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"

namespace test {

using Journal = std::vector<std::string>;

// Records every lifecycle call as "<object>.<call>", and the messages it answers.
class Recorder : public engine::Behaviour<Recorder> {
  public:
    static constexpr const char* kClassName = "Recorder";

    Journal* journal = nullptr;
    int hits = 0;
    int lastInt = 0;
    float lastFloat = 0;
    std::string lastString;
    engine::Vec3 lastVector{0};
    engine::GameObject* lastObject = nullptr;
    engine::ObjectRef partner;

    void awake() override { note("awake"); }
    void onEnable() override { note("enable"); }
    void start() override { note("start"); }
    void update() override { note("update"); }
    void lateUpdate() override { note("late"); }
    void fixedUpdate() override { note("fixed"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }

    void ping() { ++hits; }
    void takeInt(int v) { lastInt = v; }
    void takeFloat(float v) { lastFloat = v; }
    void takeString(std::string v) { lastString = std::move(v); }
    void takeVector(engine::Vec3 v) { lastVector = v; }
    void takeObject(engine::GameObject* v) { lastObject = v; }

    static void describe(engine::ClassTable<Recorder>& t) {
        t.setting("hits", &Recorder::hits);
        t.setting("partner", &Recorder::partner);
        t.message("ping", &Recorder::ping);
        t.message("takeInt", &Recorder::takeInt);
        t.message("takeFloat", &Recorder::takeFloat);
        t.message("takeString", &Recorder::takeString);
        t.message("takeVector", &Recorder::takeVector);
        t.message("takeObject", &Recorder::takeObject);
    }

  private:
    void note(const char* call) {
        if (journal) {
            journal->push_back(gameObject().name() + "." + call);
        }
    }
};

// Answers "ping" only: a second class, to show messages reach every component that answers.
class Counter : public engine::Behaviour<Counter> {
  public:
    static constexpr const char* kClassName = "Counter";
    int pings = 0;
    void ping() { ++pings; }
    static void describe(engine::ClassTable<Counter>& t) { t.message("ping", &Counter::ping); }
};

// Adds a Recorder writing to `journal` to a new object (its awake is journalled too).
inline Recorder& addRecorder(engine::World& world, Journal& journal, const std::string& name,
                             engine::GameObject* parent = nullptr) {
    world.beginBuild();
    engine::GameObject& object = world.create(name, parent);
    Recorder& recorder = object.addComponent<Recorder>();
    recorder.journal = &journal;
    world.endBuild();
    return recorder;
}

// The entries of `journal` that end with `suffix`, in order.
std::vector<std::string> only(const Journal& journal, const std::string& suffix);

}  // namespace test
