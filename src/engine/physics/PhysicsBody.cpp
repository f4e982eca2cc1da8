/*
 * Ties one game object to one Box2D body and carries poses both ways between them. Before a step,
 * takeUpObject compares the object with what was last seen; dynamic bodies jump to a new pose at
 * once, while others store it for moveWithObject, which first carries along whatever rests on
 * them. After the step, afterStep writes back the poses that changed. Fixtures are rebuilt from
 * the colliders when shape or scale changes, and the mass is set again each time, because Box2D
 * recomputes it from the fixtures.
 */
#include "engine/physics/PhysicsBody.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Box2dVectors.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {
namespace {

// An angle brought into (-pi, pi].
float shortestTurn(float radians) {
    // The remainder lies in [-pi, pi]: 4.71 (three quarters of a turn) becomes about -1.57. The
    // next line maps the lower end to +pi, so a half turn has one form.
    const float turn = std::remainder(radians, glm::two_pi<float>());
    return turn <= -glm::pi<float>() ? turn + glm::two_pi<float>() : turn;
}

bool finite(Vec2 position, float angle) {
    return std::isfinite(position.x) && std::isfinite(position.y) && std::isfinite(angle);
}

void addPiece(b2Body& body, b2FixtureDef def, const ShapePiece& piece,
              std::vector<b2Fixture*>& out) {
    // The shapes are declared outside the switch because def.shape points at one of them until
    // CreateFixture, which makes its own copy.
    b2PolygonShape polygon;
    b2CircleShape circle;
    b2EdgeShape edge;
    std::vector<b2Vec2> corners;
    switch (piece.kind) {
        case ShapePiece::Kind::Polygon:
            for (Vec2 p : piece.points) {
                corners.push_back(toBox2d(p));
            }
            polygon.Set(corners.data(), static_cast<int32>(corners.size()));
            def.shape = &polygon;
            break;
        case ShapePiece::Kind::Circle:
            circle.m_p = toBox2d(piece.points[0]);
            circle.m_radius = piece.radius;
            def.shape = &circle;
            break;
        case ShapePiece::Kind::Segment:
            edge.SetTwoSided(toBox2d(piece.points[0]), toBox2d(piece.points[1]));
            def.shape = &edge;
            break;
    }
    out.push_back(body.CreateFixture(&def));
}

}  // namespace

PhysicsBody::PhysicsBody(Physics2D& physics, b2World& world, GameObject& object)
    : physics_(physics), world_(world), object_(object) {
    b2BodyDef def;
    def.type = b2_staticBody;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    const Pose pose = objectPose();
    // A pose that is not finite leaves the body at the origin, with angle 0, instead of passing
    // NaN to Box2D.
    if (finite(pose.position, pose.angle)) {
        def.position = toBox2d(pose.position);
        def.angle = pose.angle;
    }
    body_ = world_.CreateBody(&def);
    synced_ = bodyPose();
    scale_ = Vec2(object_.transform().lossyScale());
    layer_ = object_.layer();
    // Records the starting placement, so the first takeUpObject does not take it for a move.
    placementChanged();
}

PhysicsBody::~PhysicsBody() {
    // The list of contacts is lost with the body, so sleeping neighbours are woken first;
    // otherwise they could hang where their support used to be.
    wakeTouching();
    world_.DestroyBody(body_);
}

// Box2D keeps user data as integers; ours always hold the owning body or collider.
PhysicsBody& PhysicsBody::of(b2Body& body) {
    return *reinterpret_cast<PhysicsBody*>(body.GetUserData().pointer);
}

Collider2D& PhysicsBody::colliderOf(b2Fixture& fixture) {
    return *reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer);
}

int PhysicsBody::layerOf(b2Fixture& fixture) {
    return colliderOf(fixture).body_->layer();
}

// --- Components --------------------------------------------------------------------------

