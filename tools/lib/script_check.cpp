/*
 * Walks one stored script, whose lines end in NUL bytes, and turns each fault into a finding with
 * line, column and severity. A first pass records where the block ends lie; then each line is
 * classified and sent to the check for its kind. Command lines go through the command table to an
 * argument check, and an "if" feeds the rest of its line back into the same checks. Views into the
 * current line are handed down throughout, because a column is worked out from where a view
 * points. Label jumps are also recorded in the context for the caller.
 */
#include "tools/lib/script_check.h"

#include <cstdio>
#include <unordered_map>

#include "data/limits.h"
#include "gfx/layer_args.h"
#include "gfx/layers.h"
#include "platform/cp932.h"
#include "platform/cp932_text.h"
#include "script/command_args.h"
#include "script/command_table.h"
#include "script/line_class.h"
#include "script/script_faults.h"
#include "script/script_number.h"
#include "script/text_markup.h"
#include "sound/sound_rules.h"
#include "tools/lib/expression_check.h"

namespace qe {

namespace {

// The interpreter's rule for text: these bytes start a two-byte character.
bool StartsTwoByteCharacter(unsigned char b) {
  // Wider than the CP932 lead bytes: control bytes and half-width katakana such as 0xB1 count here
  // too, so CheckText can step by two where Cp932CharacterColumn steps by one.
  return (b >= 0x01 && b <= 0x1F) || b >= 0x7F;
}

// The result is still a view into the same bytes, so it can be handed to Report as a position.
std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// A sound name is the argument up to the first blank, as the sound commands read it.
std::string_view SoundNameOf(std::string_view argument) {
  // Leading blanks must go first; otherwise the search would stop at index 0 and give an empty
  // name.
  argument = TrimBlanks(argument);
  return argument.substr(0, argument.find_first_of(" \t"));
}

// The bytes stay CP932 here; Report converts the finished message to UTF-8 in one go.
std::string Quoted(std::string_view cp932) {
  return "\"" + std::string(cp932) + "\"";
}

// CheckCommand warns about an argument to one of these and goes no further. A command missing from
// the list goes on to CheckArguments, whose default case accepts any argument silently.
bool TakesNoArgument(Command c) {
  switch (c) {
    case Command::kWaitVEnd:
    case Command::kEnd:
    case Command::kLoad:
    case Command::kGameinit:
    case Command::kWinClose:
    case Command::kGameclr:
    case Command::kFix:
    case Command::kSave:
    case Command::kBreak:
    case Command::kWinOpen:
    case Command::kBackto:
    case Command::kSetname:
    case Command::kSeoff:
    case Command::kExitgame:
    case Command::kRec:
    case Command::kExit:
    case Command::kSroll:
    case Command::kKaisou:
    case Command::kChgprm:
    case Command::kCgfull:
    case Command::kVend:
    case Command::kConfig:
    case Command::kSelect:
      return true;
    default:
      return false;
  }
}

// The offset of the last "}" line, and of the last "}:NAME" line of every name, so that a
// block start needs no search of its own.
struct BlockEnds {
  // Named ends count here too, since they also begin with "}". It stays npos when the script has
  // no such line.
  size_t lastClose = std::string::npos;
  std::unordered_map<std::string, size_t> lastNamed;
};

// Later ends overwrite earlier ones, so the last one wins. A line "}:abc" is kept under "ABC" and
// also sets lastClose.
BlockEnds FindBlockEnds(std::string_view text) {
  BlockEnds ends;
  for (size_t pos = 0; pos < text.size();) {
    size_t end = text.find('\0', pos);
    // The last line may lack its NUL; it then runs to the end of the text.
    if (end == std::string_view::npos) end = text.size();
    if (pos < end && text[pos] == '}') {
      ends.lastClose = pos;
      if (end - pos >= 2 && text[pos + 1] == ':') {
        ends.lastNamed[UpperSjis(text.substr(pos + 2, end - pos - 2))] = pos;
      }
    }
    pos = end + 1;
  }
  return ends;
}

// Checks one script in one Run. It keeps references to the script, the context and the findings,
// so all three must outlive it. Run sets line_, lineNo_ and lineOffset_ before each line is
// checked, and Report and the block checks depend on them.
class ScriptChecker {
 public:
  ScriptChecker(const ScriptText& script, ScriptCheckContext& ctx, std::vector<Finding>& out)
      : script_(script), ctx_(ctx), out_(out), ends_(FindBlockEnds(script.text)) {}

