#pragma once

// Captures what a fuzz target's renderer writes, in memory, for the checks to read.

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "check.h"

namespace asm88::fuzz {

// An unnamed file in memory that a renderer writes to, read back at will.
class Capture {
 public:
  Capture() : Fd(::memfd_create("asm88-fuzz-capture", 0)) { Check(Fd >= 0, "memfd_create"); }
  ~Capture() { ::close(Fd); }
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;

  void Clear() { Check(::ftruncate(Fd, 0) == 0 && ::lseek(Fd, 0, SEEK_SET) == 0, "truncate"); }

  // What was written from `offset` on.
  std::string From(std::size_t offset) const {
    struct stat status {};
    Check(::fstat(Fd, &status) == 0, "fstat");
    std::size_t size = static_cast<std::size_t>(status.st_size);
    if (offset >= size) return "";
    std::string text(size - offset, '\0');
    Check(::pread(Fd, text.data(), text.size(), static_cast<off_t>(offset)) ==
              static_cast<ssize_t>(text.size()),
          "pread");
    return text;
  }
  std::string Text() const { return From(0); }

  const int Fd;
};

}  // namespace asm88::fuzz
