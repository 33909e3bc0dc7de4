#include "platform/files.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "platform/signals.h"

namespace asm88 {

namespace {

constexpr std::size_t BufferSize = 16 * 1024;
// An output file's blocks are larger: the dump of a long source is most of what a run writes, and
// a block less is a system call less.
constexpr std::size_t OutputBlockSize = 64 * 1024;

FileIdentity IdentityFrom(const struct stat& status) {
  return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
          S_ISREG(status.st_mode)};
}

int OpenRetrying(const std::string& path, int flags) {
  int descriptor;
  do {
    descriptor = ::open(path.c_str(), flags | O_CLOEXEC, 0666);
  } while (descriptor < 0 && errno == EINTR);
  return descriptor;
}

std::string Describe(const std::string& path, const std::string& operation, int errorNumber) {
  return "cannot " + operation + " " + path + ": " + std::strerror(errorNumber);
}

}  // namespace

std::optional<FileIdentity> IdentityOf(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return {};
  return IdentityFrom(status);
}

int OpenOwnDescription(int fd, int flags) {
  std::string path = "/proc/self/fd/" + std::to_string(fd);
  return OpenRetrying(path, flags | O_NOCTTY);
}

void OpenClosedStandardDescriptors() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // The lowest number free is this one: those below it are open by now.
    int opened = ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
    if (opened >= 0 && opened != fd) {
      ::dup2(opened, fd);
      ::close(opened);
    }
  }
}

bool ReplaceWhole(const std::string& path, std::span<const std::uint8_t> bytes) {
  char real[PATH_MAX];
  struct stat old {};
  if (::realpath(path.c_str(), real) == nullptr || ::stat(real, &old) != 0 ||
      !S_ISREG(old.st_mode) || old.st_nlink > 1) {
    return false;
  }
  // A new file beside the old one, named after it (TARGET.xxxxxx), that takes its place when whole.
  std::string name = std::string(real) + ".XXXXXX";
  int fd = ::mkstemp(name.data());
  if (fd < 0) return false;
  auto fail = [&](const char* operation, int error) {
    if (fd >= 0) ::close(fd);
    ::unlink(name.c_str());
    throw FileError(path, operation, error);
  };
  if (::fchmod(fd, old.st_mode & 07777) != 0) fail("create", errno);
  int error = WriteAll(fd, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
  if (error != 0) fail("write", error);
  int closed = ::close(fd);
  fd = -1;
  if (closed != 0 && errno != EINTR) fail("close", errno);
  if (::rename(name.c_str(), real) != 0) fail("create", errno);
  return true;
}

int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t count = ::write(fd, bytes.data(), bytes.size());
    if (count > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(count));
      continue;
    }
    if (count < 0 && errno == EINTR) continue;
    if (count < 0 && errno == EAGAIN) {
      pollfd ready{fd, POLLOUT, 0};
      ::poll(&ready, 1, 1000);
      continue;
    }
    return count < 0 ? errno : EIO;
  }
  return 0;
}

FileError::FileError(std::string path, std::string operation, int errorNumber)
    : std::runtime_error(Describe(path, operation, errorNumber)),
      Path(std::move(path)),
      Operation(std::move(operation)),
      ErrorNumber(errorNumber) {}

InputFile::InputFile(const std::string& path, std::unique_ptr<InputWaitObserver> observer)
    : Path(path), Observer(std::move(observer)), Buffer(BufferSize) {
  // Without O_NONBLOCK a FIFO would hold the open until a writer comes, deaf
  // to a break; the reads wait in poll instead.
  Descriptor = OpenRetrying(path, O_RDONLY | O_NONBLOCK);
  if (Descriptor < 0) throw FileError(Path, "open", errno);
  struct stat status {};
  if (::fstat(Descriptor, &status) == 0) Id = IdentityFrom(status);
  MayWait = !S_ISREG(status.st_mode);
}

InputFile::~InputFile() {
  if (Descriptor >= 0) ::close(Descriptor);
}

bool InputFile::AtEnd() {
  if (Position < Length) return false;
  if (!Exhausted) Fill();
  return Position >= Length;
}

std::uint8_t InputFile::ReadByte() {
  // Past the end a reader gets the end-of-file mark, never a stale byte.
  if (AtEnd()) return EndOfFileMark;
  return Buffer[Position++];
}

void InputFile::Fill() {
  Position = 0;
  Length = 0;
  for (;;) {
    // A FIFO without a writer yet reads as its end: only a wait tells them apart.
    if (MayWait) WaitForData();
    ssize_t count = ::read(Descriptor, Buffer.data(), Buffer.size());
    if (count > 0) {
      Length = static_cast<std::size_t>(count);
      return;
    }
    if (count == 0) {
      Exhausted = true;
      return;
    }
    if (errno != EINTR && errno != EAGAIN) throw FileError(Path, "read", errno);
  }
}

void InputFile::WaitForData() {
  pollfd ready{Descriptor, POLLIN, 0};
  if (::poll(&ready, 1, 0) != 0) return;  // data, the end, or an error the read reports
  // Taken first, so that a stop while the screen is shown is seen below.
  int continued = ContinuedCount();
  if (Observer) Observer->BeforeWaiting();
  for (;;) {
    WaitResult result =
        WaitForDescriptor(Descriptor, POLLIN, Observer && !RequestLetPass, continued);
    if (result == WaitResult::Requested) {
      Observer->Woken();
      // Still waiting, it would wake every later wait: a further request ends
      // the program anyway.
      RequestLetPass = true;
    } else if (result == WaitResult::Continued) {
      // Back from a stop: the screen is shown again while the wait goes on.
      continued = ContinuedCount();
      if (Observer) Observer->BeforeWaiting();
    } else {
      return;
    }
  }
}

