#pragma once
// TriggerArea: a tutorial hint zone, a 3D TriggerVolume in an early level. It shows the hint
// pictures "instruct" + number (tagged "instructs") one at a time and shows or hides the box
// button "btnBox", by the level index GameData::cLevel:
//   - at start: "btnBox" hidden in the first three levels (index 0 to 2), and only "instruct0"
//     left shown among the hints;
//   - in the third level (index 2): the hero's sensor (tag "Player") entering swaps "instruct0"
//     for "instruct1" and "instruct100" (only where the level has a "boxicon"-tagged object)
//     and shows "btnBox"; leaving swaps back (see the .cpp for which parts need a "boxicon");
//   - boxCreated, destroyBox and collectedEnough switch hints in particular levels; they are
//     for the level's own wiring, nothing in the game calls them.
// Shown and hidden mean activated and deactivated. The hints and "boxicon" objects may be
// missing; a missing one is skipped. The hints must all be active when the scene starts: the
// look-ups find active objects only, and the hints are collected once, at start.
//
// Messages: hideAllTutor(int), boxCreated, destroyBox, collectedEnough.

#include <vector>

#include "engine/core/Behaviour.h"

class TriggerArea : public engine::Behaviour<TriggerArea> {
  public:
    static constexpr const char* kClassName = "TriggerArea";
    static constexpr int kZoneLevel = 2;  // the level index whose zone swaps hints

    engine::ObjectRef instruct0;
    engine::ObjectRef instruct1;
    engine::ObjectRef instruct100;  // shown and hidden with instruct1
    engine::ObjectRef btnBox;
    std::vector<engine::ObjectRef> instructs;  // every hint, collected at the first hideAllTutor

    void start() override;
    void onTriggerEnter(engine::TriggerVolume& other) override;
    void onTriggerExit(engine::TriggerVolume& other) override;

    // Shows the hint named "instruct" + `onlyshow` and hides every other; -1 hides them all.
    void hideAllTutor(int onlyshow);
    // In level index 6 shows hint 1, in index 2 hint 2; elsewhere nothing.
    void boxCreated();
    // In level index 6 hides every hint; elsewhere nothing.
    void destroyBox();
    // In level index 3 shows hint 1; elsewhere nothing.
    void collectedEnough();

    static void describe(engine::ClassTable<TriggerArea>& t) {
        t.message("hideAllTutor", &TriggerArea::hideAllTutor);
        t.message("boxCreated", &TriggerArea::boxCreated);
        t.message("destroyBox", &TriggerArea::destroyBox);
        t.message("collectedEnough", &TriggerArea::collectedEnough);
    }

  private:
    // The hero's sensor in the level whose zone swaps hints.
    bool heroInZoneLevel(const engine::TriggerVolume& other) const;
    bool levelHasBoxIcon() const;

    bool instructsCollected_ = false;
};
