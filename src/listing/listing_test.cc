#include "listing/listing.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/run_stop.h"
#include "support/fakes.h"
#include "support/run_harness.h"

namespace asm88 {
namespace {

using asm88::testing::Harness;

TEST(ListingHexDigit, GivesUpperCaseDigitsAndListsWordsAndBytesWithLeadingZeros) {
  const std::string digits = "0123456789ABCDEF";
  for (unsigned n = 0; n < 16; ++n) EXPECT_EQ(HexDigit(n), digits[n]) << n;
  EXPECT_EQ(HexWord(0x2F0A) + HexByte(0x0B) + HexWord(0x0000) + HexByte(0xFF) + HexWord(0xFFFF),
            "2F0A0B0000FFFFFF");
}

// A listing in dump mode over a screen of its own, the dump in a scratch file.
class ListingCapture : public ::testing::Test {
 protected:
  ListingCapture() : Setup(5) {
    Listing = std::make_unique<ListingState>(Setup.Display, *Setup.Keys, nullptr);
    Listing->OutputMode = true;
    Listing->DumpFile = std::make_unique<OutputFile>(Setup.PathOf("T.DMP"));
    Setup.Display.ClearScreen();
  }
  std::string Dump() {
    Listing->DumpFile->Flush();
    return Setup.Dir.Read("T.DMP");
  }
  Screen& Display() { return Setup.Display; }
  Harness Setup;
  std::unique_ptr<ListingState> Listing;
};

TEST_F(ListingCapture, CopiesTheRowAboveTheCursorWithoutTrailingBlanks) {
  Display().Write("A  B   ");
  Display().EndLine();
  asm88::CaptureScreenLine(*Listing);
  Display().EndLine();  // an empty row
  asm88::CaptureScreenLine(*Listing);
  Display().Write(std::string(79, '-') + "|");  // to column 80, which wraps
  asm88::CaptureScreenLine(*Listing);
  asm88::CaptureScreenLine(*Listing);  // a second call copies the same row again
  std::string full = std::string(79, '-') + "|";
  EXPECT_EQ(Dump(), "A  B\r\n\r\n" + full + "\r\n" + full + "\r\n");
  // Nothing on the screen moved.
  EXPECT_EQ(Display().CursorColumn(), 1);
  EXPECT_EQ(Display().CursorRow(), 4);
  EXPECT_EQ(Display().RowText(3), full);
}

TEST_F(ListingCapture, AWrappedLineIsKeptWholeAndOddBytesCountAsNotBlank) {
  // A blank in column 80 stays inside the line; an 80-column line's end has no row of its own.
  std::string header = "ASSEMBLY OF  \"" + std::string(65, 'P') + " " + std::string(24, 'P');
  Display().Write(header);
  Display().EndLine();
  asm88::CaptureScreenLine(*Listing);
  Display().Write(std::string(80, 'e'));
  Display().EndLine();
  asm88::CaptureScreenLine(*Listing);
  Display().Write(std::string("a\t\0", 3));
  Display().EndLine();
  asm88::CaptureScreenLine(*Listing);
  EXPECT_EQ(Dump(), header + "\r\n" + std::string(80, 'e') + "\r\n" + std::string("a\t\0\r\n", 5));
}

// A keyboard whose every wait first looks at what the dump file holds on disk.
class DumpLookingKeyboard : public ScriptedKeyboard {
 public:
  explicit DumpLookingKeyboard(const testing::ScratchDir& dir)
      : ScriptedKeyboard(true, {Event::Key}), Dir(dir) {}
  void Wait() override {
    Seen.push_back(Dir.Read("T.DMP"));
    ScriptedKeyboard::Wait();
  }
  std::vector<std::string> Seen;

