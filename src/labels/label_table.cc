#include "labels/label_table.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace asm88 {

namespace {

static_assert((LabelIndexSize & (LabelIndexSize - 1)) == 0,
              "slots are taken modulo a power of two");
static_assert(LabelIndexSize >= 2 * LabelTableSize, "the name index never fills up");

// Fibonacci hashing of the eight characters: names that differ only in their last characters
// (B0001, B0002, ...) spread over the whole index.
std::uint16_t HomeSlot(const LabelName8& name) {
  std::uint64_t key = 0;
  static_assert(sizeof key == sizeof(LabelName8));
  std::memcpy(&key, name.data(), sizeof key);
  key *= 0x9E3779B97F4A7C15u;
  return static_cast<std::uint16_t>(key >> (64 - std::countr_zero(unsigned{LabelIndexSize})));
}

// Whether a statement could also read the name as a number, and whether only with a repeat
// count's R among its digits.
struct NumberReading {
  bool Possible = false;
  bool WithR = false;
};
NumberReading ReadingOf(const LabelName8& name) {
  NumberReading reading{name[0] != ' ', false};
  for (char c : name) {
    if (c == ' ') break;
    if (c == 'R' || c == 'r') {
      reading.WithR = true;
    } else if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'))) {
      return {};
    }
  }
  return reading;
}

}  // namespace

LabelName8 BlankName() {
  LabelName8 name;
  name.fill(' ');
  return name;
}

LabelName8 MakeName(std::string_view text) {
  LabelName8 name = BlankName();
  std::copy_n(text.begin(), std::min(text.size(), name.size()), name.begin());
  return name;
}

LabelLookup FindLabel(const LabelTable& labels, const LabelName8& name) {
  for (std::uint16_t slot = HomeSlot(name);; slot = (slot + 1) & (LabelIndexSize - 1)) {
    EntryIndex index = labels.Slots[slot];
    if (index == NoEntry) return {NoEntry, slot};
    if (labels.Entries[index].Name == name) return {index, slot};
  }
}

EntryIndex AddLabel(LabelTable& labels, const LabelName8& name, bool defined, std::uint16_t value,
                    std::uint16_t slot) {
  if (labels.Count >= LabelTableSize) return NoEntry;
  EntryIndex index = labels.Count;
  labels.Entries[index] = LabelEntry{.Name = name, .Defined = defined, .Value = value};
  labels.Slots[slot] = index;
  labels.Count = static_cast<EntryIndex>(index + 1);
  NumberReading reading = ReadingOf(name);
  if (reading.Possible) ++(reading.WithR ? labels.HexNamesWithR : labels.HexNames);
  return index;
}

void DefineLabel(LabelTable& labels, EntryIndex label, std::uint16_t location) {
  LabelEntry& entry = labels.Entries[label];
  entry.Value = location;
  entry.Defined = true;
  entry.Provisional = false;
}

void GiveEquateValue(LabelTable& labels, EntryIndex label, std::uint16_t value, bool provisional) {
  LabelEntry& entry = labels.Entries[label];
  entry.Value = value;
  entry.Defined = true;
  entry.Provisional = provisional;
}

}  // namespace asm88
