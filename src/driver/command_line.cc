#include "driver/command_line.h"

#include <algorithm>
#include <cctype>

#include "platform/files.h"

namespace asm88 {

namespace {

constexpr const char* Format = "COMMAND LINE FORMAT IS:   [-O]  [-F]  PATHNAME\n";

bool IsOutputOption(const std::string& p) { return p == "-O" || p == "-o"; }
bool IsFastOption(const std::string& p) { return p == "-F" || p == "-f"; }

bool EndsWithSourceSuffix(const std::string& name) {
  constexpr std::string_view Suffix = ".asm";
  if (name.size() <= Suffix.size()) return false;
  return std::equal(Suffix.begin(), Suffix.end(), name.end() - Suffix.size(), [](char a, char b) {
    return a == std::tolower(static_cast<unsigned char>(b));
  });
}

}  // namespace

CommandLine ReadCommandLine(const std::vector<std::string>& parameters) {
  CommandLine line;
  bool help = false;
  bool version = false;
  std::vector<std::string> paths;
  for (const std::string& p : parameters) {
    if (IsOutputOption(p)) {
      line.Assembly.OutputMode = true;
    } else if (IsFastOption(p)) {
      line.Assembly.FastMode = true;
    } else if (p == "-h" || p == "--help") {
      help = true;
    } else if (p == "--version") {
      version = true;
    } else if (p.starts_with("-")) {
      line.Problems.push_back("unknown option " + p +
                              " (a path name that begins with - is written ./" + p + ")");
    } else if (p.empty()) {
      line.Problems.push_back("an empty path name");
    } else {
      paths.push_back(p);
    }
  }
  if (help || version) {
    line.Wanted = help ? CommandLine::Request::Help : CommandLine::Request::Version;
    line.Problems.clear();
    return line;
  }
  if (line.Assembly.OutputMode && line.Assembly.FastMode) {
    line.Problems.push_back("-O and -F cannot be used together");
  }
  if (paths.size() > 1) {
    std::string named;
    for (const std::string& path : paths) named += (named.empty() ? "" : ", ") + path;
    line.Problems.push_back("more than one path name: " + named);
  } else if (paths.empty() && line.Problems.empty()) {
    line.Problems.push_back("no path name given");
  }
  if (!line.Problems.empty()) return line;
  line.Wanted = CommandLine::Request::Assemble;
  line.Assembly.PathName = paths.front();
  return line;
}

std::string UsageText(const CommandLine& line) {
  std::string text;
  for (const std::string& problem : line.Problems) text += "asm88: " + problem + "\n";
  text += Format;
  text += "Try 'asm88 --help' for more information.\n";
  return text;
}

std::string HelpText() {
  return std::string(Format) +
         "\n"
         "Assembles PATHNAME.ASM (or PATHNAME.asm) into PATHNAME.COM, showing its listing.\n"
         "  PATHNAME    the source, with or without its suffix .ASM\n"
         "  -O          output: keep the listing in PATHNAME.DMP as well\n"
         "  -F          fast: show only the lines with errors or warnings\n"
         "  -h, --help  show this help and end\n"
         "  --version   show the version and end\n"
         "You may not use the -O (Output) and -F (Fast) modes together.\n"
         "Options may come before or after PATHNAME, in either case (-o, -f);\n"
         "a path name that begins with - is written ./-NAME.\n"
         "Exit status: 0 clean, 200 errors counted, 64 a command line not understood;\n"
         "the others are in the manual page asm88(1).\n";
}

std::string VersionLine() { return "asm88 " ASM88_VERSION "\n"; }

SourceChoice ChooseSource(const std::string& typed) {
  for (const char* suffix : {".ASM", ".asm"}) {
    if (IdentityOf(typed + suffix)) return {typed, typed + suffix};
  }
  if (EndsWithSourceSuffix(typed)) return {typed.substr(0, typed.size() - 4), typed};
  // Not there at all: the open names the file as the rule of the suffix gives it.
  return {typed, typed + ".ASM"};
}

}  // namespace asm88
