#pragma once

// Reading listings in tests: the lines of a dump, its listing part, and a row as the listing lays
// it out.

#include <string>
#include <vector>

namespace asm88::testing {

// The lines of a dump file (each ended by CR LF).
std::vector<std::string> DumpLines(const std::string& dump);

// The listing part of a dump: after the header and the empty row that follows
// it, up to the empty row that closes the listing.
std::vector<std::string> ListingOf(const std::string& dump);

// A listing row as the listing lays it out: location and mark in columns 1-5,
// object bytes from column 6, the source from column 21; trailing blanks dropped.
std::string Row(const std::string& location, const std::string& bytes, const std::string& source,
                char mark = ':');

}  // namespace asm88::testing
