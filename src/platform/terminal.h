#pragma once

#include <signal.h>
#include <termios.h>

#include <cstdint>
#include <span>

#include "platform/clock.h"
#include "platform/console.h"
#include "platform/keyboard.h"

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

// The terminal's input in raw mode (no echo, no line buffering, Ctrl-S and
// Ctrl-Q passed through, Ctrl-C still a signal) while it lives.
class RawInputMode {
 public:
  // With `guarded`, exit and fatal signals also put the saved mode back.
  RawInputMode(int fd, bool guarded);
  ~RawInputMode();
  RawInputMode(const RawInputMode&) = delete;
  RawInputMode& operator=(const RawInputMode&) = delete;
  bool Active() const { return Applied; }
  void Restore();  // keys typed and not taken are dropped, not left to the shell

 private:
  int Descriptor;
  bool Guarded;
  bool Applied = false;
  termios Saved{};
};

// Tells when input has arrived on a terminal, so that it need not be asked at
// every pause point: the kernel raises a signal on a descriptor of our own.
// One at a time; without it (the terminal cannot be opened again) every ask
// says that input may have come.
class InputArrival {
 public:
  explicit InputArrival(int fd);
  ~InputArrival();
  InputArrival(const InputArrival&) = delete;
  InputArrival& operator=(const InputArrival&) = delete;
  bool Take();  // true once after input arrived, and at the first ask

 private:
  int Own = -1;
  struct sigaction Previous {};
};

// The keyboard of a terminal on standard input: the hold switch is Scroll Lock
// on a Linux console, or else switched by Ctrl-S (on) and Ctrl-Q (off). A
// pause point with nothing typed costs no system call: the terminal is read
// when input arrives, Scroll Lock looked at once a millisecond at most.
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
  InputArrival Arrival;
  bool MoreWaiting = false;
  bool Closed = false;
  int BreaksSeen = 0;
  KeyInput Input;
};

// The text that puts a terminal's attributes and line wrap back, written on
// the way out by the renderer.
inline constexpr char TerminalResetSequence[] = "\x1b[0m\x1b[?7h";

}  // namespace asm88
