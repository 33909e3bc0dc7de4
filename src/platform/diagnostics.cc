#include "platform/diagnostics.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace asm88 {

void DiagnosticsOutput::Line(std::string_view text) {
  if (Descriptor < 0) return;
  std::string line(text);
  line += '\n';
  std::size_t done = 0;
  while (done < line.size()) {
    ssize_t count = ::write(Descriptor, line.data() + done, line.size() - done);
    if (count > 0) {
      done += static_cast<std::size_t>(count);
    } else if (count < 0 && errno == EINTR) {
      continue;
    } else {
      return;
    }
  }
}

bool DiagnosticsWanted(int screenFd, int errorFd) {
  struct stat error {};
  if (::fstat(errorFd, &error) != 0) return false;  // closed: nowhere to write
  if (!::isatty(errorFd)) return true;
  struct stat screen {};
  if (!::isatty(screenFd) || ::fstat(screenFd, &screen) != 0) return true;
  return error.st_rdev != screen.st_rdev;
}

}  // namespace asm88
