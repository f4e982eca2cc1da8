#pragma once
// A throw-away asset folder for data tests: files are written into it from inline text, and the
// folder is removed with the object.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/platform/AssetFolder.h"

namespace test {

class TempAssets {
  public:
    TempAssets() {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        root_ = std::filesystem::temp_directory_path() /
                ("turnabout-data-" + std::string(info ? info->name() : "test") + "-" +
                 std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
    }
    TempAssets(const TempAssets&) = delete;
    TempAssets& operator=(const TempAssets&) = delete;
    ~TempAssets() { std::filesystem::remove_all(root_); }

    // Writes `text` to the asset path, making its folders.
    void write(const std::string& assetPath, const std::string& text) const {
        const std::filesystem::path file = root_ / assetPath;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    // Copies a file of the repository (relative to its root) into the folder.
    void copy(const std::string& repositoryPath, const std::string& assetPath) const {
        const std::filesystem::path file = root_ / assetPath;
        std::filesystem::create_directories(file.parent_path());
        std::filesystem::copy_file(repositoryPath, file,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    // The whole text of a file.
    static std::string read(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const std::filesystem::path& root() const { return root_; }
    engine::AssetFolder folder() const { return engine::AssetFolder(root_); }

  private:
    std::filesystem::path root_;
};

}  // namespace test
