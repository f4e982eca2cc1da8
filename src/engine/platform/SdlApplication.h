#pragma once

#include "engine/platform/Application.h"

namespace engine {

// The desktop application: addresses open through SDL_OpenURL, which starts the system's
// handler directly, never through a shell.
class SdlApplication : public Application {
  protected:
    void launch(const std::string& url) override;
};

}  // namespace engine
