// The least a run of asm88 has to do with its files, as a program of its own: read the source to
// its end, write the listing to standard output and write the output files, with the bytes of a
// recorded run of asm88. bench/run times it as the floor of each mode.
//
//     floor SOURCE LISTING [RECORDED OUTPUT]...
//
// LISTING is the recorded standard output of the run; each RECORDED file is written to OUTPUT,
// which is created or emptied first, as asm88 replaces its object and dump files. The recorded
// files are mapped rather than read: the floor is to have its bytes at hand, as asm88 has the
// bytes it makes, without the cost of a read that the run does not do.

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

[[noreturn]] void Fail(const char* what, const char* path) {
  std::fprintf(stderr, "floor: %s %s: %s\n", what, path, std::strerror(errno));
  std::exit(1);
}

void ReadToEnd(const char* path) {
  int fd = ::open(path, O_RDONLY);
  if (fd < 0) Fail("cannot open", path);
  static char buffer[1 << 16];
  for (;;) {
    ssize_t count = ::read(fd, buffer, sizeof buffer);
    if (count == 0) break;
    if (count < 0 && errno != EINTR) Fail("cannot read", path);
  }
  ::close(fd);
}

void WriteAll(int fd, const char* bytes, std::size_t size, const char* path) {
  while (size > 0) {
    ssize_t count = ::write(fd, bytes, size);
    if (count < 0) {
      if (errno == EINTR) continue;
      Fail("cannot write", path);
    }
    bytes += count;
    size -= static_cast<std::size_t>(count);
  }
}

// Writes the bytes of the recorded file `from` to the open descriptor `fd`.
void Copy(const char* from, int fd, const char* to) {
  int in = ::open(from, O_RDONLY);
  struct stat status {};
  if (in < 0 || ::fstat(in, &status) != 0) Fail("cannot open", from);
  auto size = static_cast<std::size_t>(status.st_size);
  if (size > 0) {
    void* bytes = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, in, 0);
    if (bytes == MAP_FAILED) Fail("cannot map", from);
    WriteAll(fd, static_cast<const char*>(bytes), size, to);
    ::munmap(bytes, size);
  }
  ::close(in);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc % 2 == 0) {
    std::fprintf(stderr, "usage: floor SOURCE LISTING [RECORDED OUTPUT]...\n");
    return 2;
  }
  ReadToEnd(argv[1]);
  Copy(argv[2], STDOUT_FILENO, "standard output");
  for (int i = 3; i < argc; i += 2) {
    int out = ::open(argv[i + 1], O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (out < 0) Fail("cannot create", argv[i + 1]);
    Copy(argv[i], out, argv[i + 1]);
    if (::close(out) != 0) Fail("cannot close", argv[i + 1]);
  }
  return 0;
}
