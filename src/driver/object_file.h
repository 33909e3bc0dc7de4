#pragma once

// The end phase's last step: PATHNAME.COM from the start offset to the highest location, the
// summary lines, and the close of the dump file.

#include "common/types.h"

namespace asm88 {

class SourceReader;
struct ListingState;
struct ObjectImage;
struct RunFiles;

// `source` is the run's source (an output must not be it); `lastLine` the last line read, which
// a cut image is said to be about.
void WriteObjectAndSummary(ListingState& listing, ObjectImage& image, RunFiles& files,
                           const SourceReader& source, SourceLine lastLine);

}  // namespace asm88
