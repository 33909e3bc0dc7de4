#pragma once

// The state of one run, composed of the parts each subsystem owns; only the driver and the tests
// of whole runs see it whole.

#include <memory>
#include <string>

#include "assembly/object_image.h"
#include "assembly/reassembly.h"
#include "labels/label_table.h"
#include "labels/pending_table.h"
#include "listing/listing.h"
#include "scanner/assembly_pass.h"

namespace asm88 {

class Clock;
class DiagnosticsOutput;
class Keyboard;
class LineAssemblyService;
class Screen;

// The outside world of one run.
struct Platform {
  Screen& Display;
  Keyboard& Keys;
  Clock& Time;
  LineAssemblyService& Service;
  DiagnosticsOutput* Diagnostics = nullptr;  // a line for each error and warning, when wanted
};

// The files of the run, as the command line named them (driver).
struct RunFiles {
  std::string PathName;         // every output and message is named by it
  bool ObjectReplaced = false;  // PATHNAME.COM is this run's, whole or not
};

// Everything one run keeps, from start-up to exit. It is made afresh for each run.
struct RunState {
  explicit RunState(Platform platform)
      : Time(platform.Time),
        Service(platform.Service),
        Listing(platform.Display, platform.Keys, platform.Diagnostics) {}

  Clock& Time;
  LineAssemblyService& Service;
  RunFiles Files;
  ListingState Listing;          // the listing's modes, the dump, the errors counted
  ObjectImage Image;             // the object code and the location counter
  LabelTable Labels;             // the labels
  ForwardReferences References;  // the references waiting for labels, with their kept text
  PassState Pass;                // the source and the line being read

  // What statement assembly and re-assembly may change.
  ReassemblyParts Parts() { return {{Listing, Image, Labels, Service}, References}; }
};

}  // namespace asm88
