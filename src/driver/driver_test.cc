#include "driver/driver.h"

#include <cerrno>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/run_stop.h"
#include "support/run_harness.h"

namespace asm88 {
namespace {

// Whole runs in one process, inside a folder of their own so that path names
// are short and as typed.
class DriverRun : public ::testing::Test {
 protected:
  DriverRun() : H(60), Folder(H.Dir.Path()) {}

  std::string Row(int row) const {
    std::string text = H.Display.RowText(row);
    return text.erase(text.find_last_not_of(' ') + 1);
  }

  std::vector<std::string> Rows(int first, int last) const {
    std::vector<std::string> rows;
    for (int row = first; row <= last; ++row) rows.push_back(Row(row));
    return rows;
  }

  testing::Harness H;
  testing::CurrentFolder Folder;
};

const std::vector<std::string> Banner{"", "   8088 ASSEMBLER  -  3/5/89  QLV",
                                      "   ------------------------------", "", ""};

TEST_F(DriverRun, WholeRunInListingModeShowsAndDumpsEveryPhase) {
  H.Dir.Write("TEST.ASM", "; c\r\n");
  EXPECT_EQ(H.RunWith({"-O", "TEST"}), 0);
  std::vector<std::string> expected = Banner;
  const std::vector<std::string> listing = {
      "ASSEMBLY OF  \"TEST.ASM\"  AT 14:3:9  ON 5/3/1989",
      "",
      "0100:               ; c",
      "",
      "LABELS USED:",
      "-----------",
      "",
      "",
      "",
      "OBJECT CODE FILE:  TEST.COM",
      "    START OFFSET:  0100 H",
      "          LENGTH:  0 bytes",
      "          ERRORS:  0",
      "",
      "OUTPUT DUMP FILE:  TEST.DMP",
      "",
  };
  expected.insert(expected.end(), listing.begin(), listing.end());
  EXPECT_EQ(Rows(1, 21), expected);
  EXPECT_EQ(H.Display.CursorRow(), 21);
  EXPECT_EQ(H.Dump(),
            "ASSEMBLY OF  \"TEST.ASM\"  AT 14:3:9  ON 5/3/1989\r\n"
            "\r\n"
            "0100:               ; c\r\n"
            "\r\n"
            "LABELS USED:\r\n-----------\r\n\r\n"
            "\r\n\r\n"
            "OBJECT CODE FILE:  TEST.COM\r\n"
            "    START OFFSET:  0100 H\r\n"
            "          LENGTH:  0 bytes\r\n"
            "          ERRORS:  0\r\n");
  EXPECT_TRUE(H.Dir.Exists("TEST.COM"));
  EXPECT_EQ(H.DumpOpen(), false);
}

TEST_F(DriverRun, FastModeLeavesOneEmptyRowAfterTheHeaderToo) {
  H.Dir.Write("TEST.ASM", "; c\r\n");
  EXPECT_EQ(H.RunWith({"TEST", "-F"}), 0);
  EXPECT_TRUE(H.FastMode());
  EXPECT_EQ(Rows(6, 15), (std::vector<std::string>{
                             "ASSEMBLY OF  \"TEST.ASM\"  AT 14:3:9  ON 5/3/1989",
                             "",
                             "0100:",
                             "",
                             "",
                             "OBJECT CODE FILE:  TEST.COM",
                             "    START OFFSET:  0100 H",
                             "          LENGTH:  0 bytes",
                             "          ERRORS:  0",
                             "",
                         }));
  EXPECT_FALSE(H.Dir.Exists("TEST.DMP"));
}

struct HeaderCase {
  const char* Name;
  LocalTime Time;
  std::string PathName;
  std::string Header;
};

void PrintTo(const HeaderCase& c, std::ostream* out) {
  *out << "asm88 " << c.PathName << " at " << c.Time.Hour << ':' << c.Time.Minute << ':'
       << c.Time.Second << " on " << c.Time.Day << '/' << c.Time.Month << '/' << c.Time.Year;
}

class DriverHeader : public DriverRun, public ::testing::WithParamInterface<HeaderCase> {};

// The source is missing, so the run stops right after the header.
TEST_P(DriverHeader, NumbersWithoutPaddingAndPathInUpperCase) {
  const HeaderCase& c = GetParam();
  H.Time = FixedClock(c.Time);
  EXPECT_EQ(H.RunWith({c.PathName}), ENOENT);
  EXPECT_EQ(Row(6), c.Header);
  EXPECT_EQ(H.Display.CellAt(1, 6).Attr, Intensity::Normal);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DriverHeader,
    ::testing::Values(HeaderCase{"SingleDigits",
                                 {9, 5, 7, 1, 1, 1990},
                                 "TEST",
                                 "ASSEMBLY OF  \"TEST.ASM\"  AT 9:5:7  ON 1/1/1990"},
                      HeaderCase{"FortySevenCharacters",
                                 {14, 3, 9, 5, 3, 1989},
                                 "TEST",
                                 "ASSEMBLY OF  \"TEST.ASM\"  AT 14:3:9  ON 5/3/1989"},
                      HeaderCase{
                          "MidnightAndTwoDigits",
                          {0, 0, 0, 31, 12, 2026},
                          "sub.dir/My-prog_1",
                          "ASSEMBLY OF  \"SUB.DIR/MY-PROG_1.ASM\"  AT 0:0:0  ON 31/12/2026"}),
    [](const auto& param) { return std::string(param.param.Name); });

// A reader of the dump finds every error its ERRORS line counts, each as the screen shows it.
TEST_F(DriverRun, TheDumpHoldsEveryMessageItsErrorsLineCounts) {
  H.Dir.Write("TEST.ASM",
              " .ORG %L\r\n"
              " .OR 1\r\n"
              " .EQU 1\r\n"
              " MOV AL,BX\r\n"
              "X NOP\r\n"
              "X NOP\r\n"
              "START: NOP\r\n"
              " JMP %NOWHERE\r\n"
              "L NOP\r\n");
  EXPECT_EQ(H.RunWith({"-O", "TEST"}), ErrorsCountedStatus);
  const std::vector<std::string> messages = {
      "**** FORWARD REFERENCE IN ORG  (LINE 1) ****",
      "**** ORG EXPECTED  (LINE 2) ****",
      "**** DB OR DW EXPECTED  (LINE 3) ****",
      "**** OPERANDS CANNOT BE MATCHED  (LINE 4) ****",
      "**** DUPLICATE LABEL: X        ****",
      "**** LINE FORMAT ERROR ****",
      "UNKNOWN LABEL USED IN LINE 8 AT 0102:  JMP %NOWHERE",
  };
  std::string dump = H.Dump();
  for (const std::string& message : messages) {
    EXPECT_NE(dump.find("\r\n" + message + "\r\n"), std::string::npos) << message << "\n" << dump;
  }
  EXPECT_NE(dump.find("ERRORS:  " + std::to_string(messages.size()) + "\r\n"), std::string::npos)
      << dump;
}

TEST_F(DriverRun, ALongPathWrapsOnTheScreenAndIsOneLineInTheDump) {
  std::string path(70, 'p');
  H.Dir.Write(path + ".ASM", "");
  EXPECT_EQ(H.RunWith({"-O", path}), 0);
  std::string header = "ASSEMBLY OF  \"" + std::string(70, 'P') + ".ASM\"  AT 14:3:9  ON 5/3/1989";
  EXPECT_EQ(H.Display.RowText(6), header.substr(0, 80));
  EXPECT_EQ(Row(7), header.substr(80));
  std::string object = "OBJECT CODE FILE:  " + std::string(70, 'P') + ".COM";
  std::string dump = H.Dir.Read(path + ".DMP");
  EXPECT_EQ(dump.rfind(header + "\r\n\r\n", 0), 0u) << dump;
  EXPECT_NE(dump.find("\r\n" + object + "\r\n    START OFFSET:"), std::string::npos) << dump;
}

// A path name is used whole: cut short, it would name another file, read and replaced in its stead.
TEST_F(DriverRun, ALongPathNameIsReadAndWrittenWhole) {
  std::string folder = std::string(120, 'd') + "/" + std::string(120, 'e');
  std::string path = folder + "/" + std::string(60, 'P');
  ASSERT_GT(path.size(), 255u);
  std::filesystem::create_directories(H.Dir.File(folder));
  H.Dir.Write(path + ".ASM", " NOP\r\n");
  std::string cut = path.substr(0, 255);
  H.Dir.Write(cut + ".ASM", " RET\r\n");
  H.Dir.Write(cut + ".COM", "other");
  EXPECT_EQ(H.RunWith({path}), 0);
  EXPECT_EQ(H.Dir.Read(path + ".COM"), "\x90");
  EXPECT_EQ(H.Dir.Read(cut + ".COM"), "other");
}

TEST_F(DriverRun, MissingSourceReportsTheFileAndKeepsTheHeaderInTheDump) {
  EXPECT_EQ(H.RunWith({"TEST", "-O"}), ENOENT);
  std::string report =
      "**** RUN-TIME ERROR 2: CANNOT OPEN TEST.ASM - No such file or directory ****";
  EXPECT_EQ(Row(7), report);
  EXPECT_EQ(H.Display.CellAt(1, 7).Attr, Intensity::High);
  EXPECT_EQ(H.Display.CellAt(static_cast<int>(report.size()), 7).Attr, Intensity::High);
  EXPECT_EQ(H.Display.CurrentIntensity(), Intensity::Normal);
  EXPECT_EQ(Row(8), "");
  EXPECT_EQ(H.Display.CursorRow(), 8);
  EXPECT_EQ(H.Dump(), "ASSEMBLY OF  \"TEST.ASM\"  AT 14:3:9  ON 5/3/1989\r\n");
  EXPECT_FALSE(H.Dir.Exists("TEST.COM"));
}

TEST_F(DriverRun, DumpThatCannotBeCreatedStopsBeforeTheHeader) {
  H.Dir.Write("TEST.ASM", "");
  EXPECT_EQ(H.RunWith({"-O", "missing/TEST"}), ENOENT);
  EXPECT_NE(H.RowsSideBySide().find("**** RUN-TIME ERROR 2: CANNOT CREATE missing/TEST.DMP - "
                                    "No such file or directory ****"),
            std::string::npos)
      << H.RowsSideBySide();
  EXPECT_EQ(H.RowsSideBySide().find("ASSEMBLY OF"), std::string::npos);
}

// The dump is written in blocks, so a full disk shows when the file is closed at the end: the
// object file is whole by then, and the failure still ends the run with its report and status.
TEST_F(DriverRun, DumpThatCannotBeWrittenFailsTheRunAfterAWholeObjectFile) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  std::filesystem::create_symlink("/dev/full", "TEST.DMP");
  H.Dir.Write("TEST.ASM", " NOP\r\n");
  EXPECT_EQ(H.RunWith({"-O", "TEST"}), ENOSPC);
  EXPECT_NE(
      H.RowsSideBySide().find("**** RUN-TIME ERROR 28: CANNOT WRITE TEST.DMP - No space left on "
                              "device ****"),
      std::string::npos)
      << H.RowsSideBySide();
  // Below the report, what became of the dump.
  std::size_t said = H.RowsSideBySide().find("**** TEST.DMP IS INCOMPLETE ****");
  EXPECT_NE(said, std::string::npos) << H.RowsSideBySide();
  EXPECT_GT(said, H.RowsSideBySide().find("CANNOT WRITE TEST.DMP"));
  EXPECT_EQ(H.Object(), (std::vector<std::uint8_t>{0x90}));
  EXPECT_TRUE(std::filesystem::exists("/dev/full"));
  EXPECT_EQ(H.DumpOpen(), false);
}

// A run that stops early still saves the dump, and a dump that cannot be saved then is the
// failure the run ends with.
TEST_F(DriverRun, DumpThatCannotBeSavedAtALimitStopFailsTheRun) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  std::filesystem::create_symlink("/dev/full", "TEST.DMP");
  H.Dir.Write("TEST.ASM", " .ORG 5000\r\n NOP\r\n");
  EXPECT_EQ(H.RunWith({"-O", "TEST"}), ENOSPC);
  std::string screen = H.RowsSideBySide();
  std::size_t limit = screen.find("##### OBJECT CODE POINTER IS TOO LARGE");
  std::size_t failure = screen.find("**** RUN-TIME ERROR 28: CANNOT WRITE TEST.DMP");
  ASSERT_NE(limit, std::string::npos) << screen;
  ASSERT_NE(failure, std::string::npos) << screen;
  EXPECT_LT(limit, failure);
  EXPECT_GT(screen.find("**** TEST.DMP IS INCOMPLETE ****"), failure) << screen;
}

