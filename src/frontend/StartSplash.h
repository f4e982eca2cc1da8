#pragma once
// StartSplash: sits in the first scene and moves on to the main menu as soon as it starts.

#include "engine/core/Behaviour.h"

class StartSplash : public engine::Behaviour<StartSplash> {
  public:
    static constexpr const char* kClassName = "StartSplash";
    void start() override;
};
