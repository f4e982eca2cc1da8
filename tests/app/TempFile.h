#pragma once
// A file in the temporary folder whose name holds the running test's name and the process id,
// so that tests running side by side never share one; removed when it goes out of scope.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace test {

class TempFile {
  public:
    // With `text`, the file is written; without, it does not exist until someone writes it.
    explicit TempFile(const std::string& suffix, const std::string& text = "")
        : path_(std::filesystem::temp_directory_path() /
                ("turnabout_" + std::to_string(::getpid()) + "_" +
                 testing::UnitTest::GetInstance()->current_test_info()->name() + "_" + suffix)) {
        std::filesystem::remove(path_);
        if (!text.empty()) {
            std::ofstream(path_) << text;
        }
    }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    ~TempFile() { std::filesystem::remove(path_); }

    std::string path() const { return path_.string(); }
    std::string read() const {
        std::ifstream in(path_);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

  private:
    std::filesystem::path path_;
};

}  // namespace test