void PhysicsBody::setRigidbody(Rigidbody2D* rigidbody) {
    if (rigidbody_) {
        // Saved before applyType can stop the body, so the component keeps its speed while
        // detached and brings it back when it joins again.
        rigidbody_->velocity_ = velocity();
        rigidbody_->body_ = nullptr;
    }
    rigidbody_ = rigidbody;
    if (rigidbody_) {
        rigidbody_->body_ = this;
    }
    applyType();
    // Has to follow applyType, because Box2D ignores a velocity given to a static body.
    if (rigidbody_ && movesByItself()) {
        body_->SetLinearVelocity(toBox2d(rigidbody_->velocity_));
    }
}

void PhysicsBody::addCollider(Collider2D& collider) {
    collider.body_ = this;
    colliders_.push_back({&collider, {}});
    createFixtures(colliders_.back());
    // Box2D resets the mass as fixtures are added, so the Rigidbody2D's total has to be put back.
    applyMass();
}

void PhysicsBody::removeCollider(Collider2D& collider) {
    Attached& attached = find(collider);
    destroyFixtures(attached);
    std::erase_if(colliders_, [&](const Attached& a) { return a.collider == &collider; });
    collider.body_ = nullptr;
    applyMass();
}

void PhysicsBody::rebuild(Collider2D& collider) {
    Attached& attached = find(collider);
    destroyFixtures(attached);
    createFixtures(attached);
    applyMass();
}

void PhysicsBody::updateFriction(Collider2D& collider) {
    const Attached& attached = find(collider);
    for (b2Fixture* fixture : attached.fixtures) {
        fixture->SetFriction(collider.friction());
    }
    // A contact stores the mixed friction of its two fixtures when it is made. Those that already
    // exist must be told to mix it again, or the new value would miss whatever is touching now.
    for (b2ContactEdge* edge = body_->GetContactList(); edge; edge = edge->next) {
        b2Contact& contact = *edge->contact;
        if (&colliderOf(*contact.GetFixtureA()) == &collider ||
            &colliderOf(*contact.GetFixtureB()) == &collider) {
            contact.ResetFriction();
        }
    }
}

void PhysicsBody::refilter() {
    for (Attached& attached : colliders_) {
        for (b2Fixture* fixture : attached.fixtures) {
            // Makes Box2D check the existing contacts against the filter again; pairs that are
            // newly allowed are found through the call below.
            fixture->Refilter();
        }
    }
    lookForPairsAtNextStep();
}

void PhysicsBody::lookForPairsAtNextStep() {
    // After a type change or a new filter, Box2D would pair the body anew only at the end of the
    // next step; placing it where it is makes it look at the start, as for new fixtures.
    body_->SetTransform(body_->GetPosition(), body_->GetAngle());
}

// Clears the components' pointers to this body and leaves Box2D alone; meant for when the whole
// world goes away.
void PhysicsBody::unlink() {
    if (rigidbody_) {
        rigidbody_->body_ = nullptr;
    }
    for (Attached& attached : colliders_) {
        attached.collider->body_ = nullptr;
    }
}

PhysicsBody::Attached& PhysicsBody::find(Collider2D& collider) {
    // A collider whose body_ is this one is always listed.
    return *std::find_if(colliders_.begin(), colliders_.end(),
                         [&](const Attached& attached) { return attached.collider == &collider; });
}

// Makes all of a collider's fixtures or none: one bad piece keeps the whole collider out. It stays
// listed, though, and is tried again at the next rebuild or change of scale. Expects
// attached.fixtures to be empty, as new ones are appended.
void PhysicsBody::createFixtures(Attached& attached) {
    Collider2D& collider = *attached.collider;
    std::string problem;
    const std::vector<ShapePiece> pieces = collider.pieces(scale_, problem);
    for (const ShapePiece& piece : pieces) {
        if (problem.empty()) {
            problem = piece.problem();
        }
    }
    if (!problem.empty()) {
        // The same problem is logged once, not at each rebuild. Success clears the text below, so
        // a problem that returns later is logged again.
        if (problem != collider.reportedProblem_) {
            log().error(collider.classInfo().name() + " on '" + object_.name() + "': " + problem +
                        "; it takes no part in the physics until that changes");
            collider.reportedProblem_ = problem;
        }
        return;
    }
    collider.reportedProblem_.clear();
    b2FixtureDef def;
    def.friction = collider.friction();
    def.isSensor = collider.isTrigger();
    def.density = collider.isTrigger() ? 0.0f : 1.0f;  // triggers add no mass
    def.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    for (const ShapePiece& piece : pieces) {
        addPiece(*body_, def, piece, attached.fixtures);
    }
}

