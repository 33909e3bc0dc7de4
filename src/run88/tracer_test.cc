// The trace of a run, read against the program's listing.

#include "run88/tracer.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "run88/listing_lines.h"
#include "run88/test_support.h"

namespace asm88::run88 {
namespace {

using namespace testing;

// A forward reference (its listing shows the placeholder's bytes), a forward JMP that became
// a short one with a NOP, and a repeated string instruction.
const std::string Source = R"(        .ORG 100
        MOV  CX,3
        MOV  DI,%BUF
        MOV  AL,2A
        REP  STOSB
        JMP  %DONE
        NOP
DONE    MOV  AX,4C00
        INT  21
BUF     .DB  0,0,0
)";

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

TEST(Trace, ReadsAsTheProgramsOwnSource) {
  ScratchDir dir("run88-trace");
  Asm88(dir, "PROG", Source);
  const CommandRun run = RunRun88(
      {"--trace=" + dir.File("TRACE.TXT"), "--dir=" + dir.Path().string(), dir.File("PROG.COM")});
  ASSERT_EQ(run.End.Status, 0) << run.Err;
  EXPECT_EQ(run.Err, "");
  const std::vector<std::string> expected = {
      "1000:0100  B90300       mov cx, 3                      CX=0003                              "
      "   "
      "| 0100:B90300                 MOV  CX,3",
      "1000:0103  BF1301       mov di, 0x113                  DI=0113                              "
      "   "
      "| 0103*BF8080                 MOV  DI,%BUF",
      "1000:0106  B02A         mov al, 0x2a                   AX=002A                              "
      "   "
      "| 0106:B02A                   MOV  AL,2A",
      "1000:0108  F3AA         rep stosb byte ptr es:[di], al  CX=0000 DI=0116                     "
      "    "
      "| 0108:F3AA                   REP  STOSB",
      "1000:010A  EB02         jmp 0x10e                                                           "
      "   "
      "| 010A*E9737F                 JMP  %DONE",
      "1000:010E  B8004C       mov ax, 0x4c00                 AX=4C00                              "
      "   "
      "| 010E:B8004C         DONE    MOV  AX,4C00",
      "1000:0111  CD21         int 0x21                                                            "
      "   "
      "| 0111:CD21                   INT  21",
  };
  EXPECT_EQ(Lines(dir.Read("TRACE.TXT")), expected);
}

TEST(Trace, WithoutAListingAndWithStandardError) {
  ScratchDir dir("run88-trace");
  Asm88(dir, "PROG", Source);
  std::filesystem::remove(dir.Path() / "PROG.DMP");
  const CommandRun run =
      RunRun88({"--trace", "--dir=" + dir.Path().string(), dir.File("PROG.COM")});
  ASSERT_EQ(run.End.Status, 0) << run.Err;
  const std::vector<std::string> lines = Lines(run.Err);
  ASSERT_EQ(lines.size(), 7u) << run.Err;
  EXPECT_EQ(lines[0], "1000:0100  B90300       mov cx, 3                      CX=0003");
  EXPECT_EQ(lines[6], "1000:0111  CD21         int 0x21");
}

// A listing of another assembly of the program is no guide: the trace says so and shows no
// source lines.
TEST(Trace, AListingThatIsNotTheProgramsIsSetAside) {
  ScratchDir dir("run88-trace");
  Asm88(dir, "PROG", Source);
  const std::string listing = dir.Read("PROG.DMP");
  std::string changed = Source;
  changed.replace(changed.find("MOV  CX,3"), 9, "MOV  CX,4");
  Asm88(dir, "PROG", changed);
  dir.Write("PROG.DMP", listing);
  const CommandRun run =
      RunRun88({"--trace", "--dir=" + dir.Path().string(), dir.File("PROG.COM")});
  const std::vector<std::string> lines = Lines(run.Err);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "run88: " + dir.File("PROG.DMP") +
                          " does not hold the bytes of the program at 0100: the trace shows no "
                          "source lines");
  EXPECT_EQ(lines[1].find('|'), std::string::npos);
}

TEST(Listing, LinesByOffset) {
  // A program assembled at 0200h is loaded at 0100h: the listing's locations move with it.
  const std::string listing =
      "ASSEMBLY OF  \"P.ASM\"  AT 1:2:3  ON 4/5/2026\r\n\r\n"
      "0100:                       .ORG 200\r\n"
      "0200:B80100                 MOV  AX,1\r\n"
      "0203:               ; a comment\r\n"
      "0203:               TABLE   .DB  1,2,3\r\n"
      "0206:C3                     RET\r\n"
      "\r\nOBJECT CODE FILE:  P.COM\r\n    START OFFSET:  0200 H\r\n          LENGTH:  7 bytes\r\n";
  const std::vector<std::uint8_t> image = {0xB8, 0x01, 0x00, 1, 2, 3, 0xC3};
  std::string why;
  const std::optional<ListingLines> lines = ListingLines::Read(listing, image, why);
  ASSERT_TRUE(lines) << why;
  ASSERT_NE(lines->LineAt(0x0100), nullptr);
  EXPECT_EQ(*lines->LineAt(0x0100), "0200:B80100                 MOV  AX,1");
  EXPECT_EQ(*lines->LineAt(0x0102), "0200:B80100                 MOV  AX,1");
  EXPECT_EQ(*lines->LineAt(0x0104), "0203:               TABLE   .DB  1,2,3");
  EXPECT_EQ(*lines->LineAt(0x0106), "0206:C3                     RET");
  EXPECT_EQ(lines->LineAt(0x0107), nullptr);
  EXPECT_EQ(lines->LineAt(0x00FF), nullptr);

  const std::vector<std::uint8_t> other = {0xB8, 0x02, 0x00, 1, 2, 3, 0xC3};
  EXPECT_FALSE(ListingLines::Read(listing, other, why));
  EXPECT_EQ(why, "does not hold the bytes of the program at 0200");
  const std::vector<std::uint8_t> longer = {0xB8, 0x01, 0x00, 1, 2, 3, 0xC3, 0};
  EXPECT_FALSE(ListingLines::Read(listing, longer, why));
  EXPECT_EQ(why, "is the listing of a program of another length");
  EXPECT_FALSE(ListingLines::Read("MZ not a listing", image, why));
  EXPECT_EQ(why, "is no listing of asm88");
}

}  // namespace
}  // namespace asm88::run88
