// The screen model, both renderers and the key decoder driven by any sequence
// of operations, time among them, so that output also goes out as it falls
// due. At each flush the terminal renderer's bytes, replayed on a small
// terminal, must show what the model holds; the plain renderer must
// write rows as plain text, and when the cursor only ever goes down, exactly
// every row that was on the screen, once; the key decoder keeps its counts
// within what the bytes fed to it allow.
//
// Input: a byte for the screen's rows, a byte for the terminal's width,
// whether it tells it, its line-feed mode, whether the renderer writes from its
// own thread and whether the cursor may go up, then operations: each an opcode
// byte and its arguments.

#include <algorithm>
#include <array>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "capture.h"
#include "check.h"
#include "platform/run_stop.h"
#include "platform/screen.h"
#include "platform/screen_renderer.h"
#include "platform/terminal.h"
#include "support/fakes.h"
#include "support/mini_terminal.h"

namespace asm88::fuzz {
namespace {

class Input {
 public:
  Input(const std::uint8_t* data, std::size_t size) : Rest(data, size) {}
  bool Empty() const { return Rest.empty(); }
  std::uint8_t Byte() {
    if (Rest.empty()) return 0;
    std::uint8_t b = Rest.front();
    Rest = Rest.subspan(1);
    return b;
  }
  std::span<const std::uint8_t> Bytes(std::size_t count) {
    std::span<const std::uint8_t> taken = Rest.first(std::min(count, Rest.size()));
    Rest = Rest.subspan(taken.size());
    return taken;
  }

 private:
  std::span<const std::uint8_t> Rest;
};

std::string Trimmed(std::string row) {
  row.erase(row.find_last_not_of(' ') + 1);
  return row;
}

// Passes every event on to both renderers, and keeps the rows that scroll
// off the top, which only the model's scroll still shows.
class Tee : public ScreenObserver {
 public:
  Tee(const Screen& screen, ScreenObserver& a, ScreenObserver& b) : Display(screen), A(a), B(b) {}

  void Cleared() override {
    A.Cleared();
    B.Cleared();
  }
  void CursorRowChanged(int row) override {
    A.CursorRowChanged(row);
    B.CursorRowChanged(row);
  }
  void Scrolling() override {
    ScrolledOff.push_back(Trimmed(Display.RowText(1)));
    A.Scrolling();
    B.Scrolling();
  }
  void CarriageReturned() override {
    A.CarriageReturned();
    B.CarriageReturned();
  }
  void Bell() override {
    ++Bells;
    A.Bell();
    B.Bell();
  }
  void Flush() override {
    A.Flush();
    B.Flush();
  }

  std::vector<std::string> ScrolledOff;
  int Bells = 0;

 private:
  const Screen& Display;
  ScreenObserver& A;
  ScreenObserver& B;
};

// A request to end the run, armed by the input: a break (signal 0) or a
// terminating signal.
class ArmedBreak : public BreakCheck {
 public:
  bool BreakRequested() override {
    bool requested = Armed;
    Armed = false;
    return requested;
  }
  int RequestSignal() const override { return Signal; }
  void Arm(std::uint8_t choice) {
    constexpr std::array<int, 3> Signals = {0, SIGTERM, SIGHUP};
    Armed = true;
    Signal = Signals[choice % Signals.size()];
  }
  bool Armed = false;
  int Signal = 0;
};

// A byte fed to the key decoder that can never be part of a longer key:
// control codes (Ctrl-C, Ctrl-Q and Ctrl-S are no keys at all), DEL, and
// the lead bytes of UTF-8.
bool StartsAKey(std::uint8_t b) { return b < 0x20 || b == 0x7F || b >= 0xC0; }
bool IsSwitchOrBreak(std::uint8_t b) { return b == 0x03 || b == 0x11 || b == 0x13; }

void FeedKeys(KeyInput& keys, std::span<const std::uint8_t> bytes) {
  int before = keys.Keys();
  int breaks = keys.BreaksTyped();
  bool hold = keys.Hold();
  int least = 0;
  int most = 0;
  for (std::uint8_t b : bytes) {
    if (b == 0x03) ++breaks;
    if (b == 0x11 || b == 0x13) hold = b == 0x13;
    if (IsSwitchOrBreak(b)) continue;
    ++most;
    if (StartsAKey(b)) ++least;
  }
  keys.Feed(bytes);
  int kept = KeyInput::KeysKeptMax;
  Check(keys.BreaksTyped() == breaks, "a Ctrl-C byte not counted as a break");
  Check(keys.Hold() == hold, "the hold switch is not as the last Ctrl-S or Ctrl-Q set it");
  Check(keys.Keys() >= std::min(kept, before + least), "key presses lost");
  Check(keys.Keys() <= std::min(kept, before + most), "key presses made up");
}

struct Shape {
  int Width;  // the terminal's
  TerminalTraits Traits;
  bool Background;
  bool GoesDownOnly;
};

// A terminal that tells no width is taken to have 80 columns, so it must have
// at least that many for the listing to show as it should.
Shape ShapeOf(std::uint8_t b) {
  constexpr std::array<int, 4> Widths = {80, 132, 60, 81};
  int width = Widths[b & 3];
  bool tellsWidth = (b & 16) == 0;
  if (!tellsWidth) width = std::max(width, Screen::Columns);
  return {width, {tellsWidth ? width : 0, false, (b & 4) != 0}, (b & 32) != 0, (b & 8) != 0};
}

class Session {
 public:
  Session(int rows, Shape shape)
      : Display(rows),
        Live(Display, TerminalOut.Fd, Time, shape.Traits, shape.Background),
        Plain(Display, PlainOut.Fd, Time),
        Both(Display, Live, Plain),
        Terminal(shape.Width, Display.Rows(), shape.Traits.LineFeedReturns),
        WrapOff(shape.Traits.Columns < Screen::Columns),
        DownOnly(shape.GoesDownOnly) {
    Display.SetObserver(&Both);
    Display.SetBreakCheck(&Break);
    Display.ClearScreen();
  }

