#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "assembly/object_image.h"
#include "assembly/reassembly.h"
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
  ObjectImage Image;

  // The pass over the source (scanner).
  AssemblyPass Pass;
  SourceLine LineNumber = 0;

  // The labels, and the forward references waiting for them with the statements they wait in,
  // as written (labels).
  LabelTable Labels;
  ForwardReferences References;

  // What statement assembly and re-assembly may change.
  ReassemblyParts Parts() { return {{Listing, Image, Labels, Service}, References}; }
};

}  // namespace asm88
