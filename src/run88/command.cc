#include "run88/command.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>

#include "platform/files.h"
#include "run88/dos_folder.h"
#include "run88/host_devices.h"
#include "run88/listing_lines.h"
#include "run88/pc.h"
#include "run88/pc_layout.h"
#include "run88/tracer.h"

namespace asm88::run88 {

namespace {

constexpr char Usage[] =
    "usage: run88 [--trace[=FILE]] [--limit=N] [--dir=FOLDER] PROG.COM [ARGUMENTS...]\n";
constexpr char Help[] =
    "\n"
    "Runs the DOS program PROG.COM on an emulated 8088, in this terminal.\n"
    "  --trace[=FILE]  show each instruction executed, on standard error or in FILE\n"
    "  --limit=N       end the run before the program's instruction N+1\n"
    "  --dir=FOLDER    the program's files are those of FOLDER, not the current folder's\n"
    "  -h, --help      show this help and end\n"
    "  --version       show the version and end\n"
    "The ARGUMENTS make the program's command line.\n"
    "Exit status: the program's return code; 130 Ctrl-C, 125 what run88 cannot do\n"
    "(said on standard error), 64 a command line not understood.\n";
constexpr std::size_t TailMax = 126;
// A listing of a program that fits a segment is far smaller.
constexpr std::size_t ListingMax = 64 * 1024 * 1024;

struct Options {
  bool Help = false;
  bool Version = false;
  bool Trace = false;
  std::string TraceFile;
  std::uint64_t Limit = ~std::uint64_t{0};
  std::string Folder = ".";
  std::string Program;
  std::vector<std::string> Arguments;
};

// Remembers whether what went to standard output ended a line.
class LineTracking : public Output {
 public:
  explicit LineTracking(Output& out) : Out(out) {}
  int Write(std::string_view bytes) override {
    if (!bytes.empty()) {
      Written = true;
      AtLineStart = bytes.back() == '\n';
    }
    return Out.Write(bytes);
  }
  bool EndsLine() const { return !Written || AtLineStart; }

 private:
  Output& Out;
  bool Written = false;
  bool AtLineStart = true;
};

CommandEnd Refuse(Devices& devices, const std::string& what) {
  devices.Err.Write("run88: " + what + "\n");
  return CommandEnd{CannotRunStatus};
}

CommandEnd NotUnderstood(Devices& devices, const std::string& what) {
  devices.Err.Write("run88: " + what + "\n" + Usage + "Try 'run88 --help' for more information.\n");
  return CommandEnd{CommandLineStatus};
}

// The options, before the program; false with the reason when they are wrong.
bool Parse(const std::vector<std::string>& arguments, Options& options, std::string& why) {
  std::size_t i = 0;
  for (; i < arguments.size(); ++i) {
    const std::string& a = arguments[i];
    if (a == "--") {
      ++i;
      break;
    }
    // Everything before the program that begins with - is an option, as for asm88.
    if (!a.starts_with('-')) break;
    if (a == "--help" || a == "-h") {
      options.Help = true;
    } else if (a == "--version") {
      options.Version = true;
    } else if (a == "--trace") {
      options.Trace = true;
    } else if (a == "--trace=") {
      why = "--trace= needs a FILE (--trace alone writes to standard error)";
      return false;
    } else if (a.rfind("--trace=", 0) == 0) {
      options.Trace = true;
      options.TraceFile = a.substr(8);
    } else if (a == "--limit") {
      why = "--limit needs =N";
      return false;
    } else if (a == "--dir" || a == "--dir=") {
      why = "--dir needs =FOLDER";
      return false;
    } else if (a.rfind("--limit=", 0) == 0) {
      const std::string digits = a.substr(8);
      char* end = nullptr;
      errno = 0;
      const unsigned long long limit = std::strtoull(digits.c_str(), &end, 10);
      if (digits.empty() || digits[0] < '0' || digits[0] > '9' || *end != '\0' || errno != 0 ||
          limit == 0) {
        why = "--limit takes a number of instructions, at least 1: " + a;
        return false;
      }
      options.Limit = limit;
    } else if (a.rfind("--dir=", 0) == 0) {
      options.Folder = a.substr(6);
    } else {
      why = "unknown option " + a + " (a program whose name begins with - is written ./" + a +
            " or after --)";
      return false;
    }
  }
  if (options.Help || options.Version) return true;
  if (i == arguments.size()) {
    why = "no program to run";
    return false;
  }
  options.Program = arguments[i];
  options.Arguments.assign(arguments.begin() + static_cast<std::ptrdiff_t>(i) + 1, arguments.end());
  return true;
}

// The listing asm88 -O wrote beside the program: PROG.DMP beside PROG.COM.
std::string ListingPath(const std::string& program) {
  if (program.size() < 4) return "";
  const std::string suffix = program.substr(program.size() - 4);
  if (suffix == ".COM") return program.substr(0, program.size() - 4) + ".DMP";
  if (suffix == ".com") return program.substr(0, program.size() - 4) + ".dmp";
  return "";
}

std::string Basename(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A file's bytes, at most `most` of them and one more to tell that there were more; none, with
// errno, when it cannot be read (a folder among them).
std::optional<std::string> ReadWhole(const std::string& path, std::size_t most) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string bytes;
  char buffer[65536];
  for (;;) {
    const ssize_t count = ::read(fd, buffer, sizeof buffer);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) {
      const int error = errno;
      ::close(fd);
      errno = error;
      return std::nullopt;
    }
    if (count == 0 || bytes.size() > most) break;
    bytes.append(buffer, static_cast<std::size_t>(count));
  }
  ::close(fd);
  if (bytes.size() > most) bytes.resize(most + 1);
  return bytes;
}

// A trace that would be written over the program or its listing, which it is about.
bool SameFile(const std::string& a, const std::string& b) {
  const std::optional<FileIdentity> first = IdentityOf(a);
  return first && first == IdentityOf(b);
}

}  // namespace

