#pragma once

// The fuzz targets' checks: a failed one names what broke and aborts, so libFuzzer keeps the input.

#include <cstdio>
#include <cstdlib>
#include <string>

namespace asm88::fuzz {

// A broken promise: said on stderr, then abort, so that the fuzzer keeps the
// input as a crash and a replay of the corpus fails.
[[noreturn]] inline void Fail(const std::string& what) {
  std::fprintf(stderr, "fuzz check failed: %s\n", what.c_str());
  std::abort();
}

inline void Check(bool ok, const char* what) {
  if (!ok) Fail(what);
}

inline void Check(bool ok, const std::string& what) {
  if (!ok) Fail(what);
}

}  // namespace asm88::fuzz
