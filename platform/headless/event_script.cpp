/*
 * Turns the text of an event script, one command to a line, into a list of EventCommand records;
 * nothing is carried out here. ParseEventScript splits each line into words and hands them to
 * ParseCommand, which picks the kind from the first word, checks the arguments through a
 * LineParser and fills in the fields that kind uses. The first line that fails ends the parse, and
 * its number is put before the message. IsInput and IsOutput tell which kinds may be delayed with
 * 'after'.
 */
#include "platform/headless/event_script.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "platform/cp932.h"
#include "platform/headless/scripted_developer.h"

namespace qe {

namespace {

constexpr int64_t kDefaultUntilStopMs = 10000;

// The whole word must be a decimal number: "12x" leaves a character over and fails, and so do an
// empty word, a leading plus sign and a value too big for 64 bits.
bool ParseInt(const std::string& word, int64_t* out) {
  const char* end = word.data() + word.size();
  auto [ptr, ec] = std::from_chars(word.data(), end, *out);
  return ec == std::errc() && ptr == end;
}

// Checks the words of one line. words[0] is the command itself, so there must be at least one
// word, or the size minus one in Count would wrap round. Int reads words[i] without a bounds
// check, so the callers settle the number of words first, often by putting Count before Int in one
// condition.
struct LineParser {
  std::vector<std::string> words;
  std::string error;  // why the last check failed