void PhysicsBody::destroyFixtures(Attached& attached) {
    if (!attached.fixtures.empty()) {
        // Before the fixtures go, because their contacts go with them and the neighbours could no
        // longer be found.
        wakeTouching();
    }
    for (b2Fixture* fixture : attached.fixtures) {
        body_->DestroyFixture(fixture);
    }
    attached.fixtures.clear();
}

void PhysicsBody::wakeTouching() {
    // Box2D lists a contact as soon as two bounding boxes overlap, so this also wakes near
    // neighbours that do not quite touch.
    for (b2ContactEdge* edge = body_->GetContactList(); edge; edge = edge->next) {
        edge->other->SetAwake(true);
    }
}

// --- Rigidbody2D settings ------------------------------------------------------------------

bool PhysicsBody::isDynamic() const {
    return rigidbody_ && rigidbody_->bodyType() == Rigidbody2D::BodyType::Dynamic;
}

bool PhysicsBody::movesByItself() const {
    return rigidbody_ && rigidbody_->bodyType() != Rigidbody2D::BodyType::Static;
}

void PhysicsBody::applyType() {
    const bool kinematic = rigidbody_ && rigidbody_->bodyType() == Rigidbody2D::BodyType::Kinematic;
    const b2BodyType wanted = isDynamic() ? b2_dynamicBody
                              : kinematic ? b2_kinematicBody
                                          : b2_staticBody;
    // Setting a type destroys the body's contacts, which the tracker would see as pairs coming
    // apart, so it is done only for a real change. Neighbours are woken first, while the contacts
    // still list them.
    if (body_->GetType() != wanted) {
        wakeTouching();
        body_->SetType(wanted);
        lookForPairsAtNextStep();
    }
    if (!movesByItself()) {
        body_->SetLinearVelocity(b2Vec2_zero);
        body_->SetAngularVelocity(0);
    }
    applyMotionSettings();
}

void PhysicsBody::applyMotionSettings() {
    if (rigidbody_) {
        body_->SetGravityScale(rigidbody_->gravityScale());
        body_->SetLinearDamping(rigidbody_->linearDrag());
        body_->SetFixedRotation(rigidbody_->fixedRotation());
    }
    // Last, because changing the fixed rotation makes Box2D recompute the mass from the fixtures.
    applyMass();
}

void PhysicsBody::applyMass() {
    if (!isDynamic()) {
        return;
    }
    // Box2D derives mass from the fixtures' areas at density 1; scaling every part of it keeps
    // the spread and sets the total.
    body_->ResetMassData();
    b2MassData data;
    body_->GetMassData(&data);
    // A 2 by 1 box has mass 2 at density 1; for a wanted mass of 5 the ratio is 2.5, and the
    // rotational inertia grows by the same 2.5. The centre of mass stays where the fixtures put
    // it.
    const float ratio = rigidbody_->mass() / data.mass;
    data.mass = rigidbody_->mass();
    data.I *= ratio;
    body_->SetMassData(&data);
}

Vec2 PhysicsBody::velocity() const {
    return fromBox2d(body_->GetLinearVelocity());
}

void PhysicsBody::setVelocity(Vec2 velocity) {
    if (movesByItself()) {
        body_->SetLinearVelocity(toBox2d(velocity));
    }
}

void PhysicsBody::addForce(Vec2 force) {
    if (isDynamic()) {
        // The force acts during the next step, and the flag wakes a sleeping body, which would
        // otherwise ignore it.
        body_->ApplyForceToCenter(toBox2d(force), true);
    }
}

