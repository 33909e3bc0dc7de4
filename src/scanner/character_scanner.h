#pragma once

#include "driver/run_state.h"

namespace asm88 {

void FillTransitionTable(AssemblyPass& pass);
CharacterClass ClassOf(std::uint8_t c);
bool IsNameChar(std::uint8_t c);

// One scanner step for pass.CurrentChar: quote tracking, class, next state,
// the leaving call of the old state and the in-state call of the new one.
void ScannerStep(RunState& run);
void DispatchAction(RunState& run, std::int16_t state);

void KeepSourceChar(RunState& run);
void CollectStatement(RunState& run);
void NoteByteSelector(RunState& run);

}  // namespace asm88
