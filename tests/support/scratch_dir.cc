#include "support/scratch_dir.h"

#include <stdlib.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace asm88::testing {

ScratchDir::ScratchDir(const std::string& prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
  if (mkdtemp(pattern.data()) == nullptr) {
    throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
  }
  Dir = pattern;
}

ScratchDir::~ScratchDir() {
  if (Kept) return;
  std::error_code ignored;
  std::filesystem::remove_all(Dir, ignored);
}

void ScratchDir::Write(const std::string& name, const std::string& bytes) const {
  WriteBytes(Dir / name, bytes);
}

std::string ScratchDir::Read(const std::string& name) const {
  std::ifstream file(Dir / name, std::ios::binary);
  if (!file) return "<missing " + name + ">";
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

bool ScratchDir::Exists(const std::string& name) const {
  return std::filesystem::exists(Dir / name);
}

CurrentFolder::CurrentFolder(const std::filesystem::path& dir)
    : Saved(std::filesystem::current_path()) {
  std::filesystem::current_path(dir);
}

CurrentFolder::~CurrentFolder() { std::filesystem::current_path(Saved); }

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path.string());
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!file) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace asm88::testing
