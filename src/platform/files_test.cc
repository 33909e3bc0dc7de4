#include "platform/files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/signals.h"
#include "support/run_harness.h"

namespace asm88 {
namespace {

using asm88::testing::ScratchDir;

TEST(PlatformFiles, ReadsEveryByteOneAtATimeIncludingNulAndEndOfFileMark) {
  ScratchDir dir;
  std::string bytes = std::string("A\r\n\0\x1a\xff", 6);
  // Longer than one buffer, so that refilling is part of the read.
  for (int n = 0; n < 40000; ++n) bytes += static_cast<char>(n % 251);
  dir.Write("IN.ASM", bytes);
  InputFile in(dir.File("IN.ASM"));
  std::string read;
  while (!in.AtEnd()) read += static_cast<char>(in.ReadByte());
  EXPECT_EQ(read, bytes);
  EXPECT_TRUE(in.AtEnd());
  EXPECT_EQ(in.ReadByte(), 0x1A);  // past the end: the end-of-file mark, never stale data

  dir.Write("EMPTY.ASM", "");
  InputFile empty(dir.File("EMPTY.ASM"));
  EXPECT_TRUE(empty.AtEnd());
}

TEST(PlatformFiles, FailuresNameTheFileTheOperationAndTheErrorNumber) {
  ScratchDir dir;
  std::string missing = dir.File("NOTHERE.ASM");
  try {
    InputFile in(missing);
    FAIL() << "opened a missing file";
  } catch (const FileError& error) {
    EXPECT_EQ(error.ErrorNumber, 2);
    EXPECT_EQ(error.Operation, "open");
    EXPECT_EQ(error.Path, missing);
  }
  try {
    InputFile in(dir.Path().string());  // a folder opens but cannot be read
    in.AtEnd();
    FAIL() << "read a folder";
  } catch (const FileError& error) {
    EXPECT_EQ(error.ErrorNumber, EISDIR);
    EXPECT_EQ(error.Operation, "read");
  }
  try {
    OutputFile out(dir.File("NO/SUCH/FOLDER.COM"));
    FAIL() << "created a file in a missing folder";
  } catch (const FileError& error) {
    EXPECT_EQ(error.ErrorNumber, ENOENT);
    EXPECT_EQ(error.Operation, "create");
  }
}

TEST(PlatformFiles, WritesReplaceTheFileAndReachItByClose) {
  ScratchDir dir;
  dir.Write("OUT.COM", "an older and longer content");
  OutputFile out(dir.File("OUT.COM"));
  // Opened, a file keeps what it holds until it is emptied.
  EXPECT_EQ(dir.Read("OUT.COM"), "an older and longer content");
  out.Empty();
  EXPECT_EQ(dir.Read("OUT.COM"), "");
  std::string bytes;
  for (int n = 0; n < 70000; ++n) bytes += static_cast<char>(n % 256);
  out.Write(bytes.substr(0, 100));
  for (std::size_t n = 100; n < 20000; ++n) out.WriteByte(static_cast<std::uint8_t>(bytes[n]));
  out.Write(std::string_view(bytes).substr(20000));  // more than one block at once
  out.Flush();
  EXPECT_EQ(dir.Read("OUT.COM"), bytes);
  out.Write("\r\n");
  out.Close();
  EXPECT_EQ(dir.Read("OUT.COM"), bytes + "\r\n");
  out.Close();  // a second close does nothing
  EXPECT_THROW(out.WriteByte(0), FileError);

  {
    OutputFile unclosed(dir.File("KEPT.DMP"));
    unclosed.Write("kept\r\n");
  }
  EXPECT_EQ(dir.Read("KEPT.DMP"), "kept\r\n");
}

// Lines of every length up to a screen row and more, so that their ends fall at and around each
// block's end: the file holds them whole and in order, as byte by byte writes would.
TEST(PlatformFiles, LinesReachTheFileWholeWhereverABlockEnds) {
  ScratchDir dir;
  OutputFile out(dir.File("OUT.DMP"));
  std::string expected;
  for (int n = 0; n < 3000; ++n) {
    std::string line(static_cast<std::size_t>(n % 90), static_cast<char>('A' + n % 26));
    out.WriteLine(line);
    expected += line + "\r\n";
    if (n == 1000) {
      out.Write("between");
      expected += "between";
    }
  }
  out.Close();
  EXPECT_EQ(dir.Read("OUT.DMP"), expected);
  EXPECT_THROW(out.WriteLine("closed"), FileError);
  OutputFile full("/dev/full");
  EXPECT_THROW(
      {
        for (int n = 0; n < 1000; ++n) full.WriteLine(std::string(80, 'x'));
      },
      FileError);
}

TEST(PlatformFiles, AFullDeviceReportsItsErrorNumber) {
  OutputFile out("/dev/full");
  out.WriteByte('x');
  try {
    out.Close();
    FAIL() << "a write to a full device went through";
  } catch (const FileError& error) {
    EXPECT_EQ(error.ErrorNumber, ENOSPC);
    EXPECT_EQ(error.Operation, "write");
    EXPECT_EQ(error.Path, "/dev/full");
  }
  // Big writes fail as they go, not only at the end.
  OutputFile big("/dev/full");
  EXPECT_THROW(
      {
        for (int n = 0; n < 100000; ++n) big.WriteByte(0);
      },
      FileError);
  OutputFile bigger("/dev/full");
  EXPECT_THROW(bigger.Write(std::string(100000, '\0')), FileError);
}

// Counts the waits of a source and lets the test act at each.
class WaitRecorder : public InputWaitObserver {
 public:
  WaitRecorder(int& waits, int& wakes, std::function<void()> onWait, std::function<void()> onWake)
      : Waits(waits), Wakes(wakes), OnWait(std::move(onWait)), OnWake(std::move(onWake)) {}
  void BeforeWaiting() override {
    ++Waits;
    if (OnWait) OnWait();
  }
  void Woken() override {
    ++Wakes;
    if (OnWake) OnWake();
  }

