#include "platform/diagnostics.h"

#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/signals.h"

namespace asm88 {

void DiagnosticsOutput::Line(std::string_view text) {
  if (Descriptor < 0) return;
  std::string line(text);
  line += '\n';
  WriteQuietly(Descriptor, line.data(), line.size());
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
