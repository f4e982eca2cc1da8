#pragma once
// Small components registered under the class names that scene data uses for physics,
// rendering and level objects, with the agreed settings, so that data loading can be tested
// (and measured) without those layers. They hold their settings and do nothing else.

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/data/ComponentRegistry.h"

namespace standin {

using engine::ClassTable;
using engine::Color;
using engine::ObjectRef;
using engine::Vec2;
using engine::Vec3;

struct Rigidbody2D : engine::Behaviour<Rigidbody2D> {
    static constexpr const char* kClassName = "Rigidbody2D";
    std::string bodyType = "dynamic";
    float mass = 1, gravityScale = 1, linearDrag = 0;
    bool fixedRotation = false;
    // The string is the key that scene data must use, and the member pointer says which field it
    // fills. A key missing from the table is refused as an unknown setting, as the scene file
    // tests show with 'sise', so a new field needs a line here before data can set it.
    static void describe(ClassTable<Rigidbody2D>& t) {
        t.setting("bodyType", &Rigidbody2D::bodyType);
        t.setting("mass", &Rigidbody2D::mass);
        t.setting("gravityScale", &Rigidbody2D::gravityScale);
        t.setting("linearDrag", &Rigidbody2D::linearDrag);
        t.setting("fixedRotation", &Rigidbody2D::fixedRotation);
    }
};

struct BoxCollider2D : engine::Behaviour<BoxCollider2D> {
    static constexpr const char* kClassName = "BoxCollider2D";
    Vec2 size{1, 1}, offset{0, 0};
    bool isTrigger = false;
    // The scene file tests expect 0.4 on a prefab instance that does not override friction, so a
    // change of this default breaks them.
    float friction = 0.4f;
    static void describe(ClassTable<BoxCollider2D>& t) {
        t.setting("size", &BoxCollider2D::size);
        t.setting("offset", &BoxCollider2D::offset);
        t.setting("isTrigger", &BoxCollider2D::isTrigger);
        t.setting("friction", &BoxCollider2D::friction);
    }
};

struct PolygonCollider2D : engine::Behaviour<PolygonCollider2D> {
    static constexpr const char* kClassName = "PolygonCollider2D";
    std::vector<Vec2> points;
    bool isTrigger = false;
    float friction = 0.4f;
    static void describe(ClassTable<PolygonCollider2D>& t) {
        t.setting("points", &PolygonCollider2D::points);
        t.setting("isTrigger", &PolygonCollider2D::isTrigger);
        t.setting("friction", &PolygonCollider2D::friction);
    }
};

struct TriggerVolume : engine::Behaviour<TriggerVolume> {
    static constexpr const char* kClassName = "TriggerVolume";
    Vec3 center{0}, size{1};
    // On by default here, while the two colliders above start with it off.
    bool isTrigger = true;
    static void describe(ClassTable<TriggerVolume>& t) {
        t.setting("center", &TriggerVolume::center);
        t.setting("size", &TriggerVolume::size);
        t.setting("isTrigger", &TriggerVolume::isTrigger);
    }
};

struct SpriteRenderer : engine::Behaviour<SpriteRenderer> {
    static constexpr const char* kClassName = "SpriteRenderer";
    std::string image;
    Vec2 size{1, 1}, pivot{0.5f, 0.5f}, regionOrigin{0, 0}, regionSize{0, 0};
    Color color;
    bool flipX = false, flipY = false;
    int sortingOrder = 0;
    static void describe(ClassTable<SpriteRenderer>& t) {
        t.setting("image", &SpriteRenderer::image);
        t.setting("size", &SpriteRenderer::size);
        t.setting("pivot", &SpriteRenderer::pivot);
        t.setting("color", &SpriteRenderer::color);
        t.setting("flipX", &SpriteRenderer::flipX);
        t.setting("flipY", &SpriteRenderer::flipY);
        t.setting("sortingOrder", &SpriteRenderer::sortingOrder);
        t.setting("regionOrigin", &SpriteRenderer::regionOrigin);
        t.setting("regionSize", &SpriteRenderer::regionSize);
    }
};

// Level objects as the level prefabs use them.
struct OfficeLinkDoor : engine::Behaviour<OfficeLinkDoor> {
    static constexpr const char* kClassName = "OfficeLinkDoor";
    // Stays 0 when a map gives the door no number. The level check tests expect such a door to
    // pass without a partner, so another default would turn their exits into faults.
    int DoorType = 0;
    static void describe(ClassTable<OfficeLinkDoor>& t) {
        t.setting("DoorType", &OfficeLinkDoor::DoorType);
    }
};

struct OfficeEnemy : engine::Behaviour<OfficeEnemy> {
    static constexpr const char* kClassName = "OfficeEnemy";
    bool isMoveL = false, isMoveR = false;
    static void describe(ClassTable<OfficeEnemy>& t) {
        t.setting("isMoveL", &OfficeEnemy::isMoveL);
        t.setting("isMoveR", &OfficeEnemy::isMoveR);
    }
};

struct OfficeSwitcher : engine::Behaviour<OfficeSwitcher> {
    static constexpr const char* kClassName = "OfficeSwitcher";
    // Empty until data names an object. A reference written inside a prefab points into the copy
    // it belongs to, so two instances hold different platForm objects.
    ObjectRef platForm, platFormOri, platFormDes;
    static void describe(ClassTable<OfficeSwitcher>& t) {
        t.setting("platForm", &OfficeSwitcher::platForm);
        t.setting("platFormOri", &OfficeSwitcher::platFormOri);
        t.setting("platFormDes", &OfficeSwitcher::platFormDes);
    }
};

// Has no fields and no describe: data can name the class but has no setting of its own to give it.
struct TriggerArea : engine::Behaviour<TriggerArea> {
    static constexpr const char* kClassName = "TriggerArea";
};

struct officeDoorKey : engine::Behaviour<officeDoorKey> {
    static constexpr const char* kClassName = "officeDoorKey";
};

// Every kind of setting, for the tests of values.
struct Sampler : engine::Behaviour<Sampler> {
    static constexpr const char* kClassName = "Sampler";
    bool flag = false;
    int count = 0;
    float speed = 0;
    // Both are plain strings. The scene file tests fill label with text and clip with an asset
    // entry, whose file has to exist.
    std::string label, clip;
    Vec2 offset{0};
    Vec3 center{0};
    Color tint;
    ObjectRef target;
    std::vector<Vec2> points;
    std::vector<ObjectRef> targets;
    static void describe(ClassTable<Sampler>& t) {
        t.setting("flag", &Sampler::flag);
        t.setting("count", &Sampler::count);
        t.setting("speed", &Sampler::speed);
        t.setting("label", &Sampler::label);
        t.setting("clip", &Sampler::clip);
        t.setting("offset", &Sampler::offset);
        t.setting("center", &Sampler::center);
        t.setting("tint", &Sampler::tint);
        t.setting("target", &Sampler::target);
        t.setting("points", &Sampler::points);
        t.setting("targets", &Sampler::targets);
    }
};

// Call this once per registry, before any data is read. Adding a taken name throws
// std::logic_error, so a second call fails at Rigidbody2D, and a class that is not registered is
// reported as unknown by the scene reader.
inline void registerStandIns(engine::ComponentRegistry& registry) {
    registry.add<Rigidbody2D>();
    registry.add<BoxCollider2D>();
    registry.add<PolygonCollider2D>();
    registry.add<TriggerVolume>();
    registry.add<SpriteRenderer>();
    registry.add<OfficeLinkDoor>();
    registry.add<OfficeEnemy>();
    registry.add<OfficeSwitcher>();
    registry.add<TriggerArea>();
    registry.add<officeDoorKey>();
    registry.add<Sampler>();
}

}  // namespace standin
