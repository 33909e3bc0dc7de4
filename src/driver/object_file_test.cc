#include "driver/object_file.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "driver/driver.h"
#include "driver/run_state.h"
#include "platform/run_stop.h"
#include "support/run_harness.h"

namespace asm88 {
namespace {

class DriverObjectFile : public ::testing::Test {
 protected:
  DriverObjectFile() : H(60), Folder(H.Dir.Path()), Listing(H.Display, *H.Keys, &H.Diagnostics) {
    H.Display.ClearScreen();
    for (int i = 0; i < ObjectCodeSize; ++i) {
      Image.Code[i] = static_cast<std::uint8_t>(i * 7 + 3);
    }
    Files.PathName = "TEST";
  }

  // The end phase of a run that read no source.
  void WriteObjectAndSummary() { asm88::WriteObjectAndSummary(Listing, Image, Files, Source, 0); }

  std::vector<std::uint8_t> Bytes(int from, int to) {
    return std::vector<std::uint8_t>(Image.Code.begin() + from, Image.Code.begin() + to);
  }

  std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    for (int row = 1; row < H.Display.CursorRow(); ++row) {
      std::string text = H.Display.RowText(row);
      rows.push_back(text.erase(text.find_last_not_of(' ') + 1));
    }
    return rows;
  }

  std::string ScreenText() {
    std::string text;
    for (int row = 1; row <= H.Display.Rows(); ++row) text += H.Display.RowText(row);
    return text;
  }

