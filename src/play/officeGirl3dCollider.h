#pragma once
// officeGirl3dCollider: the hero's contact sensor, on the hero's child that carries its 3D
// TriggerVolume (tagged "Player"). It tells the hero to die when the volume meets anything
// tagged "enemy", and holds the hero's half of the condition for opening a door: standing
// upright on the ground inside a door's volume (tagged "door"). It shows the open button
// "btnOpen" exactly while that half holds; the door checks its own half and clears canOpen
// when a flip ends.
//
// "btnOpen" is looked up once before the first frame, so the scene must have it active then;
// the sensor hides it in that frame.
//
// Sends: "die" with the sensor's world position, to its parent (the hero) and the parent's
// descendants.

#include "engine/core/Behaviour.h"

class officeGirl3dCollider : public engine::Behaviour<officeGirl3dCollider> {
  public:
    static constexpr const char* kClassName = "officeGirl3dCollider";

    // The hero stands upright on the ground in a door's volume. Cleared when a sensor is made.
    static inline bool canOpen = false;

    engine::ObjectRef btnOpen;  // the on-screen open button

    void awake() override;
    void start() override;
    void update() override;
    void onTriggerEnter(engine::TriggerVolume& other) override;
    void onTriggerStay(engine::TriggerVolume& other) override;
    void onTriggerExit(engine::TriggerVolume& other) override;

  private:
    // Upright to within a degree: the z angle in [0, 360), truncated, is 0.
    bool upright() const;
};
