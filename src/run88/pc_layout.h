#pragma once

// Where things are in the emulated PC's memory.

#include <cstdint>

namespace asm88::run88 {

// The BIOS's own variables.
inline constexpr std::uint16_t BiosDataSegment = 0x0040;
namespace bda {
inline constexpr std::uint16_t Equipment = 0x10;
inline constexpr std::uint16_t MemoryKilobytes = 0x13;
inline constexpr std::uint16_t ShiftFlags = 0x17;
inline constexpr std::uint16_t KeyHead = 0x1A;
inline constexpr std::uint16_t KeyTail = 0x1C;
inline constexpr std::uint16_t KeyRingStart = 0x1E;
inline constexpr std::uint16_t KeyRingEnd = 0x3E;
inline constexpr std::uint16_t VideoMode = 0x49;
inline constexpr std::uint16_t VideoColumns = 0x4A;
inline constexpr std::uint16_t VideoPageSize = 0x4C;
inline constexpr std::uint16_t VideoPageStart = 0x4E;
inline constexpr std::uint16_t CursorPositions = 0x50;  // eight pages: column, then row
inline constexpr std::uint16_t CursorShape = 0x60;      // end line, then start line
inline constexpr std::uint16_t ActivePage = 0x62;
inline constexpr std::uint16_t CrtPort = 0x63;
inline constexpr std::uint16_t Ticks = 0x6C;  // a double word
inline constexpr std::uint16_t Midnight = 0x70;
inline constexpr std::uint16_t KeyBufferStart = 0x80;
inline constexpr std::uint16_t KeyBufferEnd = 0x82;
inline constexpr std::uint16_t VideoRows = 0x84;  // rows less one
}  // namespace bda

// DOS's memory blocks from here to the video area: the program's environment, then the
// program itself, whose segment prefix is at ProgramSegment.
inline constexpr std::uint16_t FirstBlockSegment = 0x0FE0;
inline constexpr std::uint16_t EnvironmentSegment = 0x0FE1;
inline constexpr std::uint16_t EnvironmentParagraphs = 0x1E;
inline constexpr std::uint16_t ProgramSegment = 0x1000;
inline constexpr std::uint16_t MemoryTopSegment = 0xA000;

inline constexpr std::uint16_t VideoSegment = 0xB800;
inline constexpr int ScreenColumns = 80;
inline constexpr int ScreenRows = 25;
inline constexpr int ScreenBytes = ScreenColumns * ScreenRows * 2;
inline constexpr int VideoPages = 8;
inline constexpr std::uint16_t VideoPageBytes = 0x1000;

// The default interrupt handlers: for interrupt n, "INT n; IRET" at RomSegment:n*4, so that a
// program's handler can chain to the default one.
inline constexpr std::uint16_t RomSegment = 0xF000;
inline constexpr std::uint16_t HandlerStride = 4;
inline constexpr std::uint16_t RomHandlersEnd = 256 * HandlerStride;

// The program's image goes from 0100h up to below the stack word at FFFEh.
inline constexpr std::uint16_t LoadOffset = 0x0100;
inline constexpr std::uint16_t StartStack = 0xFFFE;
inline constexpr std::size_t MaxImageSize = StartStack - LoadOffset;

}  // namespace asm88::run88