void PhysicsBody::addImpulse(Vec2 impulse) {
    if (isDynamic()) {
        // Changes the velocity at once: an impulse of 6 on a mass of 3 adds 2 units per second.
        body_->ApplyLinearImpulseToCenter(toBox2d(impulse), true);
    }
}

// --- Poses ---------------------------------------------------------------------------------

PhysicsBody::Pose PhysicsBody::objectPose() const {
    const Transform& transform = object_.transform();
    const Vec3 position = transform.position();
    // The angle is the direction of the turned x axis as seen in the xy plane: after a quarter
    // turn the axis is (0, 1) and atan2 gives pi / 2. The result stays within one turn, unlike the
    // body's own angle.
    const Vec3 xAxis = transform.rotation() * Vec3(1, 0, 0);
    return {Vec2(position), std::atan2(xAxis.y, xAxis.x)};
}

PhysicsBody::Pose PhysicsBody::bodyPose() const {
    return {fromBox2d(body_->GetPosition()), body_->GetAngle()};
}

// Compares the local placement of the object and all its parents with the stored chain and updates
// the chain on the way, so a second call in a row returns false. The loop does not stop at the
// first difference, since the later links must be stored too.
bool PhysicsBody::placementChanged() {
    bool changed = false;
    std::size_t depth = 0;
    for (const GameObject* object = &object_; object; object = object->parent(), ++depth) {
        const Transform& t = object->transform();
        const Link link{object, t.localPosition(), t.localRotation(), t.localScale()};
        if (depth == chain_.size()) {
            chain_.push_back(link);
            changed = true;
        } else if (!(chain_[depth] == link)) {
            chain_[depth] = link;
            changed = true;
        }
    }
    // The object now has fewer ancestors than before; the links left over are cut off.
    if (depth != chain_.size()) {
        chain_.resize(depth);
        changed = true;
    }
    return changed;
}

void PhysicsBody::takeUpObject() {
    if (object_.layer() != layer_) {
        layer_ = object_.layer();
        refilter();
    }
    if (placementChanged()) {
        takeUpScale();
        takeUpPose();
    }
    // The mark against which afterStep judges movement. Supports carry their riders after this, so
    // a carried body counts as moved and has its pose written back.
    atStart_ = bodyPose();
}

void PhysicsBody::takeUpScale() {
    const Vec2 scale(object_.transform().lossyScale());
    if (scale == scale_) {
        return;
    }
    scale_ = scale;
    for (Attached& attached : colliders_) {
        // Box2D shapes cannot be scaled in place, so the fixtures are made again from the
        // colliders' pieces.
        destroyFixtures(attached);
        createFixtures(attached);
    }
    applyMass();
}

void PhysicsBody::takeUpPose() {
    const Pose target = objectPose();
    // A parent's move or a change of scale can alter the chain and still leave the world pose as
    // it was.
    if (target == synced_) {
        return;
    }
    synced_ = target;
    if (!finite(target.position, target.angle)) {
        if (!reportedBadPose_) {
            log().error("the physics cannot follow '" + object_.name() +
                        "': its position or rotation is not a finite number");
            reportedBadPose_ = true;
        }
        return;
    }
    // Keep the body's angle continuous: Box2D's angles run on past a whole turn.
    const Pose now = bodyPose();
    // With the body at 7.0 and the object at 0.8, the difference of -6.2 shortens to about 0.083,
    // so the body goes to 7.083 and does not spin back almost a whole turn.
    const Pose reached{target.position, now.angle + shortestTurn(target.angle - now.angle)};
    if (isDynamic()) {
        jumpTo(reached);
    } else {
        move_ = reached;  // after every dynamic body has taken up its own object's move
    }
}

void PhysicsBody::moveWithObject(std::uint64_t step, Vec2 up) {
    if (!move_) {
        return;
    }
    const Pose from = bodyPose();
    const Pose to = *move_;
    move_.reset();
    // A larger turn still moves this body but leaves its riders where they are.
    if (std::abs(to.angle - from.angle) <= kMaxCarryTurn) {
        // Before the jump, because restsOn works out contact normals from where the bodies stand
        // now.
        carryRiders(from, to, step, up);
    }
    jumpTo(to);
}