TEST_F(DriverRun, BreakEndsWith255AndKeepsWhatWasCaptured) {
  testing::StoppingService<RunStop> breaking(RunStop{BreakStatus});
  H.Service = &breaking;
  H.Dir.Write("TEST.ASM", " NOP\r\n NOP\r\n");
  EXPECT_EQ(H.RunWith({"-O", "TEST"}), BreakStatus);
  EXPECT_EQ(H.Dump(), "ASSEMBLY OF  \"TEST.ASM\"  AT 14:3:9  ON 5/3/1989\r\n\r\n");
  EXPECT_FALSE(H.Dir.Exists("TEST.COM"));
  EXPECT_EQ(H.DumpOpen(), false);
}

TEST_F(DriverRun, LimitStopKeepsWhatWasCapturedAndWritesNoObjectFile) {
  H.Dir.Write("TEST.ASM", " .ORG 5000\r\n NOP\r\n");
  EXPECT_EQ(H.RunWith({"-O", "TEST"}), LimitStatus);
  EXPECT_NE(H.RowsSideBySide().find("##### OBJECT CODE POINTER IS TOO LARGE"), std::string::npos);
  EXPECT_EQ(H.RowsSideBySide().find("LABELS USED"), std::string::npos);
  EXPECT_EQ(H.Dump(), "ASSEMBLY OF  \"TEST.ASM\"  AT 14:3:9  ON 5/3/1989\r\n\r\n");
  EXPECT_FALSE(H.Dir.Exists("TEST.COM"));
}

