#pragma once
// The table from scene names to the code that builds them. Two names may share one scene; the
// scene then reports the name it was registered under first.

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

class World;

// Creates the objects of a scene in a world.
using SceneBuild = std::function<void(World&)>;
// Does the work that can fail (reading files, checking data) and returns the build step; throws
// std::runtime_error with a clear message when the scene cannot be made. The current scene is
// unloaded only after this has succeeded.
using ScenePrepare = std::function<SceneBuild()>;

class SceneRegistry {
  public:
    // Registers a scene built by code.
    void add(const std::string& name, SceneBuild build);
    // Registers a scene whose preparation may fail.
    void addPrepared(const std::string& name, ScenePrepare prepare);
    // Makes `alias` load the scene registered as `name`.
    void alias(const std::string& alias, const std::string& name);

    bool contains(const std::string& name) const { return entries_.contains(name); }
    // The name the scene loaded under `name` reports as its own.
    const std::string& reportedName(const std::string& name) const;
    // Throws std::runtime_error when there is no such scene or preparation fails.
    SceneBuild prepare(const std::string& name) const;
    std::vector<std::string> names() const;

  private:
    struct Entry {
        std::string reportedName;
        ScenePrepare prepare;
    };
    std::map<std::string, Entry> entries_;
};

}  // namespace engine
