// How fast run88 runs 8088 code: the sieve of bench/SIEVE.ASM (assembled by asm88 at build
// time) from load to exit, without a trace, reported as instructions per second.

#include <benchmark/benchmark.h>

#include <fcntl.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "run88/dos_folder.h"
#include "run88/memory_devices.h"
#include "run88/pc.h"

namespace {

using namespace asm88::run88;

std::string Sieve() {
  std::ifstream file(RUN88_SIEVE, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " RUN88_SIEVE);
  return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

void SieveRun(benchmark::State& state) {
  const std::string image = Sieve();
  const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(image.data()),
                                            image.size());
  std::uint64_t instructions = 0;
  for (auto _ : state) {
    MemoryDevices memory;
    Devices devices = memory.All();
    DosFolder folder(::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    Pc pc(devices, folder);
    pc.Load(ProgramImage{bytes, {}, "SIEVE.COM"});
    const RunResult result = pc.Run();
    if (result.End.How != RunEnd::Kind::Exited || result.Register(Register::BX) != 6057) {
      state.SkipWithError("the sieve did not count 6057 primes");
      break;
    }
    instructions += result.Instructions;
  }
  state.counters["instructions/s"] =
      benchmark::Counter(static_cast<double>(instructions), benchmark::Counter::kIsRate);
  state.counters["instructions"] = benchmark::Counter(static_cast<double>(instructions) /
                                                      static_cast<double>(state.iterations()));
}
BENCHMARK(SieveRun)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
