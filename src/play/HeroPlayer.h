#pragma once
// HeroPlayer: the hero's controller. The doors read whether the hero stands on something before
// they let it open one.

class HeroPlayer {
  public:
    // The hero stands on something and may jump; a door opens only while it is set.
    static inline bool canmjump = true;
};
