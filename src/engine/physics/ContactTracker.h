#pragma once
// ContactTracker: hears Box2D's contact reports during a step and delivers them afterwards, as
// collision or trigger calls to the components of both objects. Internal to the physics layer.
//
// One record stands for one pair of colliders that touch (several fixture contacts between
// them count as one). A pair is announced with an enter once, gets a stay every later step it
// still touches, and an exit when it stops touching; a pair that starts and stops within one
// step gets its enter and then its exit.

#include <box2d/b2_world_callbacks.h>
#include <array>
#include <cstddef>
#include <vector>

#include "engine/physics/Collision2D.h"

namespace engine {

class Collider2D;

class ContactTracker : public b2ContactListener {
  public:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    // After a step: the exits of pairs that stopped touching, then the enters of new pairs,
    // then the stays of the others.
    void deliver();
    // Call when a collider leaves the simulation, after its fixtures are gone: delivers the
    // exits of the pairs it was announced in, at once, while it still exists.
    void forget(Collider2D& collider);

  private:
    enum class Phase { Enter, Stay, Exit };
    struct Record {
        std::array<Collider2D*, 2> sides{};  // nullptr once a side has left the simulation
        std::vector<b2Contact*> touching;    // Box2D's touching contacts between the two
        bool trigger = false;
        std::array<bool, 2> entered{false, false};  // the side has had its enter
        bool enteredThisPass = false;
        bool over = false;   // owes no more calls
        Collision2D impact;  // side 0's view when the pair began
    };

    Record* live(const Collider2D* a, const Collider2D* b, bool trigger);
    void enter(std::size_t index);
    void exit(std::size_t index);
    void send(std::size_t index, Phase phase, int side);
    Collision2D view(const Record& record, int side, Phase phase) const;

    std::vector<Record> records_;
};

}  // namespace engine
