#include "run88/dos_memory.h"

#include <algorithm>

#include "run88/pc_layout.h"

namespace asm88::run88 {

namespace {

constexpr std::uint8_t MiddleBlock = 'M';
constexpr std::uint8_t LastBlock = 'Z';

}  // namespace

bool DosMemory::ReadBlock(std::uint16_t at, Block& block) const {
  const std::uint8_t mark = Pc.Byte(at, 0);
  if (mark != MiddleBlock && mark != LastBlock) return false;
  block = Block{at, mark == LastBlock, Pc.Word(at, 1), Pc.Word(at, 3)};
  return std::uint32_t{at} + 1 + block.Size <= MemoryTopSegment;
}

void DosMemory::WriteBlock(const Block& block) {
  Pc.WriteByte(Linear(block.At, 0), block.Last ? LastBlock : MiddleBlock);
  Pc.WriteWord(block.At, 1, block.Owner);
  Pc.WriteWord(block.At, 3, block.Size);
}

void DosMemory::Set(std::uint16_t owner) {
  WriteBlock(Block{FirstBlockSegment, false, owner, EnvironmentParagraphs});
  const auto program = static_cast<std::uint16_t>(FirstBlockSegment + 1 + EnvironmentParagraphs);
  WriteBlock(
      Block{program, true, owner, static_cast<std::uint16_t>(MemoryTopSegment - program - 1)});
}

bool DosMemory::MergeFree(Block& block) {
  while (!block.Last) {
    Block next{};
    if (!ReadBlock(static_cast<std::uint16_t>(block.At + 1 + block.Size), next)) return false;
    if (next.Owner != 0) break;
    block.Size = static_cast<std::uint16_t>(block.Size + 1 + next.Size);
    block.Last = next.Last;
  }
  WriteBlock(block);
  return true;
}

int DosMemory::Find(std::uint16_t segment, Block& block) const {
  std::uint16_t at = FirstBlockSegment;
  for (;;) {
    if (!ReadBlock(at, block)) return dos_error::ChainDestroyed;
    if (block.At + 1 == segment) return 0;
    if (block.Last) return dos_error::InvalidBlock;
    at = static_cast<std::uint16_t>(block.At + 1 + block.Size);
  }
}

void DosMemory::Split(Block& block, std::uint16_t paragraphs) {
  if (block.Size > paragraphs) {
    WriteBlock(Block{static_cast<std::uint16_t>(block.At + 1 + paragraphs), block.Last, 0,
                     static_cast<std::uint16_t>(block.Size - paragraphs - 1)});
    block.Size = paragraphs;
    block.Last = false;
  }
  WriteBlock(block);
}

int DosMemory::Allocate(std::uint16_t paragraphs, std::uint16_t owner, std::uint16_t& segment,
                        std::uint16_t& largest) {
  largest = 0;
  std::uint16_t at = FirstBlockSegment;
  for (;;) {
    Block block{};
    if (!ReadBlock(at, block)) return dos_error::ChainDestroyed;
    if (block.Owner == 0) {
      if (!MergeFree(block)) return dos_error::ChainDestroyed;
      if (block.Size >= paragraphs) {
        block.Owner = owner;
        Split(block, paragraphs);
        segment = static_cast<std::uint16_t>(block.At + 1);
        return 0;
      }
      largest = std::max(largest, block.Size);
    }
    if (block.Last) return dos_error::NotEnoughMemory;
    at = static_cast<std::uint16_t>(block.At + 1 + block.Size);
  }
}

int DosMemory::Free(std::uint16_t segment) {
  Block block{};
  if (int error = Find(segment, block); error != 0) return error;
  block.Owner = 0;
  WriteBlock(block);
  return 0;
}

int DosMemory::Resize(std::uint16_t segment, std::uint16_t paragraphs, std::uint16_t& largest) {
  Block block{};
  if (int error = Find(segment, block); error != 0) return error;
  if (paragraphs > block.Size) {
    // Grows into the free blocks that follow, as far as they reach.
    Block grown = block;
    grown.Owner = 0;
    if (!MergeFree(grown)) return dos_error::ChainDestroyed;
    grown.Owner = block.Owner;
    WriteBlock(grown);
    block = grown;
    if (paragraphs > block.Size) {
      largest = block.Size;
      return dos_error::NotEnoughMemory;
    }
  }
  Split(block, paragraphs);
  // The freed rest joins the free blocks after it.
  if (!block.Last) {
    Block rest{};
    if (ReadBlock(static_cast<std::uint16_t>(block.At + 1 + block.Size), rest) && rest.Owner == 0) {
      MergeFree(rest);
    }
  }
  return 0;
}

}  // namespace asm88::run88