  void Run() {
    const std::string_view text = script_.text;
    int lineNo = 0;
    for (size_t pos = 0; pos < text.size();) {
      size_t end = text.find('\0', pos);
      if (end == std::string_view::npos) end = text.size();
      // Empty lines are counted as well, so the numbers agree with the source file, where
      // ConvertScriptSource stored one NUL-ended line for each source line.
      ++lineNo;
      line_ = text.substr(pos, end - pos);
      lineNo_ = lineNo;
      lineOffset_ = pos;
      CheckLine(line_);
      pos = end + 1;
    }
  }

 private:
  // A fault at `at`, a position inside the current line.
  void Report(std::string_view at, Severity severity, const std::string& cp932Reason) {
    size_t offset = 0;
    // A view that does not point into the current line is reported at column 1. The position just
    // past the last character is allowed, so that a missing argument can be reported at the line's
    // end.
    if (at.data() >= line_.data() && at.data() <= line_.data() + line_.size()) {
      offset = static_cast<size_t>(at.data() - line_.data());
    }
    out_.push_back({script_.shownPath, lineNo_, Cp932CharacterColumn(line_, offset), severity,
                    Cp932ToPrintableUtf8(cp932Reason)});
  }
  void Error(std::string_view at, const std::string& reason) {
    Report(at, Severity::kError, reason);
  }
  void Warning(std::string_view at, const std::string& reason) {
    Report(at, Severity::kWarning, reason);
  }
  // `text` must be the very view the expression check was given, because the fault offsets count
  // from its start. They are capped at its size since substr throws beyond that.
  void Faults(std::string_view text, const std::vector<TextFault>& faults) {
    for (const TextFault& f : faults) {
      Report(text.substr(std::min(f.offset, text.size())),
             f.warning ? Severity::kWarning : Severity::kError, f.reason);
    }
  }

  void CheckLine(std::string_view line) {
    switch (ClassifyLine(line)) {
      case LineClass::kCommand:
        return CheckCommand(line);
      case LineClass::kAssignment: {
        std::vector<TextFault> faults;
        // The leading mark is left out of the checked text, so Faults gets the same shortened view
        // to keep the columns right.
        CheckAssignmentText(line.substr(1), faults);
        return Faults(line.substr(1), faults);
      }
      case LineClass::kBlockStart: {
        const size_t at = lineOffset_ + static_cast<size_t>(line.data() - line_.data());
        // A start passes when some "}" line comes after it; starts and ends are not paired off.
        // With the last close at offset 90, a start at 40 passes and one at 120 is an error.
        if (ends_.lastClose == std::string::npos || ends_.lastClose < at) {
          Error(line, UnclosedBlockFault(""));
        }
        // Only a "(" straight after the first character opens an entry condition.
        if (line.size() > 1 && line[1] == '(') CheckEntryCondition(line.substr(1));
        return;
      }
      case LineClass::kNamedBlockStart: {
        // The name begins at the third character and runs up to a "(" or to the end of the line.
        std::string_view name = line.substr(2);
        name = name.substr(0, name.find('('));
        const auto it = ends_.lastNamed.find(UpperSjis(name));
        // The end must carry the same name, compared upper-cased, and must lie further on in the
        // script than this line.
        if (it == ends_.lastNamed.end() || it->second < lineOffset_) {
          Error(line, UnclosedBlockFault(name));
        }
        return;
      }
      case LineClass::kText:
        return CheckText(line);
      default:
        return;
    }
  }

