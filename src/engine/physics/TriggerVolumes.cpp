/*
 * Finds the overlapping volumes at each fixed step and turns the changes since the last step into
 * exit, enter and stay calls. overlapsNow compares the volumes pair by pair, and fixedStep sets
 * its sorted result against overlaps_, the pairs already announced. Handlers may disable or
 * destroy volumes in the middle of a step, so send checks the pair's key again before it uses a
 * volume pointer. Looking up a serial relies on volumes_ staying sorted by it.
 */
#include "engine/physics/TriggerVolumes.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/physics/ComponentCalls.h"
#include "engine/physics/TriggerVolume.h"

namespace engine {
namespace {

// Cheap test ahead of the full box test: on each axis the centres may lie no farther apart than
// both reaches together. Centres 3 apart with reaches 1 and 2 still pass.
bool reachesInto(const OrientedBox& a, Vec3 reachA, const OrientedBox& b, Vec3 reachB) {
    const Vec3 gap = glm::abs(b.center - a.center);
    return gap.x <= reachA.x + reachB.x && gap.y <= reachA.y + reachB.y &&
           gap.z <= reachA.z + reachB.z;
}

}  // namespace

TriggerVolumes::TriggerVolumes(World& world) {
    // Volumes enabled before the service existed found nothing to attach to, so they are collected
    // here.
    for (TriggerVolume* volume : world.findComponents<TriggerVolume>()) {
        if (volume->isActiveAndEnabled()) {
            attach(*volume);
        }
    }
}

TriggerVolumes::~TriggerVolumes() {
    for (TriggerVolume* volume : volumes_) {
        // A volume may outlive the service; with a null pointer its onDisable does nothing.
        volume->volumes_ = nullptr;
    }
}

void TriggerVolumes::attach(TriggerVolume& volume) {
    if (volume.volumes_) {
        return;
    }
    volume.volumes_ = this;
    volume.serial_ = nextSerial_++;
    volumes_.push_back(&volume);
}

void TriggerVolumes::detach(TriggerVolume& volume) {
    std::vector<std::pair<PairKey, Pair>> left;
    // The pairs are copied out and erased before any call, because handlers may change overlaps_
    // while the exits are being sent.
    for (auto it = overlaps_.begin(); it != overlaps_.end();) {
        if (it->second.first == &volume || it->second.second == &volume) {
            left.push_back(*it);
            it = overlaps_.erase(it);
        } else {
            ++it;
        }
    }
    for (const auto& [key, pair] : left) {
        sendBoth(pair, Phase::Exit, key);
    }
    // The volume is removed only after the calls: stillDue lets an exit through only while both
    // serials are in volumes_.
    std::erase(volumes_, &volume);
    volume.volumes_ = nullptr;
}

std::vector<std::pair<TriggerVolumes::PairKey, TriggerVolumes::Pair>> TriggerVolumes::overlapsNow()
    const {
    std::vector<OrientedBox> boxes;
    std::vector<Vec3> reaches;
    boxes.reserve(volumes_.size());
    reaches.reserve(volumes_.size());
    for (const TriggerVolume* volume : volumes_) {
        boxes.push_back(volume->worldBox());
        reaches.push_back(boxes.back().reach());
    }
    // Volumes join in serial order, so the pairs come out sorted by key.
    std::vector<std::pair<PairKey, Pair>> out;
    for (std::size_t i = 0; i < volumes_.size(); ++i) {
        for (std::size_t j = i + 1; j < volumes_.size(); ++j) {
            TriggerVolume& a = *volumes_[i];
            TriggerVolume& b = *volumes_[j];
            if ((!a.isTrigger && !b.isTrigger) || &a.gameObject() == &b.gameObject() ||
                !reachesInto(boxes[i], reaches[i], boxes[j], reaches[j]) ||
                !boxes[i].overlaps(boxes[j])) {
                continue;
            }
            // The earlier serial fills the upper half: serials 2 and 5 give 0x0000000200000005,
            // which sorts before the pair of 3 and 4.
            out.push_back({(PairKey{a.serial_} << 32) | b.serial_, {&a, &b}});
        }
    }
    return out;
}

void TriggerVolumes::fixedStep(float /*seconds*/) {
    const std::vector<std::pair<PairKey, Pair>> now = overlapsNow();
    auto overlapsNowAt = [&](PairKey key) {
        // Only keys are compared, so the empty Pair in the probe is never read.
        return std::binary_search(now.begin(), now.end(), std::pair<PairKey, Pair>{key, {}},
                                  [](const auto& a, const auto& b) { return a.first < b.first; });
    };

    std::vector<std::pair<PairKey, Pair>> ended;
    for (auto it = overlaps_.begin(); it != overlaps_.end();) {
        if (overlapsNowAt(it->first)) {
            ++it;
        } else {
            ended.push_back(*it);
            it = overlaps_.erase(it);
        }
    }
    for (const auto& [key, pair] : ended) {
        sendBoth(pair, Phase::Exit, key);
    }

    std::vector<bool> entered(now.size(), false);
    for (std::size_t i = 0; i < now.size(); ++i) {
        const auto& [key, pair] = now[i];
        // An exit or enter handler may have removed a volume since the overlaps were computed, and
        // its pointer must then not be used.
        if (overlaps_.contains(key) || !bothPresent(key)) {
            continue;
        }
        entered[i] = true;
        // Recorded before the calls, since stillDue passes an enter only for a pair in overlaps_.
        // If a handler disables one of the volumes, detach finds the pair here and sends its exit.
        overlaps_.emplace(key, pair);
        sendBoth(pair, Phase::Enter, key);
    }
    // Pairs entered in this step get their first stay in the next one.
    for (std::size_t i = 0; i < now.size(); ++i) {
        if (!entered[i]) {
            sendBoth(now[i].second, Phase::Stay, now[i].first);
        }
    }
}

bool TriggerVolumes::present(std::uint32_t serial) const {
    // Binary search works because each attach appends a higher serial and erasing keeps the order.
    const auto found = std::lower_bound(
        volumes_.begin(), volumes_.end(), serial,
        [](const TriggerVolume* volume, std::uint32_t wanted) { return volume->serial_ < wanted; });
    return found != volumes_.end() && (*found)->serial_ == serial;
}

bool TriggerVolumes::bothPresent(PairKey key) const {
    return present(static_cast<std::uint32_t>(key >> 32)) &&
           present(static_cast<std::uint32_t>(key & 0xffffffffu));
}

bool TriggerVolumes::stillDue(Phase phase, PairKey key) const {
    // An exit is owed while both volumes exist; an enter or stay while the overlap stands.
    return phase == Phase::Exit ? bothPresent(key) : overlaps_.contains(key);
}

void TriggerVolumes::sendBoth(const Pair& pair, Phase phase, PairKey key) {
    // Handlers of the first send may remove either volume; the second send then stops at its own
    // check.
    send(pair.first, pair.second, phase, key);
    send(pair.second, pair.first, phase, key);
}

void TriggerVolumes::send(TriggerVolume* self, TriggerVolume* other, Phase phase, PairKey key) {
    if (!stillDue(phase, key)) {
        return;
    }
    callComponents(self->gameObject(), [&](Component& component) {
        if (!stillDue(phase, key)) {
            return;  // a volume left during an earlier call
        }
        switch (phase) {
            case Phase::Enter:
                component.onTriggerEnter(*other);
                break;
            case Phase::Stay:
                component.onTriggerStay(*other);
                break;
            case Phase::Exit:
                component.onTriggerExit(*other);
                break;
        }
    });
}

}  // namespace engine
