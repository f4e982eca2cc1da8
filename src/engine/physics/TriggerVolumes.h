#pragma once
// TriggerVolumes: the service that checks the world's TriggerVolume boxes against each other
// every fixed step, after the 2D physics (install it after Physics2D, with
// world.emplace<TriggerVolumes>(world); volumes enabled before that join it then).
//
// Each check finds the pairs that overlap now, of which at least one volume is a trigger, and
// calls the components of both objects: first onTriggerExit for pairs that no longer overlap,
// then onTriggerEnter for new pairs, then onTriggerStay for the others, each group in the order
// the volumes joined. A volume that leaves (disabled, destroyed, deactivated) while overlapping
// delivers its exits at once. Calls may change or destroy anything; volumes gone by the time of
// a call are skipped.

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Service.h"

namespace engine {

class TriggerVolume;
class World;

class TriggerVolumes : public Service {
  public:
    explicit TriggerVolumes(World& world);
    ~TriggerVolumes() override;

    void fixedStep(float seconds) override;

  private:
    friend class TriggerVolume;

    enum class Phase { Enter, Stay, Exit };
    struct Pair {
        TriggerVolume* first;  // the one that joined first
        TriggerVolume* second;
    };
    using PairKey = std::uint64_t;

    void attach(TriggerVolume& volume);
    void detach(TriggerVolume& volume);
    std::vector<std::pair<PairKey, Pair>> overlapsNow() const;
    // Pair keys hold the serials of both volumes, so they can be checked without touching a
    // volume that may be gone.
    bool present(std::uint32_t serial) const;
    bool bothPresent(PairKey key) const;
    bool stillDue(Phase phase, PairKey key) const;
    void sendBoth(const Pair& pair, Phase phase, PairKey key);
    void send(TriggerVolume* self, TriggerVolume* other, Phase phase, PairKey key);

    std::vector<TriggerVolume*> volumes_;  // in the order they joined
    std::map<PairKey, Pair> overlaps_;     // announced with an enter and not yet left
    std::uint32_t nextSerial_ = 1;
};

}  // namespace engine
