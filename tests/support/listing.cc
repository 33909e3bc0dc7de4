#include "support/listing.h"

#include "listing/layout.h"

namespace asm88::testing {

std::vector<std::string> DumpLines(const std::string& dump) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < dump.size()) {
    std::size_t end = dump.find("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(dump.substr(start) + "<no CR LF>");
      break;
    }
    lines.push_back(dump.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

std::vector<std::string> ListingOf(const std::string& dump) {
  std::vector<std::string> lines = DumpLines(dump);
  std::vector<std::string> listing;
  for (std::size_t i = 2; i < lines.size(); ++i) {
    if (lines[i] == "LABELS USED:") break;
    listing.push_back(lines[i]);
  }
  if (!listing.empty() && listing.back().empty()) listing.pop_back();
  return listing;
}

std::string Row(const std::string& location, const std::string& bytes, const std::string& source,
                char mark) {
  std::string row = location + mark + bytes;
  const std::size_t beforeSource = SourceColumn - 1;
  if (row.size() < beforeSource) row.resize(beforeSource, ' ');
  row += source;
  row.erase(row.find_last_not_of(' ') + 1);
  return row;
}

}  // namespace asm88::testing
