#include "labels/label_table.h"

#include <algorithm>
#include <string>

#include "console/messages.h"
#include "driver/run_state.h"

namespace asm88 {

namespace {

// Names compare as eight unsigned character codes, so AB sorts before ABC.
int CompareNames(const LabelName8& a, const LabelName8& b) {
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto x = static_cast<unsigned char>(a[i]);
    auto y = static_cast<unsigned char>(b[i]);
    if (x != y) return x < y ? -1 : 1;
  }
  return 0;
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
  LabelLookup found{1, None, false};
  while (found.Index < run.NextLabelIndex) {
    const LabelEntry& entry = run.LabelTable[found.Index];
    int order = CompareNames(name, entry.Name);
    if (order == 0) return found;
    found.Parent = found.Index;
    found.GoLeft = order < 0;
    std::int16_t child = found.GoLeft ? entry.Left : entry.Right;
    found.Index = child == None ? run.NextLabelIndex : child;
  }
  return found;
}

void AddLabel(RunState& run, const LabelName8& name, bool defined, std::uint16_t value, bool goLeft,
              std::int16_t parent) {
  if (run.NextLabelIndex > LabelTableSize) {
    StopAtLimit(run, MessageId::TooManyLabels, {std::to_string(run.NextLabelIndex)});
  }
  std::int16_t index = run.NextLabelIndex;
  LabelEntry& entry = run.LabelTable[index];
  entry = LabelEntry{name, None, None, defined, value, None};
  if (parent != None) {
    if (goLeft) {
      run.LabelTable[parent].Left = index;
    } else {
      run.LabelTable[parent].Right = index;
    }
  }
  run.NextLabelIndex = static_cast<std::int16_t>(index + 1);
}

}  // namespace asm88
