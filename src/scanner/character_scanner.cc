#include "scanner/character_scanner.h"

#include "assembly/end_statement.h"
#include "labels/operand_label.h"
#include "scanner/assembly_pass.h"
#include "scanner/label_definition.h"
#include "scanner/line_format_error.h"

namespace asm88 {

void FillTransitionTable(AssemblyPass& pass) {
  for (auto& row : pass.TransitionTable) row.fill(FormatError);
  auto set = [&pass](ScannerState from, CharacterClass cls, ScannerState to) {
    pass.TransitionTable[from][cls] = to;
  };
  for (ScannerState from : {LineStart, InLabel, AfterLabel}) {
    set(from, Blank, AfterLabel);
    set(from, Semicolon, InComment);
    set(from, CarriageReturn, EndOfLine);
  }
  set(LineStart, NameChar, InLabel);
  set(InLabel, NameChar, InLabel);
  set(AfterLabel, NameChar, InStatement);

  for (int cls = 0; cls < CharacterClassCount; ++cls) {
    pass.TransitionTable[InComment][cls] = InComment;
    pass.TransitionTable[InStatement][cls] = InStatement;
  }
  set(InComment, CarriageReturn, EndOfLine);
  set(InStatement, Semicolon, InComment);
  set(InStatement, CarriageReturn, EndOfLine);
  set(InStatement, Percent, AfterPercent);

  set(AfterPercent, NameChar, InOperandLabel);
  set(AfterPercent, AngleBracket, AfterSelector);
  set(AfterSelector, NameChar, InOperandLabel);

  set(InOperandLabel, NameChar, InOperandLabel);
  set(InOperandLabel, Blank, InStatement);
  set(InOperandLabel, Semicolon, InComment);
  set(InOperandLabel, CarriageReturn, EndOfLine);
  set(InOperandLabel, Percent, AfterPercent);
  set(InOperandLabel, AngleBracket, InStatement);
  set(InOperandLabel, OtherChar, InStatement);
}

bool IsNameChar(std::uint8_t c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         c == '.' || c == '=';
}

CharacterClass ClassOf(std::uint8_t c) {
  if (IsNameChar(c)) return NameChar;
  switch (c) {
    case ' ': return Blank;
    case ';': return Semicolon;
    case CR: return CarriageReturn;
    case '%': return Percent;
    case '<':
    case '>': return AngleBracket;
    default: return OtherChar;
  }
}

void ScannerStep(RunState& run) {
  AssemblyPass& pass = run.Pass;
  std::uint8_t c = pass.CurrentChar;
  if (pass.State == InStatement && (c == '\'' || c == '"')) pass.InQuotes = !pass.InQuotes;
  pass.CharClass = ClassOf(c);
  if (pass.InQuotes && pass.CharClass != CarriageReturn) pass.CharClass = OtherChar;
  pass.State = pass.TransitionTable[pass.State][pass.CharClass];
  if (pass.State != pass.PrevState) {
    pass.InStateCall = false;
    DispatchAction(run, pass.PrevState);
    pass.InStateCall = true;
    pass.CharsInState = 0;
  }
  if (pass.CharsInState < INT16_MAX) ++pass.CharsInState;
  if (c != EndOfFileMark) DispatchAction(run, pass.State);
  pass.PrevState = pass.State;
}

void DispatchAction(RunState& run, std::int16_t state) {
  bool inState = run.Pass.InStateCall;
  switch (state) {
    case InLabel:
      if (inState) {
        CollectLabelName(run);
      } else {
        EnterLabel(run);
      }
      break;
    case AfterLabel:
      if (!inState) CompleteLabelDefinition(run);
      break;
    case InStatement:
      if (inState) CollectStatement(run);
      break;
    case AfterPercent:
      if (inState) KeepSourceChar(run);
      break;
    case AfterSelector:
      if (inState) NoteByteSelector(run);
      break;
    case InOperandLabel:
      if (inState) {
        CollectOperandLabel(run);
      } else {
        ResolveOperandLabel(run);
      }
      break;
    case EndOfLine:
      if (inState) EndStatement(run);
      break;
    case FormatError:
      if (inState) ReportLineFormatError(run);
      break;
    default:
      break;
  }
}

void KeepSourceChar(RunState& run) {
  if (!run.Pass.InStateCall) return;
  if (run.SourceTextNext > SourceTextSize) {
    AssemblyPass& pass = run.Pass;
    pass.SourceTextFull = true;
    if (pass.KeptBeyondLength < pass.KeptBeyond.size()) {
      pass.KeptBeyond[pass.KeptBeyondLength++] = static_cast<char>(pass.CurrentChar);
    }
    CheckSourceTextRoom(run);
    return;
  }
  run.SourceText[run.SourceTextNext] = static_cast<char>(run.Pass.CurrentChar);
  ++run.SourceTextNext;
}

namespace {

// Past 80 positions the statement is marked too long instead of written
// beyond its buffer.
void AppendStatementChar(RunState& run, char c) {
  AssemblyPass& pass = run.Pass;
  if (pass.StatementLength >= StatementTextSize) {
    pass.StatementTooLong = true;
    return;
  }
  ++pass.StatementLength;
  pass.StatementText[pass.StatementLength] = c;
}

}  // namespace

void CollectStatement(RunState& run) {
  KeepSourceChar(run);
  if (run.Pass.InStateCall) AppendStatementChar(run, static_cast<char>(run.Pass.CurrentChar));
}

void NoteByteSelector(RunState& run) {
  KeepSourceChar(run);
  if (run.Pass.InStateCall) run.Pass.ByteSelector = run.Pass.CurrentChar == '<' ? 1 : 2;
}

}  // namespace asm88
