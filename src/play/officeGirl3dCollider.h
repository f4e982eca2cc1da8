#pragma once
// officeGirl3dCollider: the hero's contact sensor. Its class-wide flag is the hero's half of the
// condition under which a door opens; the doors read it and clear it when a flip ends.

class officeGirl3dCollider {
  public:
    // The sensor overlaps a door's trigger, stands upright and the hero is on the ground.
    static inline bool canOpen = false;
};
