#pragma once
// The error for data that cannot be used: a scene, prefab or map file that is missing, malformed
// or inconsistent. The message names the file and the place in it: a line and column for text
// that does not parse, otherwise the object's path in the tree and the setting.

#include <stdexcept>
#include <string>

namespace engine {

class DataError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
