#include "run88/dos_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <map>

#include "run88/dos_memory.h"

namespace asm88::run88 {

namespace {

constexpr std::size_t NameChars = 8;
constexpr std::size_t ExtensionChars = 3;

bool DosNameCharacter(char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
  return std::string_view("!#$%&'()-@^_`{}~").find(c) != std::string_view::npos;
}

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

struct DeviceEntry {
  std::string_view Name;
  CharacterDevice Device;
};
// The devices of DOS 3.30 on a PC: one serial line and one printer stand for all their ports.
constexpr DeviceEntry DeviceTable[] = {
    {"CON", CharacterDevice::Console},  {"NUL", CharacterDevice::Null},
    {"AUX", CharacterDevice::Aux},      {"COM1", CharacterDevice::Aux},
    {"COM2", CharacterDevice::Aux},     {"COM3", CharacterDevice::Aux},
    {"COM4", CharacterDevice::Aux},     {"PRN", CharacterDevice::Printer},
    {"LPT1", CharacterDevice::Printer}, {"LPT2", CharacterDevice::Printer},
    {"LPT3", CharacterDevice::Printer}, {"CLOCK$", CharacterDevice::Clock},
};

int OpenError(int error) {
  switch (error) {
    case ENOENT: return dos_error::FileNotFound;
    case EMFILE:
    case ENFILE: return dos_error::TooManyOpenFiles;
    default: return dos_error::AccessDenied;
  }
}

}  // namespace

std::optional<DeviceName> DeviceNamed(std::string_view text) {
  if (text.ends_with(':')) text.remove_suffix(1);
  std::string name;
  if (ParseDosName(text, false, name) != NameFault::None) return std::nullopt;
  name.resize(std::min(name.size(), name.find('.')));
  for (const DeviceEntry& device : DeviceTable) {
    if (device.Name == name) return DeviceName{device.Device, name};
  }
  return std::nullopt;
}

int ExistingName(std::string_view text, std::string& name) {
  if (DeviceNamed(text)) return dos_error::AccessDenied;
  const NameFault fault = ParseDosName(text, false, name);
  if (fault == NameFault::Path) return dos_error::PathNotFound;
  return fault == NameFault::None ? 0 : dos_error::FileNotFound;
}

int NewName(std::string_view text, std::string& name) {
  if (DeviceNamed(text)) return dos_error::AccessDenied;
  const NameFault fault = ParseDosName(text, false, name);
  if (fault == NameFault::Path) return dos_error::PathNotFound;
  return fault == NameFault::None ? 0 : dos_error::AccessDenied;
}

NameFault ParseDosName(std::string_view text, bool wildcards, std::string& name) {
  if (text.size() >= 2 && text[1] == ':') {
    if (Upper(text[0]) != 'C') return NameFault::Path;
    text.remove_prefix(2);
  }
  if (text.find_first_of("\\/") != std::string_view::npos || text == "." || text == "..") {
    return NameFault::Path;
  }
  const std::size_t dot = text.find('.');
  const std::string_view base = text.substr(0, dot);
  const std::string_view extension = dot == std::string_view::npos ? "" : text.substr(dot + 1);
  if (base.empty() || base.size() > NameChars || extension.size() > ExtensionChars) {
    return NameFault::NotDosName;
  }
  name.clear();
  for (char c : text) {
    const char u = Upper(c);
    if (!DosNameCharacter(u) && !(wildcards && (u == '*' || u == '?')) && c != '.') {
      return NameFault::NotDosName;
    }
    name += u;
  }
  if (extension.find('.') != std::string_view::npos) return NameFault::NotDosName;
  if (dot != std::string_view::npos && extension.empty()) name.pop_back();  // "NAME." is NAME
  return NameFault::None;
}

std::string CompareForm(std::string_view name) {
  const std::size_t dot = name.find('.');
  const auto part = [](std::string_view text, std::size_t size) {
    std::string out;
    for (char c : text) {
      if (out.size() == size) break;
      if (c == '*') {
        out.append(size - out.size(), '?');
        break;
      }
      out += c;
    }
    out.append(size - out.size(), ' ');
    return out;
  };
  return part(name.substr(0, dot), NameChars) +
         part(dot == std::string_view::npos ? "" : name.substr(dot + 1), ExtensionChars);
}

bool Matches(std::string_view pattern, std::string_view name) {
  if (pattern.size() != name.size()) return false;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '?' && pattern[i] != name[i]) return false;
  }
  return true;
}

