/*
 * Fills a single registry with the component classes of the engine and of the game, and hands out
 * the same read-only object on every call. The first call to componentCatalog() builds it by
 * running the two helper functions on a local registry; later calls just return it. A class is
 * registered by its type alone, so adding a component takes its include and one line in the
 * matching helper. A class that is included but not added does not get into the registry.
 */
#include "app/ComponentCatalog.h"

#include "audio/musicScript.h"
#include "engine/audio/AudioSource.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/MapProperties.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TriggerVolume.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIRect.h"
#include "frontend/ButtonClick.h"
#include "frontend/GoToScene.h"
#include "frontend/StartSplash.h"
#include "menus/PanelMenu.h"
#include "objects/Chips.h"
#include "objects/DoorLook.h"
#include "objects/KeyScript.h"
#include "objects/MoveButtons.h"
#include "objects/OfficeEnemy.h"
#include "objects/OfficeSwitcher.h"
#include "objects/Officebox.h"
#include "objects/TriggerArea.h"
#include "objects/officeDoorKey.h"
#include "play/CameraFix.h"
#include "play/HeroPlayer.h"
#include "play/MainScript.h"
#include "play/OfficeLinkDoor.h"
#include "play/PlayerStart.h"
#include "play/officeGirl3dCollider.h"

namespace app {
namespace {

// Engine classes are kept apart from the game's own, so this list changes only when the engine
// gains or loses a component for level data.
void addEngineClasses(engine::ComponentRegistry& r) {
    r.add<engine::Rigidbody2D>();
    r.add<engine::BoxCollider2D>();
    r.add<engine::CircleCollider2D>();
    r.add<engine::PolygonCollider2D>();
    r.add<engine::EdgeCollider2D>();
    r.add<engine::TriggerVolume>();
    r.add<engine::Camera>();
    r.add<engine::SpriteRenderer>();
    r.add<engine::ParticleBurst>();
    r.add<engine::Animator>();
    r.add<engine::Canvas>();
    r.add<engine::UIRect>();
    r.add<engine::Text>();
    r.add<engine::Image>();
    r.add<engine::Button>();
    r.add<engine::Toggle>();
    r.add<engine::GridLayout>();
    r.add<engine::AudioSource>();
    r.add<engine::MapProperties>();
}

// These classes live in the global namespace, unlike the engine's.
void addGameClasses(engine::ComponentRegistry& r) {
    r.add<MainScript>();
    r.add<PanelMenu>();
    r.add<musicScript>();
    r.add<StartSplash>();
    r.add<GoToScene>();
    r.add<ButtonClick>();
    r.add<OfficeLinkDoor>();
    r.add<OfficeEnemy>();
    r.add<DoorLook>();
    r.add<HeroPlayer>();
    r.add<officeGirl3dCollider>();
    r.add<CameraFix>();
    r.add<MoveButtons>();
    r.add<PlayerStart>();
    r.add<OfficeSwitcher>();
    r.add<Officebox>();
    r.add<Chips>();
    r.add<officeDoorKey>();
    r.add<KeyScript>();
    r.add<TriggerArea>();
}

}  // namespace

// The local static is initialised once, even if several threads make the first call together, and
// the returned reference stays good until the program's static objects are destroyed. Callers can
// therefore keep it without copying. The lambda allows the registry to be filled while the
// finished object is const, so nothing can be added afterwards through this function.
const engine::ComponentRegistry& componentCatalog() {
    static const engine::ComponentRegistry registry = [] {
        engine::ComponentRegistry r;
        addEngineClasses(r);
        addGameClasses(r);
        return r;
    }();
    return registry;
}

}  // namespace app
