#pragma once
// TriggerVolume: a 3D box on an object, for overlap calls between volumes (the hero's sensor,
// doors, enemies, keys, hint areas). The box has its centre and size in the object's own space
// and turns, scales and moves with the object. While two volumes overlap and at least one of
// them is a trigger, the components of both objects get onTriggerEnter, then onTriggerStay
// every fixed step, then onTriggerExit (see TriggerVolumes). Two volumes on the same object
// never meet. A negative size counts as its absolute value.
//
// The fields are read at every check; change them at any time.
//
// Settings (scene data): center (vector, (0, 0, 0)), size (vector, (1, 1, 1)), isTrigger (bool).

#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/physics/OrientedBox.h"

namespace engine {

class TriggerVolumes;

class TriggerVolume : public Behaviour<TriggerVolume> {
  public:
    static constexpr const char* kClassName = "TriggerVolume";

    Vec3 center{0};
    Vec3 size{1};
    bool isTrigger = false;

    // The box where the object stands now.
    OrientedBox worldBox() const;

    // Enabling joins the world's TriggerVolumes; disabling, destroying or deactivating leaves
    // it, delivering at once the exits of the overlaps the volume was in.
    void onEnable() override;
    void onDisable() override;

    static void describe(ClassTable<TriggerVolume>& t) {
        t.setting("center", &TriggerVolume::center);
        t.setting("size", &TriggerVolume::size);
        t.setting("isTrigger", &TriggerVolume::isTrigger);
    }

  private:
    friend class TriggerVolumes;

    TriggerVolumes* volumes_ = nullptr;
    std::uint32_t serial_ = 0;  // order of joining
};

}  // namespace engine
