#pragma once
// FontCache: TrueType fonts opened once per file and pixel size, for the whole process. A font
// that cannot be opened is reported once in the log with its path; look-ups then return nullptr.

#include <map>
#include <set>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace engine {

class FontCache {
  public:
    static FontCache& shared();

    FontCache() = default;
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;
    ~FontCache();

    // The font at `path` (relative to the asset folder) at `pixels` size, or nullptr.
    TTF_Font* font(const std::string& path, int pixels);

  private:
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    std::set<std::string> missing_;
};

}  // namespace engine