  testing::Harness H;
  testing::CurrentFolder Folder;
  ListingState Listing;
  ObjectImage Image;
  RunFiles Files;
  SourceReader Source;
};

struct RangeCase {
  const char* Name;
  std::uint16_t StartOffset;
  std::uint16_t HighestPointer;
  std::vector<std::string> Rows;  // from the object file line to the errors line
  int From, To;                   // the buffer range the file must hold
};

void PrintTo(const RangeCase& c, std::ostream* out) {
  *out << std::hex << std::uppercase << "start offset " << c.StartOffset << "h, highest location "
       << c.HighestPointer << "h";
}

class DriverObjectRange : public DriverObjectFile,
                          public ::testing::WithParamInterface<RangeCase> {};

TEST_P(DriverObjectRange, FileHoldsTheRangeAndTheSummarySaysSo) {
  const RangeCase& c = GetParam();
  Image.StartOffset = c.StartOffset;
  Image.Highest = c.HighestPointer;
  Listing.ErrorCount = 3;
  WriteObjectAndSummary();
  std::vector<std::string> expected{""};
  expected.insert(expected.end(), c.Rows.begin(), c.Rows.end());
  EXPECT_EQ(Rows(), expected);
  EXPECT_EQ(H.Object(), Bytes(c.From, c.To));
  EXPECT_LE(Image.StartOffset, Image.Highest);
}

const char* const ObjectLine = "OBJECT CODE FILE:  TEST.COM";
const char* const NotCom = " H  - CANNOT BE RUN AS A .COM FILE";

INSTANTIATE_TEST_SUITE_P(
    Cases, DriverObjectRange,
    ::testing::Values(
        RangeCase{"NoOrgNoCode",
                  0xFFFF,
                  0,
                  {ObjectLine, "    START OFFSET:  0100 H", "          LENGTH:  0 bytes",
                   "          ERRORS:  3"},
                  0x100,
                  0x100},
        RangeCase{"NoOrgTwelveBytes",
                  0xFFFF,
                  0x10C,
                  {ObjectLine, "    START OFFSET:  0100 H", "          LENGTH:  12 bytes",
                   "          ERRORS:  3"},
                  0x100,
                  0x10C},
        RangeCase{"OrgTo0200",
                  0x200,
                  0x210,
                  {ObjectLine, std::string("    START OFFSET:  0200") + NotCom,
                   "          LENGTH:  16 bytes", "          ERRORS:  3"},
                  0x200,
                  0x210},
        RangeCase{"LowestOrgWins",
                  0x100,
                  0x310,
                  {ObjectLine, "    START OFFSET:  0100 H", "          LENGTH:  528 bytes",
                   "          ERRORS:  3"},
                  0x100,
                  0x310},
        RangeCase{"Org0000NoCode",
                  0x0000,
                  0,
                  {ObjectLine, std::string("    START OFFSET:  0000") + NotCom,
                   "          LENGTH:  0 bytes", "          ERRORS:  3"},
                  0,
                  0},
        RangeCase{"UpToTheBufferEnd",
                  0x100,
                  0x5010,
                  {ObjectLine, "    START OFFSET:  0100 H", "          LENGTH:  20240 bytes",
                   "          ERRORS:  3"},
                  0x100,
                  0x5010},
        // An ORG in the last line carried the range beyond the buffer.
        RangeCase{
            "BeyondTheBufferIsCut",
            0x100,
            0x6000,
            {ObjectLine, "**** OBJECT CODE ENDS AT 500FH: IMAGE CUT, 4080 BYTES LEFT OUT ****",
             "    START OFFSET:  0100 H", "          LENGTH:  20240 bytes", "          ERRORS:  4"},
            0x100,
            0x5010},
        RangeCase{"StartBeyondTheBufferEmpty",
                  0x6000,
                  0x6000,
                  {ObjectLine, std::string("    START OFFSET:  6000") + NotCom,
                   "          LENGTH:  0 bytes", "          ERRORS:  3"},
                  0,
                  0},
        RangeCase{"StartBeyondTheBufferWithRange",
                  0x6000,
                  0x6010,
                  {ObjectLine, "**** OBJECT CODE ENDS AT 500FH: IMAGE CUT, 16 BYTES LEFT OUT ****",
                   std::string("    START OFFSET:  6000") + NotCom, "          LENGTH:  0 bytes",
                   "          ERRORS:  4"},
                  0,
                  0}),
    [](const auto& param) { return std::string(param.param.Name); });

TEST_F(DriverObjectFile, CutMessageIsHighIntensityAndInTheDump) {
  Listing.OutputMode = true;
  Listing.DumpFile = std::make_unique<OutputFile>("TEST.DMP");
  Image.StartOffset = 0x4F00;
  Image.Highest = 0x5011;
  WriteObjectAndSummary();
  EXPECT_EQ(H.Display.CellAt(1, 3).Attr, Intensity::High);
  EXPECT_EQ(H.Display.CellAt(1, 4).Attr, Intensity::Normal);
  EXPECT_EQ(H.Dir.Read("TEST.DMP"),
            "\r\n\r\nOBJECT CODE FILE:  TEST.COM\r\n"
            "**** OBJECT CODE ENDS AT 500FH: IMAGE CUT, 1 BYTES LEFT OUT ****\r\n"
            "    START OFFSET:  4F00 H  - CANNOT BE RUN AS A .COM FILE\r\n"
            "          LENGTH:  272 bytes\r\n"
            "          ERRORS:  1\r\n");
}

TEST_F(DriverObjectFile, DumpEndsWithTheErrorsLineAndIsClosed) {
  Files.PathName = "test";
  Listing.OutputMode = true;
  Listing.DumpFile = std::make_unique<OutputFile>("test.DMP");
  Image.Highest = 0x10C;
  Listing.ErrorCount = 2;
  WriteObjectAndSummary();
  EXPECT_EQ(Listing.DumpFile, nullptr);
  // The empty row before the object file line is taken twice, the start offset
  // line loses its trailing blanks, and the dump file line stays off the dump.
  EXPECT_EQ(H.Dir.Read("test.DMP"),
            "\r\n\r\nOBJECT CODE FILE:  TEST.COM\r\n"
            "    START OFFSET:  0100 H\r\n"
            "          LENGTH:  12 bytes\r\n"
            "          ERRORS:  2\r\n");
  std::vector<std::string> rows = Rows();
  ASSERT_EQ(rows.size(), 7u);
  EXPECT_EQ(rows[5], "");
  EXPECT_EQ(rows[6], "OUTPUT DUMP FILE:  TEST.DMP");
  EXPECT_EQ(H.Object("test"), Bytes(0x100, 0x10C));
  EXPECT_EQ(H.Display.CursorColumn(), 1);
}

TEST_F(DriverObjectFile, BlankInPathEndsTheShownObjectNameOnly) {
  Files.PathName = "my prog";
  Listing.OutputMode = true;
  Listing.DumpFile = std::make_unique<OutputFile>("my prog.DMP");
  Image.Highest = 0x102;
  WriteObjectAndSummary();
  std::vector<std::string> rows = Rows();
  ASSERT_EQ(rows.size(), 7u);
  EXPECT_EQ(rows[1], "OBJECT CODE FILE:  MY.COM");
  EXPECT_EQ(rows[6], "OUTPUT DUMP FILE:  MY PROG.DMP");
  EXPECT_EQ(H.Object("my prog"), Bytes(0x100, 0x102));
}

TEST_F(DriverObjectFile, FailedCreateStopsBeforeTheSummary) {
  Files.PathName = "missing/TEST";
  Image.Highest = 0x10C;
  try {
    WriteObjectAndSummary();
    FAIL() << "no failure";
  } catch (const FileError& error) {
    EXPECT_EQ(error.Operation, "create");
    EXPECT_EQ(error.ErrorNumber, ENOENT);
    EXPECT_EQ(error.Path, "missing/TEST.COM");
  }
  EXPECT_EQ(ScreenText().find("START OFFSET"), std::string::npos);
}

TEST_F(DriverObjectFile, FailedWriteToADeviceSaysTheFileIsIncomplete) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  std::filesystem::create_symlink("/dev/full", "TEST.COM");
  Image.Highest = 0x10C;
  try {
    WriteObjectAndSummary();
    FAIL() << "no failure";
  } catch (const RunStop& stop) {
    EXPECT_EQ(stop.ExitStatus, ENOSPC);
  }
  std::string screen = ScreenText();
  EXPECT_NE(
      screen.find("**** RUN-TIME ERROR 28: CANNOT WRITE TEST.COM - No space left on device ****"),
      std::string::npos)
      << screen;
  EXPECT_NE(screen.find("**** TEST.COM IS INCOMPLETE ****"), std::string::npos) << screen;
  EXPECT_EQ(screen.find("START OFFSET"), std::string::npos);
  // Not ours to remove: the link and the device stay.
  EXPECT_TRUE(std::filesystem::is_symlink("TEST.COM"));
  EXPECT_TRUE(std::filesystem::exists("/dev/full"));
}

