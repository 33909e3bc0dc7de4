#pragma once

// What run88's tests share: programs assembled by the build's asm88 (or NASM), and runs of
// them in this process on devices in memory.

#include <fcntl.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "run88/command.h"
#include "run88/dos_folder.h"
#include "run88/memory_devices.h"
#include "run88/pc.h"
#include "support/child_process.h"
#include "support/scratch_dir.h"

namespace asm88::run88::testing {

using asm88::testing::ChildResult;
using asm88::testing::ReadBytes;
using asm88::testing::RunChild;
using asm88::testing::ScratchDir;
using asm88::testing::WriteBytes;

// Assembles NAME.ASM in `dir` with asm88 -O, as a user does; the bytes of NAME.COM, or none
// with a test failure that shows the listing.
inline std::vector<std::uint8_t> Asm88(const ScratchDir& dir, const std::string& name,
                                       const std::string& source) {
  WriteBytes(dir.Path() / (name + ".ASM"), source);
  const ChildResult run =
      RunChild(ASM88_BINARY, {"-O", name}, dir.Path(), std::chrono::seconds(60));
  if (!run.Succeeded()) {
    ADD_FAILURE() << "asm88 -O " << name << ": " << run.Describe() << "\n" << run.Output;
    return {};
  }
  return ReadBytes(dir.Path() / (name + ".COM"));
}

// The same with NASM, for what asm88's language does not say easily.
inline std::vector<std::uint8_t> Nasm(const ScratchDir& dir, const std::string& name,
                                      const std::string& source) {
  WriteBytes(dir.Path() / (name + ".asm"), "cpu 8086\norg 100h\n" + source + "\n");
  const ChildResult run = RunChild(RUN88_NASM, {"-f", "bin", "-o", name + ".COM", name + ".asm"},
                                   dir.Path(), std::chrono::seconds(60));
  if (!run.Succeeded()) {
    ADD_FAILURE() << "nasm " << run.Describe() << "\n" << source;
    return {};
  }
  return ReadBytes(dir.Path() / (name + ".COM"));
}

struct RunSetup {
  std::vector<std::string> Input;  // standard input, in the pieces reads give
  bool Terminal = false;           // the input is a terminal's keys
  Display* Screen = nullptr;
  std::vector<std::string> Arguments;
  std::uint64_t Limit = 1'000'000;
  WallTime Now{2026, 12, 24, 4, 13, 45, 30, 25};
  std::vector<std::pair<int, int>> Requests;
};

struct ProgramRun {
  RunResult Result;
  std::string Out;
  std::string Err;
  std::vector<std::uint8_t> Memory;  // as the program left it
  std::uint16_t Reg(Register r) const { return Result.Register(r); }
  bool Carry() const { return (Reg(Register::Flags) & CarryFlag) != 0; }
  bool Zero() const { return (Reg(Register::Flags) & ZeroFlag) != 0; }
  std::uint8_t Byte(std::uint16_t segment, std::uint16_t offset) const {
    return Memory[Linear(segment, offset)];
  }
  std::uint16_t Word(std::uint16_t segment, std::uint16_t offset) const {
    return static_cast<std::uint16_t>(Byte(segment, offset) |
                                      Byte(segment, static_cast<std::uint16_t>(offset + 1)) << 8);
  }
  std::string Text(std::uint16_t segment, std::uint16_t offset, std::size_t size) const {
    std::string text;
    for (std::size_t i = 0; i < size; ++i) {
      text += static_cast<char>(Byte(segment, static_cast<std::uint16_t>(offset + i)));
    }
    return text;
  }
  bool Exited(int code = 0) const {
    return Result.End.How == RunEnd::Kind::Exited && Result.End.ExitCode == code;
  }
  std::string Describe() const {
    return "end " + std::to_string(static_cast<int>(Result.End.How)) + " (" + Result.End.What +
           ", exit code " + std::to_string(Result.End.ExitCode) + ")\nstdout: " + Out +
           "\nstderr: " + Err;
  }
};

// Runs the image with `folder` as the program's folder.
inline ProgramRun RunImage(const std::vector<std::uint8_t>& image,
                           const std::filesystem::path& folder, const RunSetup& setup = {}) {
  MemoryDevices memory(setup.Input, setup.Now);
  memory.Ends.At = setup.Requests;
  Devices devices = memory.All(setup.Terminal, setup.Screen);
  DosFolder dos(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  Pc pc(devices, dos);
  pc.Load(ProgramImage{image, setup.Arguments, "PROG.COM"});
  pc.SetLimit(setup.Limit);
  ProgramRun run{pc.Run(), memory.Out.Text, memory.Err.Text, {}};
  const std::uint8_t* bytes = pc.Processor().Memory();
  run.Memory.assign(bytes, bytes + MemorySize);
  return run;
}

inline ProgramRun RunImage(const std::vector<std::uint8_t>& image, const ScratchDir& dir,
                           const RunSetup& setup = {}) {
  return RunImage(image, dir.Path(), setup);
}

// The whole command in this process, standard input from `input`.
struct CommandRun {
  CommandEnd End;
  std::string Out;
  std::string Err;
};

inline CommandRun RunRun88(const std::vector<std::string>& arguments,
                           const std::vector<std::string>& input = {}, Display* screen = nullptr,
                           bool errorsOnScreen = false) {
  MemoryDevices memory(input);
  Devices devices = memory.All(false, screen, errorsOnScreen);
  const CommandEnd end = RunCommand(arguments, devices);
  return CommandRun{end, memory.Out.Text, memory.Err.Text};
}

}  // namespace asm88::run88::testing
