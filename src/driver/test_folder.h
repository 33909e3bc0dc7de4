#pragma once

#include <filesystem>

namespace asm88::testing {

// Runs a test inside a folder of its own, so that path names stay as a user
// types them; the old working folder comes back afterwards.
class CurrentFolder {
 public:
  explicit CurrentFolder(const std::filesystem::path& dir)
      : Saved(std::filesystem::current_path()) {
    std::filesystem::current_path(dir);
  }
  ~CurrentFolder() { std::filesystem::current_path(Saved); }
  CurrentFolder(const CurrentFolder&) = delete;
  CurrentFolder& operator=(const CurrentFolder&) = delete;

 private:
  std::filesystem::path Saved;
};

}  // namespace asm88::testing
