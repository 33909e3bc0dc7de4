#pragma once

// The renderers of the screen model: on a terminal, from a thread of its own, and as plain rows
// for a pipe or a file.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/clock.h"
#include "platform/screen.h"
#include "platform/signals.h"
#include "platform/terminal.h"

namespace asm88 {

// A cell's character as a UTF-8 terminal shows it: the PC's own character set,
// so that control codes and bytes from 80h on keep one column each.
void AppendGlyph(std::string& out, std::uint8_t c);

// Writes chunks to a terminal from a thread of its own, so that the run goes
// on while the terminal (and the kernel's work for it) takes its time: one
// chunk in flight while the next is filled. Chunks go out whole and in order.
// Signals are left to the program's own thread, whose waits for the writer
// are those of WaitToWrite: once a request to end the run has come, a writer
// that cannot write within the second is stopped, and the rest is dropped.
class BackgroundWriter {
 public:
  // `fd`: one whose writes never block (non-blocking, or a plain file), so
  // that the writer can be stopped. `linuxConsole`: output stopped by Scroll
  // Lock is let through for each write. Throws std::system_error when no
  // thread can be had.
  BackgroundWriter(int fd, bool linuxConsole);
  ~BackgroundWriter();  // after all handed over is written, or dropped
  BackgroundWriter(const BackgroundWriter&) = delete;
  BackgroundWriter& operator=(const BackgroundWriter&) = delete;

  // Takes the text, leaving `chunk` empty; waits while the previous one is out,
  // and calls `stalled` once should that take a while.
  void Hand(std::string& chunk, const std::function<void()>& stalled = {});
  void Drain();   // returns when all handed over is written, or dropped
  int Failure();  // the error number of the write that failed; 0: none

 private:
  void Run();
  int WriteChunk();  // the error number; -1: told to stop
  // False: the wait gave up, and the writer drops all from now on.
  bool WaitUntilFree(const std::function<void()>& stalled = {});

  int Descriptor;
  bool LinuxConsole;
  std::mutex Lock;
  std::condition_variable Changed;
  std::string InFlight;
  bool Busy = false;
  bool Stopping = false;
  bool Dropping = false;
  int Failed = 0;          // once set, the rest is dropped
  int Done[2] = {-1, -1};  // the writer tells of each chunk written
  int Stop[2] = {-1, -1};  // the program's thread tells the writer to give up its chunk
  std::thread Worker;
};

// What a renderer has to write, sent in few large writes: when much is
// waiting, when asked, and at a line end once some 40 ms have passed since the
// last write, so that a slow source still shows as it comes. Output that is no
// regular file is written through a non-blocking description of its own where
// one can be had, its waits those of WaitToWrite; what a wait that gave up did
// not write stays for the next write. The first failed write ends the writing.
class OutputBuffer {
 public:
  // With `background`, the writes are a BackgroundWriter's, where it can be stopped.
  OutputBuffer(int fd, MonotonicClock& time, bool linuxConsole = false, bool background = false);
  ~OutputBuffer();
  OutputBuffer(const OutputBuffer&) = delete;
  OutputBuffer& operator=(const OutputBuffer&) = delete;
  std::string Text;
  bool Full() const { return Text.size() >= FullSize; }
  bool Due() { return Time.Microseconds() - LastWrite >= DueAfter; }  // since the last write
  void WriteOut();
  void Drain();   // all written out
  int Failure();  // the error number of the write that failed; 0: none
  // Called when the output has taken nothing more for a while (a terminal stopped by
  // Ctrl-S, a pager that reads no more), before the wait goes on: what the program keeps
  // elsewhere can be put on disk while the output holds it. It must not throw.
  std::function<void()> Stalled;

 private:
  static constexpr std::size_t FullSize = 16 * 1024;
  static constexpr std::int64_t DueAfter = 40 * 1000;
  void Send();
  WaitResult WaitForRoom();
  int Own = -1;  // the non-blocking description, when there is one
  int Descriptor;
  MonotonicClock& Time;
  bool LinuxConsole;
  bool MayWait;
  int Failed = 0;
  std::int64_t LastWrite;
  std::unique_ptr<BackgroundWriter> Writer;
};

// Follows the screen model on a terminal: the cells written since the last
// look go out when their row scrolls, at a flush, or when the output is due.
// An ordinary listing row goes out as its text and "\r\n".
class TerminalRenderer : public ScreenObserver {
 public:
  // A terminal narrower than the screen, or one that tells no width, gets
  // line wrap switched off and each row cut at its edge. With `background`,
  // the writes overlap the run (a flush waits for them).
  TerminalRenderer(Screen& screen, int fd, MonotonicClock& time, TerminalTraits traits = {},
                   bool background = false);

  void Cleared() override;
  void Scrolling() override;
  void CarriageReturned() override;
  void Bell() override;
  void Flush() override;
  // The last flush: the cursor where the model has it, attributes and line wrap back.
  void Finish();
  bool LineWrapSwitchedOff() const { return WrapOff; }
  int WriteFailure() { return Output.Failure(); }
  // See OutputBuffer::Stalled.
  void OnStall(std::function<void()> stalled) { Output.Stalled = std::move(stalled); }

 private:
  void Render();
  void Repaint();
  void RenderRow(int row, int from, int to);
  int& BlankFrom(int row);
  void MoveTo(int column, int row);
  void MoveToRow(int row);
  void SetAttribute(Intensity attr);

  Screen& Display;
  OutputBuffer Output;
  std::string& Out;  // Output.Text
  int RowCount;
  int Width;  // columns shown, at most 80
  bool WrapOff;
  const char* NewLine;  // to column 1 of the next row
  bool Finished = false;
  int TermColumn = 0;  // 0: not known, after the last column or a bare line feed
  int TermRow = 1;
  bool AttributeKnown = false;
  Intensity TermAttribute = Intensity::Normal;
  // For each terminal row, a ring like the model's: from this column on the
  // terminal shows blanks, so blanks written there need not be sent.
  std::vector<int> Blanks;
  int BlanksTop = 0;
  int ContinuedSeen;  // after a stop the terminal is painted afresh
};

// The screen as plain text for output that is no terminal: each row once the
// cursor has left it (line feed, wrap, scroll), trailing blanks dropped, and
// the rows still open at the end. A row rewritten in place shows as it was left.
class PlainRenderer : public ScreenObserver {
 public:
  PlainRenderer(const Screen& screen, int fd, MonotonicClock& time);

  void Cleared() override;
  void CursorRowChanged(int row) override;
  void Scrolling() override;
  void Flush() override;
  void Finish();
  int WriteFailure() { return Output.Failure(); }
  // See OutputBuffer::Stalled.
  void OnStall(std::function<void()> stalled) { Output.Stalled = std::move(stalled); }

 private:
  void EmitRowsBefore(int row);
  void WriteOutWhenDue();

  const Screen& Display;
  OutputBuffer Output;
  bool Finished = false;
  int NextRow = 1;  // rows above it have been written
};

}  // namespace asm88