OutputFile::OutputFile(const std::string& path) : Path(path) {
  // Without O_NONBLOCK a FIFO that nobody reads would hold the open for ever, deaf to a break;
  // so it fails (ENXIO) instead. A file that is no plain file (a FIFO, a device) stays
  // non-blocking, so that a reader that stops cannot hold the run either: its writes wait as
  // WaitToWrite does.
  Descriptor = OpenRetrying(path, O_WRONLY | O_NONBLOCK);
  if (Descriptor < 0 && errno == ENOENT) {
    // Made here, so that a refused run can take it away again. A name that exists and still
    // cannot be made exclusively is a symbolic link to no file yet: the file it names is made.
    Descriptor = OpenRetrying(path, O_WRONLY | O_CREAT | O_EXCL);
    if (Descriptor < 0 && errno == EEXIST) Descriptor = OpenRetrying(path, O_WRONLY | O_CREAT);
    Created = Descriptor >= 0;
  }
  if (Descriptor < 0) throw FileError(Path, "create", errno);
  struct stat status {};
  if (::fstat(Descriptor, &status) != 0) {
    int error = errno;
    Abandon();
    throw FileError(Path, "create", error);
  }
  Id = IdentityFrom(status);
  Buffer = std::make_unique_for_overwrite<std::uint8_t[]>(OutputBlockSize);
}

void OutputFile::Empty() {
  if (Descriptor < 0 || !Id.Regular) return;
  int result;
  do {
    result = ::ftruncate(Descriptor, 0);
  } while (result != 0 && errno == EINTR);
  if (result != 0) throw FileError(Path, "create", errno);
}

void OutputFile::Abandon() {
  if (Descriptor < 0) return;
  ::close(Descriptor);
  Descriptor = -1;
  Used = 0;
  if (!Created) return;
  // Through a link the file made is where the link leads; it goes only while it is still the one.
  char real[PATH_MAX];
  if (::realpath(Path.c_str(), real) == nullptr) return;
  struct stat status {};
  if (::lstat(real, &status) == 0 && IdentityFrom(status) == Id) ::unlink(real);
}

OutputFile::~OutputFile() {
  if (Descriptor < 0) return;
  try {
    Flush();
  } catch (const FileError&) {
    // A destructor cannot report; a caller who needs to know closes explicitly.
  }
  ::close(Descriptor);
}

void OutputFile::WriteByte(std::uint8_t byte) { Write({reinterpret_cast<const char*>(&byte), 1}); }

void OutputFile::Write(std::string_view bytes) {
  if (Descriptor < 0) throw FileError(Path, "write", EBADF);
  // The same blocks as byte by byte: each write but the last is OutputBlockSize long.
  while (!bytes.empty()) {
    // Still full after a write that failed: tried again before anything more is taken.
    if (Used == OutputBlockSize) Flush();
    std::size_t take = std::min(bytes.size(), OutputBlockSize - Used);
    std::memcpy(Buffer.get() + Used, bytes.data(), take);
    Used += take;
    bytes.remove_prefix(take);
  }
  if (Used == OutputBlockSize) Flush();
}

void OutputFile::WriteLine(std::string_view text) {
  if (Descriptor < 0 || OutputBlockSize - Used <= text.size() + 2) {
    Write(text);
    Write("\r\n");
    return;
  }
  // With room to spare the line end goes in beside the text, as the same blocks would hold it.
  std::uint8_t* at = Buffer.get() + Used;
  std::memcpy(at, text.data(), text.size());
  at[text.size()] = '\r';
  at[text.size() + 1] = '\n';
  Used += text.size() + 2;
}

void OutputFile::Flush() {
  if (Descriptor < 0) {
    if (Used == 0) return;
    throw FileError(Path, "write", EBADF);
  }
  std::size_t done = 0;
  while (done < Used) {
    ssize_t count = ::write(Descriptor, Buffer.get() + done, Used - done);
    if (count > 0) {
      done += static_cast<std::size_t>(count);
      continue;
    }
    if (count < 0 && errno == EINTR) continue;
    int error = count < 0 ? errno : EIO;
    // A reader that takes nothing more, once the run is to end: the write was cut short by it.
    if (count < 0 && errno == EAGAIN) {
      if (WaitToWrite(Descriptor) == WaitResult::Ready) continue;
      error = EINTR;
    }
    // Keep what was not written, so that nothing is silently dropped.
    std::memmove(Buffer.get(), Buffer.get() + done, Used - done);
    Used -= done;
    throw FileError(Path, "write", error);
  }
  Used = 0;
}

void OutputFile::Close() {
  if (Descriptor < 0) return;
  int descriptor = Descriptor;
  try {
    Flush();
  } catch (const FileError&) {
    Descriptor = -1;
    Dropped = true;
    Used = 0;
    ::close(descriptor);
    throw;
  }
  Descriptor = -1;
  if (::close(descriptor) != 0 && errno != EINTR) throw FileError(Path, "close", errno);
}

}  // namespace asm88