  // "(condition)text" of a choice entry.
  void CheckEntryCondition(std::string_view text) {
    // The first ")" ends the condition. In "(a=1)yes" it is at index 4, so the three characters
    // "a=1" are checked.
    const size_t close = text.find(')');
    if (close == std::string_view::npos) return Error(text, UnclosedConditionFault());
    std::vector<TextFault> faults;
    CheckConditionText(text.substr(1, close - 1), faults);
    Faults(text.substr(1, close - 1), faults);
  }

  // Scans for inline tags and checks what each one names; other characters are passed over without
  // a check.
  void CheckText(std::string_view line) {
    for (size_t p = 0; p < line.size();) {
      const auto b = static_cast<unsigned char>(line[p]);
      if (StartsTwoByteCharacter(b)) {
        // The second byte of a character can equal "[": 0x83 0x5B is one katakana. Stepping over
        // both bytes keeps it from being read as a tag. A step past the end of the line just ends
        // the loop.
        p += 2;
        continue;
      }
      if (line[p] != '[') {
        ++p;
        continue;
      }
      const InlineTag tag = ParseInlineTag(line, p);
      const std::string_view at = line.substr(p);
      if (tag.ended_at_line_end) {
        Error(at, "tag \"[\" has no closing \"]\"");
      } else {
        switch (tag.kind) {
          case InlineTagKind::kGra:
            // A picture tag follows the same naming rules as the "gra" command, so it shares that
            // check.
            CheckLayer(Command::kGra, tag.argument);
            break;
          case InlineTagKind::kVoice:
            CheckVoice(tag.argument);
            break;
          case InlineTagKind::kExpression: {
            std::vector<TextFault> faults;
            CheckExpressionText(tag.argument, faults);
            Faults(tag.argument, faults);
            break;
          }
          case InlineTagKind::kNameVariable:
            // Only the first character is looked at, so "3" and "3x" both pass.
            if (tag.argument.empty() || tag.argument[0] < '0' || tag.argument[0] > '9') {
              Error(at, "name variable tag takes a digit 0-9");
            }
            break;
          case InlineTagKind::kUnknown:
            Warning(at, "unknown tag " + Quoted(line.substr(p, tag.next - p)) + " is skipped");
            break;
          default:
            break;
        }
      }
      // Moves on by at least one byte, so a tag whose end is not past its start cannot stall the
      // loop.
      p = tag.next > p ? tag.next : p + 1;
    }
  }

  // Also reached from CheckIf with the rest of an "if" line. Columns still come out right there,
  // as that rest is a view into the same line.
  void CheckCommand(std::string_view line) {
    const std::optional<CommandMatch> match = MatchCommand(line);
    const std::string_view word = line.substr(0, line.find_first_of(" \t"));
    if (!match) {
      std::string reason = UnknownCommandFault(word);
      // Some table keywords end in a space. The word without its leading mark, plus a space,
      // equals such a keyword when the argument was left out, and the message then says so.
      const std::string spaced = std::string(word.substr(1)) + " ";
      for (const CommandSpec& spec : kCommandTable) {
        if (EqualsIgnoreCaseSjis(spec.keyword, spaced)) {
          reason += "; " + Quoted(spec.keyword) + " takes an argument after a space";
        }
      }
      return Error(line, reason);
    }
    // The command's value is the index into the table, so the rows must stay in the order of the
    // enum.
    const CommandSpec& spec = kCommandTable[static_cast<int>(match->command)];
    const std::string_view argument = line.substr(match->argument_offset);
    // The character after the keyword is a separator; a letter there means a longer word
    // that the table reads as this command.
    const size_t separator = 1 + std::string_view(spec.keyword).size() + (match->quick ? 1 : 0);
    // Index 0 holds the mark, so a three-letter keyword has its separator at index 4, or at 5 when
    // `quick` adds a character. A line that ends before that has no separator to judge.
    if (spec.argument == ArgumentStart::kAfterSeparator && separator < line.size()) {
      const char c = line[separator];
      if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_') {
        // The arguments are not checked after this warning, since they would begin inside the
        // longer word.
        return Warning(line, Quoted(word) + " runs the command " + Quoted(spec.keyword) +
                                 "; write a space after the command");
      }
    }
    if (TakesNoArgument(match->command)) {
      // Trailing blanks alone draw no warning.
      if (!TrimBlanks(argument).empty()) {
        Warning(argument, Quoted(spec.keyword) + " takes no argument; " +
                              Quoted(TrimBlanks(argument)) + " is ignored");
      }
      return;
    }
    CheckArguments(match->command, spec, line, argument);
  }

