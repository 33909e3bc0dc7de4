#pragma once

// The terminal the listing runs on: what it is, its modes while the listing runs, and the keys of
// the hold switch on a Linux console.

#include <signal.h>
#include <termios.h>

#include <cstdint>
#include <span>

#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/screen.h"

namespace asm88 {

bool IsTerminal(int fd);

// The rows of the terminal on fd, or 25 when it tells none.
int TerminalRows(int fd);

// What the renderer needs to know of the terminal it writes to.
struct TerminalTraits {
  int Columns = 80;              // 0 when it tells none
  bool LinuxConsole = false;     // Scroll Lock stops its output
  bool LineFeedReturns = false;  // the line discipline makes "\n" a "\r\n"
};
TerminalTraits TraitsOf(int fd);

// For a terminal of `columns`, narrower than the listing, the notice that its
// rows were cut, written to `errorFd` when that is the terminal `screenFd`
// shows: after the run, so that the listing neither holds it nor wipes it.
void NoticeCutRows(int columns, int screenFd, int errorFd);

// A Linux virtual console reports its keyboard lights, Scroll Lock among them.
bool IsLinuxConsole(int fd);
bool ScrollLockLit(int fd);

// Key presses and the hold switch as bytes arrive from a terminal. Ctrl-S and
// Ctrl-Q only switch the hold; a cursor or function key (an escape sequence)
// and a UTF-8 character count as one key press each, as does any other byte.
class KeyInput {
 public:
  // Like the PC's keyboard buffer, a few keys are kept; more are dropped.
  static constexpr int KeysKeptMax = 15;

  void Feed(std::span<const std::uint8_t> bytes);  // the bytes of one read
  bool Hold() const { return HoldSwitch; }
  int Keys() const { return KeyCount; }
  void TakeKey() {
    if (KeyCount > 0) --KeyCount;
  }
  int BreaksTyped() const { return Breaks; }

 private:
  bool HoldSwitch = false;
  int KeyCount = 0;
  int Breaks = 0;
};

// Sets the mode of a terminal while it lives and puts back the one it found. Nothing typed is
// dropped: what no one read is left for the shell. A terminal of which the program is not the
// foreground job (a job in the background) is left alone.
class TerminalMode {
 public:
  ~TerminalMode();
  TerminalMode(const TerminalMode&) = delete;
  TerminalMode& operator=(const TerminalMode&) = delete;
  bool Active() const { return Applied; }
  void Restore();

 protected:
  // With `guarded`, exit and fatal signals also put the saved mode back.
  TerminalMode(int fd, bool guarded);
  // Applies the saved mode as `change` makes it.
  template <typename Change>
  void Apply(Change change) {
    if (!Found) return;
    termios mode = Saved;
    change(mode);
    Take(mode);
  }

 private:
  void Take(const termios& mode);
  int Descriptor;
  bool Guarded;
  bool Found = false;
  bool Applied = false;
  termios Saved{};
};

// The terminal's input in raw mode (no echo, no line buffering, Ctrl-S and
// Ctrl-Q passed through, Ctrl-C still a signal), for a program that reads
// every key.
class RawInputMode : public TerminalMode {
 public:
  RawInputMode(int fd, bool guarded);
};

// The terminal that shows the live listing: no echo, so that keys typed
// during the run neither break into the listing nor draw a ^C into a row, and
// the terminal's own flow control, so that Ctrl-S holds the listing (its output
// stops) and Ctrl-Q lets it go on. Keys are not read, and stay for the shell,
// also when Ctrl-C breaks the run (no flush at a break).
// With `keysOneByOne` (a Linux console, where a key steps a held listing on)
// they are passed on as they are typed, not as lines.
class ListingTerminalMode : public TerminalMode {
 public:
  ListingTerminalMode(int fd, bool guarded, bool keysOneByOne);
};

// Whether two descriptors are the same terminal.
bool SameTerminal(int fd, int other);

// The hold switch of a Linux console (Scroll Lock), whose keys let a held
// listing go on one pause point each. Keys are taken only while the listing
// is held, and only when nothing was typed ahead as the hold began, so that no
// key meant for the shell is taken. A pause point while the hold is off costs
// no system call but, once a millisecond at most, a look at Scroll Lock.
class TerminalKeyboard : public Keyboard {
 public:
  TerminalKeyboard(int fd, MonotonicClock& time);
  bool HoldOn() override;
  bool KeyAvailable() override;
  void TakeKey() override { Input.TakeKey(); }
  void Wait() override;

 private:
  static constexpr std::int64_t ScrollLockEvery = 1000;  // microseconds
  void ReadWaiting();
  bool ScrollLockOn();
  int Descriptor;
  MonotonicClock& Time;
  bool LinuxConsole;
  bool ScrollLock = false;
  std::int64_t ScrollLockSeen;
  bool Held = false;
  bool StepKeys = false;  // for this hold: nothing was typed ahead as it began
  bool Closed = false;
  int BreaksSeen = 0;
  KeyInput Input;
};

// The text that puts a terminal's attributes and line wrap back, written on
// the way out by the renderer.
inline constexpr char TerminalResetSequence[] = "\x1b[0m\x1b[?7h";

}  // namespace asm88
