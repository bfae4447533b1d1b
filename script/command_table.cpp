#include "script/command_table.h"

namespace qe {
namespace {

constexpr ArgumentStart kDirect = ArgumentStart::kAfterKeyword;
constexpr ArgumentStart kSep = ArgumentStart::kAfterSeparator;

char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (UpperAscii(text[i]) != UpperAscii(prefix[i])) return false;
  }
  return true;
}

}  // namespace

// Keywords that end in a space take their argument right after that space; the others are
// followed by one separator character, except "obj_", whose sub-command follows directly.
const std::array<CommandSpec, kCommandCount> kCommandTable = {{
    {"gra ", kDirect},      {"music ", kDirect},    {"cv ", kDirect},
    {"go ", kDirect},       {"clrb", kSep},         {"select", kSep},
    {"clickmap ", kDirect}, {"switch", kSep},       {"chain ", kDirect},
    {"wait_v_end", kSep},   {"spr ", kDirect},      {"calc ", kDirect},
    {"if ", kDirect},       {"ptset ", kDirect},    {"call ", kDirect},
    {"end", kSep},          {"mode ", kDirect},     {"load", kSep},
    {"gameinit", kSep},     {"grb ", kDirect},      {"win_close", kSep},
    {"special ", kDirect},  {"gameclr", kSep},      {"partsload ", kDirect},
    {"movie ", kDirect},    {"mark ", kDirect},     {"bg ", kDirect},
    {"fix", kSep},          {"sleep ", kDirect},    {"seltree", kSep},
    {"string ", kDirect},   {"direct ", kDirect},   {"save", kSep},
    {"break", kSep},        {"win_open", kSep},     {"title ", kDirect},
    {"backto", kSep},       {"map", kSep},          {"bg_anim", kSep},
    {"roll ", kDirect},     {"anim", kSep},         {"shake", kSep},
    {"cjmp", kSep},         {"setname", kSep},      {"ovr", kSep},
    {"viewer", kSep},       {"se ", kDirect},       {"seloop ", kDirect},
    {"seoff", kSep},        {"exitgame", kSep},     {"rec", kSep},
    {"tw_set ", kDirect},   {"exit", kSep},         {"obj_", kDirect},
    {"sroll", kSep},        {"scroll ", kDirect},   {"kaisou", kSep},
    {"chgprm", kSep},       {"cgfull", kSep},       {"effect", kSep},
    {"vend", kSep},         {"manpu ", kDirect},    {"sprmv ", kDirect},
    {"efxanim ", kDirect},  {"wipeset ", kDirect},  {"config", kSep},
    {"web ", kDirect},
}};

std::optional<CommandMatch> MatchCommand(std::string_view line) {
  if (line.empty() || !IsCommandPrefix(line[0])) return std::nullopt;
  const std::string_view word = line.substr(1);
  for (int i = 0; i < kCommandCount; ++i) {
    const CommandSpec& spec = kCommandTable[i];
    const std::string_view keyword = spec.keyword;
    if (!StartsWithIgnoringCase(word, keyword)) continue;
    CommandMatch match{static_cast<Command>(i), 1 + keyword.size()};
    if (match.command == Command::kAnim && match.argument_offset < line.size() &&
        UpperAscii(line[match.argument_offset]) == 'Q') {
      match.quick = true;
      ++match.argument_offset;
    }
    if (spec.argument == ArgumentStart::kAfterSeparator) ++match.argument_offset;
    // A command written without its argument gets an empty one, never text past the line.
    if (match.argument_offset > line.size()) match.argument_offset = line.size();
    return match;
  }
  return std::nullopt;
}

}  // namespace qe
