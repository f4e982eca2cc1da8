#pragma once
// The one sink for log lines and warnings. Lines are kept so that tests and the headless runner
// can read them, and echoed to standard error unless echo is off.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log {
  public:
    enum class Level { Line, Warning, Error };
    struct Entry {
        Level level;
        std::string text;
    };

    // "warning: ", "error: " or nothing: how a line of that level is shown.
    static std::string_view prefix(Level level);

    void line(std::string_view text) { write(Level::Line, text); }
    void warning(std::string_view text) { write(Level::Warning, text); }
    void error(std::string_view text) { write(Level::Error, text); }

    const std::vector<Entry>& entries() const { return entries_; }
    bool contains(std::string_view text) const;
    void clear() { entries_.clear(); }
    void setEcho(bool echo) { echo_ = echo; }

  private:
    void write(Level level, std::string_view text);

    std::vector<Entry> entries_;
    bool echo_ = true;
};

// The process's log.
Log& log();

}  // namespace engine