  void NeedNumber(std::string_view keyword, std::string_view argument) {
    // Length 0 means that no number was read. Text after a number is not looked at.
    if (ParseLeadingNumber(argument).length == 0) {
      Error(argument, Quoted(keyword) + " takes a number");
    }
  }

  // Applies the argument rules of each command. A fault placed at `line` shows column 1, while one
  // placed at `argument` shows where the argument begins.
  void CheckArguments(Command command, const CommandSpec& spec, std::string_view line,
                      std::string_view argument) {
    switch (command) {
      case Command::kGra:
      case Command::kGrb:
      case Command::kBg:
        return CheckLayer(command, argument);
      case Command::kSpr:
        return CheckSpriteLayout(argument);
      case Command::kOvr: {
        const OverlayArgs args = ParseOverlayArgs(argument);
        if (args.name.empty()) return Error(argument, "\"ovr\" takes a picture name or OFF");
        // OFF, in any letter case, is a word of the command and not a picture, so it is not looked
        // up.
        if (!EqualsIgnoreCaseSjis(args.name, "OFF")) CheckPicture(argument, args.name);
        return;
      }
      case Command::kWipeset:
        // Relies on CommaFields giving at least one field even for an empty argument; CheckPicture
        // then reports the empty name.
        return CheckPicture(argument, CommaFields(argument)[0]);
      case Command::kPartsload: {
        const std::vector<std::string_view> names = CommaFields(argument);
        CheckPicture(argument, names[0]);
        // The second picture is optional: "A01," passes with an empty second field, while an empty
        // first field is an error.
        if (names.size() > 1 && !names[1].empty()) CheckPicture(argument, names[1]);
        return;
      }
      case Command::kDirect:
        return CheckPicture(argument, ParseDirectSpec(argument).name);
      case Command::kCv:
        return CheckVoice(argument);
      case Command::kSe:
      case Command::kSeloop: {
        // Lookups use the upper-cased name, so "se01" finds "SE01"; the fault message keeps the
        // spelling of the script.
        const std::string name = UpperSjis(SoundNameOf(argument));
        if (name.empty())
          return Error(argument, Quoted(TrimBlanks(spec.keyword)) + " takes a sound name");
        // A looping effect of category 4 plays a variant the player's settings choose.
        if (command == Command::kSeloop && EffectCategory(name) == 4) return;
        if (!ctx_.game.sounds.count(name))
          Error(argument, MissingSoundFault(SoundNameOf(argument)));
        return;
      }
      case Command::kMusic: {
        const ParsedNumber n = ParseLeadingNumber(argument);
        if (n.length == 0) return Error(argument, "\"music\" takes a track number");
        char name[16];
        // Track 7 becomes "M07" and track 123 becomes "M123". The buffer has room for "M", the
        // longest 32-bit number with its sign, and the NUL.
        std::snprintf(name, sizeof name, "M%02d", static_cast<int>(n.value));
        // Tracks of 0 and below need no music file, so they are not looked up.
        if (n.value > 0 && !ctx_.game.music.count(name)) {
          Error(argument, MissingMusicFault(n.value));
        }
        return;
      }
      case Command::kAnim: {
        std::string_view name = TrimBlanks(argument);
        // The name stops at the first comma or blank, so "fire,3" looks up "fire".
        name = name.substr(0, name.find_first_of(", \t"));
        if (name.empty()) return Error(argument, "\"anim\" takes an animation name");
        if (!ctx_.game.anims.count(UpperSjis(name))) Error(argument, MissingAnimationFault(name));
        return;
      }
      case Command::kGo:
        if (argument.empty()) return Error(line, "\"go\" takes a label");
        // The label is sought in this same script, and the argument is passed as it stands,
        // trailing blanks included.
        return CheckLabel(argument, script_.name, argument, false);
      case Command::kChain:
      case Command::kCall:
        return CheckScriptJump(command, argument);
      case Command::kRoll: {
        const std::string_view name = TrimBlanks(argument);
        if (name.empty()) return Error(line, "\"roll\" takes a credits script");
        if (!ctx_.hasScript(name)) Error(argument, MissingScriptFault(name));
        return;
      }
      case Command::kIf:
        return CheckIf(line, argument);
      case Command::kCalc: {
        std::vector<TextFault> faults;
        // The same check as for an assignment line, but the whole argument is given, as there is
        // no leading mark to drop.
        CheckAssignmentText(argument, faults);
        return Faults(argument, faults);
      }
      case Command::kCjmp: {
        // An empty argument is accepted here; anything else must be a valid expression.
        if (TrimBlanks(argument).empty()) return;
        std::vector<TextFault> faults;
        CheckExpressionText(argument, faults);
        return Faults(argument, faults);
      }
      case Command::kString:
        if (!ParseNameAssignment(argument)) {
          Error(argument, "\"string\" takes a name variable number 0-9, a separator and the text");
        }
        return;
      case Command::kMark: {
        const ParsedNumber n = ParseLeadingNumber(argument);
        if (n.length == 0) return Error(argument, "\"mark\" takes a read-mark number");
        if (!IsReadMarkNumber(n.value)) {
          Error(argument, "read mark " + std::to_string(n.value) +
                              " is outside 0-80000: the line "
                              "does nothing");
        }
        return;
      }
      case Command::kSleep:
      case Command::kMode:
      case Command::kTwSet:
        return NeedNumber(TrimBlanks(spec.keyword), argument);
      case Command::kMovie: {
        const std::string_view name = TrimBlanks(argument);
        if (name.empty()) return Error(line, "\"movie\" takes a file name");
        // Plain files are looked up by UTF-8 name, and the case is not changed first, unlike for
        // pictures and sounds.
        const std::string utf8 = Cp932ToUtf8(name);
        if (!ctx_.game.plainFiles.count(utf8)) {
          Error(argument, "no movie file " + Quoted(name) + " beside the game (files/)");
        }
        return;
      }
      default:
        return;
    }
  }