 private:
  const testing::ScratchDir& Dir;
};

TEST_F(ListingCapture, EveryLineCapturedIsInTheFileWhileAPauseWaits) {
  DumpLookingKeyboard keys(Setup.Dir);
  ListingState held(Setup.Display, keys, nullptr);
  held.OutputMode = true;
  held.DumpFile = std::move(Listing->DumpFile);
  for (const char* line : {"ONE", "TWO"}) {
    Display().Write(line);
    Display().EndLine();
    asm88::CaptureScreenLine(held);
  }
  asm88::ScrollLockPause(held);
  EXPECT_EQ(keys.Seen, std::vector<std::string>{"ONE\r\nTWO\r\n"});
  EXPECT_EQ(keys.KeysTaken(), 1);
}

TEST_F(ListingCapture, FlushPutsTheLinesOnDiskAndAFailedWriteThrows) {
  Display().Write("ONE");
  Display().EndLine();
  asm88::CaptureScreenLine(*Listing);
  asm88::FlushDump(*Listing);
  EXPECT_EQ(Setup.Dir.Read("T.DMP"), "ONE\r\n");
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  Listing->DumpFile = std::make_unique<OutputFile>("/dev/full");
  asm88::CaptureScreenLine(*Listing);
  EXPECT_THROW(asm88::FlushDump(*Listing), FileError);
}

TEST_F(ListingCapture, DoesNothingOutsideDumpMode) {
  Listing->OutputMode = false;
  Display().Write("listed");
  Display().EndLine();
  asm88::CaptureScreenLine(*Listing);
  EXPECT_EQ(Dump(), "");
  // Dump mode with the file not there (yet) writes nowhere rather than failing.
  Listing->OutputMode = true;
  std::unique_ptr<OutputFile> kept = std::move(Listing->DumpFile);
  asm88::CaptureScreenLine(*Listing);
  Listing->DumpFile = std::move(kept);
  EXPECT_EQ(Dump(), "");
}

// Counts the flushes, which must come before the program waits.
struct FlushCounter : ScreenObserver {
  int Flushes = 0;
  void Flush() override { ++Flushes; }
};

class ListingPause : public ::testing::Test {
 protected:
  ListingPause() {
    Setup.Keys = &Keys;
    Setup.Display.SetObserver(&Flushes);
    Listing = std::make_unique<ListingState>(Setup.Display, *Setup.Keys, nullptr);
  }
  void Pause() { asm88::ScrollLockPause(*Listing); }
  Harness Setup;
  ScriptedKeyboard Keys;
  FlushCounter Flushes;
  std::unique_ptr<ListingState> Listing;
};

TEST_F(ListingPause, HoldOffNeverWaitsNorTakesKeys) {
  Keys.PressKey();
  for (int n = 0; n < 3; ++n) Pause();
  EXPECT_EQ(Keys.Waits(), 0);
  EXPECT_EQ(Keys.KeysTaken(), 0);
  EXPECT_EQ(Keys.KeysWaiting(), 1);
  EXPECT_EQ(Flushes.Flushes, 0);
}

TEST_F(ListingPause, HoldOnTakesExactlyOneKeyPerPause) {
  using Event = ScriptedKeyboard::Event;
  Keys.SetHold(true);
  Keys.Add(Event::Key);
  Keys.Add(Event::Key);
  Keys.Add(Event::Key);
  Pause();
  EXPECT_EQ(Keys.KeysTaken(), 1);
  EXPECT_EQ(Keys.ScriptLeft(), 2u);
  EXPECT_EQ(Flushes.Flushes, 1);  // the screen is shown before the wait
  Pause();
  Pause();
  EXPECT_EQ(Keys.KeysTaken(), 3);
  EXPECT_EQ(Keys.PausesThatWaited(), 3);
  // The script is used up: a fourth pause would wait for ever, and says so.
  EXPECT_THROW(Pause(), std::runtime_error);
}

TEST_F(ListingPause, AKeyTypedAheadLetsTheNextPausePassAtOnce) {
  Keys.SetHold(true);
  Keys.PressKey(2);
  Pause();
  Pause();
  EXPECT_EQ(Keys.Waits(), 0);
  EXPECT_EQ(Keys.KeysTaken(), 2);
  EXPECT_EQ(Keys.PausesThatWaited(), 0);
}

TEST_F(ListingPause, SwitchingTheHoldOffWhileWaitingLetsThisPauseGoOnWithoutAKey) {
  using Event = ScriptedKeyboard::Event;
  Keys.SetHold(true);
  Keys.Add(Event::HoldOn);  // a wait that brings nothing
  Keys.Add(Event::HoldOff);
  Pause();
  EXPECT_EQ(Keys.Waits(), 2);
  EXPECT_EQ(Keys.KeysTaken(), 0);
  Keys.PressKey();
  Pause();  // hold off now: no wait at all, and the key stays typed ahead
  EXPECT_EQ(Keys.Waits(), 2);
  EXPECT_EQ(Keys.KeysWaiting(), 1);
}

struct OnlyBreak : BreakCheck {
  bool Pending = false;
  bool BreakRequested() override {
    bool was = Pending;
    Pending = false;
    return was;
  }
};

TEST_F(ListingPause, ABreakWhileWaitingStopsTheRun) {
  using Event = ScriptedKeyboard::Event;
  OnlyBreak breakKey;
  Setup.Display.SetBreakCheck(&breakKey);
  Keys.SetHold(true);
  Keys.Add(Event::HoldOn);  // a wait that brings no key
  Keys.Add(Event::HoldOn);
  breakKey.Pending = true;
  EXPECT_THROW(Pause(), RunStop);
  EXPECT_EQ(Setup.Display.RowText(1).substr(0, 3), "^C ");
}

}  // namespace
}  // namespace asm88
