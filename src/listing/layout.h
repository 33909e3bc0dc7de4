#pragma once

// The columns of the listing, counted from 1 as the screen counts them: where each part of a row
// stands.

#include <string_view>

namespace asm88 {

// A listed row: the location in columns 1 to 4, then the mark, the object bytes and the source.
constexpr int MarkColumn = 5;           // ":" after the location, or the "*" of a forward reference
constexpr int BytesColumn = 6;          // the object bytes
constexpr int SourceColumn = 21;        // the echo of the source line
constexpr int LastEchoColumn = 78;      // nothing of the source is shown beyond it
constexpr int FastStatementColumn = 8;  // fast mode: the statement of an error row, a label field
constexpr int FastWarningColumn = 20;   // fast mode: the statement of a warning row

// A tab is shown as blanks up to its next stop, one every eight columns from where the text
// begins, so that the line looks as in the editor that wrote it.
constexpr int TabWidth = 8;

// What follows the location on a listed row before the source: the mark and blanks.
constexpr std::string_view MarkAndBlanks = ":               ";
static_assert(MarkColumn + static_cast<int>(MarkAndBlanks.size()) == SourceColumn);

}  // namespace asm88
