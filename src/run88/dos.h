#pragma once

// The DOS of run88: INT 20h and the INT 21h functions small programs use, the program's
// loading as DOS loads a .COM file, its file handles and its memory.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "run88/devices.h"
#include "run88/dos_console.h"
#include "run88/dos_folder.h"
#include "run88/dos_memory.h"
#include "run88/machine.h"
#include "run88/pc_keyboard.h"

namespace asm88::run88 {

// The interrupt vectors, as DOS needs them for Ctrl-C.
class Vectors {
 public:
  virtual ~Vectors() = default;
  virtual bool IsDefault(int number) const = 0;
  // Runs the program's handler of `number` as an interrupt that returns to `returnTo`.
  virtual void CallHandler(int number, Location returnTo) = 0;
};

struct ProgramImage {
  std::span<const std::uint8_t> Bytes;
  std::vector<std::string> Arguments;
  std::string DosName;  // "PROG.COM", for the end of the environment
};

class Dos {
 public:
  static constexpr int HandleCount = 20;

  Dos(Machine& machine, DosConsole& console, PcKeyboard& keyboard, DosFolder& folder,
      DosMemory& memory, Clocks& clock, Vectors& vectors);
  ~Dos();
  Dos(const Dos&) = delete;
  Dos& operator=(const Dos&) = delete;

  // The program segment prefix, the environment, the memory blocks, the image at 0100h and
  // the registers as DOS starts a .COM program.
  void Load(const ProgramImage& program);
  void Function();  // INT 21h
  void Terminate(int code);
  // Ctrl-C or Ctrl-Break seen: the program's INT 23h handler, or the end of the program.
  void Break();

 private:
  enum class Device { Closed, Console, Error, Aux, Printer, Null, File };
  struct Handle {
    Device Kind = Device::Closed;
    int Descriptor = -1;
  };

  void CharacterFunction(std::uint8_t function);
  void LineInput();
  void PrintString();
  void FileFunction(std::uint8_t function);
  void Create();
  void OpenFile();
  void Close();
  void ReadHandle();
  void WriteHandle();
  void Seek();
  void Attributes();
  void CurrentFolder();
  void FindFirst();
  void FindNext();
  void FileStamp();
  void MemoryFunction(std::uint8_t function);

  std::string NameAt(std::uint16_t segment, std::uint16_t offset, bool& valid) const;
  Handle* HandleOf(std::uint16_t number);
  int NewHandle(Handle handle);
  // A handle for the file opened, or the error of the opening.
  void GiveHandle(int error, int fd);
  // A handle for a device that a name to open or create stands for.
  void OpenDevice(CharacterDevice device);
  void Succeed(std::uint16_t ax);
  void Failure(int error);
  // Fills the transfer area with the next entry of a search; false when there is none.
  bool FindFrom(std::uint32_t dta, std::uint16_t index);
  void Found(std::uint32_t dta, const FolderEntry& entry);  // what a search found, in the area

  Machine& Pc;
  DosConsole& Console;
  PcKeyboard& Keys;
  DosFolder& Folder;
  DosMemory& Memory;
  Clocks& Clock;
  Vectors& Interrupts;
  std::array<Handle, HandleCount> Handles{};
  std::uint16_t TransferSegment = 0;
  std::uint16_t TransferOffset = 0x80;
};

// The FCB DOS makes of an argument: drive, name and extension blank-padded, * as ?s. False
// when it names a drive that is not there.
bool ParseFcb(const std::string& argument, std::array<std::uint8_t, 16>& fcb);

}  // namespace asm88::run88
