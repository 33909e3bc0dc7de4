#pragma once

#include <cstdint>
#include <string_view>

#include "driver/run_state.h"

namespace asm88 {

// Assembles one statement at `location` (advanced by the bytes kept): "." and
// "=" statements are directives, everything else goes to the line-assembly
// service. `text` holds the statement at positions 1 to `length`.
//
// `allLabelsKnown` says whether every label reference in the statement had
// its value: when not, a re-assembly stays quiet about a branch out of reach
// (the statement will be assembled again), and a "=" statement gives its
// label a provisional value only.
//
// Gives the warning code of the line-assembly service (0 for directives).
std::uint8_t AssembleStatement(RunState& run, char* text, std::uint16_t length,
                               std::uint16_t& location, std::uint16_t lineNumber,
                               bool FirstAssembly, bool allLabelsKnown = true);

std::string_view WarningText(std::uint8_t code);

// Fast mode shows no source, so a line with a message gets its statement as
// read (its kept text) from `column` on.
void ShowKeptStatement(RunState& run, int column);

// The end of a line message: "****" in listing mode; in fast mode, which shows
// no source, `fastLead`, "(LINE n) ****".
void WriteMessageTail(RunState& run, std::string_view fastLead);

// A statement error of a first assembly: the listing row of the statement is
// ended (in fast mode after the statement text), then the message row
// "**** <text>  (LINE n) ****"; counted.
void ReportStatementError(RunState& run, std::string_view message, std::uint16_t lineNumber);

// An error found when a statement is assembled again while a later line is
// being read: "**** ERROR AT  llll: <text> IN LINE n ****" on a row of its own,
// after which the interrupted line goes on at its own columns; counted.
void ReportReassemblyError(RunState& run, std::uint16_t location, std::string_view message,
                           std::uint16_t lineNumber);

}  // namespace asm88
