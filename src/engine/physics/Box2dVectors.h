#pragma once
// Conversions between our vectors and Box2D's, for the physics layer's own files.

#include <box2d/b2_math.h>

#include "engine/core/Types.h"

namespace engine {

inline b2Vec2 toBox2d(Vec2 v) {
    return {v.x, v.y};
}

inline Vec2 fromBox2d(const b2Vec2& v) {
    return {v.x, v.y};
}

}  // namespace engine
