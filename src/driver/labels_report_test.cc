#include "driver/labels_report.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "labels/label_table.h"
#include "labels/pending_table.h"
#include "support/run_harness.h"

namespace asm88 {
namespace {

// Held down all the time with keys always waiting: every pause takes one key.
class CountingKeyboard : public Keyboard {
 public:
  bool HoldOn() override { return true; }
  bool KeyAvailable() override { return true; }
  void TakeKey() override { ++Taken; }
  int Taken = 0;
};

struct Label {
  const char* Name;
  bool Defined;
  std::uint16_t Value;
};

struct Reference {
  SourceLine Line;
  std::uint16_t Location;
  std::string Text;  // kept as written, CR added
};

// An end phase on tables filled by hand, as the pass would leave them.
class DriverLabelsReport : public ::testing::Test {
 protected:
  DriverLabelsReport() : H(60), Listing(H.Display, Keys, &H.Diagnostics) {
    H.Display.ClearScreen();
  }

  void AddLabels(const std::vector<Label>& labels) {
    for (const Label& label : labels) {
      LabelLookup found = FindLabel(Labels, MakeName(label.Name));
      AddLabel(Labels, MakeName(label.Name), label.Defined, label.Value, found.Slot);
    }
  }

  // Each reference waits in the lowest free entry, its statement kept as the pass keeps it.
  EntryIndex AddReference(const Reference& reference) {
    ForwardReferences& references = References;
    std::uint16_t position = references.Text.Next;
    for (char c : reference.Text + "\r") references.Text.Keep(c);
    references.Text.Start = references.Text.Next;
    return AllocatePending(references, reference.Location, position, reference.Line);
  }
  void AddReferences(const std::vector<Reference>& references) {
    for (const Reference& reference : references) AddReference(reference);
  }

  void StartDump() {
    Listing.OutputMode = true;
    Listing.DumpFile = std::make_unique<OutputFile>(H.PathOf("TEST.DMP"));
  }

  std::string FinishDump() {
    Listing.DumpFile->Close();
    return H.Dump();
  }

  std::string Row(int row) {
    std::string text = H.Display.RowText(row);
    return text.erase(text.find_last_not_of(' ') + 1);
  }

  std::vector<std::string> Rows(int first, int last) {
    std::vector<std::string> rows;
    for (int row = first; row <= last; ++row) rows.push_back(Row(row));
    return rows;
  }

