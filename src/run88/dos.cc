#include "run88/dos.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "run88/bios.h"
#include "run88/pc_layout.h"

namespace asm88::run88 {

namespace {

constexpr std::size_t NameMax = 128;
constexpr std::size_t TailMax = 126;
// The mark of a search this DOS began, in the first byte of the transfer area.
constexpr std::uint8_t SearchMark = 0x83;
constexpr std::uint16_t DosVersion = 0x1E03;  // 3.30

bool Terminator(char c) {
  return static_cast<unsigned char>(c) <= ' ' ||
         std::string_view(".\"/\\[]:|<>+=;,").find(c) != std::string_view::npos;
}

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

bool ParseFcb(const std::string& argument, std::array<std::uint8_t, 16>& fcb) {
  fcb.fill(0);
  std::fill(fcb.begin() + 1, fcb.begin() + 12, static_cast<std::uint8_t>(' '));
  std::size_t i = 0;
  bool valid = true;
  if (argument.size() >= 2 && argument[1] == ':' && Upper(argument[0]) >= 'A' &&
      Upper(argument[0]) <= 'Z') {
    fcb[0] = static_cast<std::uint8_t>(Upper(argument[0]) - 'A' + 1);
    valid = Upper(argument[0]) == 'C';
    i = 2;
  }
  const auto part = [&](std::size_t from, std::size_t size) {
    for (std::size_t n = 0; i < argument.size() && !Terminator(argument[i]); ++i) {
      if (argument[i] == '*') {
        while (n < size) fcb[from + n++] = '?';
      } else if (n < size) {
        fcb[from + n++] = static_cast<std::uint8_t>(Upper(argument[i]));
      }
    }
  };
  part(1, 8);
  if (i < argument.size() && argument[i] == '.') {
    ++i;
    part(9, 3);
  }
  return valid;
}

Dos::Dos(Machine& machine, DosConsole& console, PcKeyboard& keyboard, DosFolder& folder,
         DosMemory& memory, Clocks& clock, Vectors& vectors)
    : Pc(machine),
      Console(console),
      Keys(keyboard),
      Folder(folder),
      Memory(memory),
      Clock(clock),
      Interrupts(vectors) {}

Dos::~Dos() {
  for (const Handle& handle : Handles) {
    if (handle.Kind == Device::File) ::close(handle.Descriptor);
  }
}

void Dos::Load(const ProgramImage& program) {
  Memory.Set(ProgramSegment);

  // No variables; after them the count of strings that follow, and the program's own name.
  std::vector<std::uint8_t> environment = {0, 1, 0};
  const std::string self = "C:\\" + program.DosName;
  environment.insert(environment.end(), self.begin(), self.end());
  environment.push_back(0);
  Pc.Write(Linear(EnvironmentSegment, 0), environment);

  std::vector<std::uint8_t> prefix(LoadOffset, 0);
  const auto word = [&prefix](std::size_t at, std::uint16_t value) {
    prefix[at] = static_cast<std::uint8_t>(value);
    prefix[at + 1] = static_cast<std::uint8_t>(value >> 8);
  };
  prefix[0x00] = 0xCD;  // INT 20h: a RET from the top level ends the program
  prefix[0x01] = 0x20;
  word(0x02, MemoryTopSegment);
  const std::array<std::uint8_t, 5> farCall = {0x9A, 0xF0, 0xFE, 0x1D, 0xF0};
  std::copy(farCall.begin(), farCall.end(), prefix.begin() + 0x05);
  for (int vector = 0x22; vector <= 0x24; ++vector) {
    const auto at = static_cast<std::size_t>(0x0A + (vector - 0x22) * 4);
    word(at, Pc.Word(Linear(0, static_cast<std::uint32_t>(vector * 4))));
    word(at + 2, Pc.Word(Linear(0, static_cast<std::uint32_t>(vector * 4 + 2))));
  }
  word(0x16, ProgramSegment);
  const std::array<std::uint8_t, 5> standardFiles = {1, 1, 1, 0, 2};
  std::fill(prefix.begin() + 0x18, prefix.begin() + 0x18 + HandleCount, 0xFF);
  std::copy(standardFiles.begin(), standardFiles.end(), prefix.begin() + 0x18);
  word(0x2C, EnvironmentSegment);
  word(0x32, HandleCount);
  word(0x34, 0x18);
  word(0x36, ProgramSegment);
  word(0x38, 0xFFFF);
  word(0x3A, 0xFFFF);
  prefix[0x50] = 0xCD;  // INT 21h; RETF
  prefix[0x51] = 0x21;
  prefix[0x52] = 0xCB;

  std::array<std::uint8_t, 16> fcb{};
  std::uint16_t ax = 0;
  for (std::size_t n = 0; n < 2; ++n) {
    const bool valid = ParseFcb(n < program.Arguments.size() ? program.Arguments[n] : "", fcb);
    std::copy(fcb.begin(), fcb.end(),
              prefix.begin() + 0x5C + 0x10 * static_cast<std::ptrdiff_t>(n));
    if (!valid) ax = static_cast<std::uint16_t>(ax | (0xFF << (8 * n)));
  }
  std::string tail;
  for (const std::string& argument : program.Arguments) tail += " " + argument;
  tail.resize(std::min(tail.size(), TailMax));
  prefix[0x80] = static_cast<std::uint8_t>(tail.size());
  std::copy(tail.begin(), tail.end(), prefix.begin() + 0x81);
  prefix[0x81 + tail.size()] = 0x0D;
  Pc.Write(Linear(ProgramSegment, 0), prefix);
  Pc.Write(Linear(ProgramSegment, LoadOffset), program.Bytes);
  Pc.WriteWord(ProgramSegment, StartStack, 0);

  for (Register r : {Register::CS, Register::DS, Register::ES, Register::SS}) {
    Pc.Set(r, ProgramSegment);
  }
  // As DOS leaves them: some small programs count on it.
  Pc.Set(Register::AX, ax);
  Pc.Set(Register::BX, 0);
  Pc.Set(Register::CX, 0x00FF);
  Pc.Set(Register::DX, ProgramSegment);
  Pc.Set(Register::SI, LoadOffset);
  Pc.Set(Register::DI, StartStack);
  Pc.Set(Register::BP, 0x091C);
  Pc.Set(Register::SP, StartStack);
  Pc.Set(Register::IP, LoadOffset);
  Pc.Set(Register::Flags, 0x0202);

  Handles[0] = {Device::Console, -1};
  Handles[1] = {Device::Console, -1};
  Handles[2] = {Device::Error, -1};
  Handles[3] = {Device::Aux, -1};
  Handles[4] = {Device::Printer, -1};
  TransferSegment = ProgramSegment;
  TransferOffset = 0x80;
}

void Dos::Terminate(int code) { Pc.End(RunEnd::Exit(code & 0xFF)); }

void Dos::Break() {
  if (Interrupts.IsDefault(0x23)) {
    Pc.End(RunEnd::Break());
    return;
  }
  // When the handler returns, the function is asked for again.
  Interrupts.CallHandler(0x23, Pc.Current());
}

void Dos::Succeed(std::uint16_t ax) {
  Pc.Set(Register::AX, ax);
  Pc.SetFlag(CarryFlag, false);
}

void Dos::Failure(int error) {
  Pc.Set(Register::AX, static_cast<std::uint16_t>(error));
  Pc.SetFlag(CarryFlag, true);
}

void Dos::Function() {
  const std::uint8_t function = Pc.High(Register::AX);
  const std::uint8_t al = Pc.Low(Register::AX);
  switch (function) {
    case 0x00: Terminate(0); return;
    case 0x01:
    case 0x02:
    case 0x06:
    case 0x07:
    case 0x08:
    case 0x0B:
    case 0x0C: CharacterFunction(function); return;
    case 0x09: PrintString(); return;
    case 0x0A: LineInput(); return;
    case 0x0E: Pc.SetLow(Register::AX, 3); return;  // A:, B: and C:, and C: stays current
    case 0x19: Pc.SetLow(Register::AX, 2); return;
    case 0x1A:
      TransferSegment = Pc.Get(Register::DS);
      TransferOffset = Pc.Get(Register::DX);
      return;
    case 0x25:
      Pc.WriteWord(0, static_cast<std::uint16_t>(al * 4), Pc.Get(Register::DX));
      Pc.WriteWord(0, static_cast<std::uint16_t>(al * 4 + 2), Pc.Get(Register::DS));
      return;
    case 0x2A: {
      const WallTime now = Clock.Now();
      Pc.Set(Register::CX, static_cast<std::uint16_t>(now.Year));
      Pc.Set(Register::DX, static_cast<std::uint16_t>(now.Month << 8 | now.Day));
      Pc.SetLow(Register::AX, static_cast<std::uint8_t>(now.WeekDay));
      return;
    }
    case 0x2C: {
      const WallTime now = Clock.Now();
      Pc.Set(Register::CX, static_cast<std::uint16_t>(now.Hour << 8 | now.Minute));
      Pc.Set(Register::DX, static_cast<std::uint16_t>(now.Second << 8 | now.Hundredths));
      return;
    }
    case 0x2F:
      Pc.Set(Register::ES, TransferSegment);
      Pc.Set(Register::BX, TransferOffset);
      return;
    case 0x30:
      Pc.Set(Register::AX, DosVersion);
      Pc.Set(Register::BX, 0xFF00);
      Pc.Set(Register::CX, 0);
      return;
    case 0x35:
      Pc.Set(Register::BX, Pc.Word(0, static_cast<std::uint16_t>(al * 4)));
      Pc.Set(Register::ES, Pc.Word(0, static_cast<std::uint16_t>(al * 4 + 2)));
      return;
    case 0x3C:
    case 0x3D:
    case 0x3E:
    case 0x3F:
    case 0x40:
    case 0x41:
    case 0x42:
    case 0x43:
    case 0x47:
    case 0x4E:
    case 0x4F:
    case 0x56:
    case 0x57: FileFunction(function); return;
    case 0x48:
    case 0x49:
    case 0x4A: MemoryFunction(function); return;
    case 0x4C: Terminate(al); return;
    case 0x62: Pc.Set(Register::BX, ProgramSegment); return;
    default: NotProvided(Pc, 0x21, function); return;
  }
}

void Dos::CharacterFunction(std::uint8_t function) {
  std::uint8_t c = 0;
  DosConsole::Got got = DosConsole::Got::Character;
  switch (function) {
    case 0x01: got = Console.ReadCharacter(true, true, true, c); break;
    case 0x07: got = Console.ReadCharacter(true, false, false, c); break;
    case 0x08: got = Console.ReadCharacter(true, false, true, c); break;
    case 0x02:
    case 0x06: {
      const std::uint8_t dl = Pc.Low(Register::DX);
      if (function == 0x06 && dl == 0xFF) {
        got = Console.ReadCharacter(false, false, false, c);
        Pc.SetFlag(ZeroFlag, got != DosConsole::Got::Character);
        Pc.SetLow(Register::AX, got == DosConsole::Got::Character ? c : 0);
        return;
      }
      if (function == 0x02 && Console.BreakTyped()) {
        Break();
        return;
      }
      Console.Write(std::string_view(reinterpret_cast<const char*>(&dl), 1));
      Pc.SetLow(Register::AX, dl);
      return;
    }
    case 0x0B:
      if (Console.BreakTyped()) {
        Break();
        return;
      }
      Pc.SetLow(Register::AX, Keys.Peek() ? 0xFF : 0x00);
      return;
    case 0x0C: {
      Keys.Clear();
      const std::uint8_t then = Pc.Low(Register::AX);
      if (then == 0x0A) {
        LineInput();
      } else if (then == 0x01 || then == 0x06 || then == 0x07 || then == 0x08) {
        CharacterFunction(then);
      }
      return;
    }
    default: return;
  }
  if (got == DosConsole::Got::Break) {
    Break();
  } else if (got == DosConsole::Got::Nothing) {
    if (!Pc.Ended()) InputEnded(Pc, 0x21, function, "a key");
  } else {
    Pc.SetLow(Register::AX, c);
  }
}

void Dos::PrintString() {
  if (Console.BreakTyped()) {
    Break();
    return;
  }
  const std::uint16_t ds = Pc.Get(Register::DS);
  const std::uint16_t start = Pc.Get(Register::DX);
  std::string text;
  // The string may run on to the end of its segment, but a missing '$' does not loop.
  for (std::uint32_t i = 0; i < 0x10000; ++i) {
    const std::uint8_t c = Pc.Byte(ds, static_cast<std::uint16_t>(start + i));
    if (c == '$') {
      Console.Write(text);
      Pc.SetLow(Register::AX, '$');
      return;
    }
    text += static_cast<char>(c);
  }
  Pc.Fail(
      "INT 21h function 09h finds no '$' in the segment after " + Hex(ds, 4) + ":" + Hex(start, 4),
      Pc.Current());
}

void Dos::LineInput() {
  const std::uint16_t ds = Pc.Get(Register::DS);
  const std::uint16_t dx = Pc.Get(Register::DX);
  const std::uint8_t size = Pc.Byte(ds, dx);
  if (size == 0) return;
  std::vector<std::uint8_t> line;
  const DosConsole::Got got = Console.ReadLine(size - 1, line);
  if (got == DosConsole::Got::Break) {
    Break();
    return;
  }
  if (got == DosConsole::Got::Nothing) {
    if (!Pc.Ended()) InputEnded(Pc, 0x21, 0x0A, "a line");
    return;
  }
  line.push_back(0x0D);
  Pc.WriteByte(Linear(ds, static_cast<std::uint16_t>(dx + 1)),
               static_cast<std::uint8_t>(line.size() - 1));
  for (std::size_t i = 0; i < line.size(); ++i) {
    Pc.WriteByte(Linear(ds, static_cast<std::uint16_t>(dx + 2 + i)), line[i]);
  }
}

std::string Dos::NameAt(std::uint16_t segment, std::uint16_t offset, bool& valid) const {
  std::string name;
  for (std::size_t i = 0; i < NameMax; ++i) {
    const std::uint8_t c = Pc.Byte(segment, static_cast<std::uint16_t>(offset + i));
    if (c == 0) {
      valid = true;
      return name;
    }
    name += static_cast<char>(c);
  }
  valid = false;
  return name;
}

Dos::Handle* Dos::HandleOf(std::uint16_t number) {
  if (number >= HandleCount || Handles[number].Kind == Device::Closed) return nullptr;
  return &Handles[number];
}

int Dos::NewHandle(Handle handle) {
  for (int n = 0; n < HandleCount; ++n) {
    if (Handles[n].Kind == Device::Closed) {
      Handles[n] = handle;
      return n;
    }
  }
  return -1;
}

void Dos::FileFunction(std::uint8_t function) {
  switch (function) {
    case 0x3C: Create(); return;
    case 0x3D: OpenFile(); return;
    case 0x3E: Close(); return;
    case 0x3F: ReadHandle(); return;
    case 0x40: WriteHandle(); return;
    case 0x41: {
      bool valid = false;
      const std::string name = NameAt(Pc.Get(Register::DS), Pc.Get(Register::DX), valid);
      const int error = valid ? Folder.Delete(name) : dos_error::PathNotFound;
      error == 0 ? Succeed(Pc.Get(Register::AX)) : Failure(error);
      return;
    }
    case 0x42: Seek(); return;
    case 0x43: Attributes(); return;
    case 0x47: CurrentFolder(); return;
    case 0x4E: FindFirst(); return;
    case 0x4F: FindNext(); return;
    case 0x56: {
      bool fromValid = false;
      bool toValid = false;
      const std::string from = NameAt(Pc.Get(Register::DS), Pc.Get(Register::DX), fromValid);
      const std::string to = NameAt(Pc.Get(Register::ES), Pc.Get(Register::DI), toValid);
      const int error = fromValid && toValid ? Folder.Rename(from, to) : dos_error::PathNotFound;
      error == 0 ? Succeed(Pc.Get(Register::AX)) : Failure(error);
      return;
    }
    case 0x57: FileStamp(); return;
    default: return;
  }
}

void Dos::Create() {
  bool valid = false;
  const std::string name = NameAt(Pc.Get(Register::DS), Pc.Get(Register::DX), valid);
  // A device is opened as it is, whatever the attributes: no file is made.
  if (const std::optional<DeviceName> device = valid ? DeviceNamed(name) : std::nullopt) {
    OpenDevice(device->Device);
    return;
  }
  int fd = -1;
  const int error = valid ? Folder.Create(name, Pc.Get(Register::CX), fd) : dos_error::PathNotFound;
  GiveHandle(error, fd);
}

void Dos::OpenFile() {
  bool valid = false;
  const std::string name = NameAt(Pc.Get(Register::DS), Pc.Get(Register::DX), valid);
  int fd = -1;
  const int access = Pc.Low(Register::AX) & 0x07;
  if (const std::optional<DeviceName> device = valid ? DeviceNamed(name) : std::nullopt) {
    if (access > 2) {
      Failure(dos_error::InvalidAccessCode);
    } else {
      OpenDevice(device->Device);
    }
    return;
  }
  const int error = valid ? Folder.Open(name, access, fd) : dos_error::PathNotFound;
  GiveHandle(error, fd);
}

void Dos::OpenDevice(CharacterDevice device) {
  Device kind = Device::Closed;
  switch (device) {
    case CharacterDevice::Console: kind = Device::Console; break;
    case CharacterDevice::Null: kind = Device::Null; break;
    case CharacterDevice::Aux: kind = Device::Aux; break;
    case CharacterDevice::Printer: kind = Device::Printer; break;
    case CharacterDevice::Clock: break;  // its time records are not provided
  }
  if (kind == Device::Closed) {
    Failure(dos_error::AccessDenied);
    return;
  }
  const int handle = NewHandle({kind, -1});
  if (handle < 0) {
    Failure(dos_error::TooManyOpenFiles);
    return;
  }
  Succeed(static_cast<std::uint16_t>(handle));
}

void Dos::GiveHandle(int error, int fd) {
  if (error != 0) {
    Failure(error);
    return;
  }
  const int handle = NewHandle({Device::File, fd});
  if (handle < 0) {
    ::close(fd);
    Failure(dos_error::TooManyOpenFiles);
    return;
  }
  Succeed(static_cast<std::uint16_t>(handle));
}

void Dos::Close() {
  Handle* handle = HandleOf(Pc.Get(Register::BX));
  if (handle == nullptr) {
    Failure(dos_error::InvalidHandle);
    return;
  }
  if (handle->Kind == Device::File) ::close(handle->Descriptor);
  *handle = Handle{};
  Pc.SetFlag(CarryFlag, false);
}

void Dos::ReadHandle() {
  Handle* handle = HandleOf(Pc.Get(Register::BX));
  if (handle == nullptr) {
    Failure(dos_error::InvalidHandle);
    return;
  }
  std::vector<std::uint8_t> bytes(Pc.Get(Register::CX));
  int count = 0;
  switch (handle->Kind) {
    case Device::Console:
    case Device::Error: {
      const DosConsole::Got got = Console.ReadHandle(bytes, count);
      if (got == DosConsole::Got::Break) {
        Break();
        return;
      }
      if (got == DosConsole::Got::Nothing) return;  // the run ends
      break;
    }
    case Device::File: {
      ssize_t n = -1;
      do {
        n = ::read(handle->Descriptor, bytes.data(), bytes.size());
      } while (n < 0 && errno == EINTR);
      if (n < 0) {
        Failure(dos_error::AccessDenied);
        return;
      }
      count = static_cast<int>(n);
      break;
    }
    default: break;  // AUX, PRN and NUL give nothing to read: the end of the file
  }
  Pc.Write(Linear(Pc.Get(Register::DS), Pc.Get(Register::DX)),
           std::span<const std::uint8_t>(bytes.data(), static_cast<std::size_t>(count)));
  Succeed(static_cast<std::uint16_t>(count));
}

void Dos::WriteHandle() {
  Handle* handle = HandleOf(Pc.Get(Register::BX));
  if (handle == nullptr) {
    Failure(dos_error::InvalidHandle);
    return;
  }
  const std::uint16_t count = Pc.Get(Register::CX);
  std::string bytes(count, '\0');
  Pc.Read(Linear(Pc.Get(Register::DS), Pc.Get(Register::DX)),
          std::span<std::uint8_t>(reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size()));
  switch (handle->Kind) {
    case Device::Console:
      if (Console.BreakTyped()) {
        Break();
        return;
      }
      Console.Write(bytes);
      break;
    case Device::Error: Console.WriteError(bytes); break;
    case Device::Aux:
    case Device::Printer: Console.WriteDevice(bytes); break;
    case Device::Null: break;
    case Device::File: {
      if (count == 0) {
        // A write of nothing cuts the file at the position.
        const off_t at = ::lseek(handle->Descriptor, 0, SEEK_CUR);
        if (at < 0 || ::ftruncate(handle->Descriptor, at) != 0) {
          Failure(dos_error::AccessDenied);
          return;
        }
        break;
      }
      std::size_t done = 0;
      while (done < bytes.size()) {
        const ssize_t n = ::write(handle->Descriptor, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
          done += static_cast<std::size_t>(n);
        } else if (n < 0 && errno == EINTR) {
          continue;
        } else if (n < 0 && (errno == ENOSPC || errno == EFBIG || errno == EDQUOT)) {
          break;  // a full disk: fewer bytes written, as DOS says it
        } else {
          Failure(dos_error::AccessDenied);
          return;
        }
      }
      Succeed(static_cast<std::uint16_t>(done));
      return;
    }
    default: break;
  }
  if (!Pc.Ended()) Succeed(count);
}

void Dos::Seek() {
  Handle* handle = HandleOf(Pc.Get(Register::BX));
  if (handle == nullptr) {
    Failure(dos_error::InvalidHandle);
    return;
  }
  const std::uint8_t method = Pc.Low(Register::AX);
  if (method > 2) {
    Failure(dos_error::InvalidFunction);
    return;
  }
  if (handle->Kind != Device::File) {
    Pc.Set(Register::DX, 0);
    Succeed(0);
    return;
  }
  const auto distance =
      static_cast<std::int32_t>(std::uint32_t{Pc.Get(Register::CX)} << 16 | Pc.Get(Register::DX));
  off_t base = 0;
  if (method == 1) base = ::lseek(handle->Descriptor, 0, SEEK_CUR);
  if (method == 2) base = ::lseek(handle->Descriptor, 0, SEEK_END);
  // DOS keeps a position of 32 bits: one before the start wraps to the top.
  const auto position = static_cast<std::uint32_t>(base + distance);
  if (base < 0 || ::lseek(handle->Descriptor, position, SEEK_SET) < 0) {
    Failure(dos_error::AccessDenied);
    return;
  }
  Pc.Set(Register::DX, static_cast<std::uint16_t>(position >> 16));
  Succeed(static_cast<std::uint16_t>(position));
}

void Dos::Attributes() {
  const std::uint8_t what = Pc.Low(Register::AX);
  if (what > 1) {
    Failure(dos_error::InvalidFunction);
    return;
  }
  bool valid = false;
  const std::string name = NameAt(Pc.Get(Register::DS), Pc.Get(Register::DX), valid);
  if (!valid) {
    Failure(dos_error::PathNotFound);
    return;
  }
  std::uint16_t attributes = Pc.Get(Register::CX);
  const int error =
      what == 0 ? Folder.GetAttributes(name, attributes) : Folder.SetAttributes(name, attributes);
  if (error != 0) {
    Failure(error);
    return;
  }
  Pc.Set(Register::CX, attributes);
  Pc.SetFlag(CarryFlag, false);
}

void Dos::CurrentFolder() {
  const std::uint8_t drive = Pc.Low(Register::DX);
  if (drive != 0 && drive != 3) {
    Failure(dos_error::InvalidDrive);
    return;
  }
  // The root, which DOS gives as the empty name.
  Pc.WriteByte(Linear(Pc.Get(Register::DS), Pc.Get(Register::SI)), 0);
  Succeed(0x0100);
}

bool Dos::FindFrom(std::uint32_t dta, std::uint16_t index) {
  std::string pattern(11, ' ');
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    pattern[i] = static_cast<char>(Pc.Byte(dta + 1 + static_cast<std::uint32_t>(i)));
  }
  const std::uint8_t attributes = Pc.Byte(dta + 12);
  // There is no volume label to find.
  if (attributes == VolumeAttribute) return false;
  const std::vector<FolderEntry> entries = Folder.List(attributes);
  for (std::size_t i = index; i < entries.size(); ++i) {
    const FolderEntry& entry = entries[i];
    if (!Matches(pattern, CompareForm(entry.Name))) continue;
    Found(dta, entry);
    Pc.WriteWord(dta + 13, static_cast<std::uint16_t>(i + 1));
    return true;
  }
  return false;
}

void Dos::Found(std::uint32_t dta, const FolderEntry& entry) {
  std::array<std::uint8_t, 22> found{};
  found[0] = entry.Attributes;
  found[1] = static_cast<std::uint8_t>(entry.Stamp.Time);
  found[2] = static_cast<std::uint8_t>(entry.Stamp.Time >> 8);
  found[3] = static_cast<std::uint8_t>(entry.Stamp.Date);
  found[4] = static_cast<std::uint8_t>(entry.Stamp.Date >> 8);
  for (int b = 0; b < 4; ++b) found[5 + b] = static_cast<std::uint8_t>(entry.Size >> (8 * b));
  std::copy(entry.Name.begin(), entry.Name.end(), found.begin() + 9);
  Pc.Write(dta + 0x15, found);
}

void Dos::FindFirst() {
  bool valid = false;
  const std::string text = NameAt(Pc.Get(Register::DS), Pc.Get(Register::DX), valid);
  const std::optional<DeviceName> device = valid ? DeviceNamed(text) : std::nullopt;
  std::string pattern;
  const NameFault fault = !valid   ? NameFault::Path
                          : device ? NameFault::None
                                   : ParseDosName(text, true, pattern);
  if (fault != NameFault::None) {
    Failure(fault == NameFault::Path ? dos_error::PathNotFound : dos_error::FileNotFound);
    return;
  }
  const std::uint32_t dta = Linear(TransferSegment, TransferOffset);
  const std::string form = CompareForm(device ? device->Name : pattern);
  std::array<std::uint8_t, 21> state{};
  state[0] = SearchMark;
  std::copy(form.begin(), form.end(), state.begin() + 1);
  state[12] = Pc.Low(Register::CX);
  Pc.Write(dta, state);
  if (device && state[12] != VolumeAttribute) {
    // As DOS 3 finds a device: by its name, with the device's attribute and the time now. A
    // search for the next finds nothing, since no entry of the folder has a device's name.
    Found(dta, FolderEntry{device->Name, DeviceAttribute, 0, StampOf(Clock.Now())});
    Succeed(0);
    return;
  }
  if (!FindFrom(dta, 0)) {
    Failure(dos_error::FileNotFound);
    return;
  }
  Succeed(0);
}

void Dos::FindNext() {
  const std::uint32_t dta = Linear(TransferSegment, TransferOffset);
  if (Pc.Byte(dta) != SearchMark || !FindFrom(dta, Pc.Word(dta + 13))) {
    Failure(dos_error::NoMoreFiles);
    return;
  }
  Succeed(0);
}

void Dos::FileStamp() {
  Handle* handle = HandleOf(Pc.Get(Register::BX));
  const std::uint8_t what = Pc.Low(Register::AX);
  if (what > 1) {
    Failure(dos_error::InvalidFunction);
    return;
  }
  if (handle == nullptr || handle->Kind != Device::File) {
    Failure(dos_error::InvalidHandle);
    return;
  }
  if (what == 0) {
    struct stat status {};
    if (::fstat(handle->Descriptor, &status) != 0) {
      Failure(dos_error::AccessDenied);
      return;
    }
    const DosStamp stamp = StampOf(status.st_mtime);
    Pc.Set(Register::CX, stamp.Time);
    Pc.Set(Register::DX, stamp.Date);
    Pc.SetFlag(CarryFlag, false);
    return;
  }
  const std::int64_t seconds = SecondsOf({Pc.Get(Register::CX), Pc.Get(Register::DX)});
  const timespec times[2] = {{0, UTIME_OMIT}, {static_cast<time_t>(seconds), 0}};
  if (::futimens(handle->Descriptor, times) != 0) {
    Failure(dos_error::AccessDenied);
    return;
  }
  Pc.SetFlag(CarryFlag, false);
}

void Dos::MemoryFunction(std::uint8_t function) {
  std::uint16_t largest = 0;
  int error = 0;
  if (function == 0x48) {
    std::uint16_t segment = 0;
    error = Memory.Allocate(Pc.Get(Register::BX), ProgramSegment, segment, largest);
    if (error == 0) {
      Succeed(segment);
      return;
    }
  } else if (function == 0x49) {
    error = Memory.Free(Pc.Get(Register::ES));
  } else {
    error = Memory.Resize(Pc.Get(Register::ES), Pc.Get(Register::BX), largest);
  }
  if (error == 0) {
    Pc.SetFlag(CarryFlag, false);
    return;
  }
  Failure(error);
  if (error == dos_error::NotEnoughMemory) Pc.Set(Register::BX, largest);
}

}  // namespace asm88::run88
