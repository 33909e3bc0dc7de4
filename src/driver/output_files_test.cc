// The files a run writes: never the source or the other output under another name, and no
// object file of an earlier run left looking like this run's result.

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "driver/driver.h"
#include "platform/run_stop.h"
#include "support/run_harness.h"

namespace asm88 {
namespace {

namespace fs = std::filesystem;

// What a folder holds: each name with its bytes, or where it links to.
std::map<std::string, std::string> Snapshot(const fs::path& dir) {
  std::map<std::string, std::string> entries;
  for (const auto& entry : fs::directory_iterator(dir)) {
    std::string name = entry.path().filename().string();
    if (entry.is_symlink()) {
      entries[name] = "-> " + fs::read_symlink(entry.path()).string();
    } else if (entry.is_regular_file()) {
      std::vector<std::uint8_t> bytes = testing::ReadBytes(entry.path());
      entries[name] = std::string(bytes.begin(), bytes.end());
    } else {
      entries[name] = "<other>";
    }
  }
  return entries;
}

class OutputFiles : public ::testing::Test {
 protected:
  OutputFiles() : H(60), Folder(H.Dir.Path()) {}

  testing::Harness H;
  testing::CurrentFolder Folder;
};

struct Link {
  const char* Name;
  const char* Target;
  bool Hard;
};

struct SameFileCase {
  const char* Name;
  std::vector<std::string> Files;  // made before the run, each holding "old <name>"
  Link Made;
  std::vector<std::string> Options;
  const char* Refusal;
};

void PrintTo(const SameFileCase& c, std::ostream* out) { *out << c.Name; }

class OutputSameFile : public OutputFiles, public ::testing::WithParamInterface<SameFileCase> {};

// Replacing an output that is the source empties the source (and a dump that is the source
// then reads itself back for ever); an output that is the other output mixes the two. The run
// refuses before anything is cut: every file stays as it was, none is added.
TEST_P(OutputSameFile, RefusedBeforeAnythingIsCut) {
  const SameFileCase& c = GetParam();
  H.Dir.Write("TEST.ASM", " NOP\r\n");
  for (const std::string& name : c.Files) H.Dir.Write(name, "old " + name);
  if (c.Made.Hard) {
    fs::create_hard_link(c.Made.Target, c.Made.Name);
  } else {
    fs::create_symlink(c.Made.Target, c.Made.Name);
  }
  std::map<std::string, std::string> before = Snapshot(H.Dir.Path());
  std::vector<std::string> parameters = c.Options;
  parameters.push_back("TEST");
  EXPECT_EQ(H.RunWith(parameters), RefusedStatus);
  EXPECT_NE(H.RowsSideBySide().find(std::string("**** ") + c.Refusal + " ****"), std::string::npos)
      << H.RowsSideBySide();
  EXPECT_EQ(H.RowsSideBySide().find("ASSEMBLY OF"), std::string::npos) << H.RowsSideBySide();
  EXPECT_EQ(Snapshot(H.Dir.Path()), before);
}

const char* const DumpIsSource = "CANNOT REPLACE TEST.DMP - IT IS THE SAME FILE AS TEST.ASM";
const char* const ObjectIsSource = "CANNOT REPLACE TEST.COM - IT IS THE SAME FILE AS TEST.ASM";
const char* const DumpIsObject = "CANNOT REPLACE TEST.DMP - IT IS THE SAME FILE AS TEST.COM";

INSTANTIATE_TEST_SUITE_P(
    Cases, OutputSameFile,
    ::testing::Values(
        SameFileCase{
            "DumpSymbolicLinkToSource", {}, {"TEST.DMP", "TEST.ASM", false}, {"-O"}, DumpIsSource},
        SameFileCase{
            "DumpHardLinkToSource", {}, {"TEST.DMP", "TEST.ASM", true}, {"-O"}, DumpIsSource},
        SameFileCase{"ObjectSymbolicLinkToSourceNoDumpYet",
                     {},
                     {"TEST.COM", "TEST.ASM", false},
                     {"-O"},
                     ObjectIsSource},
        SameFileCase{"ObjectHardLinkToSourceWithADump",
                     {"TEST.DMP"},
                     {"TEST.COM", "TEST.ASM", true},
                     {"-O"},
                     ObjectIsSource},
        SameFileCase{"ObjectHardLinkToSourceInFastMode",
                     {},
                     {"TEST.COM", "TEST.ASM", true},
                     {"-F"},
                     ObjectIsSource},
        SameFileCase{"DumpSymbolicLinkToObject",
                     {"TEST.COM"},
                     {"TEST.DMP", "TEST.COM", false},
                     {"-O"},
                     DumpIsObject},
        SameFileCase{"DumpHardLinkToObject",
                     {"TEST.COM"},
                     {"TEST.DMP", "TEST.COM", true},
                     {"-O"},
                     DumpIsObject},
        // Links to no file yet: opening the dump would make the file the other name stands for.
        SameFileCase{"DumpSymbolicLinkToObjectNotMadeYet",
                     {},
                     {"TEST.DMP", "TEST.COM", false},
                     {"-O"},
                     DumpIsObject},
        SameFileCase{"ObjectSymbolicLinkToDumpNotMadeYet",
                     {},
                     {"TEST.COM", "TEST.DMP", false},
                     {"-O"},
                     DumpIsObject}),
    [](const auto& param) { return std::string(param.param.Name); });

// Writing to a device destroys nothing: both outputs may go to the same one.
TEST_F(OutputFiles, OutputsThatAreOneDeviceAreNoClash) {
  H.Dir.Write("TEST.ASM", " NOP\r\n");
  fs::create_symlink("/dev/null", "TEST.DMP");
  fs::create_symlink("/dev/null", "TEST.COM");
  EXPECT_EQ(H.RunWith({"-O", "TEST"}), 0) << H.RowsSideBySide();
  EXPECT_NE(H.RowsSideBySide().find("          ERRORS:  0"), std::string::npos)
      << H.RowsSideBySide();
}

// An output that nobody reads (a FIFO without a reader) would hold the open for ever, deaf to
// a break: it fails at once instead, naming the file, and the source stays as it was.
TEST_F(OutputFiles, AnOutputNobodyReadsFailsAtOnce) {
  for (const char* output : {"TEST.DMP", "TEST.COM"}) {
    SCOPED_TRACE(output);
    H.Dir.Write("TEST.ASM", " NOP\r\n");
    ASSERT_EQ(::mkfifo(output, 0600), 0);
    EXPECT_EQ(H.RunWith({"-O", "TEST"}), ENXIO);
    EXPECT_NE(H.RowsSideBySide().find(std::string("CANNOT CREATE ") + output), std::string::npos)
        << H.RowsSideBySide();
    EXPECT_EQ(H.Dir.Read("TEST.ASM"), " NOP\r\n");
    fs::remove(output);
  }
}

// The source itself as a link to a dump not made yet: its name is the one given.
TEST_F(OutputFiles, SourceThatIsALinkToTheDumpNotMadeYetIsRefused) {
  fs::create_symlink("TEST.DMP", "TEST.ASM");
  EXPECT_EQ(H.RunWith({"-O", "TEST"}), RefusedStatus);
  EXPECT_NE(H.RowsSideBySide().find(DumpIsSource), std::string::npos) << H.RowsSideBySide();
  EXPECT_FALSE(fs::exists("TEST.DMP"));
  EXPECT_TRUE(fs::is_symlink("TEST.ASM"));
}

// Another program makes the object file a second name of the source while the run reads it:
// the object file, opened at the end, is checked again as the file it is.
class LinkingService : public EncoderService {
 public:
  ServiceResult AssembleLine(std::string_view statement, std::uint16_t location,
                             std::span<std::uint8_t> objectCode, std::uint16_t index) override {
    if (!fs::exists("TEST.COM")) fs::create_hard_link("TEST.ASM", "TEST.COM");
    return EncoderService::AssembleLine(statement, location, objectCode, index);
  }
};

TEST_F(OutputFiles, ObjectFileThatBecameTheSourceDuringTheRunIsRefusedAtTheEnd) {
  LinkingService linking;
  H.Service = &linking;
  H.Dir.Write("TEST.ASM", " NOP\r\n");
  EXPECT_EQ(H.RunWith({"-O", "TEST"}), RefusedStatus);
  EXPECT_NE(H.RowsSideBySide().find(ObjectIsSource), std::string::npos) << H.RowsSideBySide();
  EXPECT_EQ(H.Dir.Read("TEST.ASM"), " NOP\r\n");
  EXPECT_EQ(H.Dir.Read("TEST.COM"), " NOP\r\n");
  EXPECT_EQ(H.RowsSideBySide().find("START OFFSET"), std::string::npos) << H.RowsSideBySide();
  // What was listed up to the refusal is in the dump.
  EXPECT_NE(H.Dump().find("OBJECT CODE FILE:  TEST.COM\r\n"), std::string::npos) << H.Dump();
}

// The names in the folder, without the folder's own.
std::vector<std::string> Names(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

struct ObjectBreakCase {
  const char* Name;
  const char* Shown;  // the break comes as this is shown
  bool Earlier;       // an object file of an earlier run is there
  bool Written;       // the new object file has taken the old one's place by then
};

void PrintTo(const ObjectBreakCase& c, std::ostream* out) { *out << c.Name; }

class ObjectFileBreak : public OutputFiles,
                        public ::testing::WithParamInterface<ObjectBreakCase> {};

// Whenever a break comes, the object file is this run's whole one or none: never one cut short,
// never an older one taken for it, and no file of the writing left behind.
TEST_P(ObjectFileBreak, LeavesTheWholeNewFileOrNone) {
  const ObjectBreakCase& c = GetParam();
  // The last line's ORG carries the image past the buffer: it is cut, and said so, after the
  // object file is opened and before it is written.
  H.Dir.Write("TEST.ASM", " .ORG 100\r\n NOP\r\n .ORG 5020\r\n");
  if (c.Earlier) H.Dir.Write("TEST.COM", "an earlier program");
  testing::BreakWhenShown breaking(H.Display, c.Shown);
  H.Display.SetBreakCheck(&breaking);
  EXPECT_EQ(H.RunWith({"-O", "TEST"}), BreakStatus);
  H.Display.SetBreakCheck(nullptr);
  ASSERT_TRUE(breaking.Fired()) << H.RowsSideBySide();
  std::vector<std::string> names = {"TEST.ASM", "TEST.DMP"};
  if (c.Written) names = {"TEST.ASM", "TEST.COM", "TEST.DMP"};
  EXPECT_EQ(Names(H.Dir.Path()), names);
  if (c.Written) {
    // NOP at 0100h, the gap up to the end of the buffer, 500Fh.
    std::string image(0x5010 - 0x100, '\0');
    image[0] = '\x90';
    std::string object = H.Dir.Read("TEST.COM");
    EXPECT_EQ(object.size(), image.size());
    EXPECT_TRUE(object == image);
  }
  bool earlierRemoved = c.Earlier && !c.Written;
  EXPECT_EQ(H.RowsSideBySide().find("**** TEST.COM OF AN EARLIER RUN HAS BEEN REMOVED ****") !=
                std::string::npos,
            earlierRemoved)
      << H.RowsSideBySide();
}

INSTANTIATE_TEST_SUITE_P(
    Steps, ObjectFileBreak,
    ::testing::Values(ObjectBreakCase{"WhileTheFileIsNamed", "OBJECT CODE FILE:", true, false},
                      ObjectBreakCase{"WhileTheCutIsShown", "IMAGE CUT", true, false},
                      ObjectBreakCase{"WhileTheCutIsShownWithNoEarlierFile", "IMAGE CUT", false,
                                      false},
                      ObjectBreakCase{"WhileTheStartOffsetIsShown", "START OFFSET", true, true},
                      ObjectBreakCase{"WhileTheErrorsAreCounted", "ERRORS:", true, true},
                      ObjectBreakCase{"WhileTheDumpIsNamed", "OUTPUT DUMP FILE:", false, true}),
    [](const auto& param) { return std::string(param.param.Name); });

// PATHNAME.COM as a link to where the program is kept (a DOS drive's folder, say): the link
// stays, and the file it leads to gets the program, with its own permissions.
TEST_F(OutputFiles, ASymbolicLinkStaysAndTheFileItLeadsToGetsTheProgram) {
  H.Dir.Write("TEST.ASM", " NOP\r\n");
  fs::create_directory("drive");
  H.Dir.Write("drive/PROG.COM", "an earlier program");
  fs::permissions("drive/PROG.COM", fs::perms(0640));
  fs::create_symlink("drive/PROG.COM", "TEST.COM");
  EXPECT_EQ(H.RunWith({"TEST"}), 0) << H.RowsSideBySide();
  ASSERT_TRUE(fs::is_symlink("TEST.COM"));
  EXPECT_EQ(fs::read_symlink("TEST.COM"), "drive/PROG.COM");
  EXPECT_EQ(H.Dir.Read("drive/PROG.COM"), "\x90");
  EXPECT_EQ(fs::status("drive/PROG.COM").permissions(), fs::perms(0640));
  EXPECT_EQ(Names(H.Dir.Path() / "drive"), std::vector<std::string>{"PROG.COM"});
}

// A file with a second name (a hard link) cannot be replaced without the other name keeping the
// old program: it is written in place, for both names.
TEST_F(OutputFiles, AnObjectFileWithASecondNameIsWrittenForBoth) {
  H.Dir.Write("TEST.ASM", " NOP\r\n");
  H.Dir.Write("TEST.COM", "an earlier program");
  fs::create_hard_link("TEST.COM", "OTHER.COM");
  EXPECT_EQ(H.RunWith({"TEST"}), 0) << H.RowsSideBySide();
  EXPECT_EQ(H.Dir.Read("TEST.COM"), "\x90");
  EXPECT_EQ(H.Dir.Read("OTHER.COM"), "\x90");
  EXPECT_EQ(Names(H.Dir.Path()), (std::vector<std::string>{"OTHER.COM", "TEST.ASM", "TEST.COM"}));
}

// A folder that takes no new file, where the object file may still be written: in place.
TEST_F(OutputFiles, AnObjectFileInAFolderThatTakesNoNewFileIsWrittenInPlace) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not hold for root";
  H.Dir.Write("TEST.ASM", " NOP\r\n");
  H.Dir.Write("TEST.COM", "an earlier program");
  fs::permissions(H.Dir.Path(), fs::perms::owner_write, fs::perm_options::remove);
  int status = H.RunWith({"TEST"});
  fs::permissions(H.Dir.Path(), fs::perms::owner_write, fs::perm_options::add);
  EXPECT_EQ(status, 0) << H.RowsSideBySide();
  EXPECT_EQ(H.Dir.Read("TEST.COM"), "\x90");
}

enum class Ending { Limit, Break, ReadFailure };

struct EarlyEndCase {
  const char* Name;
  Ending End;
  int ExitStatus;
};

void PrintTo(const EarlyEndCase& c, std::ostream* out) { *out << c.Name; }

class EarlierObject : public OutputFiles, public ::testing::WithParamInterface<EarlyEndCase> {
 protected:
  int RunEndingEarly(Ending end) {
    testing::StoppingService<RunStop> breaking(RunStop{BreakStatus});
    testing::StoppingService<FileError> failing(FileError("TEST.ASM", "read", EIO));
    if (end == Ending::Break) H.Service = &breaking;
    if (end == Ending::ReadFailure) H.Service = &failing;
    H.Dir.Write("TEST.ASM", end == Ending::Limit ? " .ORG 5000\r\n NOP\r\n" : " NOP\r\n");
    int status = H.RunWith({"TEST"});
    H.Service = &H.Encoder;
    return status;
  }
};

TEST_P(EarlierObject, RegularFileIsRemovedWhenTheRunEndsWithoutItsOwn) {
  H.Dir.Write("TEST.COM", "old");
  EXPECT_EQ(RunEndingEarly(GetParam().End), GetParam().ExitStatus);
  EXPECT_FALSE(fs::exists(fs::symlink_status("TEST.COM")));
  EXPECT_NE(H.RowsSideBySide().find("**** TEST.COM OF AN EARLIER RUN HAS BEEN REMOVED ****"),
            std::string::npos)
      << H.RowsSideBySide();
}

INSTANTIATE_TEST_SUITE_P(Cases, EarlierObject,
                         ::testing::Values(EarlyEndCase{"Limit", Ending::Limit, LimitStatus},
                                           EarlyEndCase{"Break", Ending::Break, BreakStatus},
                                           EarlyEndCase{"ReadFailure", Ending::ReadFailure, EIO}),
                         [](const auto& param) { return std::string(param.param.Name); });

TEST_F(EarlierObject, WhatIsNoPlainFileOfOurOwnIsLeftAndAFileIsSaidToBeOld) {
  struct KindCase {
    const char* Name;
    void (*Make)();
    const char* Said;  // nullptr: nothing is said
  };
  const KindCase kinds[] = {
      {"LinkToAFile",
       [] {
         testing::WriteBytes("KEPT.BIN", "old");
         fs::create_symlink("KEPT.BIN", "TEST.COM");
       },
       "**** TEST.COM IS FROM AN EARLIER RUN ****"},
      {"WriteProtectedFile",
       [] {
         testing::WriteBytes("TEST.COM", "old");
         fs::permissions("TEST.COM", fs::perms::owner_read);
       },
       "**** TEST.COM IS FROM AN EARLIER RUN ****"},
      {"LinkToADevice", [] { fs::create_symlink("/dev/null", "TEST.COM"); }, nullptr},
      {"Folder", [] { fs::create_directory("TEST.COM"); }, nullptr},
  };
  for (const KindCase& kind : kinds) {
    SCOPED_TRACE(kind.Name);
    kind.Make();
    std::map<std::string, std::string> before = Snapshot(H.Dir.Path());
    EXPECT_EQ(RunEndingEarly(Ending::Limit), LimitStatus);
    before["TEST.ASM"] = H.Dir.Read("TEST.ASM");
    EXPECT_EQ(Snapshot(H.Dir.Path()), before);
    EXPECT_EQ(H.RowsSideBySide().find("OF AN EARLIER RUN HAS BEEN REMOVED"), std::string::npos);
    if (kind.Said != nullptr) {
      EXPECT_NE(H.RowsSideBySide().find(kind.Said), std::string::npos) << H.RowsSideBySide();
    } else {
      EXPECT_EQ(H.RowsSideBySide().find("EARLIER RUN"), std::string::npos) << H.RowsSideBySide();
    }
    fs::remove_all("TEST.COM");
  }
}

// A run that never read its source has no result to be mistaken for.
TEST_F(EarlierObject, KeptWhenTheSourceWasNeverOpened) {
  H.Dir.Write("TEST.COM", "old");
  EXPECT_EQ(H.RunWith({"TEST"}), ENOENT);
  EXPECT_EQ(H.Dir.Read("TEST.COM"), "old");
  EXPECT_EQ(H.RowsSideBySide().find("EARLIER RUN"), std::string::npos) << H.RowsSideBySide();
}

}  // namespace
}  // namespace asm88