TEST_F(DriverRun, FailedReadInFastModeIsReportedBelowTheProgressRow) {
  testing::StoppingService<FileError> failing(FileError("TEST.ASM", "read", EIO));
  H.Service = &failing;
  H.Dir.Write("TEST.ASM", " NOP\r\n");
  EXPECT_EQ(H.RunWith({"-F", "TEST"}), EIO);
  EXPECT_EQ(Rows(8, 10),
            (std::vector<std::string>{
                "0100:",
                "**** RUN-TIME ERROR 5: CANNOT READ TEST.ASM - Input/output error ****",
                "",
            }));
  EXPECT_FALSE(H.Dir.Exists("TEST.COM"));
}

// Ctrl-C typed once the failure has happened, while its report is on the way.
class BreakDuringReport : public LineAssemblyService, public BreakCheck {
 public:
  ServiceResult AssembleLine(std::string_view, std::uint16_t, std::span<std::uint8_t>,
                             std::uint16_t) override {
    Armed = true;
    throw FileError("TEST.ASM", "read", EIO);
  }
  bool BreakRequested() override {
    bool now = Armed;
    Armed = false;
    return now;
  }

 private:
  bool Armed = false;
};

TEST_F(DriverRun, BreakDuringTheReportKeepsTheFailuresStatusAndTheDump) {
  BreakDuringReport breaking;
  H.Service = &breaking;
  H.Display.SetBreakCheck(&breaking);
  H.Dir.Write("TEST.ASM", " NOP\r\n");
  EXPECT_EQ(H.RunWith({"-O", "TEST"}), EIO);
  EXPECT_NE(H.RowsSideBySide().find("^C"), std::string::npos) << H.RowsSideBySide();
  EXPECT_EQ(H.Dump(), "ASSEMBLY OF  \"TEST.ASM\"  AT 14:3:9  ON 5/3/1989\r\n\r\n");
  EXPECT_EQ(H.DumpOpen(), false);
}

