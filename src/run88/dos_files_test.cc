// Files: the handle functions on the files of the program's folder, and the confinement to
// that folder, which a program can never leave, whatever name it gives.

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "run88/dos_folder.h"
#include "run88/pc_layout.h"
#include "run88/test_support.h"

namespace asm88::run88 {
namespace {

namespace fs = std::filesystem;
using namespace testing;

std::string Program(const std::string& body) { return "        .ORG 100\n" + body; }

// A program that does one file operation on the name given as its argument, and ends with
// the registers DOS left.
std::string OperationOn(const std::string& operation) {
  return Program(R"(        MOV  SI,82      ; the argument, after its blank
        MOV  DI,%NAME
COPY    LODSB
        CMP  AL,0D
        JE   %ENDNAME
        STOSB
        JMP  %COPY
ENDNAME MOV  AL,0
        STOSB
        MOV  DX,%NAME
        MOV  DI,%OTHER
)" + operation + R"(
        INT  20
OTHER   .DB  'OTHER.TXT',0
NAME    .DB  0 R 80
)");
}

class Folder : public ::testing::Test {
 protected:
  Folder() : Root("run88-files"), Inside(Root.Path() / "inside") {
    fs::create_directory(Inside);
    ProgramDir = std::make_unique<ScratchDir>("run88-files-programs");
  }

  const ScratchDir& Programs() const { return *ProgramDir; }

  ProgramRun RunIn(const std::vector<std::uint8_t>& image,
                   const std::vector<std::string>& arguments = {}) {
    RunSetup setup;
    setup.Arguments = arguments;
    return RunImage(image, Inside, setup);
  }

