#pragma once

// Scratch folders for tests, and a folder made current for a while.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace asm88::testing {

// A fresh folder under the system's temporary folder, removed at the end unless Keep() was
// called (so that a failing test leaves its files to look at).
class ScratchDir {
 public:
  explicit ScratchDir(const std::string& prefix = "asm88-test");
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::filesystem::path& Path() const { return Dir; }
  std::string File(const std::string& name) const { return (Dir / name).string(); }
  void Write(const std::string& name, const std::string& bytes) const;
  // The file's bytes, or "<missing NAME>", so that a missing file shows in a comparison.
  std::string Read(const std::string& name) const;
  bool Exists(const std::string& name) const;
  void Keep() { Kept = true; }

 private:
  std::filesystem::path Dir;
  bool Kept = false;
};

// Runs a test inside a folder, so that path names stay as a user types them; the old working
// folder comes back afterwards.
class CurrentFolder {
 public:
  explicit CurrentFolder(const std::filesystem::path& dir);
  ~CurrentFolder();
  CurrentFolder(const CurrentFolder&) = delete;
  CurrentFolder& operator=(const CurrentFolder&) = delete;

 private:
  std::filesystem::path Saved;
};

// Whole files; both throw when the file cannot be read or written.
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, const std::string& bytes);

}  // namespace asm88::testing