// Lets no file of this process grow beyond a few bytes while it lives.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &Saved);
    OldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = Saved;
    limit.rlim_cur = bytes;
    Active = setrlimit(RLIMIT_FSIZE, &limit) == 0;
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &Saved);
    std::signal(SIGXFSZ, OldHandler);
  }
  bool Active = false;

 private:
  rlimit Saved{};
  void (*OldHandler)(int) = SIG_DFL;
};

TEST_F(DriverObjectFile, FailedWriteRemovesTheIncompleteFile) {
  Image.Highest = 0x10C;
  {
    FileSizeLimit limit(8);
    ASSERT_TRUE(limit.Active);
    try {
      WriteObjectAndSummary();
      ADD_FAILURE() << "no failure";
    } catch (const RunStop& stop) {
      EXPECT_EQ(stop.ExitStatus, EFBIG);
    }
  }
  std::string screen = ScreenText();
  EXPECT_NE(screen.find("**** RUN-TIME ERROR 27: CANNOT WRITE TEST.COM - File too large ****"),
            std::string::npos)
      << screen;
  EXPECT_NE(screen.find("**** TEST.COM IS INCOMPLETE AND HAS BEEN REMOVED ****"), std::string::npos)
      << screen;
  EXPECT_EQ(screen.find("START OFFSET"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists("TEST.COM"));
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    EXPECT_NE(entry.path().filename().string().rfind("TEST.COM", 0), 0u) << "left: " << entry;
  }
}

// The whole run: the failure's number is the status and the dump keeps what was
// captured up to it.
TEST_F(DriverObjectFile, FailedObjectFileEndsTheRunWithItsErrorNumber) {
  H.Dir.Write("TEST.ASM", "");
  std::filesystem::create_directory("TEST.COM");
  EXPECT_EQ(H.RunWith({"-O", "TEST"}), EISDIR);
  std::string screen = ScreenText();
  EXPECT_NE(screen.find("**** RUN-TIME ERROR 21: CANNOT CREATE TEST.COM - Is a directory ****"),
            std::string::npos)
      << screen;
  EXPECT_EQ(screen.find("START OFFSET"), std::string::npos);
  std::string dump = H.Dir.Read("TEST.DMP");
  std::string tail = "\r\n\r\nOBJECT CODE FILE:  TEST.COM\r\n";
  ASSERT_GE(dump.size(), tail.size());
  EXPECT_EQ(dump.substr(dump.size() - tail.size()), tail) << dump;
}

}  // namespace
}  // namespace asm88