  void Put(const fs::path& path, const std::string& bytes) { WriteBytes(path, bytes); }
  // The names of a folder's entries, sorted.
  static std::vector<std::string> NamesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& e : fs::directory_iterator(folder)) {
      names.push_back(e.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }
  std::string Get(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  }

  ScratchDir Root;
  fs::path Inside;
  std::unique_ptr<ScratchDir> ProgramDir;
};

TEST_F(Folder, CreateWriteReadSeekAndClose) {
  const std::vector<std::uint8_t> image = Asm88(Programs(), "RW", Program(R"(        MOV  DX,%NAME
        MOV  CX,0
        MOV  AH,3C
        INT  21
        MOV  BX,AX
        MOV  DX,%DATA
        MOV  CX,6
        MOV  AH,40
        INT  21
        MOV  CX,FFFF     ; back two from the end
        MOV  DX,FFFE
        MOV  AX,4202
        INT  21
        MOV  [%POS],AX
        MOV  DX,200
        MOV  CX,10
        MOV  AH,3F
        INT  21
        MOV  [%GOT],AX
        MOV  AH,3E
        INT  21
        MOV  AX,[%POS]
        MOV  CX,[%GOT]
        INT  20
NAME    .DB  'new.txt',0
DATA    .DB  'abcdef'
POS     .DW  0
GOT     .DW  0
)"));
  const ProgramRun run = RunIn(image);
  ASSERT_TRUE(run.Exited()) << run.Describe();
  EXPECT_FALSE(run.Carry());
  EXPECT_EQ(run.Reg(Register::AX), 4);  // the position
  EXPECT_EQ(run.Reg(Register::CX), 2);  // what was left to read
  EXPECT_EQ(run.Text(ProgramSegment, 0x200, 2), "ef");
  // A new file gets its DOS name, in upper case.
  EXPECT_EQ(Get(Inside / "NEW.TXT"), "abcdef");
  EXPECT_FALSE(fs::exists(Inside / "new.txt"));
}

TEST_F(Folder, NamesMatchWhateverTheirCase) {
  Put(Inside / "mixed.Txt", "hello");
  const ProgramRun run = RunIn(Asm88(Programs(), "READ", Program(R"(        MOV  DX,%NAME
        MOV  AX,3D00
        INT  21
        MOV  BX,AX
        MOV  DX,200
        MOV  CX,10
        MOV  AH,3F
        INT  21
        INT  20
NAME    .DB  'MiXeD.tXt',0
)")));
  ASSERT_TRUE(run.Exited()) << run.Describe();
  EXPECT_EQ(run.Reg(Register::AX), 5);
  EXPECT_EQ(run.Text(ProgramSegment, 0x200, 5), "hello");
}

TEST_F(Folder, WriteOfNothingCutsTheFile) {
  Put(Inside / "CUT.TXT", "0123456789");
  const ProgramRun run = RunIn(Asm88(Programs(), "CUT", Program(R"(        MOV  DX,%NAME
        MOV  AX,3D02
        INT  21
        MOV  BX,AX
        MOV  CX,0
        MOV  DX,3
        MOV  AX,4200
        INT  21
        MOV  CX,0
        MOV  AH,40
        INT  21
        INT  20
NAME    .DB  'CUT.TXT',0
)")));
  ASSERT_TRUE(run.Exited()) << run.Describe();
  EXPECT_EQ(Get(Inside / "CUT.TXT"), "012");
}

TEST_F(Folder, DeleteRenameAndAttributes) {
  Put(Inside / "GONE.TXT", "x");
  Put(Inside / "OLD.TXT", "y");
  Put(Inside / "LOCKED.TXT", "z");
  const ProgramRun run = RunIn(Asm88(Programs(), "OPS", Program(R"(        MOV  DX,%GONE
        MOV  AH,41
        INT  21
        MOV  DX,%OLD
        MOV  DI,%NEW
        MOV  AH,56
        INT  21
        MOV  DX,%LOCKED
        MOV  CX,1        ; read-only
        MOV  AX,4301
        INT  21
        MOV  DX,%LOCKED
        MOV  AX,4300
        INT  21
        MOV  [%ATTR],CX
        MOV  DX,%LOCKED  ; a read-only file is not deleted
        MOV  AH,41
        INT  21
        MOV  BX,AX
        MOV  CX,[%ATTR]
        INT  20
GONE    .DB  'GONE.TXT',0
OLD     .DB  'OLD.TXT',0
NEW     .DB  'NEW.TXT',0
LOCKED  .DB  'LOCKED.TXT',0
ATTR    .DW  0
)")));
  ASSERT_TRUE(run.Exited()) << run.Describe();
  EXPECT_FALSE(fs::exists(Inside / "GONE.TXT"));
  EXPECT_FALSE(fs::exists(Inside / "OLD.TXT"));
  EXPECT_EQ(Get(Inside / "NEW.TXT"), "y");
  EXPECT_EQ(run.Reg(Register::CX), 0x21);  // archive and read-only
  EXPECT_TRUE(run.Carry());
  EXPECT_EQ(run.Reg(Register::BX), 5);
  EXPECT_TRUE(fs::exists(Inside / "LOCKED.TXT"));
  EXPECT_EQ(fs::status(Inside / "LOCKED.TXT").permissions() & fs::perms::owner_write,
            fs::perms::none);
}

// A search lists the plain files whose names match, in the transfer area; folders only when
// asked for, and never links, FIFOs or names that are no DOS names.
TEST_F(Folder, FindFirstAndNext) {
  Put(Inside / "B.TXT", "bb");
  Put(Inside / "a.txt", "a");
  Put(Inside / "C.DAT", "c");
  Put(Inside / "longer-than-dos.txt", "no");
  fs::create_directory(Inside / "SUB");
  fs::create_symlink("B.TXT", Inside / "LINK.TXT");
  ::mkfifo((Inside / "PIPE.TXT").c_str(), 0600);
  const std::vector<std::uint8_t> image =
      Asm88(Programs(), "FIND", Program(R"(        MOV  DX,%PATTERN
        MOV  CX,[%ATTRS]
        MOV  AH,4E
        INT  21
        MOV  DI,300
NEXT    JC   %DONE
        MOV  SI,9E       ; the name in the transfer area at 80h
COPY    LODSB
        STOSB
        OR   AL,AL
        JNZ  %COPY
        MOV  B[DI-1],20
        MOV  AH,4F
        INT  21
        JMP  %NEXT
DONE    MOV  B[DI],0
        INT  20
PATTERN .DB  '*.TXT',0
ATTRS   .DW  0
)"));
  const ProgramRun run = RunIn(image);
  ASSERT_TRUE(run.Exited()) << run.Describe();
  EXPECT_EQ(run.Reg(Register::AX), 0x12);  // no more files
  EXPECT_EQ(run.Text(ProgramSegment, 0x300, 13), std::string("A.TXT B.TXT \0", 13));
  // The sizes and names of the last found stand in the area.
  EXPECT_EQ(run.Word(ProgramSegment, 0x80 + 0x1A), 2);
  EXPECT_EQ(run.Byte(ProgramSegment, 0x80 + 0x15), 0x20);
}

struct ConfinementCase {
  const char* Name;
  std::string DosName;
  int OpenError;        // function 3Dh
  int CreateError;      // function 3Ch
  int DeleteError;      // function 41h
  int RenameError;      // function 56h, from the name to OTHER.TXT
  int AttributesError;  // function 43h, setting read-only
};

void PrintTo(const ConfinementCase& c, std::ostream* os) { *os << c.Name; }

constexpr int PathNotFound = 3;
constexpr int FileNotFound = 2;
constexpr int AccessDenied = 5;

const std::vector<ConfinementCase> ConfinementCases = {
    {"ParentFolder", "..\\OUTSIDE.TXT", PathNotFound, PathNotFound, PathNotFound, PathNotFound,
     PathNotFound},
    {"ParentWithSlash", "../OUTSIDE.TXT", PathNotFound, PathNotFound, PathNotFound, PathNotFound,
     PathNotFound},
    {"RootOfDriveC", "C:\\OUTSIDE.TXT", PathNotFound, PathNotFound, PathNotFound, PathNotFound,
     PathNotFound},
    {"DosAbsolutePath", "\\ETC\\PASSWD", PathNotFound, PathNotFound, PathNotFound, PathNotFound,
     PathNotFound},
    {"LinuxAbsolutePath", "/etc/passwd", PathNotFound, PathNotFound, PathNotFound, PathNotFound,
     PathNotFound},
    {"OtherDrive", "D:OUTSIDE.TXT", PathNotFound, PathNotFound, PathNotFound, PathNotFound,
     PathNotFound},
    {"DotDot", "..", PathNotFound, PathNotFound, PathNotFound, PathNotFound, PathNotFound},
    {"LongerThanEightThree", "OUTSIDE-FILE.TXT", FileNotFound, AccessDenied, FileNotFound,
     FileNotFound, FileNotFound},
    {"LongExtension", "OUTSIDE.TEXT", FileNotFound, AccessDenied, FileNotFound, FileNotFound,
     FileNotFound},
    {"TwoDots", "A.B.C", FileNotFound, AccessDenied, FileNotFound, FileNotFound, FileNotFound},
    // Links are refused: one that points outside is never followed, not even to create the
    // file it points to; the link itself stays.
    {"LinkToAFileOutside", "LINK.TXT", AccessDenied, AccessDenied, AccessDenied, AccessDenied,
     AccessDenied},
    {"LinkToNothingOutside", "DANGLE.TXT", AccessDenied, AccessDenied, AccessDenied, AccessDenied,
     AccessDenied},
    {"LinkToTheFolderOutside", "UP", AccessDenied, AccessDenied, AccessDenied, AccessDenied,
     AccessDenied},
    {"Subfolder", "SUB", AccessDenied, AccessDenied, AccessDenied, AccessDenied, AccessDenied},
    {"Fifo", "PIPE", AccessDenied, AccessDenied, AccessDenied, AccessDenied, AccessDenied},
    // A device's name opens the device and makes no file; a device is no file to delete,
    // rename or change. The clock's time records are not provided.
    {"NullDevice", "NUL", 0, 0, AccessDenied, AccessDenied, AccessDenied},
    {"ConsoleWithAColon", "con:", 0, 0, AccessDenied, AccessDenied, AccessDenied},
    {"PrinterWithAnExtension", "Prn.Txt", 0, 0, AccessDenied, AccessDenied, AccessDenied},
    {"SerialPortOnDriveC", "C:COM1", 0, 0, AccessDenied, AccessDenied, AccessDenied},
    {"ClockDevice", "CLOCK$", AccessDenied, AccessDenied, AccessDenied, AccessDenied, AccessDenied},
    {"DeviceInAPath", "SUB\\NUL", PathNotFound, PathNotFound, PathNotFound, PathNotFound,
     PathNotFound},
};

class Confinement : public Folder, public ::testing::WithParamInterface<ConfinementCase> {};

TEST_P(Confinement, NothingOutsideIsTouched) {
  const ConfinementCase& c = GetParam();
  const fs::path outside = Root.Path() / "OUTSIDE.TXT";
  Put(outside, "outside");
  Put(Root.Path() / "outside-file.txt", "outside");
  fs::create_symlink("../OUTSIDE.TXT", Inside / "LINK.TXT");
  fs::create_symlink("../MADE.TXT", Inside / "DANGLE.TXT");
  fs::create_symlink("..", Inside / "UP");
  fs::create_directory(Inside / "SUB");
  ASSERT_EQ(::mkfifo((Inside / "PIPE").c_str(), 0600), 0);
  fs::permissions(outside, fs::perms::owner_read | fs::perms::owner_write);
  const auto before = fs::last_write_time(outside);

  const struct {
    const char* Operation;
    int Expected;
  } operations[] = {
      {"        MOV  AX,3D02\n        INT  21", c.OpenError},
      {"        MOV  CX,0\n        MOV  AH,3C\n        INT  21", c.CreateError},
      {"        MOV  AH,41\n        INT  21", c.DeleteError},
      {"        MOV  AH,56\n        INT  21", c.RenameError},
      {"        MOV  CX,1\n        MOV  AX,4301\n        INT  21", c.AttributesError},
  };
  int n = 0;
  for (const auto& op : operations) {
    const std::vector<std::uint8_t> image =
        Asm88(Programs(), "OP" + std::to_string(n++), OperationOn(op.Operation));
    ASSERT_FALSE(image.empty());
    const ProgramRun run = RunIn(image, {c.DosName});
    ASSERT_TRUE(run.Exited()) << op.Operation << "\n" << run.Describe();
    if (op.Expected == 0) {
      EXPECT_FALSE(run.Carry()) << op.Operation;
    } else {
      EXPECT_TRUE(run.Carry()) << op.Operation;
      EXPECT_EQ(run.Reg(Register::AX), op.Expected) << op.Operation;
    }
  }

  // Outside, everything is as it was; inside, the links and the FIFO stand.
  EXPECT_EQ(Get(outside), "outside");
  EXPECT_EQ(fs::last_write_time(outside), before);
  EXPECT_EQ(fs::status(outside).permissions() & fs::perms::owner_write, fs::perms::owner_write);
  EXPECT_EQ(Get(Root.Path() / "outside-file.txt"), "outside");
  EXPECT_FALSE(fs::exists(fs::symlink_status(Root.Path() / "MADE.TXT")));
  EXPECT_FALSE(fs::exists(Root.Path() / "OTHER.TXT"));
  EXPECT_EQ(NamesIn(Root.Path()),
            (std::vector<std::string>{"OUTSIDE.TXT", "inside", "outside-file.txt"}));
  EXPECT_TRUE(fs::is_symlink(Inside / "LINK.TXT"));
  EXPECT_TRUE(fs::is_symlink(Inside / "DANGLE.TXT"));
  EXPECT_TRUE(fs::is_symlink(Inside / "UP"));
  EXPECT_TRUE(fs::is_fifo(Inside / "PIPE"));
  EXPECT_EQ(NamesIn(Inside),
            (std::vector<std::string>{"DANGLE.TXT", "LINK.TXT", "PIPE", "SUB", "UP"}));
}

INSTANTIATE_TEST_SUITE_P(Files, Confinement, ::testing::ValuesIn(ConfinementCases),
                         [](const ::testing::TestParamInfo<ConfinementCase>& test) {
                           return std::string(test.param.Name);
                         });

TEST(DosNames, ParsedAsDosParsesThem) {
  const struct {
    const char* Text;
    bool Wildcards;
    NameFault Fault;
    const char* Name;
  } cases[] = {
      {"hello.txt", false, NameFault::None, "HELLO.TXT"},
      {"c:Hello.Txt", false, NameFault::None, "HELLO.TXT"},
      {"NAME.", false, NameFault::None, "NAME"},
      {"EIGHTCHR.EXT", false, NameFault::None, "EIGHTCHR.EXT"},
      {"$~!#%&'(.)-@", false, NameFault::None, "$~!#%&'(.)-@"},
      {"^_`{}.A", false, NameFault::None, "^_`{}.A"},
      {"NINECHARS.TXT", false, NameFault::NotDosName, ""},
      {"A B.TXT", false, NameFault::NotDosName, ""},
      {"A+B.TXT", false, NameFault::NotDosName, ""},
      {".TXT", false, NameFault::NotDosName, ""},
      {"", false, NameFault::NotDosName, ""},
      {"\xE9.TXT", false, NameFault::NotDosName, ""},
      {"*.TXT", false, NameFault::NotDosName, ""},
      {"*.TXT", true, NameFault::None, "*.TXT"},
      {"A?C", true, NameFault::None, "A?C"},
      {"SUB\\A.TXT", false, NameFault::Path, ""},
      {"B:A.TXT", false, NameFault::Path, ""},
  };
  for (const auto& c : cases) {
    std::string name;
    EXPECT_EQ(ParseDosName(c.Text, c.Wildcards, name), c.Fault) << c.Text;
    if (c.Fault == NameFault::None) {
      EXPECT_EQ(name, c.Name) << c.Text;
    }
  }
}

TEST(DosNames, DeviceNamesStandForTheirDevices) {
  const struct {
    const char* Text;
    const char* Device;  // none when the text names no device
  } cases[] = {
      {"NUL", "NUL"},        {"nul", "NUL"},       {"Con.Txt", "CON"},  {"PRN:", "PRN"},
      {"c:aux", "AUX"},      {"C:LPT1.", "LPT1"},  {"com4.x:", "COM4"}, {"clock$", "CLOCK$"},
      {"NULL", nullptr},     {"NU", nullptr},      {"NU?", nullptr},    {"NUL.TEXT", nullptr},
      {"SUB\\NUL", nullptr}, {"D:NUL", nullptr},   {"COM5", nullptr},   {"LPT4", nullptr},
      {"NUL::", nullptr},    {"NUL.A.B", nullptr},
  };
  for (const auto& c : cases) {
    const std::optional<DeviceName> device = DeviceNamed(c.Text);
    if (c.Device == nullptr) {
      EXPECT_FALSE(device) << c.Text << ": " << device->Name;
    } else {
      ASSERT_TRUE(device) << c.Text;
      EXPECT_EQ(device->Name, c.Device) << c.Text;
    }
  }
}

// What goes through a device opened by name: NUL gives the end of the file and takes
// everything; CON is the console; PRN and AUX write where handles 3 and 4 write. A file of the
// folder named like a device is not reached, nor found.
TEST_F(Folder, DevicesOpenedByName) {
  Put(Inside / "nul.txt", "a file");
  Put(Inside / "KEPT.TXT", "kept");
  RunSetup setup;
  setup.Input = {"typed\r\n"};
  const ProgramRun run = RunImage(Asm88(Programs(), "DEVICES", Program(R"(        MOV  DX,%NUL
        MOV  CX,0
        MOV  AH,3C       ; made anew, and nothing is made
        INT  21
        MOV  BX,AX
        MOV  DX,%TEXT
        MOV  CX,5
        MOV  AH,40
        INT  21
        MOV  [%NULOUT],AX
        MOV  DX,%NULTXT
        MOV  AX,3D00
        INT  21
        MOV  BX,AX
        MOV  DX,200
        MOV  CX,10
        MOV  AH,3F
        INT  21
        MOV  [%NULIN],AX
        MOV  DX,%CON
        MOV  AX,3D02
        INT  21
        MOV  BX,AX
        MOV  DX,%TEXT
        MOV  CX,5
        MOV  AH,40
        INT  21
        MOV  DX,210
        MOV  CX,10
        MOV  AH,3F
        INT  21
        MOV  [%CONIN],AX
        MOV  DX,%PRN
        MOV  AX,3D01
        INT  21
        MOV  BX,AX
        MOV  DX,%TEXT+5
        MOV  CX,1
        MOV  AH,40
        INT  21
        MOV  DX,%AUX
        MOV  AX,3D01
        INT  21
        MOV  BX,AX
        MOV  DX,%TEXT+6
        MOV  CX,1
        MOV  AH,40
        INT  21
        MOV  DX,%KEPT    ; no file can be renamed to a device's name
        MOV  DI,%NUL
        MOV  AH,56
        INT  21
        MOV  [%RENAMED],AX
        MOV  DX,%NUL
        MOV  AX,3D03     ; no such access
        INT  21
        MOV  [%BADOPEN],AX
        MOV  AX,[%NULOUT]
        MOV  BX,[%NULIN]
        MOV  CX,[%CONIN]
        MOV  DX,[%RENAMED]
        MOV  SI,[%BADOPEN]
        INT  20
NUL     .DB  'nul',0
NULTXT  .DB  'NUL.TXT',0
CON     .DB  'CON',0
PRN     .DB  'LPT1:',0
AUX     .DB  'aux.dat',0
KEPT    .DB  'KEPT.TXT',0
TEXT    .DB  'hellopa'
NULOUT  .DW  0
NULIN   .DW  0
CONIN   .DW  0
RENAMED .DW  0
BADOPEN .DW  0
)")),
                                  Inside, setup);
  ASSERT_TRUE(run.Exited()) << run.Describe();
  EXPECT_EQ(run.Reg(Register::AX), 5);  // all written to NUL
  EXPECT_EQ(run.Reg(Register::BX), 0);  // nothing read from it
  EXPECT_EQ(run.Reg(Register::CX), 7);  // the line typed, from standard input
  EXPECT_EQ(run.Text(ProgramSegment, 0x210, 7), "typed\r\n");
  EXPECT_EQ(run.Reg(Register::DX), AccessDenied);
  EXPECT_EQ(run.Reg(Register::SI), 0x0C);
  EXPECT_EQ(run.Out, "hello");
  EXPECT_EQ(run.Err, "pa");
  EXPECT_EQ(NamesIn(Inside), (std::vector<std::string>{"KEPT.TXT", "nul.txt"}));
  EXPECT_EQ(Get(Inside / "nul.txt"), "a file");
}

// A search for a device's name finds the device, as DOS 3 does, and only that; a search with
// wildcards finds no file of the folder named like a device.
TEST_F(Folder, SearchesFindDevicesByName) {
  Put(Inside / "CON.TXT", "hidden");
  Put(Inside / "A.TXT", "a");
  const std::vector<std::uint8_t> image =
      Asm88(Programs(), "FINDDEV", Program(R"(        MOV  DX,%DEVICE
        MOV  CX,0
        MOV  AH,4E
        INT  21
        JC   %DONE
        MOV  SI,95       ; what was found: attribute, time, date, size, name
        MOV  DI,300
        MOV  CX,16
        REP  MOVSB
        MOV  AH,4F
        INT  21
        MOV  [%NEXT],AX
        MOV  DX,%ALL
        MOV  CX,0
        MOV  AH,4E
        INT  21
        MOV  SI,9E
        MOV  DI,310
        MOV  CX,0D
        REP  MOVSB
        MOV  AH,4F
        INT  21
        MOV  AX,[%NEXT]
DONE    INT  20
DEVICE  .DB  'con.txt:',0
ALL     .DB  '*.TXT',0
NEXT    .DW  0
)"));
  const ProgramRun run = RunIn(image);
  ASSERT_TRUE(run.Exited()) << run.Describe();
  EXPECT_EQ(run.Reg(Register::AX), 0x12);  // nothing after the device
  // The device's attribute, the time of the run's clock (24 December 2026, 13:45:30), size 0.
  EXPECT_EQ(run.Byte(ProgramSegment, 0x300), 0x40);
  EXPECT_EQ(run.Word(ProgramSegment, 0x301), 0x6DAF);
  EXPECT_EQ(run.Word(ProgramSegment, 0x303), 0x5D98);
  EXPECT_EQ(run.Word(ProgramSegment, 0x305), 0);
  EXPECT_EQ(run.Text(ProgramSegment, 0x309, 4), std::string("CON\0", 4));
  EXPECT_EQ(run.Text(ProgramSegment, 0x310, 6), std::string("A.TXT\0", 6));
  EXPECT_TRUE(run.Carry());  // and A.TXT alone of the folder
}

TEST(DosNames, PatternsMatchAsDosMatchesThem) {
  const struct {
    const char* Pattern;
    const char* Name;
    bool Matches;
  } cases[] = {
      {"*.*", "A.TXT", true},       {"*.*", "NOEXT", true},          {"*", "NOEXT", true},
      {"*", "A.TXT", false},        {"*.TXT", "LONGNAME.TXT", true}, {"A*.T?T", "ABC.TXT", true},
      {"A*.T?T", "BBC.TXT", false}, {"??.TXT", "A.TXT", true},       {"??.TXT", "ABC.TXT", false},
      {"AB*CD.X", "ABZZ.X", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Matches(CompareForm(c.Pattern), CompareForm(c.Name)), c.Matches)
        << c.Pattern << " " << c.Name;
  }
}

TEST(DosStamps, DateAndTimeRoundTrip) {
  const DosStamp stamp{static_cast<std::uint16_t>(13 << 11 | 45 << 5 | 15),
                       static_cast<std::uint16_t>(46 << 9 | 12 << 5 | 24)};
  const DosStamp back = StampOf(SecondsOf(stamp));
  EXPECT_EQ(back.Time, stamp.Time);
  EXPECT_EQ(back.Date, stamp.Date);
  // Before 1980 DOS has no dates: the first it has.
  EXPECT_EQ(StampOf(0).Date, 0x21);
}

TEST_F(Folder, FileStampGetAndSet) {
  Put(Inside / "STAMP.TXT", "x");
  const ProgramRun run = RunIn(Asm88(Programs(), "STAMP", Program(R"(        MOV  DX,%NAME
        MOV  AX,3D02
        INT  21
        MOV  BX,AX
        MOV  CX,6DAF     ; 13:45:30
        MOV  DX,5D98     ; 24 December 2026
        MOV  AX,5701
        INT  21
        MOV  AX,5700
        INT  21
        INT  20
NAME    .DB  'STAMP.TXT',0
)")));
  ASSERT_TRUE(run.Exited()) << run.Describe();
  EXPECT_FALSE(run.Carry());
  EXPECT_EQ(run.Reg(Register::CX), 0x6DAF);
  EXPECT_EQ(run.Reg(Register::DX), 0x5D98);
  struct stat status {};
  ASSERT_EQ(::stat((Inside / "STAMP.TXT").c_str(), &status), 0);
  EXPECT_EQ(StampOf(status.st_mtime).Date, 0x5D98);
  EXPECT_EQ(StampOf(status.st_mtime).Time, 0x6DAF);
}

TEST_F(Folder, HandlesRunOutAtTwenty) {
  Put(Inside / "MANY.TXT", "x");
  const ProgramRun run = RunIn(Asm88(Programs(), "MANY", Program(R"(        MOV  CX,10
AGAIN   MOV  DX,%NAME
        MOV  AX,3D00
        INT  21
        JC   %FULL
        LOOP %AGAIN
FULL    INT  20
NAME    .DB  'MANY.TXT',0
)")));
  ASSERT_TRUE(run.Exited()) << run.Describe();
  EXPECT_TRUE(run.Carry());
  EXPECT_EQ(run.Reg(Register::AX), 4);
  EXPECT_EQ(run.Reg(Register::CX), 0x10 - 15);  // 15 handles beside the five standard ones
}

}  // namespace
}  // namespace asm88::run88
