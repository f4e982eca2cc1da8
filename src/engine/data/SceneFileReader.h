#pragma once
// SceneFileReader: reads scene and prefab files (JSON, see docs/scene-files.md) into checked
// plans. Prefab instances are expanded in place with their overrides; every class, setting,
// value, reference and prefab is checked before a plan is returned, and any fault is a
// DataError naming the file, the object's path in the tree and the setting.
//
// One reader serves one load: it keeps each file it has read, so a prefab used many times is
// read once, and it tracks the prefabs being opened to report a cycle.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/AssetFolder.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/SceneFile.h"

namespace engine {

class SceneFileReader {
  public:
    // Both must outlive the reader.
    SceneFileReader(const ComponentRegistry& registry, const AssetFolder& assets);

    // The file at an asset path ("scenes/menu.json"), read once. Throws DataError.
    const SceneFile& read(const std::string& assetPath);

    const ComponentRegistry& registry() const { return registry_; }
    const AssetFolder& assets() const { return assets_; }

  private:
    struct Context;

    SceneFile parse(const std::string& assetPath);
    int readObject(Context& context, const nlohmann::json& data, int parent);
    int readInstance(Context& context, const nlohmann::json& data, int parent,
                     const std::string& where);
    void readComponent(Context& context, const nlohmann::json& data, int object);
    void readTransform(Context& context, const nlohmann::json& data, int object);
    void readOverrides(Context& context, const nlohmann::json& data, int root, int end);
    void readSettings(Context& context, const nlohmann::json& data, int object,
                      ScenePlan::Component& component);
    void readIdentity(Context& context, const nlohmann::json& data, int object);
    void readChildren(Context& context, const nlohmann::json& data, int object);
    const SceneFile& readPrefab(const std::string& prefab, const std::string& where);
    void resolveReferences(Context& context);
    void readEditorType(SceneFile& file, const nlohmann::json& data);

    const ComponentRegistry& registry_;
    const AssetFolder& assets_;
    std::map<std::string, std::unique_ptr<SceneFile>> files_;
    std::vector<std::string> opening_;
};

}  // namespace engine