  // `at` only places the fault, so a name taken from the middle of a field list is reported at the
  // start of the argument.
  void CheckPicture(std::string_view at, std::string_view name) {
    name = TrimBlanks(name);
    if (name.empty()) return Error(at, "a picture name is missing");
    if (!ctx_.game.pictures.count(UpperSjis(name))) Error(at, MissingPictureFault(name));
  }

  // Serves both the "cv" command and the voice tag in text. Voices are looked up in the same set
  // as sound effects.
  void CheckVoice(std::string_view argument) {
    const std::string_view name = SoundNameOf(argument);
    if (name.empty()) return Error(argument, "\"cv\" takes a voice name");
    if (!ctx_.game.sounds.count(UpperSjis(name))) Error(argument, MissingVoiceFault(name));
  }

  // A sprite of a layout: its picture, and its "M" mask unless the picture holds the mask.
  void CheckSprite(std::string_view at, const std::string& upperName) {
    // An empty name is a layout position with no sprite, which is no fault.
    if (upperName.empty()) return;
    if (upperName[0] == '#') {
      // The "#" is dropped before the lookup, as the set holds names without it. With no "_sprset"
      // the pointer is null and the name passes unchecked.
      if (ctx_.compositeSprites && !ctx_.compositeSprites->count(upperName.substr(1))) {
        Error(at, "composite sprite " + Quoted(upperName) + " is not defined in \"_sprset\"");
      }
      return;
    }
    if (!ctx_.game.pictures.count(upperName)) return Error(at, MissingPictureFault(upperName));
    if (!ctx_.sprite_mask_in_picture) {
      std::string mask = upperName;
      // The mask's name is the sprite's with its first letter replaced: "B01A" needs "M01A". A
      // missing mask is a warning, while a missing picture is an error.
      mask[0] = 'M';
      if (!ctx_.game.pictures.count(mask)) {
        Warning(at, "sprite " + Quoted(upperName) + " has no mask picture " + Quoted(mask));
      }
    }
  }

