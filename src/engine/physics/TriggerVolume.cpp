/*
 * Places the volume's box in the world on request and joins or leaves the trigger service as the
 * component is enabled or disabled.
 */
#include "engine/physics/TriggerVolume.h"

#include "engine/core/World.h"
#include "engine/physics/TriggerVolumes.h"

namespace engine {

OrientedBox TriggerVolume::worldBox() const {
    return OrientedBox::place(transform().localToWorld(), center, size);
}

void TriggerVolume::onEnable() {
    if (TriggerVolumes* volumes = world().service<TriggerVolumes>()) {
        volumes->attach(*this);
    }
}

void TriggerVolume::onDisable() {
    // Null when the service never took this volume or was destroyed before it.
    if (volumes_) {
        volumes_->detach(*this);
    }
}

}  // namespace engine
