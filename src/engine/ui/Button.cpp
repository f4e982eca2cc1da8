/*
 * Hands every click, from the pointer or from click(), on to notify().
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::clicked() {
    notify();
}

}  // namespace engine
