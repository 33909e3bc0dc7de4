// Interim: opens the source and returns until the pass itself lands.
#include "scanner/assembly_pass.h"

namespace asm88 {

void RunAssemblyPass(RunState& run) {
  run.SourceFile = std::make_unique<InputFile>(run.PathName + ".ASM");
  run.LineNumber = 0;
}

void StopAtLimit(RunState& run, std::string_view message, bool endMessageRow) {
  run.Io.Screen.HighIntensity();
  run.Io.Screen.EndLine();
  run.Io.Screen.Write(message);
  if (endMessageRow) run.Io.Screen.EndLine();
  run.Io.Screen.NormalIntensity();
  throw RunStop{0};
}

}  // namespace asm88