  void CheckLayer(Command command, std::string_view argument) {
    const LayerArgs args = ParseLayerArgs(argument);
    if (args.name.empty()) return Error(argument, "a picture, sprite or colour name is missing");
    // The first letter, in either case, decides the kind of layer. The test for an empty name
    // above must come first, because this reads character 0.
    const char kind = static_cast<char>(UpperSjis(args.name.substr(0, 1))[0]);
    if (kind == 'S') return;  // a colour code
    // For "bg" a name with any first letter but S is looked up as a picture; the other commands
    // need an A for that.
    if (command == Command::kBg || kind == 'A') return CheckPicture(argument, args.name);
    if (kind == 'B') return CheckSprite(argument, UpperSjis(args.name));
    Error(argument, Quoted(args.name) +
                        " does nothing: the name must start with A (background), B (sprite) or S "
                        "(colour)");
  }

  void CheckSpriteLayout(std::string_view argument) {
    SpriteLayout layout;
    ParseSpriteLayout(layout, argument);
    std::string joined;
    // The loop is held to the parsed count as well as to the size of the names array.
    for (int k = 0; k < layout.count && k < kLayoutPositions; ++k) {
      if (k > 0) joined += ',';
      // Builds the comma-joined text whose length is limited below: three names of four bytes make
      // 14 bytes with their two commas. An empty position still adds its comma.
      joined += layout.names[k];
      CheckSprite(argument, layout.names[k]);
    }
    if (joined.size() > kLayoutTextMaxBytes) {
      Error(argument, "sprite layout is " + std::to_string(joined.size()) +
                          " bytes; a save keeps " + std::to_string(kLayoutTextMaxBytes) +
                          ", so a loaded game shows another layout");
    }
  }

  // A label `label` of script `script` (CP932), named at `at`.
  void CheckLabel(std::string_view at, std::string_view script, std::string_view label,
                  bool otherScript) {
    // Recorded before the lookup, so the set also holds jumps whose label does not exist. Both
    // parts are upper-cased to give one entry per label.
    if (ctx_.jumpedTo) ctx_.jumpedTo->insert({UpperSjis(script), UpperSjis(label)});
    if (ctx_.hasLabel(script, label)) return;
    Error(at, otherScript ? MissingLabelInScriptFault(label, script) : MissingLabelFault(label));
  }

