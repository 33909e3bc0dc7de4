#include "scanner/character_scanner.h"

#include "assembly/end_statement.h"
#include "driver/run_state.h"
#include "platform/files.h"
#include "scanner/assembly_pass.h"
#include "scanner/label_definition.h"
#include "scanner/line_format_error.h"
#include "scanner/operand_label.h"

namespace asm88 {

namespace {

// The statement as written goes to the line's kept text. Past the end of SourceText the start of
// the rest is still held for the line's own messages.
void KeepSourceChar(RunState& run) {
  AssemblyPass& pass = run.Pass;
  if (run.SourceTextNext > SourceTextSize) {
    pass.SourceTextFull = true;
    if (pass.KeptBeyondLength < pass.KeptBeyond.size()) {
      pass.KeptBeyond[pass.KeptBeyondLength++] = static_cast<char>(pass.CurrentChar);
    }
    CheckSourceTextRoom(run);
    return;
  }
  run.SourceText[run.SourceTextNext] = static_cast<char>(pass.CurrentChar);
  ++run.SourceTextNext;
}

// Past 80 positions the statement is marked too long instead of written beyond its buffer.
void CollectStatement(RunState& run) {
  AssemblyPass& pass = run.Pass;
  if (pass.StatementLength >= StatementTextSize) {
    pass.StatementTooLong = true;
    return;
  }
  ++pass.StatementLength;
  pass.StatementText[pass.StatementLength] = static_cast<char>(pass.CurrentChar);
}

void NoteByteSelector(RunState& run) { run.Pass.ByteSelector = SelectorOf(run.Pass.CurrentChar); }

// How a state's action is called: for a character read in the state (the one that entered it
// included), or once when the state is left, with the character that left it.
enum class CallKind : std::uint8_t { InState, Leaving };

using Action = void (*)(RunState&);

struct StateActions {
  bool KeepsText;  // in-state calls first keep the character in the line's kept text
  Action InState;
  Action Leaving;
};

// clang-format off
constexpr StateActions Actions[ScannerStateCount] = {
    /* LineStart      */ {false, nullptr,               nullptr},
    /* InLabel        */ {false, CollectLabelName,      EnterLabel},
    /* AfterLabel     */ {false, nullptr,               CompleteLabelDefinition},
    /* InComment      */ {false, nullptr,               nullptr},
    /* InStatement    */ {true,  CollectStatement,      nullptr},
    /* AfterPercent   */ {true,  nullptr,               nullptr},
    /* AfterSelector  */ {true,  NoteByteSelector,      nullptr},
    /* InOperandLabel */ {true,  CollectOperandLabel,   ResolveOperandLabel},
    /* EndOfLine      */ {true,  EndStatement,          nullptr},
    /* FormatError    */ {false, ReportLineFormatError, nullptr},
};
// clang-format on

// Runs the action of `state` for that kind of call, as the actions table gives it.
inline void DispatchAction(RunState& run, ScannerState state, CallKind kind) {
  const StateActions& actions = Actions[static_cast<int>(state)];
  if (kind == CallKind::InState) {
    if (actions.KeepsText) KeepSourceChar(run);
    if (actions.InState != nullptr) actions.InState(run);
  } else if (actions.Leaving != nullptr) {
    actions.Leaving(run);
    // A reference just recorded makes the line one whose text must be kept whole.
    CheckSourceTextRoom(run);
  }
}

}  // namespace

void ScannerStep(RunState& run) {
  AssemblyPass& pass = run.Pass;
  std::uint8_t c = pass.CurrentChar;
  pass.CharClass = ClassInState(pass.State, pass.OpenQuote, c);
  // A tab that separates words is read as the blank it stands for, in the statement and in its
  // kept text alike; a quoted one stays a tab.
  if (pass.CharClass == CharacterClass::Blank) pass.CurrentChar = ' ';
  pass.State = NextState(pass.State, pass.CharClass);
  if (pass.State != pass.PrevState) {
    DispatchAction(run, pass.PrevState, CallKind::Leaving);
    pass.CharsInState = 0;
  }
  if (pass.CharsInState < INT16_MAX) ++pass.CharsInState;
  // 1Ah takes part in the transition, and so in a leaving call, but is never read in a state.
  // One that ends a reference name is kept, so that the rebuild ends the name there too.
  if (c != EndOfFileMark) {
    DispatchAction(run, pass.State, CallKind::InState);
  } else if (pass.PrevState == ScannerState::InOperandLabel) {
    KeepSourceChar(run);
  }
  pass.PrevState = pass.State;
}

}  // namespace asm88
