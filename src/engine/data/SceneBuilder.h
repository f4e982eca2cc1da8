#pragma once
// Builds the objects of a checked ScenePlan in a World, inside World::beginBuild/endBuild: every
// object, component and setting exists before the first awake() runs.

#include <vector>

#include "engine/core/World.h"
#include "engine/data/ScenePlan.h"

namespace engine {

// Makes the plan's objects (its top objects under `parent`, nullptr: at the top of the scene)
// and returns them by plan index. Not to be called on a plan that was not checked: its settings
// are set as planned.
std::vector<GameObject*> buildPlan(World& world, const ScenePlan& plan,
                                   GameObject* parent = nullptr);

}  // namespace engine