  // The tests run from the cheapest reason to the most specific: an empty name, a name held in a
  // variable, a name too long, an unknown script, and last a missing label.
  void CheckScriptJump(Command command, std::string_view argument) {
    const std::string_view keyword = command == Command::kCall ? "call" : "chain";
    if (TrimBlanks(argument).empty()) {
      return Error(argument, Quoted(keyword) + " takes a script name");
    }
    const ScriptJump target = SplitScriptJump(argument);
    // Only "call" may take its script from a name variable; for "chain" a name starting with "$"
    // is looked up like any other.
    if (command == Command::kCall && !argument.empty() && argument[0] == '$') {
      if (argument.size() < 2 || argument[1] < '0' || argument[1] > '9') {
        Warning(argument, "\"$\" takes a digit 0-9; name variable 0 is used");
      }
      return;  // the name is only known at play time
    }
    if (target.name.size() > kScriptNameMaxBytes) {
      return Error(argument,
                   "script names are at most " + std::to_string(kScriptNameMaxBytes) + " bytes");
    }
    if (!ctx_.hasScript(target.name)) return Error(argument, MissingScriptFault(target.name));
    // Without a label there is nothing more to check. The label itself serves as the position, so
    // the column points at it and not at the script name.
    if (target.label) CheckLabel(*target.label, target.name, *target.label, true);
  }

  // Checks the condition first and then whatever follows it, which is a command, an assignment or
  // a label.
  void CheckIf(std::string_view line, std::string_view argument) {
    const IfSplit split = SplitIfArgument(argument);
    if (split.kind == IfRestKind::kInvalid) {
      // An invalid split has two causes, told apart here: either no ")" lies within the first
      // kIfScanLimit bytes, or the text after the condition is too long.
      if (argument.substr(0, kIfScanLimit).find(')') == std::string_view::npos) {
        const size_t open = argument.find('(');
        return Error(open == std::string_view::npos ? argument : argument.substr(open),
                     UnclosedConditionFault());
      }
      return Error(split.rest, "the line after the condition is longer than " +
                                   std::to_string(kIfScanLimit) + " bytes and never runs");
    }
    // The condition is a view into the argument, so the pointer difference is its index. In "(a=1)
    // x" the bracket is at 0 and the condition starts after it; in "a=1) x" there is no bracket,
    // which draws the warning.
    if (argument.find('(') == std::string_view::npos ||
        argument.find('(') > static_cast<size_t>(split.condition.data() - argument.data())) {
      Warning(argument, "the condition is written without \"(\"");
    }
    std::vector<TextFault> faults;
    CheckConditionText(split.condition, faults);
    Faults(split.condition, faults);
    if (split.kind == IfRestKind::kLine) {
      // A command here may be another "if", which leads back to CheckIf. The nesting ends because
      // each rest is shorter than the line before it.
      if (ClassifyLine(split.rest) == LineClass::kCommand) return CheckCommand(split.rest);
      std::vector<TextFault> assignment;
      CheckAssignmentText(split.rest.substr(1), assignment);
      return Faults(split.rest.substr(1), assignment);
    }
    if (split.rest.empty()) return Error(line, "nothing follows the condition");
    // A rest that is no line is taken as a label of this script, as with "go".
    CheckLabel(split.rest, script_.name, split.rest, false);
  }

  const ScriptText& script_;
  ScriptCheckContext& ctx_;
  std::vector<Finding>& out_;
  BlockEnds ends_;
  // The whole current line, even while the rest of an "if" is being checked, because Report
  // measures its columns from here.
  std::string_view line_;
  int lineNo_ = 0;
  // Byte offset of the current line in the script, comparable with the offsets in ends_.
  size_t lineOffset_ = 0;
};

}  // namespace

int Cp932CharacterColumn(std::string_view line, size_t offset) {
  int column = 1;
  // The column grows by one per character, not per byte: after one two-byte character, offset 2 is
  // column 2.
  for (size_t i = 0; i < offset && i < line.size(); ++column) {
    i += IsCp932LeadByte(static_cast<unsigned char>(line[i])) ? 2 : 1;
  }
  return column;
}

// Findings are appended to `out`; those already there stay.
void CheckScript(const ScriptText& script, ScriptCheckContext& ctx, std::vector<Finding>& out) {
  ScriptChecker(script, ctx, out).Run();
}

}  // namespace qe
