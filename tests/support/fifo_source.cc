#include "support/fifo_source.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace asm88::testing {

FifoSource::FifoSource(const ScratchDir& dir, const std::string& fileName)
    : Path(dir.File(fileName)), WasMade(::mkfifo(Path.c_str(), 0600) == 0) {}

bool FifoSource::TryOpen() {
  if (Fd < 0) Fd = ::open(Path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  return Fd >= 0;
}

bool FifoSource::Send(const std::string& text) const {
  return ::write(Fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
}

void FifoSource::Close() {
  if (Fd >= 0) ::close(Fd);
  Fd = -1;
}

}  // namespace asm88::testing
