#include "labels/label_table.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>

#include "driver/run_state.h"
#include "listing/messages.h"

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

LabelLookup FindLabel(const RunState& run, const LabelName8& name) {
  for (std::uint16_t slot = HomeSlot(name);; slot = (slot + 1) & (LabelIndexSize - 1)) {
    EntryIndex index = run.LabelSlots[slot];
    if (index == 0) return {run.NextLabelIndex, slot};
    if (run.LabelTable[index].Name == name) return {index, slot};
  }
}

void AddLabel(RunState& run, const LabelName8& name, bool defined, std::uint16_t value,
              std::uint16_t slot) {
  if (run.NextLabelIndex > LabelTableSize) {
    StopAtLimit(run.Listing, MessageId::TooManyLabels, run.LineNumber,
                {std::to_string(run.NextLabelIndex)});
  }
  EntryIndex index = run.NextLabelIndex;
  run.LabelTable[index] = LabelEntry{.Name = name, .Defined = defined, .Value = value};
  run.LabelSlots[slot] = index;
  run.NextLabelIndex = static_cast<EntryIndex>(index + 1);
}

}  // namespace asm88
