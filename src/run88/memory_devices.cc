#include "run88/memory_devices.h"

#include <algorithm>

namespace asm88::run88 {

BytesInput::BytesInput(std::vector<std::string> pieces) {
  for (std::string& piece : pieces) {
    if (!piece.empty()) Pieces.push_back(std::move(piece));
  }
}

int BytesInput::Read(std::span<std::uint8_t> bytes, int waitMs) {
  (void)waitMs;
  ++ReadCount;
  if (Pieces.empty()) return 0;
  std::string& piece = Pieces.front();
  const std::size_t n = std::min(bytes.size(), piece.size());
  std::copy_n(piece.begin(), n, bytes.begin());
  piece.erase(0, n);
  if (piece.empty()) Pieces.pop_front();
  return static_cast<int>(n);
}

int StringOutput::Write(std::string_view bytes) {
  if (Error != 0) return Error;
  Text += bytes;
  return 0;
}

int QueuedRequests::Take() {
  ++Looks;
  for (auto at = At.begin(); at != At.end(); ++at) {
    if (at->first <= Looks) {
      const int signal = at->second;
      At.erase(at);
      return signal;
    }
  }
  return 0;
}

}  // namespace asm88::run88
