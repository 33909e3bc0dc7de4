#pragma once

// The one folder whose files a program sees: drive C:'s root. A DOS name (8.3 letters,
// digits and DOS's punctuation, any case, on no drive or C:) stands for the entry of the
// folder whose name is the same in upper case. Every operation goes through the folder's own
// descriptor with a name of one component and never follows a symbolic link, so nothing
// outside the folder can be named: a path gets "path not found", and a link, a device, a FIFO
// or a subfolder "access denied". An entry named as one of DOS's devices is not seen: that name
// stands for the device.

#include <sys/stat.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "run88/devices.h"

namespace asm88::run88 {

// What is wrong with a name, if anything.
enum class NameFault { None, Path, NotDosName };

// `text` as a DOS name in upper case, "NAME.EXT" or "NAME"; with `wildcards` * and ? may
// stand in it (a pattern for a search).
NameFault ParseDosName(std::string_view text, bool wildcards, std::string& name);

// DOS's character devices. Their names stand for them in every folder, in any case, on no
// drive or C:, whatever their extension and with or without a colon at the end.
enum class CharacterDevice { Console, Null, Aux, Printer, Clock };
struct DeviceName {
  CharacterDevice Device;
  std::string Name;  // as DOS names it: "NUL", "COM1"
};
std::optional<DeviceName> DeviceNamed(std::string_view text);

// The DOS name of a file that should be there: 0, or DOS's error for a path (3), a name that
// is no DOS name (2) or a device's, which is no file (5).
int ExistingName(std::string_view text, std::string& name);
// The same for a name to make, which no DOS name cannot be (5).
int NewName(std::string_view text, std::string& name);

// The 11 characters of a name or pattern as DOS compares them: the name padded to 8, the
// extension to 3, and a * as ? to the end of its part.
std::string CompareForm(std::string_view name);
bool Matches(std::string_view pattern, std::string_view name);  // both in compare form

// DOS's packed date and time of a file.
struct DosStamp {
  std::uint16_t Time = 0;
  std::uint16_t Date = 0;
};
DosStamp StampOf(const WallTime& time);
DosStamp StampOf(std::int64_t seconds);  // in local time
std::int64_t SecondsOf(DosStamp stamp);

inline constexpr std::uint8_t ReadOnlyAttribute = 0x01;
inline constexpr std::uint8_t HiddenAttribute = 0x02;
inline constexpr std::uint8_t SystemAttribute = 0x04;
inline constexpr std::uint8_t VolumeAttribute = 0x08;
inline constexpr std::uint8_t DirectoryAttribute = 0x10;
inline constexpr std::uint8_t ArchiveAttribute = 0x20;
inline constexpr std::uint8_t DeviceAttribute = 0x40;  // what a search finds for a device

struct FolderEntry {
  std::string Name;  // the DOS name
  std::uint8_t Attributes = 0;
  std::uint32_t Size = 0;
  DosStamp Stamp;
};

class DosFolder {
 public:
  explicit DosFolder(int directoryFd);  // takes the descriptor over
  ~DosFolder();
  DosFolder(const DosFolder&) = delete;
  DosFolder& operator=(const DosFolder&) = delete;

  // Each gives 0 or a DOS error. A descriptor given back is the caller's to close.
  int Open(std::string_view text, int access, int& fd);  // access: 0 read, 1 write, 2 both
  int Create(std::string_view text, std::uint16_t attributes, int& fd);
  int Delete(std::string_view text);
  int Rename(std::string_view from, std::string_view to);
  int GetAttributes(std::string_view text, std::uint16_t& attributes);
  int SetAttributes(std::string_view text, std::uint16_t attributes);
  // The entries a search may find, sorted by name; folders only with DirectoryAttribute.
  std::vector<FolderEntry> List(std::uint8_t attributes);

 private:
  struct Found {
    std::string HostName;
    struct stat Status;
  };
  // The folder's entries that have DOS names, by DOS name: the host's name of each.
  std::map<std::string, std::string> Names();
  // The entry a valid DOS name stands for.
  std::optional<Found> Lookup(const std::string& dosName);
  std::optional<Found> StatusOf(const std::string& hostName);
  int OpenChecked(const std::string& hostName, int flags, mode_t mode, int& fd);

  int Descriptor;
};

}  // namespace asm88::run88
