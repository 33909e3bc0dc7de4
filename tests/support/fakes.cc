#include "support/fakes.h"

#include <stdexcept>
#include <string>

namespace asm88 {

ScriptedKeyboard::ScriptedKeyboard(bool holdOn, std::initializer_list<Event> script)
    : Hold(holdOn), Script(script) {}

void ScriptedKeyboard::TakeKey() {
  if (Waiting <= 0) throw std::logic_error("scripted keyboard: key taken while none is waiting");
  --Waiting;
  ++TakenCount;
  if (WaitedSinceTake) ++WaitedTakes;
  WaitedSinceTake = false;
}

void ScriptedKeyboard::Wait() {
  ++WaitCount;
  WaitedSinceTake = true;
  if (Script.empty()) {
    throw std::runtime_error("scripted keyboard: a pause waits with the script used up (after " +
                             std::to_string(TakenCount) + " keys taken)");
  }
  Event next = Script.front();
  Script.pop_front();
  switch (next) {
    case Event::HoldOn: Hold = true; break;
    case Event::HoldOff: Hold = false; break;
    case Event::Key: ++Waiting; break;
  }
}

}  // namespace asm88
