#pragma once
// The application and its device: quitting, opening an address in the browser or store app,
// and which platform the game runs on.

#include <string>
#include <vector>

#include "engine/core/Service.h"

namespace engine {

enum class RuntimePlatform { IPhonePlayer, WP8Player, Other };

class Application : public Service {
  public:
    // Asks the main loop to end after this frame.
    virtual void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Opens an address (http://, https:// or a store app's scheme) with the system's handler.
    // Anything that does not start with a scheme is refused with a warning.
    void openURL(const std::string& url);

    // Desktop builds report Other.
    virtual RuntimePlatform platform() const { return RuntimePlatform::Other; }

    const std::vector<std::string>& openedURLs() const { return opened_; }

  protected:
    // Hands a checked address to the system; the base class only records it (headless, tests).
    virtual void launch(const std::string& /*url*/) {}

  private:
    bool quitRequested_ = false;
    std::vector<std::string> opened_;
};

}  // namespace engine