CommandEnd RunCommand(const std::vector<std::string>& arguments, Devices& devices) {
  Options options;
  std::string why;
  if (!Parse(arguments, options, why)) return NotUnderstood(devices, why);
  if (options.Help) {
    devices.Out.Write(std::string(Usage) + Help);
    return CommandEnd{0};
  }
  if (options.Version) {
    devices.Out.Write("run88 " RUN88_VERSION "\n");
    return CommandEnd{0};
  }
  const std::string& name = options.Program;
  if (options.Trace && options.TraceFile.empty() && devices.Screen != nullptr &&
      devices.ErrorsOnScreen) {
    return Refuse(devices,
                  "--trace would write into the program's screen: give it a file "
                  "(--trace=FILE) or send standard error elsewhere");
  }

  const std::optional<std::string> image = ReadWhole(name, MaxImageSize);
  if (!image) return Refuse(devices, name + ": cannot read: " + std::strerror(errno));
  if (image->size() > MaxImageSize) {
    return Refuse(devices, name + ": the program does not fit in its segment (at most " +
                               std::to_string(MaxImageSize) + " bytes)");
  }
  std::string tail;
  for (const std::string& argument : options.Arguments) tail += " " + argument;
  if (tail.size() > TailMax) {
    return Refuse(devices, "the arguments make a command line of " + std::to_string(tail.size()) +
                               " characters; DOS takes " + std::to_string(TailMax));
  }
  const int folderFd = ::open(options.Folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd < 0) {
    return Refuse(devices, options.Folder + ": cannot open the folder: " + std::strerror(errno));
  }
  DosFolder folder(folderFd);

  const std::string listingPath = options.Trace ? ListingPath(name) : "";
  std::unique_ptr<DescriptorOutput> traceFile;
  if (!options.TraceFile.empty()) {
    for (const std::string& kept : {name, listingPath}) {
      if (!kept.empty() && SameFile(options.TraceFile, kept)) {
        return Refuse(devices, options.TraceFile + ": the trace would replace " + kept);
      }
    }
    const int fd =
        ::open(options.TraceFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
      return Refuse(devices,
                    options.TraceFile + ": cannot create the trace: " + std::strerror(errno));
    }
    traceFile = std::make_unique<DescriptorOutput>(fd, true);
  }

  LineTracking out(devices.Out);
  Devices tracked{
      devices.In,     devices.KeysFromTerminal, out, devices.Err, devices.Clock, devices.Ends,
      devices.Screen, devices.ErrorsOnScreen};
  Pc pc(tracked, folder);
  std::string dosName;
  if (ParseDosName(Basename(name), false, dosName) != NameFault::None) dosName = "PROG.COM";
  const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(image->data()),
                                            image->size());
  pc.Load(ProgramImage{bytes, options.Arguments, dosName});
  pc.SetLimit(options.Limit);

  std::optional<ListingLines> listing;
  std::unique_ptr<Tracer> tracer;
  if (options.Trace) {
    Output& to = traceFile ? static_cast<Output&>(*traceFile) : devices.Err;
    std::string note;
    if (const std::optional<std::string> text =
            listingPath.empty() ? std::nullopt : ReadWhole(listingPath, ListingMax)) {
      std::string reason;
      listing = ListingLines::Read(*text, bytes, reason);
      if (!listing)
        note = "run88: " + listingPath + " " + reason + ": the trace shows no source lines";
    }
    tracer = std::make_unique<Tracer>(pc.Processor(), to, listing ? &*listing : nullptr);
    if (!note.empty()) tracer->Note(note);
    pc.Watch(tracer.get());
  }

  const RunResult result = pc.Run();
  CommandEnd end;
  switch (result.End.How) {
    case RunEnd::Kind::Exited: end.Status = result.End.ExitCode; break;
    case RunEnd::Kind::Broken: end.Status = BreakStatus; break;
    case RunEnd::Kind::Signalled:
      end.Status = 128 + result.End.Signal;
      end.Signal = result.End.Signal;
      break;
    case RunEnd::Kind::Failed: {
      std::string line = "run88: " + name + ": " + result.End.What;
      if (result.End.HasLocation) line += ", at " + Where(result.End.At, ProgramSegment);
      devices.Err.Write(line + "\n");
      end.Status = CannotRunStatus;
      break;
    }
  }
  if (devices.Screen == nullptr && result.ScreenUsed && end.Signal != SIGPIPE) {
    // The text screen after what went to standard output as bytes.
    if (!out.EndsLine()) out.Write("\n");
    out.Write(result.Screen);
  }
  if (tracer && tracer->Failure() != 0) {
    devices.Err.Write(std::string("run88: cannot write the trace: ") +
                      std::strerror(tracer->Failure()) + "\n");
    if (end.Signal == 0) end.Status = CannotRunStatus;
  }
  return end;
}

}  // namespace asm88::run88
