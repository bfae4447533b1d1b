// The command keywords of script command lines ("*keyword args" or "@keyword args") and the
// rules that find a line's command and where its argument text begins.
#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace qe {

// Command numbers: the position of the keyword in the table.
enum class Command : int {
  kGra = 0,
  kMusic,
  kCv,
  kGo,
  kClrb,
  kSelect,
  kClickmap,
  kSwitch,
  kChain,
  kWaitVEnd,
  kSpr,
  kCalc,
  kIf,
  kPtset,
  kCall,
  kEnd,
  kMode,
  kLoad,
  kGameinit,
  kGrb,
  kWinClose,
  kSpecial,
  kGameclr,
  kPartsload,
  kMovie,
  kMark,
  kBg,
  kFix,
  kSleep,
  kSeltree,
  kString,
  kDirect,
  kSave,
  kBreak,
  kWinOpen,
  kTitle,
  kBackto,
  kMap,
  kBgAnim,
  kRoll,
  kAnim,
  kShake,
  kCjmp,
  kSetname,
  kOvr,
  kViewer,
  kSe,
  kSeloop,
  kSeoff,
  kExitgame,
  kRec,
  kTwSet,
  kExit,
  kObj,
  kSroll,
  kScroll,
  kKaisou,
  kChgprm,
  kCgfull,
  kEffect,
  kVend,
  kManpu,
  kSprmv,
  kEfxanim,
  kWipeset,
  kConfig,
  kWeb,
};
constexpr int kCommandCount = 67;
static_assert(static_cast<int>(Command::kWeb) == kCommandCount - 1);

// Where a command's argument text begins, relative to the end of its keyword.
enum class ArgumentStart {
  kAfterKeyword,    // the keyword ends in a space, or the argument follows it directly
  kAfterSeparator,  // one separator character follows the keyword
};

struct CommandSpec {
  const char* keyword;  // matched as a case-insensitive prefix over its own length
  ArgumentStart argument;
  // How the step goes on after the command in the usual case: 0 next line, 1 end the step.
  int result;
};

extern const std::array<CommandSpec, kCommandCount> kCommandTable;

struct CommandMatch {
  Command command;
  // Offset in the line of the argument text; never past the end of the line.
  size_t argument_offset;
  // "animq": the quick form of the animation command.
  bool quick = false;
};

// Finds the command of a command line (the line including its "*" or "@" prefix, without its
// NUL). The first keyword in table order that prefixes the text after the prefix, ignoring
// ASCII letter case, wins. Returns nothing for a line that is not a command line or whose word
// matches no keyword.
std::optional<CommandMatch> MatchCommand(std::string_view line);

// True for the two command-line prefixes.
constexpr bool IsCommandPrefix(char c) {
  return c == '*' || c == '@';
}

}  // namespace qe
