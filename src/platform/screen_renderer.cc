#include "platform/screen_renderer.h"

#include <fcntl.h>
#include <limits.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <system_error>

#include "platform/files.h"
#include "platform/signals.h"
#include "platform/terminal.h"

namespace asm88 {

namespace {

// Code points of the PC character set for the codes that are not printable ASCII.
constexpr std::array<char16_t, 32> LowGlyphs = {
    u' ',      u'\u263A', u'\u263B', u'\u2665', u'\u2666', u'\u2663', u'\u2660', u'\u2022',
    u'\u25D8', u'\u25CB', u'\u25D9', u'\u2642', u'\u2640', u'\u266A', u'\u266B', u'\u263C',
    u'\u25BA', u'\u25C4', u'\u2195', u'\u203C', u'\u00B6', u'\u00A7', u'\u25AC', u'\u21A8',
    u'\u2191', u'\u2193', u'\u2192', u'\u2190', u'\u221F', u'\u2194', u'\u25B2', u'\u25BC'};

constexpr std::array<char16_t, 128> HighGlyphs = {
    u'\u00C7', u'\u00FC', u'\u00E9', u'\u00E2', u'\u00E4', u'\u00E0', u'\u00E5', u'\u00E7',
    u'\u00EA', u'\u00EB', u'\u00E8', u'\u00EF', u'\u00EE', u'\u00EC', u'\u00C4', u'\u00C5',
    u'\u00C9', u'\u00E6', u'\u00C6', u'\u00F4', u'\u00F6', u'\u00F2', u'\u00FB', u'\u00F9',
    u'\u00FF', u'\u00D6', u'\u00DC', u'\u00A2', u'\u00A3', u'\u00A5', u'\u20A7', u'\u0192',
    u'\u00E1', u'\u00ED', u'\u00F3', u'\u00FA', u'\u00F1', u'\u00D1', u'\u00AA', u'\u00BA',
    u'\u00BF', u'\u2310', u'\u00AC', u'\u00BD', u'\u00BC', u'\u00A1', u'\u00AB', u'\u00BB',
    u'\u2591', u'\u2592', u'\u2593', u'\u2502', u'\u2524', u'\u2561', u'\u2562', u'\u2556',
    u'\u2555', u'\u2563', u'\u2551', u'\u2557', u'\u255D', u'\u255C', u'\u255B', u'\u2510',
    u'\u2514', u'\u2534', u'\u252C', u'\u251C', u'\u2500', u'\u253C', u'\u255E', u'\u255F',
    u'\u255A', u'\u2554', u'\u2569', u'\u2566', u'\u2560', u'\u2550', u'\u256C', u'\u2567',
    u'\u2568', u'\u2564', u'\u2565', u'\u2559', u'\u2558', u'\u2552', u'\u2553', u'\u256B',
    u'\u256A', u'\u2518', u'\u250C', u'\u2588', u'\u2584', u'\u258C', u'\u2590', u'\u2580',
    u'\u03B1', u'\u00DF', u'\u0393', u'\u03C0', u'\u03A3', u'\u03C3', u'\u00B5', u'\u03C4',
    u'\u03A6', u'\u0398', u'\u03A9', u'\u03B4', u'\u221E', u'\u03C6', u'\u03B5', u'\u2229',
    u'\u2261', u'\u00B1', u'\u2265', u'\u2264', u'\u2320', u'\u2321', u'\u00F7', u'\u2248',
    u'\u00B0', u'\u2219', u'\u00B7', u'\u221A', u'\u207F', u'\u00B2', u'\u25A0', u'\u00A0'};

// The code is a single 16-bit unit, so three bytes are enough. U+00C7 gives C3 87, and U+2302
// gives E2 8C 82.
void AppendUtf8(std::string& out, char16_t code) {
  unsigned c = code;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

void AppendNumber(std::string& out, int n) { out += std::to_string(n); }

// Scroll Lock on a Linux console stops the output itself; while one of these
// lives, output is let through, and the stop is put back after, so that a key
// shows one more line.
class ScrollLockLetThrough {
 public:
  // The lock is asked about on a Linux console only. The answer is kept, so the destructor stops
  // the output again only if it was stopped here.
  ScrollLockLetThrough(int fd, bool linuxConsole)
      : Descriptor(fd), Stopped(linuxConsole && ScrollLockLit(fd)) {
    if (Stopped) ::tcflow(Descriptor, TCOON);
  }
  ~ScrollLockLetThrough() {
    if (Stopped) ::tcflow(Descriptor, TCOOFF);
  }
  // A copy would put the stop back a second time, possibly while output is still meant to pass.
  ScrollLockLetThrough(const ScrollLockLetThrough&) = delete;
  ScrollLockLetThrough& operator=(const ScrollLockLetThrough&) = delete;

 private:
  int Descriptor;
  bool Stopped;
};

}  // namespace

void AppendGlyph(std::string& out, std::uint8_t c) {
  if (c >= 0x20 && c < 0x7F) {
    out += static_cast<char>(c);
  } else if (c < 0x20) {
    AppendUtf8(out, LowGlyphs[c]);
  } else if (c == 0x7F) {
    AppendUtf8(out, u'\u2302');
  } else {
    AppendUtf8(out, HighGlyphs[c - 0x80]);
  }
}

namespace {

// How long an output may take nothing before it counts as stalled: longer than a terminal
// usually takes for a chunk, short to someone who looks at the dump.
constexpr int StallAfterMs = 50;

void Tell(int fd) {
  char byte = 1;
  [[maybe_unused]] ssize_t told = ::write(fd, &byte, 1);
}

void TakeTold(int fd) {
  char bytes[64];
  while (::read(fd, bytes, sizeof bytes) > 0) {
  }
}

void ClosePair(int (&ends)[2]) {
  for (int& fd : ends) {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
}

}  // namespace

BackgroundWriter::BackgroundWriter(int fd, bool linuxConsole)
    : Descriptor(fd), LinuxConsole(linuxConsole) {
  if (::pipe2(Done, O_NONBLOCK | O_CLOEXEC) != 0 || ::pipe2(Stop, O_NONBLOCK | O_CLOEXEC) != 0) {
    int error = errno;
    ClosePair(Done);
    throw std::system_error(error, std::generic_category(), "pipe2");
  }
  // Signals go to the program's thread, whose waits they are meant to end.
  sigset_t all;
  sigset_t previous;
  sigfillset(&all);
  ::pthread_sigmask(SIG_BLOCK, &all, &previous);
  try {
    Worker = std::thread(&BackgroundWriter::Run, this);
  } catch (const std::system_error&) {
    ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    ClosePair(Done);
    ClosePair(Stop);
    throw;
  }
  ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

BackgroundWriter::~BackgroundWriter() {
  WaitUntilFree();
  {
    std::lock_guard<std::mutex> hold(Lock);
    Stopping = true;
  }
  Changed.notify_all();
  Worker.join();
  ClosePair(Done);
  ClosePair(Stop);
}

bool BackgroundWriter::WaitUntilFree(const std::function<void()>& stalled) {
  bool told = !stalled;
  for (;;) {
    {
      std::lock_guard<std::mutex> hold(Lock);
      if (!Busy) return !Dropping;
    }
    WaitResult result = WaitToWrite(Done[0], POLLIN, told ? -1 : StallAfterMs);
    if (result == WaitResult::TimedOut) break;
    if (result == WaitResult::StillWaiting) {
      told = true;
      stalled();
    }
    TakeTold(Done[0]);
  }
  // The output took nothing within the time a request to end the run leaves: the writer gives
  // up its chunk, which it does at once, since its writes do not block.
  std::unique_lock<std::mutex> hold(Lock);
  Dropping = true;
  Tell(Stop[1]);
  Changed.wait(hold, [this] { return !Busy; });
  return false;
}

void BackgroundWriter::Hand(std::string& chunk, const std::function<void()>& stalled) {
  if (WaitUntilFree(stalled)) {
    {
      std::lock_guard<std::mutex> hold(Lock);
      InFlight.swap(chunk);
      Busy = true;
    }
    Changed.notify_all();
  }
  chunk.clear();
}

void BackgroundWriter::Drain() { WaitUntilFree(); }

int BackgroundWriter::Failure() {
  std::lock_guard<std::mutex> hold(Lock);
  return Failed;
}

void BackgroundWriter::Run() {
  std::unique_lock<std::mutex> hold(Lock);
  for (;;) {
    Changed.wait(hold, [this] { return Busy || Stopping; });
    if (!Busy) return;
    int failed = Failed;
    bool dropping = Dropping;
    hold.unlock();
    // Once the output is gone, the rest is dropped.
    if (failed == 0 && !dropping) failed = WriteChunk();
    hold.lock();
    if (failed < 0) {
      Dropping = true;
      failed = 0;
    }
    Failed = failed;
    InFlight.clear();
    Busy = false;
    Changed.notify_all();
    Tell(Done[1]);
  }
}

int BackgroundWriter::WriteChunk() {
  ScrollLockLetThrough letThrough(Descriptor, LinuxConsole);
  std::string_view bytes = InFlight;
  while (!bytes.empty()) {
    ssize_t count = ::write(Descriptor, bytes.data(), bytes.size());
    if (count > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(count));
      continue;
    }
    if (count < 0 && errno == EINTR) continue;
    if (count < 0 && errno == EAGAIN) {
      pollfd ready[2] = {{Descriptor, POLLOUT, 0}, {Stop[0], POLLIN, 0}};
      ::poll(ready, 2, -1);
      if (ready[1].revents != 0) return -1;
      continue;
    }
    return count < 0 ? errno : EIO;
  }
  return 0;
}

namespace {

// A descriptor that fstat cannot examine counts as not regular, and its writes are then preceded
// by a wait.
bool IsRegularFile(int fd) {
  struct stat status {};
  return ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace

OutputBuffer::OutputBuffer(int fd, MonotonicClock& time, bool linuxConsole, bool background)
    : Descriptor(fd),
      Time(time),
      LinuxConsole(linuxConsole),
      MayWait(!IsRegularFile(fd)),
      LastWrite(time.Microseconds()) {
  if (MayWait) {
    Own = OpenOwnDescription(fd, O_WRONLY | O_NONBLOCK);
    if (Own >= 0) Descriptor = Own;
  }
  // A writer that a blocking write held could not be stopped.
  if (!background || (MayWait && Own < 0)) return;
  try {
    Writer = std::make_unique<BackgroundWriter>(Descriptor, linuxConsole);
  } catch (const std::system_error&) {
    // No thread to be had: the writes are the run's own.
  }
}

OutputBuffer::~OutputBuffer() {
  Writer.reset();
  if (Own >= 0) ::close(Own);
}

void OutputBuffer::WriteOut() {
  if (Text.empty()) return;
  LastWrite = Time.Microseconds();
  if (Writer) {
    Writer->Hand(Text, Stalled);
    return;
  }
  if (Failed == 0) {
    ScrollLockLetThrough letThrough(Descriptor, LinuxConsole);
    Send();
  }
  if (Failed != 0) Text.clear();
}

void OutputBuffer::Send() {
  std::size_t done = 0;
  while (done < Text.size()) {
    std::size_t chunk = Text.size() - done;
    if (MayWait && Own < 0) {
      if (WaitForRoom() != WaitResult::Ready) break;
      // A blocking write of no more than a pipe with room surely takes at once, so that a
      // signal that comes after the wait cannot find it blocked.
      chunk = std::min<std::size_t>(chunk, PIPE_BUF);
    }
    ssize_t count = ::write(Descriptor, Text.data() + done, chunk);
    if (count > 0) {
      done += static_cast<std::size_t>(count);
      continue;
    }
    if (count < 0 && errno == EINTR) continue;
    if (count < 0 && errno == EAGAIN) {
      if (WaitForRoom() != WaitResult::Ready) break;
      continue;
    }
    Failed = count < 0 ? errno : EIO;
    return;
  }
  Text.erase(0, done);
}

WaitResult OutputBuffer::WaitForRoom() {
  if (!Stalled) return WaitToWrite(Descriptor);
  WaitResult result = WaitToWrite(Descriptor, POLLOUT, StallAfterMs);
  if (result != WaitResult::StillWaiting) return result;
  Stalled();
  return WaitToWrite(Descriptor);
}

void OutputBuffer::Drain() {
  WriteOut();
  if (Writer) Writer->Drain();
}

// With a background thread the error is recorded there, and this buffer's own Failed is not
// updated.
int OutputBuffer::Failure() { return Writer ? Writer->Failure() : Failed; }

TerminalRenderer::TerminalRenderer(Screen& screen, int fd, MonotonicClock& time,
                                   TerminalTraits traits, bool background)
    : Display(screen),
      Output(fd, time, traits.LinuxConsole, background),
      Out(Output.Text),
      RowCount(screen.Rows()),
      Width(traits.Columns > 0 ? std::min(traits.Columns, Screen::Columns) : Screen::Columns),
      WrapOff(traits.Columns < Screen::Columns),
      NewLine(traits.LineFeedReturns ? "\n" : "\r\n"),
      Blanks(RowCount, 1),
      ContinuedSeen(ContinuedCount()) {
  // A terminal narrower than the listing would break its rows in two; without
  // line wrap it cuts them and keeps the rows of the screen model.
  if (WrapOff) Out = "\x1b[?7l";
}

// Attributes are reset before the erase because terminals may fill erased cells with the current
// ones. The records below then describe an empty screen with the cursor at the top left.
void TerminalRenderer::Cleared() {
  Out += "\x1b[0m\x1b[H\x1b[2J";
  AttributeKnown = true;
  TermAttribute = Intensity::Normal;
  TermColumn = 1;
  TermRow = 1;
  std::fill(Blanks.begin(), Blanks.end(), 1);
  BlanksTop = 0;
}

// Damage is drawn first, while its row numbers still fit what the terminal shows.
void TerminalRenderer::Scrolling() {
  Render();
  // A line feed on the last row scrolls the terminal as the model scrolls.
  MoveToRow(RowCount);
  Out += NewLine;
  TermColumn = 1;
  // This must precede the move of BlanksTop: the entry of row 1 becomes that of the last row.
  BlankFrom(1) = 1;  // the top row goes, and comes back as the new last row, blank
  BlanksTop = BlanksTop + 1 == RowCount ? 0 : BlanksTop + 1;
  if (Output.Full()) Output.WriteOut();
}

void TerminalRenderer::CarriageReturned() {
  if (!(Display.Damaged() || !Out.empty()) || !Output.Due()) return;
  Render();
  MoveTo(Display.CursorColumn(), Display.CursorRow());
  Output.WriteOut();
}

// Pending cells go in front of the bell, which keeps the order of the output.
void TerminalRenderer::Bell() {
  Render();
  Out += '\a';
}

void TerminalRenderer::Flush() {
  Render();
  MoveTo(Display.CursorColumn(), Display.CursorRow());
  Output.Drain();
}

void TerminalRenderer::Finish() {
  if (Finished) return;
  Finished = true;
  Render();
  MoveTo(Display.CursorColumn(), Display.CursorRow());
  Out += WrapOff ? TerminalResetSequence : "\x1b[0m";
  Output.Drain();
}

void TerminalRenderer::Render() {
  if (ContinuedCount() != ContinuedSeen) Repaint();
  if (!Display.Damaged()) return;
  for (int row = 1; row <= RowCount; ++row) {
    Screen::Damage damage = Display.DamageOf(row);
    if (damage.From <= std::min(damage.To, Width)) {
      RenderRow(row, damage.From, std::min(damage.To, Width));
    }
  }
  Display.ClearDamage();
  if (Output.Full()) Output.WriteOut();
}

void TerminalRenderer::Repaint() {
  // Stopped, the terminal showed the shell and whatever ran meanwhile, in
  // attributes of their own: it gets the whole screen model again.
  ContinuedSeen = ContinuedCount();
  Cleared();
  if (WrapOff) Out += "\x1b[?7l";
  Display.DamageAll();
}

void TerminalRenderer::RenderRow(int row, int from, int to) {
  std::string_view chars = Display.RowChars(row);
  std::span<const Intensity, Screen::Columns> attrs = Display.RowAttributes(row);
  auto charAt = [&](int column) { return static_cast<std::uint8_t>(chars[column - 1]); };
  int& blankFrom = BlankFrom(row);
  int last = to;
  while (last >= from && last >= blankFrom && charAt(last) == ' ') --last;
  if (last < from) return;
  MoveTo(from, row);
  for (int column = from; column <= last;) {
    int plain = column;
    // A blank looks the same in every intensity.
    while (plain <= last && charAt(plain) >= 0x20 && charAt(plain) < 0x7F &&
           (charAt(plain) == ' ' || (AttributeKnown && attrs[plain - 1] == TermAttribute))) {
      ++plain;
    }
    if (plain > column) {
      Out.append(chars.substr(column - 1, plain - column));
      column = plain;
      continue;
    }
    SetAttribute(attrs[column - 1]);
    AppendGlyph(Out, charAt(column));
    ++column;
  }
  TermColumn = last < Width ? last + 1 : 0;
  if (last >= blankFrom) blankFrom = last + 1;
}

// The entries form a ring, so a scroll moves BlanksTop instead of every entry. With 25 rows and
// BlanksTop 3, row 1 is entry 3 and row 25 is entry 27 - 25 = 2.
int& TerminalRenderer::BlankFrom(int row) {
  int index = BlanksTop + row - 1;
  return Blanks[index >= RowCount ? index - RowCount : index];
}

void TerminalRenderer::MoveTo(int column, int row) {
  if (row == TermRow + 1 && column == 1) {
    Out += NewLine;
    TermRow = row;
    TermColumn = 1;
    return;
  }
  MoveToRow(row);
  if (column == TermColumn) return;
  if (column == 1) {
    Out += '\r';
  } else {
    // The column is absolute, so this works even when TermColumn is 0.
    Out += "\x1b[";
    AppendNumber(Out, column);
    Out += 'G';
  }
  TermColumn = column;
}

// Moves are relative and keep the column: from row 5 to row 8 sends a 3 with B. Unlike a line
// feed, they do not scroll.
void TerminalRenderer::MoveToRow(int row) {
  if (row > TermRow) {
    Out += "\x1b[";
    AppendNumber(Out, row - TermRow);
    Out += 'B';
  } else if (row < TermRow) {
    Out += "\x1b[";
    AppendNumber(Out, TermRow - row);
    Out += 'A';
  }
  TermRow = row;
}

// Each sequence starts with a reset, so bold and dim never add up when one follows the other.
void TerminalRenderer::SetAttribute(Intensity attr) {
  if (AttributeKnown && attr == TermAttribute) return;
  switch (attr) {
    case Intensity::Normal: Out += "\x1b[0m"; break;
    case Intensity::High: Out += "\x1b[0;1m"; break;
    case Intensity::Low: Out += "\x1b[0;2m"; break;
  }
  AttributeKnown = true;
  TermAttribute = attr;
}

PlainRenderer::PlainRenderer(const Screen& screen, int fd, MonotonicClock& time)
    : Display(screen), Output(fd, time) {}

void PlainRenderer::Cleared() { NextRow = 1; }

// Rows above the cursor count as finished. A move upwards emits nothing, because NextRow is
// already at or past the target.
void PlainRenderer::CursorRowChanged(int row) {
  EmitRowsBefore(row);
  WriteOutWhenDue();
}

void PlainRenderer::Scrolling() {
  // The last row is left, and every row moves up.
  EmitRowsBefore(Display.Rows() + 1);
  NextRow = Display.Rows();
  WriteOutWhenDue();
}

void PlainRenderer::WriteOutWhenDue() {
  if (Output.Full() || (!Output.Text.empty() && Output.Due())) Output.WriteOut();
}

void PlainRenderer::Flush() { Output.WriteOut(); }

void PlainRenderer::Finish() {
  if (Finished) return;
  Finished = true;
  int last = Display.Rows();
  while (last >= NextRow && Display.RowText(last).find_first_not_of(' ') == std::string::npos) {
    --last;
  }
  EmitRowsBefore(last + 1);
  // A line left open by a wrap into a row that stayed blank ends here.
  if (NextRow > 1 && Display.RowWrapped(NextRow - 1)) Output.Text += '\n';
  Output.WriteOut();
}

void PlainRenderer::EmitRowsBefore(int row) {
  for (; NextRow < row; ++NextRow) {
    // A row that wrapped goes on in the next: one line, whole, as the program wrote it.
    if (Display.RowWrapped(NextRow)) {
      Output.Text += Display.RowText(NextRow);
      continue;
    }
    Output.Text += Display.TrimmedRow(NextRow);
    Output.Text += '\n';
  }
}

}  // namespace asm88