struct EndCase {
  const char* Name;
  const char* Source;
  int ExitStatus;
  bool ObjectFile;
};

void PrintTo(const EndCase& c, std::ostream* out) { *out << c.Name; }

class DriverEnd : public DriverRun, public ::testing::WithParamInterface<EndCase> {};

// Scripts and build tools tell a clean run from one with errors, and both from one that a limit
// ended, by the status alone.
TEST_P(DriverEnd, StatusSaysHowTheRunEnded) {
  const EndCase& c = GetParam();
  H.Dir.Write("TEST.ASM", c.Source);
  EXPECT_EQ(H.RunWith({"TEST"}), c.ExitStatus) << H.RowsSideBySide();
  EXPECT_EQ(H.Dir.Exists("TEST.COM"), c.ObjectFile);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DriverEnd,
    ::testing::Values(
        EndCase{"Clean", " NOP\r\n", 0, true},
        EndCase{"WarningsDoNotCount", " INC [BX]\r\n", 0, true},
        EndCase{"ErrorInALine", " NOSUCH\r\n NOP\r\n", ErrorsCountedStatus, true},
        EndCase{"ErrorFoundOnReassembly", " JZ %FAR\r\n .ORG 300\r\nFAR NOP\r\n",
                ErrorsCountedStatus, true},
        EndCase{"UnresolvedReference", " JMP %NOWHERE\r\n", ErrorsCountedStatus, true},
        EndCase{"Limit", " .ORG 5000\r\n NOP\r\n", LimitStatus, false},
        EndCase{"LimitAfterErrors", " NOSUCH\r\n .ORG 5000\r\n NOP\r\n", LimitStatus, false}),
    [](const auto& param) { return std::string(param.param.Name); });

TEST(DriverRunStatus, FailureWithoutAnErrorNumberIsStillAFailure) {
  EXPECT_EQ(RunTimeErrorStatus(FileError("X", "write", ENOSPC)), ENOSPC);
  EXPECT_EQ(RunTimeErrorStatus(FileError("X", "write", 0)), 1);
}

}  // namespace
}  // namespace asm88
