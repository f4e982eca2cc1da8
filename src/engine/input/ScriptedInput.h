#pragma once
// ScriptedInput: the input source of headless runs. It feeds an input script's events into an
// Input before the frame they belong to, so the frame loop reads them like live input.

#include <cstddef>
#include <cstdint>
#include <utility>

#include "engine/input/Input.h"
#include "engine/input/InputScript.h"

namespace engine {

class ScriptedInput {
  public:
    // The Input must outlive this source, which keeps a reference to it.
    ScriptedInput(InputScript script, Input& input) : script_(std::move(script)), input_(&input) {}

    // Feeds, in file order, every event due by `frame` (counted from 1) and not fed yet. Call it
    // before running that frame.
    void feedThrough(std::uint64_t frame);

    // Every event has been fed.
    bool finished() const { return next_ == script_.events().size(); }

  private:
    void feed(const InputScript::Event& event);

    InputScript script_;
    Input* input_;
    std::size_t next_ = 0;
};

}  // namespace engine
