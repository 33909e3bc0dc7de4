#pragma once

#include <cstdint>
#include <span>
#include <string>

// A minimal DOS for running .COM programs on the Unicorn CPU emulator: one
// 64 KiB segment in 16-bit real mode, the program image at 0100h behind a
// program segment prefix, and just the console output and exit calls that
// assembled test programs use.
namespace asm88::dos {

// The segment that CS, DS, ES and SS all hold.
constexpr std::uint16_t ProgramSegment = 0x1000;
// The image goes from 0100h up to below the stack word at FFFEh.
constexpr std::uint16_t LoadOffset = 0x0100;
constexpr std::size_t MaxImageSize = 0xFFFE - LoadOffset;

enum class DosStop {
  Exited,                // INT 20h, INT 21h function 4Ch, or RET to the prefix
  InstructionLimit,      // the program ran longer than allowed
  UnsupportedInterrupt,  // an interrupt other than 20h and 21h, CPU exceptions included
  UnsupportedFunction,   // an INT 21h function this DOS does not offer, or a bad argument
  CpuFault,              // unmapped memory, an invalid instruction, HLT
  ImageTooLarge,         // the image does not fit between 0100h and the stack
};

struct DosRunOptions {
  std::uint64_t InstructionLimit = 10'000'000;
};

struct DosRunResult {
  DosStop Stop = DosStop::Exited;
  int ExitCode = 0;         // the program's exit code when it exited
  std::string Output;       // standard output: functions 02h, 09h and 40h on handle 1
  std::string ErrorOutput;  // function 40h on handle 2
  std::string Message;      // why the run stopped, when it did not exit
  std::uint64_t Instructions = 0;
};

// Loads the image at ProgramSegment:0100h and runs it to its end, or until
// it does something this DOS cannot do.
DosRunResult RunComImage(std::span<const std::uint8_t> image, const DosRunOptions& options = {});

const char* DosStopName(DosStop stop);

}  // namespace asm88::dos
