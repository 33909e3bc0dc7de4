// DOS's memory functions 48h, 49h and 4Ah on the 640 KB below the video area, which a .COM
// program holds all of when it starts.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "run88/pc_layout.h"
#include "run88/test_support.h"

namespace asm88::run88 {
namespace {

using namespace testing;

struct MemoryCase {
  const char* Name;
  std::string Body;
  std::vector<std::pair<Register, std::uint16_t>> Registers;
  bool Carry;
};

void PrintTo(const MemoryCase& c, std::ostream* os) { *os << c.Name; }

// The program's block is at 1000h, behind its control block at 0FFFh; shrunk to 64 KB, the
// next control block is at 2000h and the rest, 7FFFh paragraphs, is free.
const std::string Shrink = "        MOV  BX,1000\n        MOV  AH,4A\n        INT  21\n";

const std::vector<MemoryCase> MemoryCases = {
    {"NothingIsFreeAtTheStart",
     "        MOV  BX,10\n        MOV  AH,48\n        INT  21\n",
     {{Register::AX, 8}, {Register::BX, 0}},
     true},
    {"AllocateAfterShrinking",
     Shrink + "        MOV  BX,100\n        MOV  AH,48\n        INT  21\n",
     {{Register::AX, 0x2001}},
     false},
    {"TooMuchTellsTheLargest",
     Shrink + "        MOV  BX,FFFF\n        MOV  AH,48\n        INT  21\n",
     {{Register::AX, 8}, {Register::BX, 0x7FFF}},
     true},
    {"FreedBlocksJoinAgain",
     Shrink + "        MOV  BX,100\n        MOV  AH,48\n        INT  21\n        MOV  ES,AX\n"
              "        MOV  AH,49\n        INT  21\n        MOV  BX,7FFF\n        MOV  AH,48\n"
              "        INT  21\n",
     {{Register::AX, 0x2001}},
     false},
    {"GrowIntoTheFreeBlockAfter",
     Shrink + "        MOV  BX,5000\n        MOV  AH,4A\n        INT  21\n",
     {{Register::BX, 0x5000}},
     false},
    {"GrowTooFarTellsTheMost",
     Shrink + "        MOV  BX,F000\n        MOV  AH,4A\n        INT  21\n",
     {{Register::AX, 8}, {Register::BX, 0x9000}},
     true},
    {"FreeOfNoBlock",
     "        MOV  AX,1234\n        MOV  ES,AX\n        MOV  AH,49\n        INT  21\n",
     {{Register::AX, 9}},
     true},
    {"BrokenChain",
     Shrink +
         "        MOV  AX,2000\n        MOV  ES,AX\n        MOV  B[ES:0],0\n        MOV  BX,10\n"
         "        MOV  AH,48\n        INT  21\n",
     {{Register::AX, 7}},
     true},
};

class Memory : public ::testing::TestWithParam<MemoryCase> {};

TEST_P(Memory, BlocksAsDosKeepsThem) {
  const MemoryCase& c = GetParam();
  ScratchDir dir("run88-memory");
  const std::vector<std::uint8_t> image =
      Asm88(dir, "MEM", "        .ORG 100\n" + c.Body + "        INT  20\n");
  ASSERT_FALSE(image.empty());
  const ProgramRun run = RunImage(image, dir);
  ASSERT_TRUE(run.Exited()) << run.Describe();
  EXPECT_EQ(run.Carry(), c.Carry);
  for (const auto& [r, value] : c.Registers) {
    EXPECT_EQ(run.Reg(r), value) << RegisterName(r) << " is " << Hex(run.Reg(r), 4);
  }
}

INSTANTIATE_TEST_SUITE_P(Dos, Memory, ::testing::ValuesIn(MemoryCases),
                         [](const ::testing::TestParamInfo<MemoryCase>& test) {
                           return std::string(test.param.Name);
                         });

}  // namespace
}  // namespace asm88::run88
