#include "platform/signals.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <ostream>
#include <string>
#include <thread>

#include "platform/run_stop.h"
#include "platform/screen.h"

namespace asm88 {
namespace {

struct RequestCase {
  const char* Name;
  int Signal;  // 0: a Ctrl-C read as a byte from a terminal in raw mode
  int ExitStatus;
  const char* RowShown;  // row 1 after "ab" and the request
  int EndingSignal;
};

void PrintTo(const RequestCase& c, std::ostream* out) { *out << c.Name; }

class SignalRequests : public ::testing::TestWithParam<RequestCase> {};

TEST_P(SignalRequests, EndTheRunAtTheNextCharacterWithTheirStatus) {
  const RequestCase& c = GetParam();
  SignalHandlers handlers;
  SignalBreak requests;
  Screen screen(25);
  screen.SetBreakCheck(&requests);
  screen.ClearScreen();
  screen.Write("ab");
  if (c.Signal == 0) {
    RequestBreak();
  } else {
    ASSERT_EQ(std::raise(c.Signal), 0);
  }
  try {
    screen.Write("c");
    FAIL() << "the run went on";
  } catch (const RunStop& stop) {
    EXPECT_EQ(stop.ExitStatus, c.ExitStatus);
  }
  std::string row = screen.RowText(1);
  EXPECT_EQ(row.substr(0, row.find_last_not_of(' ') + 1), c.RowShown);
  EXPECT_EQ(screen.CursorRow(), 2);
  EXPECT_EQ(screen.CursorColumn(), 1);
  EXPECT_EQ(requests.RequestSignal(), c.Signal == SIGINT ? 0 : c.Signal);
  EXPECT_EQ(requests.EndingSignal(), c.EndingSignal);
  // Acted on once: the run's last lines can be written.
  EXPECT_FALSE(requests.BreakRequested());
  screen.Write("end");
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalRequests,
                         ::testing::Values(RequestCase{"CtrlCShowsABreak", SIGINT, 255, "ab^C", 0},
                                           RequestCase{"CtrlCTypedShowsABreak", 0, 255, "ab^C", 0},
                                           RequestCase{"TerminateEndsWithoutEcho", SIGTERM,
                                                       128 + SIGTERM, "ab", SIGTERM},
                                           RequestCase{"HangUpEndsWithoutEcho", SIGHUP,
                                                       128 + SIGHUP, "ab", SIGHUP}),
                         [](const auto& testCase) { return std::string(testCase.param.Name); });

TEST(SignalHandling, AClosedPipeAndAFileSizeLimitAreNoSignalsThatEndTheProgram) {
  {
    SignalHandlers handlers;
    SignalBreak requests;
    EXPECT_EQ(std::raise(SIGPIPE), 0);
    EXPECT_EQ(std::raise(SIGXFSZ), 0);
    EXPECT_FALSE(requests.BreakRequested());
    EXPECT_EQ(requests.EndingSignal(), 0);
  }
  // The handlers before them come back.
  struct sigaction current {};
  ASSERT_EQ(::sigaction(SIGXFSZ, nullptr, &current), 0);
  EXPECT_EQ(current.sa_handler, SIG_DFL);
  ASSERT_EQ(::sigaction(SIGTERM, nullptr, &current), 0);
  EXPECT_EQ(current.sa_handler, SIG_DFL);
}

TEST(SignalHandling, AnIgnoredHangUpStaysIgnored) {
  // As under nohup: the run goes on when the terminal goes.
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  struct sigaction before {};
  ASSERT_EQ(::sigaction(SIGHUP, &ignore, &before), 0);
  {
    SignalHandlers handlers;
    SignalBreak requests;
    EXPECT_EQ(std::raise(SIGHUP), 0);
    EXPECT_FALSE(requests.BreakRequested());
  }
  ::sigaction(SIGHUP, &before, nullptr);
}

class Pipe {
 public:
  Pipe() {
    int ends[2] = {-1, -1};
    EXPECT_EQ(::pipe2(ends, O_CLOEXEC), 0);
    Read = ends[0];
    Write = ends[1];
  }
  ~Pipe() {
    ::close(Read);
    ::close(Write);
  }
  void Fill() const {
    int flags = ::fcntl(Write, F_GETFL);
    ::fcntl(Write, F_SETFL, flags | O_NONBLOCK);
    char block[4096] = {};
    while (::write(Write, block, sizeof block) > 0) {
    }
    ::fcntl(Write, F_SETFL, flags);
  }
  int Read;
  int Write;
};

TEST(SignalWaits, ARequestJustBeforeTheWaitIsNotLostInTheGap) {
  SignalHandlers handlers;
  SignalBreak requests;
  Pipe source;
  ASSERT_EQ(std::raise(SIGINT), 0);
  EXPECT_EQ(WaitForDescriptor(source.Read, POLLIN), WaitResult::Requested);
  EXPECT_TRUE(requests.BreakRequested());
  EXPECT_EQ(requests.RequestSignal(), 0);
}

TEST(SignalWaits, ARequestDuringTheWaitEndsIt) {
  SignalHandlers handlers;
  SignalBreak requests;
  Pipe source;
  // From another thread, which may be the one the signal reaches: the wait
  // still ends. Should it not, data ends it after a while, so that the test
  // fails instead of hanging.
  std::atomic<bool> done = false;
  std::thread sender([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ::kill(::getpid(), SIGTERM);
    for (int n = 0; n < 500 && !done; ++n) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!done) {
      EXPECT_EQ(::write(source.Write, "x", 1), 1);
    }
  });
  WaitResult result = WaitForDescriptor(source.Read, POLLIN);
  done = true;
  sender.join();
  EXPECT_EQ(result, WaitResult::Requested);
  ASSERT_TRUE(requests.BreakRequested());
  EXPECT_EQ(requests.RequestSignal(), SIGTERM);
}

TEST(SignalWaits, DataEndsTheWaitAndAWaitThatLetsRequestsPassIsNotWokenByOne) {
  SignalHandlers handlers;
  SignalBreak requests;
  Pipe source;
  ASSERT_EQ(::write(source.Write, "y", 1), 1);
  EXPECT_EQ(WaitForDescriptor(source.Read, POLLIN), WaitResult::Ready);
  ASSERT_EQ(std::raise(SIGHUP), 0);
  EXPECT_EQ(WaitForDescriptor(source.Read, POLLIN, false), WaitResult::Ready);
  EXPECT_TRUE(requests.BreakRequested());
  EXPECT_EQ(requests.RequestSignal(), SIGHUP);
}

// A reader that never takes: should the wait not end by itself, the reader takes after all
// (much later), so that the test fails instead of hanging.
class LateReader {
 public:
  explicit LateReader(const Pipe& pipe)
      : Reader([this, &pipe] {
          for (int n = 0; n < 1000 && !Done; ++n) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
          }
          if (!Done) {
            char block[8192];
            EXPECT_GT(::read(pipe.Read, block, sizeof block), 0);
          }
        }) {}
  ~LateReader() {
    Done = true;
    Reader.join();
  }