void PhysicsBody::carryRiders(const Pose& from, const Pose& to, std::uint64_t step, Vec2 up) {
    // What rests on this body, and what rests on that, and so on.
    std::vector<PhysicsBody*> supports{this};
    // The list grows inside the loop, so it is walked by index; push_back may move its storage.
    for (std::size_t i = 0; i < supports.size(); ++i) {
        b2Body& support = *supports[i]->body_;
        for (b2ContactEdge* edge = support.GetContactList(); edge; edge = edge->next) {
            PhysicsBody& rider = of(*edge->other);
            // A child of this object is already moved by its hierarchy.
            if (!rider.isDynamic() || rider.carriedInStep_ == step ||
                rider.object_.isChildOf(object_) || !restsOn(*edge->contact, support, up)) {
                continue;
            }
            // Marks the rider for this step, so one that rests on two moving supports, or is
            // reached twice through a stack, is moved once, by the first to reach it.
            rider.carriedInStep_ = step;
            rider.carryAlong(from, to);
            supports.push_back(&rider);
        }
    }
}

bool PhysicsBody::restsOn(b2Contact& contact, const b2Body& support, Vec2 up) {
    if (!contact.IsTouching() || contact.GetFixtureA()->IsSensor() ||
        contact.GetFixtureB()->IsSensor()) {
        return false;
    }
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    // Box2D's normal points from fixture A to fixture B; turn it to point from the support.
    const Vec2 normal = fromBox2d(contact.GetFixtureA()->GetBody() == &support ? manifold.normal
                                                                               : -manifold.normal);
    // With up at (0, 1), something standing on a level floor has normal (0, 1) and gives 1, a body
    // against a wall gives 0, and one pressed to a ceiling gives -1. A slope gives the cosine of
    // its angle, about 0.87 at 30 degrees.
    return glm::dot(normal, up) >= kRestingSlope;
}

void PhysicsBody::carryAlong(const Pose& from, const Pose& to) {
    const float turn = to.angle - from.angle;
    const Vec2 offset = fromBox2d(body_->GetPosition()) - from.position;
    // Turns the rider's offset about the support. If the support goes from (0, 0) to (1, 0) with a
    // quarter turn, a rider at (2, 0) has its offset turned to (0, 2) and lands at (1, 2).
    const Vec2 turned(offset.x * std::cos(turn) - offset.y * std::sin(turn),
                      offset.x * std::sin(turn) + offset.y * std::cos(turn));
    const float angle = body_->GetAngle() + (body_->IsFixedRotation() ? 0 : turn);
    body_->SetTransform(toBox2d(to.position + turned), angle);
    body_->SetAwake(true);
}

void PhysicsBody::jumpTo(const Pose& target) {
    // Changes the place and leaves the velocity alone, so a falling body keeps falling after its
    // object is moved.
    body_->SetTransform(toBox2d(target.position), target.angle);
    body_->SetAwake(true);
    // The contact list still holds the neighbours of the old place, which may have lost their
    // support.
    wakeTouching();
}

void PhysicsBody::afterStep() {
    // A body that stayed put writes nothing, so its object's transform does not pick up rounding
    // from the round trip.
    if (movesByItself() && !(bodyPose() == atStart_)) {
        writeBack();
    }
}

void PhysicsBody::writeBack() {
    Transform& transform = object_.transform();
    const Pose pose = bodyPose();
    // The physics knows no depth, so the object's own z is kept.
    transform.setPosition(Vec3(pose.position, transform.position().z));
    // Writing the angle would replace the whole rotation by a turn about z, so an object whose
    // body did not turn keeps any tilt about x or y.
    if (pose.angle != atStart_.angle) {
        transform.setRotation(glm::angleAxis(pose.angle, Vec3(0, 0, 1)));
    }
    // Read back from the object because its angle stays within one turn: a body at 7.0 gives about
    // 0.717 here. Storing the body's pose would make the next comparison see a move.
    synced_ = objectPose();
    placementChanged();  // what was just written is no move of the object's
}

}  // namespace engine