  void Step(Input& in) {
    try {
      Operate(in);
    } catch (const RunStop& stop) {
      int signal = Break.Signal;
      Check(stop.Signal == signal && stop.ExitStatus == (signal == 0 ? 255 : 128 + signal),
            "a request that does not end the run with its status and signal");
    }
  }

  void Finish() {
    Live.Finish();
    Plain.Finish();
    Compare();
    Check(Terminal.Bells == Both.Bells, "bells lost or made up");
    Check(TerminalOut.Text().ends_with(WrapOff ? TerminalResetSequence : "\x1b[0m"),
          "the terminal is not put back");
    Check(Terminal.AutoWrap, "line wrap is left off");
    Check(Live.WriteFailure() == 0 && Plain.WriteFailure() == 0, "a write to a file failed");
    CheckPlain();
  }

 private:
  void Operate(Input& in) {
    switch (in.Byte() % 14) {
      case 0: Display.WriteChar(in.Byte()); break;
      case 1: {
        std::span<const std::uint8_t> text = in.Bytes(in.Byte() % 32);
        Display.Write(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()));
        break;
      }
      case 2: Display.EndLine(); break;
      case 3: Display.CarriageReturn(); break;
      case 4: Move(static_cast<std::int8_t>(in.Byte()), static_cast<std::int8_t>(in.Byte())); break;
      case 5:
        if (!DownOnly) Display.ClearScreen();
        break;
      case 6: Display.HighIntensity(); break;
      case 7: Display.LowIntensity(); break;
      case 8: Display.NormalIntensity(); break;
      case 9: {
        unsigned long value = 0;
        for (std::uint8_t b : in.Bytes(sizeof value)) value = value << 8 | b;
        Display.WriteDecimal(value);
        break;
      }
      case 10:
        Display.Flush();
        Compare();
        break;
      case 11: Break.Arm(in.Byte()); break;
      case 12: Time.Advance(in.Byte() * 1000); break;  // output is due after some 40 ms
      default: Keys(in); break;
    }
  }

  void Move(int column, int row) {
    if (DownOnly) row = std::max(std::clamp(row, 1, Display.Rows()), Display.CursorRow());
    Display.MoveCursor(column, row);
  }

  void Keys(Input& in) {
    std::uint8_t b = in.Byte();
    if (b == 0) {
      int before = Decoder.Keys();
      Decoder.TakeKey();
      Check(Decoder.Keys() == std::max(before - 1, 0), "a key taken is not one less");
      return;
    }
    FeedKeys(Decoder, in.Bytes(b % 16));
  }

  void Compare() {
    std::string bytes = TerminalOut.From(Fed);
    Fed += bytes.size();
    if (!Terminal.Feed(bytes)) Fail("terminal renderer: " + Terminal.Fault);
    std::string mismatch = Terminal.Mismatch(Display);
    if (!mismatch.empty()) Fail("the terminal does not show the model: " + mismatch);
  }

  void CheckPlain() {
    std::string text = PlainOut.Text();
    Check(text.empty() || text.back() == '\n', "the plain text does not end its last row");
    std::vector<std::string> rows;
    for (std::size_t at = 0; at < text.size();) {
      std::size_t end = text.find('\n', at);
      rows.push_back(text.substr(at, end - at));
      at = end + 1;
    }
    for (const std::string& row : rows) {
      Check(row.size() <= Screen::Columns, "a plain row longer than the screen");
      Check(row.empty() || row.back() != ' ', "a plain row with trailing blanks");
    }
    if (DownOnly) Check(rows == EveryRowShown(), "the plain text is not every row shown, once");
  }

  // Going down only, every row is left as it finally stands: the rows that
  // scrolled off, then the screen's rows down to the cursor's or the last one
  // with text, whichever is lower.
  std::vector<std::string> EveryRowShown() const {
    std::vector<std::string> rows = Both.ScrolledOff;
    int last = Display.CursorRow() - 1;
    for (int row = Display.Rows(); row > last; --row) {
      if (!Trimmed(Display.RowText(row)).empty()) last = row;
    }
    for (int row = 1; row <= last; ++row) rows.push_back(Trimmed(Display.RowText(row)));
    return rows;
  }

  Capture TerminalOut;
  Capture PlainOut;
  ManualClock Time;
  Screen Display;
  TerminalRenderer Live;
  PlainRenderer Plain;
  Tee Both;
  ArmedBreak Break;
  testing::MiniTerminal Terminal;
  KeyInput Decoder;
  std::size_t Fed = 0;
  const bool WrapOff;
  const bool DownOnly;
};

}  // namespace
}  // namespace asm88::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace asm88::fuzz;
  Input in(data, size);
  int rows = in.Byte() % 32;
  Session session(rows, ShapeOf(in.Byte()));
  while (!in.Empty()) session.Step(in);
  session.Finish();
  return 0;
}
