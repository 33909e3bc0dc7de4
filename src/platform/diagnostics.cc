#include "platform/diagnostics.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "platform/files.h"
#include "platform/signals.h"

namespace asm88 {

DiagnosticsOutput::DiagnosticsOutput(int fd) : Descriptor(fd) {
  struct stat status {};
  if (fd < 0 || (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode))) return;
  Own = OpenOwnDescription(fd, O_WRONLY | O_NONBLOCK);
  if (Own >= 0) Descriptor = Own;
}

DiagnosticsOutput::~DiagnosticsOutput() {
  if (Own >= 0) ::close(Own);
}

void DiagnosticsOutput::Line(std::string_view text) {
  if (Descriptor < 0) return;
  std::string line(text);
  line += '\n';
  WriteWithin(Descriptor, line);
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
