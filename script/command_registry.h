// The handlers of script commands, installed by the subsystem each command belongs to. The
// interpreter runs its own commands (flow control, timing, text state) itself and hands every
// other command line, and the inline "gra" and "clrb" tags, to the handler registered for it.
// A command no subsystem has registered yet keeps its usual effect on the step.
#pragma once
#include <array>
#include <functional>
#include <string_view>

#include "script/command_table.h"

namespace qe {

struct CommandCall {
  Command command;
  std::string_view line;      // the whole command line with its prefix; empty for a tag
  std::string_view argument;  // the argument text
  bool quick = false;         // "animq": the quick form of the animation command
  bool fromTag = false;       // run by an inline tag inside a text line
};

// 0 go on with the next line, 1 end the step, 2 run the (rewritten) line buffer again.
using CommandHandler = std::function<int(const CommandCall&)>;

class CommandRegistry {
 public:
  // Installs the handler of a command. Each command has one owner: false (and the first
  // handler stays) when the command already has one.
  bool Register(Command command, CommandHandler handler);
  bool Has(Command command) const;
  // Runs the command's handler, or gives the usual result of a command nobody owns yet.
  int Run(const CommandCall& call) const;

 private:
  std::array<CommandHandler, kCommandCount> handlers_;
};

}  // namespace qe