 private:
  std::atomic<bool> Done = false;
  std::thread Reader;
};

TEST(SignalWaits, ARequestDuringAWaitToWriteEndsItASecondLater) {
  SignalHandlers handlers;
  SignalBreak requests;
  Pipe listing;
  listing.Fill();
  WaitResult result;
  {
    LateReader reader(listing);
    std::thread sender([] {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      ::kill(::getpid(), SIGTERM);
    });
    result = WaitToWrite(listing.Write);
    sender.join();
  }
  EXPECT_EQ(result, WaitResult::TimedOut);
  // The request is left for the run to act on.
  ASSERT_TRUE(requests.BreakRequested());
  EXPECT_EQ(requests.RequestSignal(), SIGTERM);
}

TEST(SignalWaits, OnceTheSecondIsOverAWaitToWriteEndsAtOnceUnlessTheOutputTakes) {
  SignalHandlers handlers;
  SignalBreak requests;
  Pipe listing;
  listing.Fill();
  ASSERT_EQ(std::raise(SIGINT), 0);
  {
    LateReader reader(listing);
    EXPECT_EQ(WaitToWrite(listing.Write), WaitResult::TimedOut);
  }
  ASSERT_TRUE(requests.BreakRequested());
  // Acted on, the request still bounds the waits: the second is over.
  {
    LateReader reader(listing);
    EXPECT_EQ(WaitToWrite(listing.Write), WaitResult::TimedOut);
  }
  char block[8192];
  ASSERT_GT(::read(listing.Read, block, sizeof block), 0);
  EXPECT_EQ(WaitToWrite(listing.Write), WaitResult::Ready);
}

struct SecondRequestCase {
  const char* Name;
  int First;
  bool FirstActedOn;  // the run has seen the first and is ending
  int Second;
};

void PrintTo(const SecondRequestCase& c, std::ostream* out) { *out << c.Name; }

class SecondRequest : public ::testing::TestWithParam<SecondRequestCase> {};

// In a child of its own, since the program is meant to end.
TEST_P(SecondRequest, EndsTheProgramAtOnceByItsSignal) {
  const SecondRequestCase& c = GetParam();
  pid_t child = ::fork();
  if (child == 0) {
    SignalHandlers handlers;
    SignalBreak requests;
    std::raise(c.First);
    if (c.FirstActedOn && !requests.BreakRequested()) ::_exit(2);
    std::raise(c.Second);
    ::_exit(0);
  }
  ASSERT_GT(child, 0);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
  EXPECT_EQ(WTERMSIG(status), c.Second);
}

INSTANTIATE_TEST_SUITE_P(
    Requests, SecondRequest,
    ::testing::Values(SecondRequestCase{"BreakBeforeTheFirstWasSeen", SIGTERM, false, SIGINT},
                      SecondRequestCase{"TerminateWhileEndingOnABreak", SIGINT, true, SIGTERM},
                      SecondRequestCase{"BreakWhileEndingOnAHangUp", SIGHUP, true, SIGINT}),
    [](const auto& testCase) { return std::string(testCase.param.Name); });

}  // namespace
}  // namespace asm88
