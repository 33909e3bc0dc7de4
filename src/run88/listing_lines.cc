#include "run88/listing_lines.h"

#include <cstdlib>

namespace asm88::run88 {

namespace {

// A line of the listing: the location in columns 1 to 4, ':' or '*' (a statement assembled
// with a placeholder) in column 5, its bytes from column 6, the source line from column 21.
constexpr std::size_t MarkColumn = 4;
constexpr std::size_t BytesColumn = 5;
constexpr std::size_t SourceColumn = 20;
constexpr std::uint16_t LoadOffset = 0x0100;

bool HexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }

int HexValue(char c) { return c <= '9' ? c - '0' : c - 'A' + 10; }

bool LocationLine(const std::string& line, std::uint16_t& location) {
  if (line.size() <= MarkColumn || (line[MarkColumn] != ':' && line[MarkColumn] != '*')) {
    return false;
  }
  unsigned value = 0;
  for (std::size_t i = 0; i < MarkColumn; ++i) {
    if (!HexDigit(line[i])) return false;
    value = value * 16 + static_cast<unsigned>(HexValue(line[i]));
  }
  location = static_cast<std::uint16_t>(value);
  return true;
}

std::vector<std::uint8_t> ListedBytes(const std::string& line) {
  std::vector<std::uint8_t> bytes;
  for (std::size_t i = BytesColumn; i + 1 < SourceColumn && i + 1 < line.size(); i += 2) {
    if (!HexDigit(line[i]) || !HexDigit(line[i + 1])) break;
    bytes.push_back(static_cast<std::uint8_t>(HexValue(line[i]) * 16 + HexValue(line[i + 1])));
  }
  return bytes;
}

// The statement of the source line, without its label.
std::string Statement(const std::string& line) {
  if (line.size() <= SourceColumn) return "";
  std::size_t at = SourceColumn;
  while (at < line.size() && line[at] != ' ') ++at;  // the label, if any
  while (at < line.size() && line[at] == ' ') ++at;
  return line.substr(at);
}

std::string Field(const std::vector<std::string>& lines, const std::string& label) {
  for (const std::string& line : lines) {
    const std::size_t at = line.find(label);
    if (at != std::string::npos) return line.substr(at + label.size());
  }
  return "";
}

}  // namespace

std::optional<ListingLines> ListingLines::Read(const std::string& listing,
                                               std::span<const std::uint8_t> image,
                                               std::string& why) {
  ListingLines result;
  std::size_t start = 0;
  while (start < listing.size()) {
    std::size_t end = listing.find('\n', start);
    if (end == std::string::npos) end = listing.size();
    std::string line = listing.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    result.Lines.push_back(std::move(line));
    start = end + 1;
  }
  if (result.Lines.empty() || result.Lines[0].rfind("ASSEMBLY OF", 0) != 0) {
    why = "is no listing of asm88";
    return std::nullopt;
  }
  const std::string startField = Field(result.Lines, "START OFFSET:  ");
  const unsigned origin =
      startField.empty() ? LoadOffset
                         : static_cast<unsigned>(std::strtoul(startField.c_str(), nullptr, 16));
  const std::string lengthField = Field(result.Lines, "LENGTH:  ");
  if (!lengthField.empty() && std::strtoul(lengthField.c_str(), nullptr, 10) != image.size()) {
    why = "is the listing of a program of another length";
    return std::nullopt;
  }

  struct Located {
    std::size_t Line;
    std::uint16_t Location;
  };
  std::vector<Located> located;
  for (std::size_t i = 0; i < result.Lines.size(); ++i) {
    std::uint16_t location = 0;
    if (LocationLine(result.Lines[i], location)) located.push_back({i, location});
  }
  result.LineOfOffset.assign(0x10000, -1);
  for (std::size_t n = 0; n < located.size(); ++n) {
    const std::string& line = result.Lines[located[n].Line];
    const std::vector<std::uint8_t> bytes = ListedBytes(line);
    const unsigned from = located[n].Location;
    // Bytes of a statement assembled with a placeholder are not those of the program.
    if (line[MarkColumn] == ':') {
      for (std::size_t b = 0; b < bytes.size(); ++b) {
        const std::size_t at = from - origin + b;
        if (from < origin || at >= image.size() || image[at] != bytes[b]) {
          why = "does not hold the bytes of the program at " + line.substr(0, MarkColumn);
          return std::nullopt;
        }
      }
    }
    const std::string statement = Statement(line);
    if (statement.empty() || statement[0] == ';' || statement.rfind(".ORG", 0) == 0) continue;
    // A statement's bytes reach to the next line's location, or as far as they are listed.
    unsigned to = from + static_cast<unsigned>(bytes.size());
    if (n + 1 < located.size() && located[n + 1].Location > from) to = located[n + 1].Location;
    for (unsigned offset = from; offset < to; ++offset) {
      const unsigned loaded = offset - origin + LoadOffset;
      if (offset >= origin && loaded < 0x10000) {
        result.LineOfOffset[loaded] = static_cast<std::int32_t>(located[n].Line);
      }
    }
  }
  return result;
}

const std::string* ListingLines::LineAt(std::uint16_t offset) const {
  const std::int32_t line = LineOfOffset[offset];
  return line < 0 ? nullptr : &Lines[static_cast<std::size_t>(line)];
}

}  // namespace asm88::run88
