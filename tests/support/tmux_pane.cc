#include "support/tmux_pane.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

namespace asm88::testing {

std::string Shell(const std::string& command) {
  std::string output;
  std::FILE* pipe = ::popen(("timeout 10 " + command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return output;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
    output.append(buffer, n);
  ::pclose(pipe);
  return output;
}

std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

bool Eventually(const std::function<bool()>& condition, double seconds) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < deadline) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return condition();
}

bool TmuxInstalled() { return !Shell("command -v tmux").empty(); }

namespace {

// A server of its own for every pane: one that was just told to end may still
// answer on its socket and take the next pane's session down with it.
std::string NewSocket(const std::filesystem::path& dir) {
  static std::atomic<int> panes{0};
  return (dir / ("tmux-" + std::to_string(++panes) + ".socket")).string();
}

}  // namespace

TmuxPane::TmuxPane(const std::filesystem::path& dir, const std::string& command, int width,
                   int height)
    : Tmux("env -u TMUX tmux -S " + Quoted(NewSocket(dir)) + " -f /dev/null ") {
  Started = Shell(Tmux + "new-session -d -s run -x " + std::to_string(width) + " -y " +
                  std::to_string(height) + " -c " + Quoted(dir.string()) + " " +
                  Quoted(command + "; echo EXIT:$?; sleep 60"));
}

TmuxPane::~TmuxPane() { Shell(Tmux + "kill-server"); }

std::vector<std::string> TmuxPane::Rows(bool withAttributes) const {
  std::string text = Shell(Tmux + "capture-pane -p " + (withAttributes ? "-e " : "") + "-t run");
  std::vector<std::string> rows;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    std::string row = text.substr(start, end - start);
    row.erase(row.find_last_not_of(' ') + 1);
    rows.push_back(row);
  }
  return rows;
}

std::string TmuxPane::Text() const {
  std::string text;
  for (const std::string& row : Rows()) text += row + "\n";
  return text;
}

void TmuxPane::Keys(const std::string& keys) const { Shell(Tmux + "send-keys -t run " + keys); }

std::string TmuxPane::Tty() const {
  std::string tty = Shell(Tmux + "display -p -t run '#{pane_tty}'");
  while (!tty.empty() && (tty.back() == '\n' || tty.back() == ' ')) tty.pop_back();
  return tty;
}

std::string TmuxPane::Modes() const {
  // Blanks around every mode, so that HasMode finds the first and the last one as well.
  std::string modes(" ");
  modes.append(Shell("stty -F " + Quoted(Tty()) + " -a")).append(" ");
  return modes;
}

int TmuxPane::BytesTyped() const {
  int fd = ::open(Tty().c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return -1;
  int waiting = -1;
  ::ioctl(fd, FIONREAD, &waiting);
  ::close(fd);
  return waiting;
}

bool HasMode(const std::string& modes, const std::string& mode) {
  return modes.find(" " + mode + " ") != std::string::npos ||
         modes.find(" " + mode + "\n") != std::string::npos;
}

}  // namespace asm88::testing
