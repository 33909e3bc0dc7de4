#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "assembly/statement.h"
#include "common/types.h"
#include "labels/label_table.h"
#include "labels/pending_table.h"
#include "listing/listing.h"
#include "platform/files.h"
#include "platform/screen.h"
#include "scanner/assembly_pass.h"

namespace asm88 {

class Clock;
class DiagnosticsOutput;
class Keyboard;
class LineAssemblyService;

// The outside world of one run.
struct Platform {
  Screen& Display;
  Keyboard& Keys;
  Clock& Time;
  LineAssemblyService& Service;
  DiagnosticsOutput* Diagnostics = nullptr;  // a line for each error and warning, when wanted
};

// Everything one run of the assembler keeps, from start-up to exit, made of the parts each
// subsystem owns. It is made afresh for each run and passed to every operation.
struct RunState {
  explicit RunState(Platform platform)
      : Time(platform.Time),
        Service(platform.Service),
        Listing(platform.Display, platform.Keys, platform.Diagnostics) {}

  Clock& Time;
  LineAssemblyService& Service;

  // The command line and the files (driver).
  std::string PathName;  // every output and message is named by it
  std::unique_ptr<InputFile> SourceFile;
  bool ObjectReplaced = false;  // PATHNAME.COM is this run's, whole or not

  // The listing: its modes, the dump, the errors counted (listing).
  ListingState Listing;

  // The object code and the location counter (statement assembly).
  std::array<std::uint8_t, ObjectCodeSize> ObjectCode{};
  std::uint16_t ObjectCodePointer = 0x0100;
  std::uint16_t HighestPointer = 0;
  std::uint16_t StartOffset = 0xFFFF;

  // The pass over the source, and the statements it keeps as written (scanner).
  AssemblyPass Pass;
  SourceLine LineNumber = 0;
  std::array<char, SourceTextSize + 1> SourceText{};  // positions 1 to 10000
  std::uint16_t SourceTextStart = 1;
  std::uint16_t SourceTextNext = 1;

  // The labels and the forward references waiting for them (labels).
  EntryIndex NextLabelIndex = 1;
  std::array<LabelEntry, LabelTableSize + 1> LabelTable{};        // entries 1 to 1200
  std::array<EntryIndex, LabelIndexSize> LabelSlots{};            // the names, hashed
  std::array<PendingEntry, PendingTableSize + 1> PendingTable{};  // entries 1 to 1000
  PendingFreeSet PendingFree;
  // How many entries each statement with forward references still has waiting, by the position
  // of its kept text.
  std::array<std::uint8_t, SourceTextSize + 2> StatementWaiting{};
  // A statement assembled again is encoded here first: only when it fits its room are its bytes
  // copied into the object code.
  std::array<std::uint8_t, ObjectCodeSize> ReassemblyScratch{};
};

}  // namespace asm88
