#pragma once
// The game's component registry: every class that scene files, prefabs and level maps may name,
// filled in one place (ComponentCatalog.cpp).

namespace engine {
class ComponentRegistry;
}

namespace app {

// The registry, filled on first use and kept for the whole run.
const engine::ComponentRegistry& componentCatalog();

}  // namespace app