 private:
  int& Waits;
  int& Wakes;
  std::function<void()> OnWait;
  std::function<void()> OnWake;
};

std::string ReadAll(InputFile& in) {
  std::string read;
  while (!in.AtEnd()) read += static_cast<char>(in.ReadByte());
  return read;
}

class SourceFifo : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(::mkfifo(Dir.File("IN.ASM").c_str(), 0600), 0); }
  void TearDown() override {
    if (Writer >= 0) ::close(Writer);
  }
  // The reader has the FIFO open, so this never waits.
  void OpenWriter() { Writer = ::open(Dir.File("IN.ASM").c_str(), O_WRONLY | O_NONBLOCK); }
  void Send(const std::string& bytes) const {
    ASSERT_EQ(::write(Writer, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  void CloseWriter() {
    ::close(Writer);
    Writer = -1;
  }
  testing::ScratchDir Dir;
  int Writer = -1;
  int Waits = 0;
  int Wakes = 0;
};

TEST_F(SourceFifo, OpensWithoutAWriterAndSaysBeforeEachWaitForData) {
  // No writer yet is no end of the source: the writer comes while the reader
  // waits, and its leaving ends the source.
  InputFile in(Dir.File("IN.ASM"), std::make_unique<WaitRecorder>(
                                       Waits, Wakes,
                                       [&] {
                                         if (Writer >= 0) return CloseWriter();
                                         OpenWriter();
                                         Send("AB\r\n");
                                       },
                                       nullptr));
  EXPECT_EQ(ReadAll(in), "AB\r\n");
  EXPECT_EQ(Waits, 2);
  EXPECT_EQ(Wakes, 0);
}

TEST_F(SourceFifo, ARequestWhileWaitingIsPassedOnAndCanEndTheRead) {
  SignalHandlers handlers;
  SignalBreak requests;
  struct Ended {};
  InputFile in(Dir.File("IN.ASM"), std::make_unique<WaitRecorder>(
                                       Waits, Wakes,
                                       [&] {
                                         OpenWriter();
                                         std::raise(SIGTERM);
                                       },
                                       [&] { throw Ended{}; }));
  EXPECT_THROW(in.AtEnd(), Ended);
  EXPECT_EQ(Wakes, 1);
  EXPECT_TRUE(requests.BreakRequested());
}

TEST_F(SourceFifo, ARequestLetPassDoesNotWakeTheWaitAgain) {
  SignalHandlers handlers;
  SignalBreak requests;
  InputFile in(Dir.File("IN.ASM"), std::make_unique<WaitRecorder>(
                                       Waits, Wakes,
                                       [&] {
                                         if (Writer >= 0) return CloseWriter();
                                         OpenWriter();
                                         std::raise(SIGINT);
                                       },
                                       [&] { Send("X"); }));
  EXPECT_EQ(ReadAll(in), "X");
  EXPECT_EQ(Wakes, 1);
  EXPECT_TRUE(requests.BreakRequested());
}

TEST(PlatformFiles, ARegularSourceNeverWaits) {
  testing::ScratchDir dir;
  dir.Write("IN.ASM", " NOP\r\n");
  int waits = 0;
  int wakes = 0;
  InputFile in(dir.File("IN.ASM"), std::make_unique<WaitRecorder>(waits, wakes, nullptr, nullptr));
  EXPECT_EQ(ReadAll(in), " NOP\r\n");
  EXPECT_EQ(waits, 0);
}

TEST(PlatformFiles, EveryNameOfOneFileGivesItsIdentity) {
  ScratchDir dir;
  dir.Write("A.ASM", "a");
  dir.Write("B.ASM", "a");
  std::filesystem::create_symlink("A.ASM", dir.File("SOFT.DMP"));
  std::filesystem::create_hard_link(dir.File("A.ASM"), dir.File("HARD.COM"));
  std::optional<FileIdentity> a = IdentityOf(dir.File("A.ASM"));
  ASSERT_TRUE(a.has_value());
  EXPECT_EQ(IdentityOf(dir.File("SOFT.DMP")), a);
  EXPECT_EQ(IdentityOf(dir.File("HARD.COM")), a);
  EXPECT_NE(IdentityOf(dir.File("B.ASM")), a);  // the same bytes are not the same file
  EXPECT_FALSE(IdentityOf(dir.File("NONE.COM")).has_value());
  EXPECT_EQ(InputFile(dir.File("SOFT.DMP")).Identity(), *a);
  EXPECT_EQ(OutputFile(dir.File("HARD.COM")).Identity(), *a);
  EXPECT_EQ(dir.Read("A.ASM"), "a");  // opening to write cut nothing
}

// What a refused run opened goes back to how it was: a file that was there stays as it was, a
// file the opening made goes, also when a link to no file yet made it.
TEST(PlatformFiles, AbandonTakesAwayOnlyWhatTheOpeningMade) {
  ScratchDir dir;
  dir.Write("OLD.DMP", "old");
  OutputFile old(dir.File("OLD.DMP"));
  old.Write("new");
  old.Abandon();
  EXPECT_EQ(dir.Read("OLD.DMP"), "old");

  OutputFile made(dir.File("NEW.DMP"));
  EXPECT_TRUE(dir.Exists("NEW.DMP"));
  made.Abandon();
  EXPECT_FALSE(dir.Exists("NEW.DMP"));

  std::filesystem::create_symlink("TARGET.ASM", dir.File("LINK.DMP"));
  OutputFile through(dir.File("LINK.DMP"));
  EXPECT_TRUE(dir.Exists("TARGET.ASM"));
  EXPECT_EQ(IdentityOf(dir.File("TARGET.ASM")), through.Identity());
  through.Abandon();
  EXPECT_FALSE(dir.Exists("TARGET.ASM"));
  EXPECT_TRUE(std::filesystem::is_symlink(dir.File("LINK.DMP")));
  EXPECT_THROW(through.WriteByte(0), FileError);
}

}  // namespace
}  // namespace asm88
