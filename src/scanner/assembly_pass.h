#pragma once

// The single pass over the source: every line is listed, scanned and assembled in turn.

#include <string>

#include "scanner/line.h"
#include "scanner/source_reader.h"

namespace asm88 {

struct ReassemblyParts;

// What the pass keeps: the source it reads and the line being read.
struct PassState {
  SourceReader Source;
  LineRecord Line;
};

// Reads `sourcePath` to its end.
void RunAssemblyPass(PassState& pass, const ReassemblyParts& parts, const std::string& sourcePath);

}  // namespace asm88
