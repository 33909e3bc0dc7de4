#pragma once

// Files as the run uses them: the source read a byte at a time, the outputs written whole or in
// place, their failures, and which file a name stands for.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace asm88 {

// The byte an input file gives past its end, as DOS files marked it.
constexpr std::uint8_t EndOfFileMark = 0x1A;

// A failed file operation: which file, what was being done, the OS error number.
class FileError : public std::runtime_error {
 public:
  FileError(std::string path, std::string operation, int errorNumber);
  std::string Path;
  std::string Operation;  // "open", "read", "create", "write", "close"
  int ErrorNumber;
};

// Which file a name stands for: two names of one file (a hard or a symbolic link) give the same.
struct FileIdentity {
  std::uint64_t Device = 0;
  std::uint64_t Inode = 0;
  bool Regular = false;  // a plain file, which writing destroys (a device, say, it does not)
  friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

// The file `path` names, following symbolic links; none when it names none.
std::optional<FileIdentity> IdentityOf(const std::string& path);

// A description of fd's open file of our own (opened again through /proc/self/fd), so that the
// flags set on it (O_NONBLOCK) are ours alone: the shell and the other programs that share a
// terminal or a pipe keep theirs. -1 when none can be had.
int OpenOwnDescription(int fd, int flags);

// Opens descriptors 0, 1 and 2 on /dev/null where they are closed, before anything else can
// take their numbers: a pipe or a file that did would be taken for standard input or output.
void OpenClosedStandardDescriptors();

// Told when reading the source has to wait (a pipe, a FIFO, a terminal, a slow
// device), so that the listing shown so far reaches the screen first, and when
// a request to end the run woke the wait, so that the run can end (by throwing).
class InputWaitObserver {
 public:
  virtual ~InputWaitObserver() = default;
  virtual void BeforeWaiting() = 0;
  virtual void Woken() = 0;
};

// A source file read one byte at a time. One that is no regular file is read
// only when it has data, the wait told to the observer.
class InputFile {
 public:
  explicit InputFile(const std::string& path,
                     std::unique_ptr<InputWaitObserver> observer = nullptr);
  ~InputFile();
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  bool AtEnd();
  std::uint8_t ReadByte();  // when not AtEnd(); at the end it gives the end-of-file mark 1Ah
  // The bytes read ahead and not yet taken, for a reader that takes many at once; empty only at
  // the end. Taking them, count at most their number, is reading them.
  std::span<const std::uint8_t> Buffered() {
    if (AtEnd()) return {};
    return {Buffer.data() + Position, Length - Position};
  }
  void Take(std::size_t count) { Position += count; }
  FileIdentity Identity() const { return Id; }

 private:
  void Fill();
  void WaitForData();
  std::string Path;
  int Descriptor = -1;
  FileIdentity Id;
  bool MayWait = true;  // no regular file: a read can wait for data
  std::unique_ptr<InputWaitObserver> Observer;
  bool RequestLetPass = false;
  std::vector<std::uint8_t> Buffer;
  std::size_t Position = 0;
  std::size_t Length = 0;
  bool Exhausted = false;
};

// Writes `bytes` as the whole new content of the plain file `path` names (through symbolic
// links, which stay): into a new file in the same folder, with the old one's permissions, which
// then takes the old one's place, so that the file is never seen in part, however the program
// ends meanwhile. False, with nothing changed, when it cannot be done so and the file is to be
// written in place: no plain file there, one with other names (hard links, which would keep the
// old content), or a folder that takes no new file. A failure to write the new file throws
// FileError for `path`, the old file left as it was.
bool ReplaceWhole(const std::string& path, std::span<const std::uint8_t> bytes);

// Writes all of `bytes` to fd, waiting for room on a descriptor that has none: 0, or the error
// number once the output failed (EPIPE: a closed pipe).
int WriteAll(int fd, std::string_view bytes);

// A file created (or replaced) and written byte by byte. Opening leaves what the file holds, so
// that it can first be told apart from the files it must not be; Empty() then cuts it.
class OutputFile {
 public:
  explicit OutputFile(const std::string& path);
  ~OutputFile();  // closes quietly if still open
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  FileIdentity Identity() const { return Id; }
  void Empty();    // to length 0, when it is a plain file (a device has no length)
  void Abandon();  // closes it unwritten, and removes it when the opening made it

  void WriteByte(std::uint8_t byte);
  void Write(std::string_view bytes);
  void WriteLine(std::string_view text);  // text then CR LF, as two Writes would
  void Flush();
  void Close();  // a failed write here drops what it did not write
  const std::string& Name() const { return Path; }
  bool Incomplete() const { return Dropped; }  // bytes given to it were dropped

 private:
  std::string Path;
  int Descriptor = -1;
  FileIdentity Id;
  bool Created = false;
  bool Dropped = false;
  std::unique_ptr<std::uint8_t[]> Buffer;  // the bytes not yet written, Used of them
  std::size_t Used = 0;
};

}  // namespace asm88
