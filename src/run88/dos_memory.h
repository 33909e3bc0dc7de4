#pragma once

// DOS's memory blocks (functions 48h, 49h and 4Ah) as DOS keeps them: a chain of 16-byte
// control blocks in memory, each before its block, from FirstBlockSegment up to the video
// area. A program that overwrites one breaks the chain, and DOS then says so (error 7).

#include <cstdint>

#include "run88/machine.h"

namespace asm88::run88 {

namespace dos_error {
inline constexpr int InvalidFunction = 0x01;
inline constexpr int FileNotFound = 0x02;
inline constexpr int PathNotFound = 0x03;
inline constexpr int TooManyOpenFiles = 0x04;
inline constexpr int AccessDenied = 0x05;
inline constexpr int InvalidHandle = 0x06;
inline constexpr int ChainDestroyed = 0x07;
inline constexpr int NotEnoughMemory = 0x08;
inline constexpr int InvalidBlock = 0x09;
inline constexpr int InvalidAccessCode = 0x0C;
inline constexpr int InvalidDrive = 0x0F;
inline constexpr int NotSameDevice = 0x11;
inline constexpr int NoMoreFiles = 0x12;
}  // namespace dos_error

class DosMemory {
 public:
  explicit DosMemory(Machine& machine) : Pc(machine) {}

  // The environment's block and the program's, which holds all the rest, as DOS loads a
  // .COM program.
  void Set(std::uint16_t owner);

  // Each gives 0 or a DOS error; `largest` the largest block there is room for.
  int Allocate(std::uint16_t paragraphs, std::uint16_t owner, std::uint16_t& segment,
               std::uint16_t& largest);
  int Free(std::uint16_t segment);
  int Resize(std::uint16_t segment, std::uint16_t paragraphs, std::uint16_t& largest);

 private:
  struct Block {
    std::uint16_t At;  // the control block's segment
    bool Last;
    std::uint16_t Owner;
    std::uint16_t Size;
  };
  bool ReadBlock(std::uint16_t at, Block& block) const;
  void WriteBlock(const Block& block);
  // Merges the free blocks that follow `block` into it.
  bool MergeFree(Block& block);
  // The rest after `paragraphs` becomes a free block of its own.
  void Split(Block& block, std::uint16_t paragraphs);
  // Finds the block whose memory starts at `segment`; gives 0 or an error.
  int Find(std::uint16_t segment, Block& block) const;

  Machine& Pc;
};

}  // namespace asm88::run88
