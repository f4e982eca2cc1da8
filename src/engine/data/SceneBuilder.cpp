/*
 * Turns a plan into live objects in three passes over the same indices: create objects with their
 * components, apply settings, then switch off the inactive ones. The vector of built objects ties
 * the passes together, since both parents and references are plan indices into it.
 */
#include "engine/data/SceneBuilder.h"

namespace engine {
namespace {

GameObject& makeObject(World& world, const ScenePlan::Object& planned, GameObject* parent) {
    GameObject& object = world.create(planned.name, parent);
    object.setTag(planned.tag);
    object.setLayer(planned.layer);
    Transform& transform = object.transform();
    transform.setLocalPosition(planned.position);
    transform.setLocalRotation(planned.rotation);
    transform.setLocalScale(planned.scale);
    return object;
}

}  // namespace

std::vector<GameObject*> buildPlan(World& world, const ScenePlan& plan, GameObject* parent) {
    world.beginBuild();
    std::vector<GameObject*> built;
    built.reserve(plan.objects.size());
    std::vector<std::vector<Component*>> components(plan.objects.size());
    for (std::size_t i = 0; i < plan.objects.size(); ++i) {
        const ScenePlan::Object& planned = plan.objects[i];
        // A parent must come before its children in the plan: its entry in built is read here
        // while the vector is still being filled.
        GameObject* under = planned.parent == ScenePlan::kTop
                                ? parent
                                : built[static_cast<std::size_t>(planned.parent)];
        GameObject& object = makeObject(world, planned, under);
        built.push_back(&object);
        for (const ScenePlan::Component& c : planned.components) {
            Component& component = c.type->create(object);
            component.setEnabled(c.enabled);
            // Kept in planned order, so that components[i][k] is the live counterpart of
            // planned.components[k] when the settings are applied.
            components[i].push_back(&component);
        }
    }
    // Settings go in once every object exists, so that references find their targets.
    for (std::size_t i = 0; i < plan.objects.size(); ++i) {
        const ScenePlan::Object& planned = plan.objects[i];
        for (std::size_t k = 0; k < planned.components.size(); ++k) {
            for (const ScenePlan::Setting& setting : planned.components[k].settings) {
                // A setting with no value in the plan is not touched and keeps what the component
                // was created with.
                setting.info->set(*components[i][k], setting.value.toValue(built));
            }
        }
    }
    for (std::size_t i = 0; i < plan.objects.size(); ++i) {
        if (!plan.objects[i].active) {
            built[i]->setActive(false);
        }
    }
    world.endBuild();
    return built;
}

}  // namespace engine
