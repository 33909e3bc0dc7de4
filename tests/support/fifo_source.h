#pragma once

// A source that arrives as a test writes it, through a FIFO.

#include <string>

#include "support/scratch_dir.h"

namespace asm88::testing {

// A source that arrives as a test writes it: a FIFO in a scratch folder that
// the program reads.
class FifoSource {
 public:
  FifoSource(const ScratchDir& dir, const std::string& fileName);
  ~FifoSource() { Close(); }
  FifoSource(const FifoSource&) = delete;
  FifoSource& operator=(const FifoSource&) = delete;

  bool Made() const { return WasMade; }
  // Opens the writing end once the program has the FIFO open for reading;
  // never waits itself, so that the caller polls it as it likes.
  bool TryOpen();
  bool Send(const std::string& text) const;  // true when all of it was written
  void Close();

 private:
  std::string Path;
  bool WasMade;
  int Fd = -1;
};

}  // namespace asm88::testing
