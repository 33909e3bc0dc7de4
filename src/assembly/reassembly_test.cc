// The rebuild of a waiting statement reads its kept text as the scanner read the line: for every
// statement, rebuilt at the moment the scanner hands it over, it gives exactly that statement.
#include "assembly/reassembly.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "listing/listing.h"
#include "support/run_harness.h"
#include "support/scratch_dir.h"
#include "syntax/line_syntax.h"

namespace asm88 {
namespace {

using testing::Harness;

struct Handed {
  std::string Statement;  // as the service got it from the scanner's buffer
  std::string Rebuilt;    // rebuilt from the line's kept text, prepared the same way
  bool HasReference;
};

// The text as the service gets it: upper case outside quotes, without trailing blanks or control
// characters.
std::string Prepared(const StatementText& statement) {
  std::string text(statement.View());
  while (!text.empty() && static_cast<unsigned char>(text.back()) < 0x21) text.pop_back();
  std::uint8_t openQuote = 0;
  for (char& c : text) {
    TrackQuote(openQuote, static_cast<std::uint8_t>(c));
    if (openQuote == 0) c = UpperCase(c);
  }
  return text;
}

// At each first assembly, rebuilds the statement from the kept text of the line being read. A
// first assembly hands over the line's statement; a re-assembly and a retry with byte
// placeholders hand over other text.
class RebuildingService : public EncoderService {
 public:
  explicit RebuildingService(const Harness& h) : Owner(h) {}
  std::vector<Handed> Calls;

  ServiceResult AssembleLine(std::string_view statement, std::uint16_t location,
                             std::span<std::uint8_t> objectCode, std::uint16_t index) override {
    const RunState& run = *Owner.Run;
    const LineRecord& line = run.Pass.Line;
    if (line.State == ScannerState::EndOfLine && statement == Prepared(line.Statement)) {
      RebuildSite site{run.References.Text.Start, location, line.LabelIndex};
      std::string kept(run.References.Text.OfThisLine());
      Calls.push_back({std::string(statement),
                       Prepared(RebuildStatement(run.Labels, run.References.Text, site).Text),
                       kept.find('%') != std::string::npos});
    }
    return EncoderService::AssembleLine(statement, location, objectCode, index);
  }

 private:
  const Harness& Owner;
};

// Checks every statement of one run; gives how many held a label reference.
int ExpectRebuildsMatch(const std::string& source, const std::string& what) {
  Harness h;
  RebuildingService service(h);
  h.Service = &service;
  h.Assemble(source);
  int references = 0;
  for (const Handed& call : service.Calls) {
    EXPECT_EQ(call.Rebuilt, call.Statement) << what;
    references += call.HasReference;
  }
  return references;
}

// Directives never reach the service; with a letter before them they do, references and all.
std::string AsInstruction(const std::string& line) {
  std::size_t at = line.find(' ');
  if (at == std::string::npos || line.starts_with(";")) return line;
  at = line.find_first_not_of(' ', at);
  if (at == std::string::npos || (line[at] != '.' && line[at] != '=')) return line;
  return line.substr(0, at) + "Z" + line.substr(at);
}

TEST(RebuildStatement, GivesEveryStatementOfTheExamplesAsTheScannerHandedItOver) {
  int examples = 0;
  for (const auto& file : std::filesystem::directory_iterator(ASM88_SOURCE_DIR "/examples")) {
    if (file.path().extension() != ".ASM") continue;
    std::vector<std::uint8_t> bytes = testing::ReadBytes(file.path());
    std::string text(bytes.begin(), bytes.end());
    std::string source;
    for (std::size_t start = 0; start < text.size();) {
      std::size_t end = text.find('\n', start);
      if (end == std::string::npos) end = text.size();
      std::string line = text.substr(start, end - start);
      if (line.ends_with("\r")) line.pop_back();
      source += AsInstruction(line) + "\r\n";
      start = end + 1;
    }
    EXPECT_GT(ExpectRebuildsMatch(source, file.path().filename().string()), 0) << file.path();
    ++examples;
  }
  EXPECT_GT(examples, 0);
}

TEST(RebuildStatement, GivesEveryGeneratedStatementAsTheScannerHandedItOver) {
  // References to labels known and not yet known, names with "." and "=" and beyond eight
  // characters, quotes of both kinds, quotes right after names, and the bytes that end names.
  const std::string pieces[] = {"%A",         "%<A", "%>LATER", "%ab", "%A.B", "%X=1",
                                "%LONGNAME9", "%",   "'",       "\"",  ";",    " ",
                                "\t",         ",",   "<",       ">",   "\x1A", "5"};
  std::vector<std::string> statements;
  for (const char* mnemonic : {"MOV AX,", "JNZ "}) {
    for (const std::string& a : pieces) {
      for (const std::string& b : pieces) {
        for (const std::string& c : pieces) statements.push_back(mnemonic + a + b + c);
      }
    }
  }
  // In runs of a few lines each, so that the waiting references stay within their table.
  int references = 0;
  for (std::size_t first = 0; first < statements.size(); first += 100) {
    std::string source = "A = 1234\r\nab = 5\r\nA.B NOP\r\n";
    for (std::size_t i = first; i < first + 100 && i < statements.size(); ++i) {
      source += " " + statements[i] + "\r\n";
    }
    source += "LATER NOP\r\nLONGNAME NOP\r\n";
    references += ExpectRebuildsMatch(source, "from statement " + std::to_string(first));
    if (::testing::Test::HasFailure()) break;
  }
  EXPECT_GT(references, 5000);
}

// A quote right after a reference name opens a string as any other, so the ";" after the string
// starts the comment: when the line is read and when it is rebuilt. Quoted text keeps its case
// in both.
TEST(RebuildStatement, ReadsQuotesAsTheScannerDid) {
  struct Case {
    std::string Line;
    std::vector<std::string> Handed;  // first assembly, then the rebuild once L is known
  };
  const Case cases[] = {
      {" MOV AL,%<L'X';C", {"MOV AL,80'X'", "MOV AL,34'X'"}},
      {" cmp ax,%L+'\"'+\"'\" ;'", {"CMP AX,8080+'\"'+\"'\"", "CMP AX,1234+'\"'+\"'\""}},
      {" mov byte ptr [bx+%L],'a' ;'b'",
       {"MOV BYTE PTR [BX+8080],'a'", "MOV BYTE PTR [BX+1234],'a'"}},
      {" mov ax,;%L", {"MOV AX,"}},
  };
  for (const Case& c : cases) {
    testing::RecordingService service;
    Harness h;
    h.Service = &service;
    h.Assemble(c.Line + "\r\nL = 1234\r\n");
    EXPECT_EQ(service.Statements, c.Handed) << c.Line;
  }
}

}  // namespace
}  // namespace asm88
