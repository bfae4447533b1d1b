/*
 * Holds the keyword table and matches command lines against it. A row's index is its Command
 * value, so the rows must stay in the order of the enum; a row's result is also what
 * CommandRegistry::Run returns for a command without a handler. MatchCommand scans the rows from
 * the top, then moves the argument offset past the keyword, an optional "q" and the separator, in
 * that order.
 */
#include "script/command_table.h"
#include "platform/cp932_text.h"

namespace qe {
namespace {

constexpr ArgumentStart kDirect = ArgumentStart::kAfterKeyword;
constexpr ArgumentStart kSep = ArgumentStart::kAfterSeparator;

}  // namespace

// Keywords that end in a space take their argument right after that space; the others are
// followed by one separator character, except "obj_", whose sub-command follows directly.
const std::array<CommandSpec, kCommandCount> kCommandTable = {{
    {"gra ", kDirect, 0},      {"music ", kDirect, 0},   {"cv ", kDirect, 0},
    {"go ", kDirect, 0},       {"clrb", kSep, 0},        {"select", kSep, 1},
    {"clickmap ", kDirect, 1}, {"switch", kSep, 1},      {"chain ", kDirect, 1},
    {"wait_v_end", kSep, 1},   {"spr ", kDirect, 0},     {"calc ", kDirect, 0},
    {"if ", kDirect, 1},       {"ptset ", kDirect, 0},   {"call ", kDirect, 1},
    {"end", kSep, 1},          {"mode ", kDirect, 1},    {"load", kSep, 1},
    {"gameinit", kSep, 0},     {"grb ", kDirect, 0},     {"win_close", kSep, 0},
    {"special ", kDirect, 1},  {"gameclr", kSep, 0},     {"partsload ", kDirect, 0},
    {"movie ", kDirect, 0},    {"mark ", kDirect, 0},    {"bg ", kDirect, 0},
    {"fix", kSep, 0},          {"sleep ", kDirect, 1},   {"seltree", kSep, 1},
    {"string ", kDirect, 0},   {"direct ", kDirect, 0},  {"save", kSep, 1},
    {"break", kSep, 1},        {"win_open", kSep, 0},    {"title ", kDirect, 0},
    {"backto", kSep, 0},       {"map", kSep, 1},         {"bg_anim", kSep, 0},
    {"roll ", kDirect, 1},     {"anim", kSep, 1},        {"shake", kSep, 1},
    {"cjmp", kSep, 0},         {"setname", kSep, 1},     {"ovr", kSep, 1},
    {"viewer", kSep, 1},       {"se ", kDirect, 0},      {"seloop ", kDirect, 0},
    {"seoff", kSep, 0},        {"exitgame", kSep, 1},    {"rec", kSep, 0},
    {"tw_set ", kDirect, 0},   {"exit", kSep, 1},        {"obj_", kDirect, 0},
    {"sroll", kSep, 1},        {"scroll ", kDirect, 1},  {"kaisou", kSep, 1},
    {"chgprm", kSep, 1},       {"cgfull", kSep, 1},      {"effect", kSep, 1},
    {"vend", kSep, 1},         {"manpu ", kDirect, 0},   {"sprmv ", kDirect, 1},
    {"efxanim ", kDirect, 1},  {"wipeset ", kDirect, 1}, {"config", kSep, 1},
    {"web ", kDirect, 1},
}};

std::optional<CommandMatch> MatchCommand(std::string_view line) {
  if (line.empty() || !IsCommandPrefix(line[0])) return std::nullopt;
  const std::string_view word = line.substr(1);
  // The first match wins, so a keyword that begins with another must come earlier: "exitgame"
  // stands before "exit", or "*exitgame" would be taken as "exit".
  for (int i = 0; i < kCommandCount; ++i) {
    const CommandSpec& spec = kCommandTable[i];
    const std::string_view keyword = spec.keyword;
    if (!StartsWithAsciiKeyword(word, keyword)) continue;
    // The 1 counts the prefix character: in "*sleep 500" the argument starts at 1 + 6 = 7.
    CommandMatch match{static_cast<Command>(i), 1 + keyword.size()};
    // This must precede the separator step, which would otherwise swallow the "q". In "*animq 3"
    // the offset goes from 5 to 6 here and to 7 below, where the "3" stands.
    if (match.command == Command::kAnim && match.argument_offset < line.size() &&
        (line[match.argument_offset] == 'q' || line[match.argument_offset] == 'Q')) {
      match.quick = true;
      ++match.argument_offset;
    }
    // For a bare "*end" this gives 5 in a line of 4 bytes; the cap that follows brings it back to
    // 4, a valid start for an empty substr, while 5 would make it throw.
    if (spec.argument == ArgumentStart::kAfterSeparator) ++match.argument_offset;
    // A command written without its argument gets an empty one, never text past the line.
    if (match.argument_offset > line.size()) match.argument_offset = line.size();
    return match;
  }
  return std::nullopt;
}

}  // namespace qe
