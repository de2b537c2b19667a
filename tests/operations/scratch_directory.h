/*
 * Puts a test into a new directory of its own and offers small helpers that work there by relative
 * name. Constructing the object moves the whole process, so helpers called later need no path.
 * Nested objects must end in reverse order, since each one returns to the directory it found.
 */
#pragma once
// A fresh empty directory that is the current directory while the object
// lives; the previous one is current again afterwards.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

class ScratchDirectory {
 public:
  ScratchDirectory() : previous(std::filesystem::current_path()) {
    // mkdtemp replaces the six X's in place, so the pattern is a writable string that then holds
    // the real path.
    std::string pattern = (std::filesystem::path(::testing::TempDir()) / "tessaline-XXXXXX").string();
    path = mkdtemp(pattern.data()) ? pattern : std::string();
    EXPECT_FALSE(path.empty());
    std::filesystem::current_path(path);
  }
  ~ScratchDirectory() {
    std::filesystem::current_path(previous);
    std::error_code ignored;
    // Without owner rights the contents could not be deleted; the error_code overloads keep the
    // destructor from throwing.
    std::filesystem::permissions(path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path, ignored);
  }
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

  std::string path;

 private:
  std::filesystem::path previous;
};

inline void writeFile(const std::string& name, const std::vector<uint8_t>& bytes) {
  std::ofstream file(name, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The names in the current directory, sorted.
inline std::vector<std::string> filesHere() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(".")) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// A file that cannot be opened gives an empty vector, like an empty file.
inline std::vector<uint8_t> readFile(const std::string& name) {
  std::ifstream file(name, std::ios::binary);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}
