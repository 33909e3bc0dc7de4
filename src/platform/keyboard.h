#pragma once

// The keyboard of the listing pause: the hold switch and key presses.

namespace asm88 {

// The hold switch and key presses of the listing pause.
class Keyboard {
 public:
  virtual ~Keyboard() = default;
  // The hold switch (Scroll Lock or its stand-in), asked at every pause point
  // and again while a pause waits: switching it off lets that pause go on.
  virtual bool HoldOn() = 0;
  virtual bool KeyAvailable() = 0;  // a key press is waiting
  virtual void TakeKey() = 0;       // removes one waiting key press
  virtual void Wait() {}            // lets time pass while a pause polls
};

// Never held and never waits: for runs without a terminal on standard input.
class NoKeyboard : public Keyboard {
 public:
  bool HoldOn() override { return false; }
  bool KeyAvailable() override { return false; }
  void TakeKey() override {}
};

}  // namespace asm88