DosStamp StampOf(const WallTime& time) {
  if (time.Year < 1980) return DosStamp{0, 0x21};
  if (time.Year > 2107) return DosStamp{0xBF7D, 0xFF9F};
  return DosStamp{static_cast<std::uint16_t>(time.Hour << 11 | time.Minute << 5 | time.Second / 2),
                  static_cast<std::uint16_t>((time.Year - 1980) << 9 | time.Month << 5 | time.Day)};
}

DosStamp StampOf(std::int64_t seconds) {
  const auto time = static_cast<std::time_t>(seconds);
  std::tm parts{};
  if (localtime_r(&time, &parts) == nullptr) return StampOf(WallTime{});
  WallTime wall;
  wall.Year = parts.tm_year + 1900;
  wall.Month = parts.tm_mon + 1;
  wall.Day = parts.tm_mday;
  wall.Hour = parts.tm_hour;
  wall.Minute = parts.tm_min;
  wall.Second = parts.tm_sec;
  return StampOf(wall);
}

std::int64_t SecondsOf(DosStamp stamp) {
  std::tm parts{};
  parts.tm_year = (stamp.Date >> 9) + 80;
  parts.tm_mon = ((stamp.Date >> 5) & 15) - 1;
  parts.tm_mday = stamp.Date & 31;
  parts.tm_hour = stamp.Time >> 11;
  parts.tm_min = (stamp.Time >> 5) & 63;
  parts.tm_sec = (stamp.Time & 31) * 2;
  parts.tm_isdst = -1;
  return std::mktime(&parts);
}

DosFolder::DosFolder(int directoryFd) : Descriptor(directoryFd) {}

DosFolder::~DosFolder() {
  if (Descriptor >= 0) ::close(Descriptor);
}

