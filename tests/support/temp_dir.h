// A temporary folder removed when the test ends.
#pragma once
#include <filesystem>
#include <string>

namespace qe::testing {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::string str() const { return path_.string(); }
  // Writes `bytes` to a file below the folder, creating its parent folders.
  std::string Write(const std::string& relative, const std::string& bytes) const;
  // Writes `bytes` to any file, creating its parent folders.
  static void WriteTo(const std::filesystem::path& file, const std::string& bytes);

 private:
  std::filesystem::path path_;
};

std::string ReadFile(const std::filesystem::path& path);

}  // namespace qe::testing
