#include "run88/dos_console.h"

#include <signal.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace asm88::run88 {

namespace {

constexpr std::size_t PendingMax = 4096;
constexpr int TabStop = 8;
// A read of handle 0 at a terminal edits a line as long as DOS's buffer for it.
constexpr int HandleLineRoom = 127;

bool Extended(const PcKey& key) { return key.Ascii == 0 || (key.Ascii == 0xE0 && key.Scan != 0); }

}  // namespace

DosConsole::DosConsole(Machine& machine, TextScreen& screen, PcKeyboard& keyboard, Devices& devices)
    : Pc(machine), Screen(screen), Keys(keyboard), Outside(devices) {}

void DosConsole::Send(Output& to, std::string_view bytes) {
  if (bytes.empty() || WriteFailed) return;
  const int error = to.Write(bytes);
  if (error == 0) return;
  WriteFailed = true;
  // Nobody reads any more: the program ends as a program that writes to a closed pipe does.
  Failure = error == EPIPE
                ? RunEnd::BySignal(SIGPIPE)
                : RunEnd::Failure(std::string("cannot write ") +
                                      (&to == &Outside.Out ? "standard output" : "standard error") +
                                      ": " + std::strerror(error),
                                  Pc.Current());
  Pc.End(*Failure);
}

void DosConsole::Write(std::string_view bytes) {
  const int page = Screen.ActivePage();
  for (char c : bytes) {
    if (c == '\t') {
      const int spaces = TabStop - Screen.Cursor(page).Column % TabStop;
      for (int i = 0; i < spaces; ++i) Screen.Teletype(' ', page);
    } else {
      Screen.Teletype(static_cast<std::uint8_t>(c), page);
    }
  }
  if (Outside.Screen != nullptr) return;
  Pending += bytes;
  if (Pending.size() >= PendingMax) Flush();
}

void DosConsole::Flush() {
  std::string out;
  out.swap(Pending);
  Send(Outside.Out, out);
}

void DosConsole::WriteError(std::string_view bytes) {
  if (Outside.Screen != nullptr) {
    Write(bytes);
    return;
  }
  Flush();
  Send(Outside.Err, bytes);
}

void DosConsole::WriteDevice(std::string_view bytes) {
  if (Outside.ErrorsOnScreen) return;
  Flush();
  Send(Outside.Err, bytes);
}

bool DosConsole::BreakTyped() {
  // Output looks only at the keys already in: a byte of a file or a pipe read for it would be
  // lost to the next read of handle 0, which takes the bytes themselves.
  const std::optional<PcKey> key = Keys.Waiting();
  if (!key || *key != CtrlCKey) return false;
  Keys.Take();
  Write("^C\r\n");
  return true;
}

void DosConsole::Echo(std::uint8_t c) {
  Write(std::string_view(reinterpret_cast<const char*>(&c), 1));
}

DosConsole::Got DosConsole::ReadCharacter(bool wait, bool echo, bool checkBreak, std::uint8_t& c) {
  if (ScanToCome) {
    c = *ScanToCome;
    ScanToCome.reset();
    return Got::Character;
  }
  const std::optional<PcKey> key = wait ? Keys.Wait() : Keys.Take();
  if (!key) return Got::Nothing;
  if (checkBreak && *key == CtrlCKey) {
    Write("^C\r\n");
    return Got::Break;
  }
  if (Extended(*key)) {
    c = 0;
    ScanToCome = key->Scan;
    return Got::Character;
  }
  c = key->Ascii;
  if (echo) Echo(c);
  return Got::Character;
}

DosConsole::Got DosConsole::ReadLine(int room, std::vector<std::uint8_t>& line) {
  line.clear();
  std::vector<int> widths;
  for (;;) {
    const std::optional<PcKey> key = Keys.Wait();
    if (!key) {
      // A file's last line without its line end still counts.
      if (line.empty() || Pc.Ended()) return Got::Nothing;
      Write("\r");
      return Got::Character;
    }
    if (*key == CtrlCKey) {
      Write("^C\r\n");
      return Got::Break;
    }
    if (Extended(*key)) continue;
    const std::uint8_t c = key->Ascii;
    if (c == 0x0D) {
      Write("\r");
      return Got::Character;
    }
    if (c == 0x08) {
      if (!line.empty()) {
        for (int i = 0; i < widths.back(); ++i) Write("\b \b");
        line.pop_back();
        widths.pop_back();
      }
      continue;
    }
    if (c == 0x1B) {
      // Esc drops the line and starts it again below.
      Write("\\\r\n");
      line.clear();
      widths.clear();
      continue;
    }
    if (c == 0x0A) continue;
    if (static_cast<int>(line.size()) >= room) {
      Write("\a");
      continue;
    }
    line.push_back(c);
    if (c < 0x20) {
      // A control character shows as ^ and its letter.
      Write("^");
      Echo(static_cast<std::uint8_t>(c + 0x40));
      widths.push_back(2);
    } else {
      Echo(c);
      widths.push_back(1);
    }
  }
}

DosConsole::Got DosConsole::ReadHandle(std::span<std::uint8_t> into, int& count) {
  count = 0;
  if (into.empty()) return Got::Character;
  if (!Outside.KeysFromTerminal) {
    Flush();
    const int read = Keys.ReadBytes(into);
    if (read < 0) return Got::Nothing;
    count = read;
    return Got::Character;
  }
  if (LineLeft.empty()) {
    std::vector<std::uint8_t> line;
    const Got got = ReadLine(HandleLineRoom, line);
    if (got != Got::Character) return got;
    Write("\n");
    line.push_back(0x0D);
    line.push_back(0x0A);
    LineLeft = std::move(line);
  }
  const std::size_t n = std::min(into.size(), LineLeft.size());
  std::copy_n(LineLeft.begin(), n, into.begin());
  LineLeft.erase(LineLeft.begin(), LineLeft.begin() + static_cast<std::ptrdiff_t>(n));
  count = static_cast<int>(n);
  return Got::Character;
}

}  // namespace asm88::run88
