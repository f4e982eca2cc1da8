/*
 * Creates, copies, shows and moves objects for level code, without keeping any state of its own.
 * The functions that take a name go through findNamed, which logs a failed search, so they can
 * simply return on null.
 */
#include "objects/Util.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Drawable.h"

namespace {

engine::GameObject* findNamed(const std::string& name, const char* caller) {
    // No current World and no matching object both end in the same warning; `caller` tells the
    // reader of the log which helper was asked.
    const engine::World* world = engine::World::current();
    engine::GameObject* found = world ? world->find(name) : nullptr;
    if (!found) {
        engine::log().warning(std::string("Util::") + caller + ": no active object named '" + name +
                              "'");
    }
    return found;
}

}  // namespace

engine::GameObject& Util::createSp(engine::GameObject& sibling, engine::Vec3 localPosition,
                                   const std::string&, std::int32_t) {
    engine::GameObject& shadow = sibling.world().create("shadow", sibling.parent());
    // The object already has its parent here, so the position is relative to the sibling's parent,
    // not to the sibling itself.
    shadow.transform().setLocalPosition(localPosition);
    return shadow;
}

engine::GameObject* Util::copyObj(const std::string& srcName, engine::Vec3 pos) {
    const engine::GameObject* source = findNamed(srcName, "copyObj");
    if (!source) {
        return nullptr;
    }
    // The copy is made in the source's own world.
    return &source->world().instantiate(*source, pos, source->transform().rotation());
}

void Util::showHideUI(const std::string& objName, bool isVisible) {
    engine::GameObject* object = findNamed(objName, "showHideUI");
    if (!object) {
        return;
    }
    if (auto* renderer = object->getComponent<engine::Drawable>()) {
        renderer->setEnabled(isVisible);
    } else {
        engine::log().warning("Util::showHideUI: '" + objName + "' has no renderer");
    }
}

engine::Vec3 Util::AddPos(engine::Vec3 originPos, float addX, float addy, float addz) {
    return {originPos.x + addX, originPos.y + addy, originPos.z + addz};
}