  bool Count(size_t min, size_t max) {
    if (words.size() - 1 < min || words.size() - 1 > max) {
      error =
          "'" + words[0] + "' takes " +
          (min == max ? std::to_string(min) : std::to_string(min) + " to " + std::to_string(max)) +
          " argument(s)";
      return false;
    }
    return true;
  }
  // Both bounds are inclusive. *out may hold the rejected number after a failure, so callers copy
  // it into the command only on success.
  bool Int(size_t i, int64_t* out, int64_t lo, int64_t hi) {
    if (!ParseInt(words[i], out) || *out < lo || *out > hi) {
      error = "'" + words[i] + "' is not a number from " + std::to_string(lo) + " to " +
              std::to_string(hi);
      return false;
    }
    return true;
  }
};

// Fills *cmd from a line of at least one word. On an error some fields may already be set, so the
// caller must discard the command. The kind is set before the arguments are checked, and values
// pass through a and b so that they are narrowed to int only once their range is known.
Status ParseCommand(std::vector<std::string> words, EventCommand* cmd) {
  LineParser p{std::move(words), {}};
  const std::string& name = p.words[0];
  int64_t a = 0, b = 0;
  using K = EventCommand::Kind;
  if (name == "after") {
    if (p.words.size() < 3) {
      return Error{"'after' takes MS and an input command"};
    }
    if (!p.Int(1, &a, 0, INT32_MAX)) return Error{p.error};
    std::vector<std::string> rest(p.words.begin() + 2, p.words.end());
    if (Status inner = ParseCommand(rest, cmd); !inner) return inner;
    // The inner command has been parsed by now, so its kind can be tested: "after 100 key Enter
    // down" can be delayed if the key name is known, while "after 100 run 50" is refused.
    if (!cmd->IsInput() && !cmd->IsOutput()) {
      return Error{
          "'after' takes an input command (click, move, key, char, wheel, close, toolbar, menu, "
          "paint) or an output (shot, frame, state)"};
    }
    cmd->delayMs = a;
    return Ok{};
  }
  if (name == "run") {
    cmd->kind = K::kRun;
    if (!p.Count(1, 1) || !p.Int(1, &a, 0, INT32_MAX)) return Error{p.error};
    cmd->ms = a;
  } else if (name == "until-stop") {
    cmd->kind = K::kUntilStop;
    if (!p.Count(0, 1)) return Error{p.error};
    // The default stands unless the line gives its own limit; an explicit 0 is accepted and
    // replaces it.
    cmd->ms = kDefaultUntilStopMs;
    if (p.words.size() == 2) {
      if (!p.Int(1, &a, 0, INT32_MAX)) return Error{p.error};
      cmd->ms = a;
    }
  } else if (name == "click" || name == "move" || name == "press" || name == "release") {
    cmd->kind = name == "click"     ? K::kClick
                : name == "press"   ? K::kPress
                : name == "release" ? K::kRelease
                                    : K::kMove;
    // A move has no button, so a fourth word can get past this check only for click, press and
    // release. Without that word the button keeps the default of EventCommand.
    if (!p.Count(2, name == "move" ? 2 : 3)) return Error{p.error};
    if (!p.Int(1, &a, -10000, 10000) || !p.Int(2, &b, -10000, 10000)) return Error{p.error};
    cmd->x = static_cast<int>(a);
    cmd->y = static_cast<int>(b);
    if (p.words.size() == 4) {
      const std::string& button = p.words[3];
      if (button == "left")
        cmd->button = MouseButton::kLeft;
      else if (button == "right")
        cmd->button = MouseButton::kRight;
      else if (button == "middle")
        cmd->button = MouseButton::kMiddle;
      else {
        return Error{"button must be left, right or middle"};
      }
    }
  } else if (name == "key") {
    cmd->kind = K::kKey;
    if (!p.Count(2, 2)) return Error{p.error};
    // A negative code means that the name is not known.
    cmd->key = KeyCodeFromName(p.words[1].c_str());
    if (cmd->key < 0) {
      return Error{"unknown key '" + p.words[1] + "'"};
    }
    if (p.words[2] != "down" && p.words[2] != "up") {
      return Error{"key state must be down or up"};
    }
    cmd->down = p.words[2] == "down";
  } else if (name == "char") {
    cmd->kind = K::kChar;
    if (!p.Count(1, 1)) return Error{p.error};
    const std::string& c = p.words[1];
    // The size is in bytes, so a character that takes several bytes in UTF-8 is refused. A space
    // can never be a word of its own, because lines are split at white space, and so it has to be
    // spelled out.
    if (c.size() == 1)
      cmd->character = c[0];
    else if (c == "Enter" || c == "Return")
      cmd->character = '\r';
    else if (c == "Backspace")
      cmd->character = '\b';
    else if (c == "Escape")
      cmd->character = '\x1b';
    else if (c == "Space")
      cmd->character = ' ';
    else {
      return Error{"char takes one character or Enter, Backspace, Escape, Space"};
    }
  } else if (name == "wheel") {
    cmd->kind = K::kWheel;
    if (!p.Count(1, 1) || !p.Int(1, &a, -100000, 100000)) return Error{p.error};
    cmd->delta = static_cast<int>(a);
  } else if (name == "close") {
    cmd->kind = K::kClose;
    if (!p.Count(0, 0)) return Error{p.error};
  } else if (name == "toolbar") {
    cmd->kind = K::kToolbar;
    if (!p.Count(1, 1)) return Error{p.error};
    static constexpr const char* kButtons[kToolbarButtonCount] = {"quit", "save", "load",
                                                                  "settings"};
    // The position in kButtons is cast straight to ToolbarButton, so the names must stay in the
    // order of that enumeration.
    int found = -1;
    for (int i = 0; i < kToolbarButtonCount; ++i) {
      if (p.words[1] == kButtons[i]) found = i;
    }
    if (found < 0) return Error{"toolbar button must be quit, save, load or settings"};
    cmd->toolbarButton = static_cast<ToolbarButton>(found);
  } else if (name == "menu") {
    cmd->kind = K::kMenu;
    if (p.words.size() < 2) return Error{"'menu' takes the caption of an entry"};
    // The caption is the rest of the line, its words joined by single spaces.
    for (size_t i = 1; i < p.words.size(); ++i) {
      if (i > 1) cmd->caption += ' ';
      cmd->caption += p.words[i];
    }
    std::string cp932;
    // The conversion is only a test that the caption has a CP932 form; the command keeps the UTF-8
    // text.
    if (!Utf8ToCp932(cmd->caption, &cp932)) {
      return Error{"'" + cmd->caption + "' is not text a menu can show (UTF-8 with a CP932 form)"};
    }
  } else if (name == "paint") {
    cmd->kind = K::kPaint;
    if (!p.Count(0, 0)) return Error{p.error};
  } else if (name == "answer") {
    cmd->kind = K::kAnswer;
    if (!p.Count(1, 1)) return Error{p.error};
    if (p.words[1] != "ok" && p.words[1] != "cancel") {
      return Error{"answer must be ok or cancel"};
    }
    cmd->ok = p.words[1] == "ok";
  } else if (name == "shot" || name == "frame" || name == "state") {
    cmd->kind = name == "shot" ? K::kShot : name == "frame" ? K::kFrame : K::kState;
    if (!p.Count(1, 1)) return Error{p.error};
    // The path is a single word, so it cannot contain white space.
    cmd->path = p.words[1];
  } else if (name == "set") {
    cmd->kind = K::kSet;
    if (!p.Count(2, 2) || !p.Int(2, &a, INT32_MIN, INT32_MAX)) return Error{p.error};
    cmd->field = p.words[1];
    cmd->value = static_cast<int>(a);
  } else if (name == "dialog") {
    cmd->kind = K::kDialog;
    if (p.words.size() < 2) return Error{"'dialog' takes save, load, delete or close"};
    cmd->action = p.words[1];
    if (cmd->action == "close") {
      if (!p.Count(1, 1)) return Error{p.error};
    } else if (cmd->action == "save" || cmd->action == "load" || cmd->action == "delete") {
      // Only save may be followed by a text: "dialog save 3 Before the exam" gives slot 3 and the
      // words from the fourth on, while load and delete take the slot number and nothing else.
      if (cmd->action != "save" && !p.Count(2, 2)) return Error{p.error};
      if (p.words.size() < 3) return Error{"'dialog " + cmd->action + "' takes a slot number"};
      if (!p.Int(2, &a, 1, 99)) return Error{p.error};
      cmd->slot = static_cast<int>(a);
      cmd->text = RestOf(p.words, 3);
      cmd->hasText = p.words.size() > 3;
    } else {
      return Error{"'dialog' takes save, load, delete or close"};
    }
  } else if (name == "slotname") {
    cmd->kind = K::kSlotName;
    if (p.words.size() < 2 || (p.words[1] != "ok" && p.words[1] != "cancel")) {
      return Error{"'slotname' takes ok [TEXT] or cancel"};
    }
    cmd->ok = p.words[1] == "ok";
    // Only ok can carry a text; a word after cancel is an error.
    if (!cmd->ok && !p.Count(1, 1)) return Error{p.error};
    cmd->text = RestOf(p.words, 2);
    cmd->hasText = p.words.size() > 2;
  } else if (name == "panel" || name == "flags") {
    cmd->kind = K::kDeveloper;
    // The whole line goes to the developer parser, command word included, and one line may yield
    // several inputs.
    Result<std::vector<DeveloperInput>> actions = ParseDeveloperCommand(p.words);
    if (!actions) return Error{actions.error()};
    cmd->developer = std::move(*actions);
  } else if (name == "settings") {
    cmd->kind = K::kSettings;
    if (p.words.size() < 2) return Error{"'settings' takes NAME VALUE, Default, voice or close"};
    cmd->action = p.words[1];
    if (cmd->action == "Default" || cmd->action == "voice" || cmd->action == "close") {
      if (!p.Count(1, 1)) return Error{p.error};
    } else if (cmd->action == "FontName") {
      // A font name may contain spaces, so it takes the rest of the line. hasText is set even when
      // nothing follows, which makes an empty name a given text.
      cmd->text = RestOf(p.words, 2);
      cmd->hasText = true;
    } else {
      // A number beyond what a box can hold is typed as the largest (or smallest) it holds.
      if (!p.Count(2, 2) || !p.Int(2, &a, INT64_MIN, INT64_MAX)) return Error{p.error};
      // 3000000000 becomes 2147483647 here, but a number that does not fit in 64 bits has already
      // been refused by Int.
      cmd->value = static_cast<int>(std::clamp<int64_t>(a, INT32_MIN, INT32_MAX));
    }
  } else if (name == "nameentry") {
    cmd->kind = K::kNameEntry;
    const char* usage = "'nameentry' takes given [TEXT], surname [TEXT], default or ok";
    if (p.words.size() < 2) return Error{usage};
    cmd->action = p.words[1];
    if (cmd->action == "default" || cmd->action == "ok") {
      if (!p.Count(1, 1)) return Error{p.error};
    } else if (cmd->action == "given" || cmd->action == "surname") {
      // The rest of the line is the box's text; nothing after the word empties the box.
      cmd->text = RestOf(p.words, 2);
      cmd->hasText = true;
    } else {
      return Error{usage};
    }
  } else if (name == "selector" || name == "editor" || name == "editlog") {
    cmd->kind = name == "selector" ? K::kSelector : name == "editor" ? K::kEditor : K::kEditLog;
    const std::string usage = name == "selector" ? "mask TEXT, choose NAME or close"
                              : name == "editor" ? "line N TEXT, save or restart"
                                                 : "note TEXT or save";
    if (p.words.size() < 2) return Error{"'" + name + "' takes " + usage};
    cmd->action = p.words[1];
    size_t textFrom = 2;
    const bool known = name == "selector" ? cmd->action == "mask" || cmd->action == "choose" ||
                                                cmd->action == "close"
                       : name == "editor" ? cmd->action == "line" || cmd->action == "save" ||
                                                cmd->action == "restart"
                                          : cmd->action == "note" || cmd->action == "save";
    if (!known) return Error{"'" + name + "' takes " + usage};
    const bool takesText = cmd->action == "mask" || cmd->action == "choose" ||
                           cmd->action == "line" || cmd->action == "note";
    // Actions without a text must stand alone, and choose takes exactly one word. The others
    // accept an empty text, so "selector mask" alone is valid.
    if (!takesText && !p.Count(1, 1)) return Error{p.error};
    if (cmd->action == "choose" && !p.Count(2, 2)) return Error{p.error};
    if (cmd->action == "line") {
      if (p.words.size() < 3) return Error{"'editor line' takes a line number"};
      if (!p.Int(2, &a, 1, INT32_MAX)) return Error{p.error};
      // Script lines count from 1. The number takes up the third word, so the text starts one word
      // later than for the other actions.
      cmd->scriptLine = static_cast<int>(a);
      textFrom = 3;
    }
    cmd->text = RestOf(p.words, textFrom);
    std::string cp932;
    if (!Utf8ToCp932(cmd->text, &cp932)) {
      return Error{"'" + cmd->text + "' has a character without a CP932 code"};
    }
  } else {
    return Error{"unknown command '" + name + "'"};
  }
  return Ok{};
}

}  // namespace

// Kinds not listed here, such as the answers to dialogs, count as no input, so a newly added kind
// cannot be used with 'after' until it is listed here or in IsOutput.
bool EventCommand::IsInput() const {
  switch (kind) {
    case Kind::kClick:
    case Kind::kPress:
    case Kind::kRelease:
    case Kind::kMove:
    case Kind::kKey:
    case Kind::kChar:
    case Kind::kWheel:
    case Kind::kClose:
    case Kind::kToolbar:
    case Kind::kMenu:
    case Kind::kPaint:
    case Kind::kDeveloper:
      return true;
    default:
      return false;
  }
}

bool EventCommand::IsOutput() const {
  return kind == Kind::kShot || kind == Kind::kFrame || kind == Kind::kState;
}

Result<std::vector<EventCommand>> ParseEventScript(const std::string& text) {
  std::vector<EventCommand> commands;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    // Blank and comment lines are counted too, so the number in a command or an error matches the
    // line in the script.
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::istringstream words_in(line);
    std::vector<std::string> words;
    for (std::string w; words_in >> w;) words.push_back(w);
    // This also guarantees ParseCommand its first word. A '#' starts a comment only at the
    // beginning of the first word; further along it is ordinary text.
    if (words.empty() || words[0][0] == '#') continue;
    // Each line needs a fresh record, because the menu caption is built by appending and unused
    // fields must keep their defaults.
    EventCommand cmd;
    cmd.line = number;
    if (Status parsed = ParseCommand(words, &cmd); !parsed) {
      // A misspelt command on the third line gives "3: unknown command 'clik'", and the commands
      // read before it are dropped. A script without commands is no error and gives an empty list.
      return Error{std::to_string(number) + ": " + parsed.error()};
    }
    commands.push_back(cmd);
  }
  return commands;
}

}  // namespace qe
