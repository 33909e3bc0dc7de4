// A bare number spelled like a label known at that point is told as a warning: most likely the
// label was meant and its "%" forgotten.
#include "assembly/label_like_numbers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/listing.h"
#include "support/run_harness.h"

namespace asm88 {
namespace {

using testing::Harness;

// Labels known before the lines of each case, none of them taking room.
const std::string Labels =
    "F14 = 20\r\nBAD = 30\r\nADD1 = 40\r\nB = 50\r\nf2 = 60\r\nDEC = 70\r\nFRED = 80\r\n";
constexpr int LabelLines = 7;

struct Case {
  std::string Lines;                  // after the labels
  std::vector<std::string> Warnings;  // the words told, in order, all on the first line
  // With label references, the bytes; without, the bytes are those of the lines after as many
  // empty lines, where no label is known.
  std::vector<std::uint8_t> Object = {};
};

TEST(LabelLikeNumbers, AreToldAsWarningsAndChangeNoByte) {
  const Case cases[] = {
      {" JMP F14\r\n", {"F14"}},
      {" MOV BX,BAD\r\n", {"BAD"}},
      {" CALL ADD1\r\n", {"ADD1"}},
      {" MOV AX,BAD+BAD*F14\r\n", {"BAD", "F14"}},
      {" MOV AX,%F14+F14\r\n", {"F14"}, {0xB8, 0x34, 0x0F}},
      {" MOV AX,[BX+F14]\r\n", {"F14"}},
      {" ES: MOV AX,[F14]\r\n", {"F14"}},
      {" LOCK DEC BYTE PTR [BAD]\r\n", {"BAD"}},  // the mnemonic is no number
      {" lock DEC BYTE PTR [BAD]\r\n", {"BAD"}},
      {" DEC AX\r\n", {}},
      {" MOV AX,DEC\r\n", {"DEC"}},
      {" MOV AX,f2\r\n", {"f2"}},  // spelled exactly as the label
      {" MOV AX,F2\r\n", {}},
      {" MOV AX,B\r\n", {"B"}},
      {" MOV B[BX],1\r\n", {}},  // B as the byte size
      {" MOV B ES:[BX],1\r\n", {}},
      {" MOV AX,%BAD\r\n", {}, {0xB8, 0x30, 0x00}},
      {" CMP AL,'B' ; B\r\n", {}},  // numbers in quotes or a comment are none
      {" MOV AX,BADE\r\n", {}},
      {" .DW F14,BAD\r\n", {"F14", "BAD"}},
      {" .DB 'F14',B\r\n", {"B"}},
      {" .DB 1 R B\r\n", {"B"}},
      {" .DW FRED\r\n", {"FRED"}},  // read as F, R and the count ED
      {" .DBB\r\n", {"B"}},
      {" .ORG F14\r\n", {"F14"}},
      {"X = BAD*2\r\n", {"BAD"}},
      {" .DX F14\r\n", {}},  // no directive, no operands
  };
  for (const Case& c : cases) {
    Harness h(60);
    int status = h.Assemble(Labels + c.Lines);
    std::string screen = h.ScreenText();
    std::string diagnostics;
    if (c.Object.empty()) {
      Harness alone(60);
      alone.Assemble(std::string(LabelLines, '\n') + c.Lines);
      EXPECT_EQ(h.Object(), alone.Object()) << c.Lines;
      EXPECT_EQ(h.Errors(), alone.Errors()) << c.Lines;
      EXPECT_EQ(status, alone.ExitStatus) << c.Lines;
      diagnostics = alone.DiagnosticLines();
      const std::string path = alone.PathOf("TEST");
      for (std::size_t at; (at = diagnostics.find(path)) != std::string::npos;) {
        diagnostics.replace(at, path.size(), h.PathOf("TEST"));
      }
    } else {
      EXPECT_EQ(h.Object(), c.Object) << c.Lines;
      EXPECT_EQ(h.Errors(), 0) << c.Lines;
      EXPECT_EQ(status, 0) << c.Lines;
    }
    std::string rows;
    std::string line = std::to_string(LabelLines + 1);
    for (const std::string& word : c.Warnings) {
      std::string text = word + " IS ALSO A LABEL: %" + word + " MEANT?";
      rows += "---- " + text + "  (LINE " + line + ") ----\n";
      diagnostics += h.PathOf("TEST") + ".ASM:" + line + ": warning: " + text + "\n";
    }
    EXPECT_EQ(h.DiagnosticLines(), diagnostics) << c.Lines;
    if (!rows.empty()) {
      EXPECT_NE(screen.find("\n" + rows + "\n"), std::string::npos) << c.Lines << "\n" << screen;
    } else {
      EXPECT_EQ(screen.find("IS ALSO A LABEL"), std::string::npos) << c.Lines << "\n" << screen;
    }
  }
}

// Known at that point: defined, or referred to with "%", before; a label defined later is not.
TEST(LabelLikeNumbers, CountOnlyLabelsKnownBefore) {
  Harness h;
  h.Assemble(" JMP F15\r\n MOV AX,%FAD\r\n MOV AX,FAD\r\nF15 NOP\r\nFAD NOP\r\n");
  EXPECT_EQ(h.DiagnosticLines(),
            h.PathOf("TEST") + ".ASM:3: warning: FAD IS ALSO A LABEL: %FAD MEANT?\n");
  EXPECT_EQ(h.Errors(), 0);
  EXPECT_EQ(h.ExitStatus, 0);
}

// A label whose name is a number only with a repeat count's R, or only in small letters, is
// enough on its own for the warning.
TEST(LabelLikeNumbers, AreFoundWhateverDigitsTheOnlyLabelIsSpelledWith) {
  const std::pair<const char*, const char*> cases[] = {
      {"FRED = 80\r\n .DW FRED\r\n", "FRED"},
      {"2R3 = 80\r\n .DB 2R3\r\n", "2R3"},
      {"fad = 80\r\n MOV AX,fad\r\n", "fad"},
  };
  for (const auto& [source, label] : cases) {
    Harness h;
    h.Assemble(source);
    EXPECT_EQ(h.DiagnosticLines(), h.PathOf("TEST") + ".ASM:2: warning: " + label +
                                       " IS ALSO A LABEL: %" + label + " MEANT?\n")
        << source;
  }
}

// The warning stands right below the statement's row, and right below another message on the
// statement; in fast mode the row first gets the statement and its bytes, as for any warning.
TEST(LabelLikeNumbers, StandBelowTheStatementInBothModes) {
  Harness listing;
  listing.Assemble("BAD = 30\r\n MOV BX,BAD\r\n MOV [BX],BAD\r\n", {"-O"});
  std::vector<std::string> rows = testing::ListingOf(listing.Dump());
  EXPECT_EQ(rows, (std::vector<std::string>{
                      testing::Row("0100", "", "BAD = 30"),
                      testing::Row("0100", "BBAD0B", " MOV BX,BAD"),
                      "---- BAD IS ALSO A LABEL: %BAD MEANT?  (LINE 2) ----",
                      "",
                      testing::Row("0103", "C707AD0B", " MOV [BX],BAD"),
                      "---- B/W EXPECTED - WORD ASSUMED  (LINE 3) ----",
                      "---- BAD IS ALSO A LABEL: %BAD MEANT?  (LINE 3) ----",
                      "",
                  }));

  Harness fast;
  fast.Assemble("BAD = 30\r\n MOV BX,BAD\r\n .DW BAD\r\n", {"-F"});
  std::string screen = fast.ScreenText();
  for (const char* row : {"0100:BBAD0B        MOV BX,BAD\n"
                          "---- BAD IS ALSO A LABEL: %BAD MEANT?  (LINE 2) ----\n",
                          "0103:              .DW BAD\n"
                          "---- BAD IS ALSO A LABEL: %BAD MEANT?  (LINE 3) ----\n"}) {
    EXPECT_NE(screen.find(row), std::string::npos) << row << "\n" << screen;
  }
}

}  // namespace
}  // namespace asm88