  CountingKeyboard Keys;
  testing::Harness H;
  ListingState Listing;
  LabelTable Labels;
  ForwardReferences References;
};

TEST_F(DriverLabelsReport, NoLabelsGivesTheHeadAndOneEmptyRow) {
  StartDump();
  ReportLabels(Listing, Labels, References);
  EXPECT_EQ(Rows(1, 4), (std::vector<std::string>{"LABELS USED:", "-----------", "", ""}));
  EXPECT_EQ(H.Display.CursorRow(), 5);
  EXPECT_EQ(H.Display.CursorColumn(), 1);
  EXPECT_EQ(Listing.ErrorCount, 0);
  EXPECT_EQ(FinishDump(), "LABELS USED:\r\n-----------\r\n\r\n");
}

const char* const FullRow =
    "AB       = 0100     START    = ????     LONGNAME = FFFF     X1       = 2F0A";

TEST_F(DriverLabelsReport, FourLabelsFillOneRowAndNoMore) {
  AddLabels({{"AB", true, 0x0100},
             {"START", false, 0},
             {"LONGNAME", true, 0xFFFF},
             {"X1", true, 0x2F0A}});
  StartDump();
  ReportLabels(Listing, Labels, References);
  ASSERT_EQ(std::string(FullRow).size(), 75u);
  EXPECT_EQ(Rows(3, 5), (std::vector<std::string>{FullRow, "", ""}));
  EXPECT_EQ(H.Display.CursorRow(), 6);
  EXPECT_EQ(FinishDump(), "LABELS USED:\r\n-----------\r\n" + std::string(FullRow) + "\r\n\r\n");
}

TEST_F(DriverLabelsReport, FifthLabelStartsAnotherRow) {
  AddLabels({{"AB", true, 0x0100},
             {"START", false, 0},
             {"LONGNAME", true, 0xFFFF},
             {"X1", true, 0x2F0A},
             {"E", true, 0x000B}});
  ReportLabels(Listing, Labels, References);
  EXPECT_EQ(Rows(3, 6), (std::vector<std::string>{FullRow, "E        = 000B", "", ""}));
  EXPECT_EQ(H.Display.CursorRow(), 7);
}

TEST_F(DriverLabelsReport, UnknownValueAloneIsInHighIntensity) {
  AddLabels({{"AB", true, 0x0100}, {"START", false, 0}});
  ReportLabels(Listing, Labels, References);
  // "AB       = 0100     START    = ????": the value of AB at 12, ???? at 32.
  EXPECT_EQ(H.Display.CellAt(12, 3).Attr, Intensity::Normal);
  EXPECT_EQ(H.Display.CellAt(21, 3).Attr, Intensity::Normal);
  for (int column = 32; column <= 35; ++column) {
    EXPECT_EQ(H.Display.CellAt(column, 3).Attr, Intensity::High) << column;
  }
  EXPECT_EQ(H.Display.CurrentIntensity(), Intensity::Normal);
  EXPECT_EQ(Listing.ErrorCount, 0);  // the label is no error; its references are
}

TEST_F(DriverLabelsReport, UnresolvedReferencesInTableOrderEachAnError) {
  AddLabels({{"DATA", false, 0}, {"LATE", false, 0}});
  Listing.ErrorCount = 2;
  // Line 10 takes the first entry, given back by a reference resolved before it was read.
  EntryIndex resolved = AddReference({2, 0x0100, "JMP %EARLY"});
  AddReferences({{6, 0x0105, "MOV BX,%DATA"}, {7, 0x0105, "ADD AX,%<DATA"}});
  FreePending(References, resolved);
  AddReference({10, 0x0120, "JMP %LATE"});
  StartDump();
  ReportLabels(Listing, Labels, References);
  EXPECT_EQ(Rows(5, 8), (std::vector<std::string>{
                            "",
                            "UNKNOWN LABEL USED IN LINE 10 AT 0120:  JMP %LATE",
                            "UNKNOWN LABEL USED IN LINE 6 AT 0105:  MOV BX,%DATA",
                            "UNKNOWN LABEL USED IN LINE 7 AT 0105:  ADD AX,%<DATA",
                        }));
  EXPECT_EQ(H.Display.CursorRow(), 9);
  EXPECT_EQ(Listing.ErrorCount, 5);
  // The caption and the location are a message; the statement is not.
  EXPECT_EQ(H.Display.CellAt(1, 6).Attr, Intensity::High);
  EXPECT_EQ(H.Display.CellAt(38, 6).Attr, Intensity::High);
  EXPECT_EQ(H.Display.CellAt(41, 6).Attr, Intensity::Normal);
  // Of the two empty rows before the references only the first is in the dump.
  EXPECT_EQ(FinishDump(),
            "LABELS USED:\r\n-----------\r\n"
            "DATA     = ????     LATE     = ????\r\n"
            "\r\n"
            "UNKNOWN LABEL USED IN LINE 10 AT 0120:  JMP %LATE\r\n"
            "UNKNOWN LABEL USED IN LINE 6 AT 0105:  MOV BX,%DATA\r\n"
            "UNKNOWN LABEL USED IN LINE 7 AT 0105:  ADD AX,%<DATA\r\n");
}

TEST_F(DriverLabelsReport, ErrorCountStopsAtItsLargestValueRatherThanWrapping) {
  Listing.ErrorCount = 65534;
  AddReferences({{1, 0x100, "JMP %A"}, {2, 0x102, "JMP %B"}});
  ReportLabels(Listing, Labels, References);
  EXPECT_EQ(Listing.ErrorCount, 65535);
}

// A tab (kept only inside quotes) is shown as blanks to its next stop, as in the listing.
TEST_F(DriverLabelsReport, LongStatementStopsAtColumn78AndControlsStayInTheRow) {
  std::string statement = "DB " + std::string(90, 'Z') + ",%FAR";
  AddReferences({{65535, 0xFFFF, statement}, {3, 0x0100, "MOV\tAX,\x08%X\x0A"}});
  StartDump();
  ReportLabels(Listing, Labels, References);
  std::string prefix = "UNKNOWN LABEL USED IN LINE 65535 AT FFFF:  ";
  std::string first = prefix + statement.substr(0, 78 - prefix.size());
  ASSERT_EQ(first.size(), 78u);
  EXPECT_EQ(Row(5), first);
  EXPECT_EQ(Row(6), "UNKNOWN LABEL USED IN LINE 3 AT 0100:  MOV     AX, %X");
  EXPECT_EQ(Row(7), "");
  EXPECT_EQ(H.Display.CursorRow(), 7);
  EXPECT_EQ(FinishDump(), "LABELS USED:\r\n-----------\r\n\r\n" + first + "\r\n" +
                              "UNKNOWN LABEL USED IN LINE 3 AT 0100:  MOV     AX, %X\r\n");
}

TEST_F(DriverLabelsReport, FastModeListsOnlyUnknownLabelsUncounted) {
  Listing.FastMode = true;
  AddLabels({{"AB", true, 0x0100}, {"START", false, 0}, {"Q", false, 0}});
  ReportLabels(Listing, Labels, References);
  EXPECT_EQ(Rows(1, 4), (std::vector<std::string>{"**** UNKNOWN LABEL:  START    ****",
                                                  "**** UNKNOWN LABEL:  Q        ****", "", ""}));
  EXPECT_EQ(H.Display.CursorRow(), 4);
  EXPECT_EQ(Listing.ErrorCount, 0);
  EXPECT_EQ(H.Display.CellAt(1, 1).Attr, Intensity::High);
  EXPECT_EQ(H.Display.CellAt(22, 1).Attr, Intensity::Normal);  // the name
  EXPECT_EQ(H.Display.CellAt(31, 1).Attr, Intensity::High);
}

struct PauseCase {
  const char* Name;
  bool Fast;
  int Labels;  // every other one undefined, from the first
  int References;
  int Pauses;
};

void PrintTo(const PauseCase& c, std::ostream* out) {
  *out << (c.Fast ? "fast mode, " : "") << c.Labels << " labels, " << c.References << " references";
}

class DriverLabelsReportPauses : public DriverLabelsReport,
                                 public ::testing::WithParamInterface<PauseCase> {};

// One key per full table row, per unknown-label line, for the empty row before
// the references and per reference.
TEST_P(DriverLabelsReportPauses, OneKeyPerPausePoint) {
  const PauseCase& c = GetParam();
  Listing.FastMode = c.Fast;
  for (int n = 0; n < c.Labels; ++n) {
    std::string name = std::string("L").append(std::to_string(n));
    AddLabels({{name.c_str(), n % 2 == 1, 0x100}});
  }
  for (int n = 1; n <= c.References; ++n) {
    AddReferences({{static_cast<SourceLine>(n), 0x100, "JMP %L0"}});
  }
  ReportLabels(Listing, Labels, References);
  EXPECT_EQ(Keys.Taken, c.Pauses);
}

INSTANTIATE_TEST_SUITE_P(Cases, DriverLabelsReportPauses,
                         ::testing::Values(PauseCase{"Empty", false, 0, 0, 1},
                                           PauseCase{"PartialRow", false, 3, 0, 1},
                                           PauseCase{"TwoFullRowsAndOne", false, 9, 2, 5},
                                           PauseCase{"FastEmpty", true, 0, 0, 1},
                                           PauseCase{"FastUnknownLabels", true, 5, 1, 5}),
                         [](const auto& param) { return std::string(param.param.Name); });

}  // namespace
}  // namespace asm88
