/*
 * Reads the system's wall clock as local calendar fields and its monotonic clock as whole
 * microseconds.
 */
#include "platform/clock.h"

#include <time.h>

#include <ctime>

namespace asm88 {

LocalTime SystemClock::Now() {
  std::time_t now = std::time(nullptr);
  std::tm parts{};
  if (localtime_r(&now, &parts) == nullptr) return LocalTime{};
  // tm_mon counts from 0 and tm_year from 1900, so both are shifted.
  return LocalTime{parts.tm_hour, parts.tm_min,     parts.tm_sec,
                   parts.tm_mday, parts.tm_mon + 1, parts.tm_year + 1900};
}

std::int64_t SystemMonotonicClock::Microseconds() {
  timespec now{};
  ::clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

}  // namespace asm88
