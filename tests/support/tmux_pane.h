#pragma once

// The real program in a tmux pane: a terminal of a given size, its screen read back.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace asm88::testing {

// Runs a shell command, bounded so that a stuck tool cannot hang the tests,
// and gives its output and error output.
std::string Shell(const std::string& command);
std::string Quoted(const std::string& text);  // for the shell, in single quotes

// Polls until the condition holds or the time is up; gives the last answer.
bool Eventually(const std::function<bool()>& condition, double seconds = 30);

bool TmuxInstalled();

// A command in a tmux pane of its own (its own server and socket, killed at
// the end), started in `dir`; when it ends the pane shows EXIT:status.
class TmuxPane {
 public:
  TmuxPane(const std::filesystem::path& dir, const std::string& command, int width = 80,
           int height = 25);
  ~TmuxPane();
  TmuxPane(const TmuxPane&) = delete;
  TmuxPane& operator=(const TmuxPane&) = delete;

  const std::string& StartOutput() const { return Started; }
  // The rows as shown, trailing blanks dropped; with attributes as escapes.
  std::vector<std::string> Rows(bool withAttributes = false) const;
  std::string Text() const;  // the rows, each ended by "\n"
  bool Shows(const std::string& piece) const { return Text().find(piece) != std::string::npos; }
  void Keys(const std::string& keys) const;  // as tmux send-keys names them
  std::string Tty() const;
  std::string Modes() const;  // stty -a of the pane's terminal, blank framed
  int BytesTyped() const;     // waiting to be read on the pane's terminal

 private:
  std::string Tmux;
  std::string Started;
};

// Whether `stty -a` output holds the mode (icanon, -echo, ...).
bool HasMode(const std::string& modes, const std::string& mode);

}  // namespace asm88::testing
