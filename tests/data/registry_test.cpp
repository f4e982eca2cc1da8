/*
 * Checks that a registry creates components by class name, offers their settings table, and
 * refuses names that are taken or unknown.
 */
#include <gtest/gtest.h>

#include "data/StandIns.h"
#include "engine/core/World.h"
#include "engine/data/ComponentRegistry.h"

using engine::ComponentRegistry;

TEST(ComponentRegistry, CreatesComponentsByClassNameAndGivesTheirTable) {
    ComponentRegistry registry;
    standin::registerStandIns(registry);
    const ComponentRegistry::Entry* entry = registry.find("BoxCollider2D");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->info->name(), "BoxCollider2D");
    EXPECT_NE(entry->info->setting("friction"), nullptr);

    engine::World world;
    engine::GameObject& object = world.create("box");
    engine::Component& made = entry->create(object);
    // Comparing addresses shows that create attached the component to the object and returned that
    // same one, not a copy.
    EXPECT_EQ(&made, object.getComponent<standin::BoxCollider2D>());
    EXPECT_EQ(registry.find("NoSuchClass"), nullptr);
}

TEST(ComponentRegistry, RejectsATakenNameAndKeepsOldNamesAsAliases) {
    ComponentRegistry registry;
    registry.add<standin::OfficeLinkDoor>();
    EXPECT_THROW(registry.add<standin::OfficeLinkDoor>(), std::logic_error);

    registry.alias("LinkDoor", "OfficeLinkDoor");
    ASSERT_NE(registry.find("LinkDoor"), nullptr);
    EXPECT_EQ(registry.find("LinkDoor"), registry.find("OfficeLinkDoor"));
    // An alias leads to the same entry but is not listed among the names.
    EXPECT_EQ(registry.names(), std::vector<std::string>{"OfficeLinkDoor"});

    // An alias is refused in three cases: its name is already an alias, its target is not
    // registered, or its name is already a class.
    EXPECT_THROW(registry.alias("LinkDoor", "OfficeLinkDoor"), std::logic_error);
    EXPECT_THROW(registry.alias("Ghost", "NoSuchClass"), std::logic_error);
    EXPECT_THROW(registry.alias("OfficeLinkDoor", "OfficeLinkDoor"), std::logic_error);
}
