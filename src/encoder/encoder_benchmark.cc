/*
 * Measures how many statements per second AssembleLine handles, by running a fixed mix of
 * statements again and again over one object code buffer, with the location carried from each
 * statement to the next and from pass to pass.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <string_view>
#include <vector>

#include "encoder/line_assembler.h"

namespace asm88::encoder {
namespace {

// Statements as a typical DOS program hands them over: labels already
// replaced by four hex digits, a few placeholders, and a warning or error now and then.
constexpr std::string_view Program[] = {
    "MOV AX,CS",
    "MOV DS,AX",
    "MOV DX,0132",
    "MOV AH,09",
    "INT 21",
    "MOV SI,0200",
    "MOV CX,0010",
    "LODSB",
    "CMP AL,'A'",
    "JB 0124",
    "CMP AL,'Z'",
    "JA 0124",
    "ADD AL,20",
    "STOSB",
    "LOOP 0112",
    "CALL 0300",
    "PUSH BX",
    "PUSH CX",
    "MOV BX,[BP+4]",
    "MOV WORD PTR [BX+SI+0010],0000",
    "ADD WORD PTR ES:[BP+DI-2],-1",
    "MOV AL,BYTE PTR [SI]",
    "INC WORD PTR [0240]",
    "XOR AX,AX",
    "SHL BX,1",
    "SHR DX,CL",
    "TEST AL,80",
    "JNZ 0150",
    "JMP 8080",
    "MOV BX,8080",
    "LEA DI,[BX+SI+0022]",
    "REP MOVSB",
    "IN AL,DX",
    "OUT 20,AL",
    "POP CX",
    "POP BX",
    "RET",
    "MOV [BX],5",
    "MOV AL,BX",
    "CALL FAR [BX+04]",
    "JMP 1234:5678",
    "DB 0",
};

void BM_AssembleProgramMix(benchmark::State& state) {
  std::vector<std::uint8_t> objectCode(0x5010);
  std::uint16_t location = 0x0100;
  std::size_t statements = 0;
  for (auto _ : state) {
    for (std::string_view statement : Program) {
      LineResult r = AssembleLine(statement, location, objectCode, location);
      // The sum is an int, so it can't wrap before the remainder is taken. The location stays
      // within 0100 to 40FF, below the buffer's 5010 bytes, however long the run. Each step adds
      // 0100 besides the byte count: two bytes at 0100 lead to 0202, so a fixed branch target is
      // met from changing distances.
      location = static_cast<std::uint16_t>(0x0100 + (location + r.ByteCount) % 0x4000);
      benchmark::DoNotOptimize(r);
    }
    // Counts statements, not passes, so the reported rate doesn't depend on the length of the
    // list.
    statements += std::size(Program);
  }
  benchmark::ClobberMemory();
  state.SetItemsProcessed(static_cast<std::int64_t>(statements));
}
BENCHMARK(BM_AssembleProgramMix);

}  // namespace
}  // namespace asm88::encoder