std::map<std::string, std::string> DosFolder::Names() {
  std::map<std::string, std::string> names;
  const int own = ::openat(Descriptor, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (own < 0) return names;
  DIR* folder = ::fdopendir(own);
  if (folder == nullptr) {
    ::close(own);
    return names;
  }
  while (const dirent* entry = ::readdir(folder)) {
    const std::string host = entry->d_name;
    std::string name;
    // A host name is a DOS name as it stands, without a drive.
    if (host.find(':') != std::string::npos || ParseDosName(host, false, name) != NameFault::None ||
        DeviceNamed(name)) {
      continue;
    }
    // Of several names that differ only in case, the one in upper case, else the first.
    auto [at, added] = names.emplace(name, host);
    if (!added && at->second != name && (host == name || host < at->second)) at->second = host;
  }
  ::closedir(folder);
  return names;
}

std::optional<DosFolder::Found> DosFolder::Lookup(const std::string& dosName) {
  const std::map<std::string, std::string> names = Names();
  const auto at = names.find(dosName);
  if (at == names.end()) return std::nullopt;
  return StatusOf(at->second);
}

std::optional<DosFolder::Found> DosFolder::StatusOf(const std::string& hostName) {
  Found found{hostName, {}};
  if (::fstatat(Descriptor, hostName.c_str(), &found.Status, AT_SYMLINK_NOFOLLOW) != 0) {
    return std::nullopt;
  }
  return found;
}

// Opens a plain file of the folder, never through a link, never a FIFO or a device.
int DosFolder::OpenChecked(const std::string& hostName, int flags, mode_t mode, int& fd) {
  // A name of one component can only be an entry of the folder.
  if (hostName.empty() || hostName.find('/') != std::string::npos || hostName == "." ||
      hostName == "..") {
    return dos_error::PathNotFound;
  }
  const int opened = ::openat(Descriptor, hostName.c_str(),
                              flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode);
  if (opened < 0) return OpenError(errno);
  struct stat status {};
  if (::fstat(opened, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(opened);
    return dos_error::AccessDenied;
  }
  ::fcntl(opened, F_SETFL, ::fcntl(opened, F_GETFL) & ~O_NONBLOCK);
  fd = opened;
  return 0;
}

int DosFolder::Open(std::string_view text, int access, int& fd) {
  std::string name;
  if (const int error = ExistingName(text, name); error != 0) return error;
  if (access < 0 || access > 2) return dos_error::InvalidAccessCode;
  const std::optional<Found> found = Lookup(name);
  if (!found) return dos_error::FileNotFound;
  if (!S_ISREG(found->Status.st_mode)) return dos_error::AccessDenied;
  static constexpr int Modes[] = {O_RDONLY, O_WRONLY, O_RDWR};
  return OpenChecked(found->HostName, Modes[access], 0, fd);
}

int DosFolder::Create(std::string_view text, std::uint16_t attributes, int& fd) {
  std::string name;
  if (const int error = NewName(text, name); error != 0) return error;
  if ((attributes & (VolumeAttribute | DirectoryAttribute)) != 0) return dos_error::AccessDenied;
  std::string host = name;
  if (const std::optional<Found> found = Lookup(name)) {
    if (!S_ISREG(found->Status.st_mode)) return dos_error::AccessDenied;
    host = found->HostName;
  }
  const mode_t mode = (attributes & ReadOnlyAttribute) != 0 ? 0444 : 0666;
  return OpenChecked(host, O_RDWR | O_CREAT | O_TRUNC, mode, fd);
}

int DosFolder::Delete(std::string_view text) {
  std::string name;
  if (const int error = ExistingName(text, name); error != 0) return error;
  const std::optional<Found> found = Lookup(name);
  if (!found) return dos_error::FileNotFound;
  if (!S_ISREG(found->Status.st_mode) || (found->Status.st_mode & S_IWUSR) == 0) {
    return dos_error::AccessDenied;
  }
  if (::unlinkat(Descriptor, found->HostName.c_str(), 0) != 0) return OpenError(errno);
  return 0;
}

int DosFolder::Rename(std::string_view from, std::string_view to) {
  std::string oldName;
  std::string newName;
  if (const int error = ExistingName(from, oldName); error != 0) return error;
  if (const int error = NewName(to, newName); error != 0) return error;
  const std::optional<Found> found = Lookup(oldName);
  if (!found) return dos_error::FileNotFound;
  if (!S_ISREG(found->Status.st_mode) || Lookup(newName)) return dos_error::AccessDenied;
  if (::renameat2(Descriptor, found->HostName.c_str(), Descriptor, newName.c_str(),
                  RENAME_NOREPLACE) == 0) {
    return 0;
  }
  // A file system without the flag: the name was free a moment ago.
  if ((errno == EINVAL || errno == ENOSYS) &&
      ::renameat(Descriptor, found->HostName.c_str(), Descriptor, newName.c_str()) == 0) {
    return 0;
  }
  return OpenError(errno);
}

int DosFolder::GetAttributes(std::string_view text, std::uint16_t& attributes) {
  std::string name;
  if (const int error = ExistingName(text, name); error != 0) return error;
  const std::optional<Found> found = Lookup(name);
  if (!found) return dos_error::FileNotFound;
  if (S_ISDIR(found->Status.st_mode)) {
    attributes = DirectoryAttribute;
    return 0;
  }
  if (!S_ISREG(found->Status.st_mode)) return dos_error::AccessDenied;
  attributes = ArchiveAttribute;
  if ((found->Status.st_mode & S_IWUSR) == 0) attributes |= ReadOnlyAttribute;
  return 0;
}

int DosFolder::SetAttributes(std::string_view text, std::uint16_t attributes) {
  std::string name;
  if (const int error = ExistingName(text, name); error != 0) return error;
  if ((attributes & (VolumeAttribute | DirectoryAttribute)) != 0) return dos_error::AccessDenied;
  const std::optional<Found> found = Lookup(name);
  if (!found) return dos_error::FileNotFound;
  // The mode is changed through a descriptor of the very entry found, which no link can
  // replace on the way.
  const int entry = ::openat(Descriptor, found->HostName.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
  if (entry < 0) return OpenError(errno);
  struct stat status {};
  int result = dos_error::AccessDenied;
  if (::fstat(entry, &status) == 0 && S_ISREG(status.st_mode)) {
    const mode_t mode = (attributes & ReadOnlyAttribute) != 0 ? status.st_mode & ~mode_t{0222}
                                                              : status.st_mode | S_IWUSR;
    const std::string path = "/proc/self/fd/" + std::to_string(entry);
    if (::chmod(path.c_str(), mode & 07777) == 0) result = 0;
  }
  ::close(entry);
  return result;
}

std::vector<FolderEntry> DosFolder::List(std::uint8_t attributes) {
  std::vector<FolderEntry> entries;
  for (const auto& [name, host] : Names()) {
    const std::optional<Found> found = StatusOf(host);
    if (!found) continue;
    FolderEntry entry{name, 0, 0, StampOf(found->Status.st_mtime)};
    if (S_ISDIR(found->Status.st_mode)) {
      if ((attributes & DirectoryAttribute) == 0) continue;
      entry.Attributes = DirectoryAttribute;
    } else if (S_ISREG(found->Status.st_mode)) {
      entry.Attributes = ArchiveAttribute;
      if ((found->Status.st_mode & S_IWUSR) == 0) entry.Attributes |= ReadOnlyAttribute;
      entry.Size =
          static_cast<std::uint32_t>(std::min<std::int64_t>(found->Status.st_size, 0xFFFFFFFF));
    } else {
      continue;  // links, devices, FIFOs: no files of the folder
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

}  // namespace asm88::run88
