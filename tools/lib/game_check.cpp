/*
 * Checks a whole game from its loaded contents and adds what it finds to the findings that came
 * with them. Archives, the main script, the configuration and the system pictures come first,
 * because configuration values decide which pictures are needed and how scripts are checked.
 * Scripts are then split into definitions and story scripts, and the story scripts go through
 * CheckScript with one shared context. The search for unused labels has to come after that, since
 * it relies on the jumps gathered in the context's set. Sorting by place comes last.
 */
#include "tools/lib/game_check.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <tuple>

#include "data/config_error.h"
#include "data/game_config.h"
#include "gfx/sprite_sets.h"
#include "platform/cp932.h"
#include "platform/cp932_text.h"
#include "script/command_table.h"
#include "script/label_index.h"
#include "script/line_class.h"
#include "script/script_faults.h"
#include "tools/lib/script_check.h"

namespace qe {

namespace {

// A system picture start-up loads: whether the game's own screens cannot do without it (an
// error) or it only hides a feature (a warning), and what is lost.
struct SystemPicture {
  const char* name;
  Severity severity;
  const char* without;
};

constexpr SystemPicture kSystemPictures[] = {
    {"sys_tw", Severity::kError, "the message window has no picture"},
    {"sys_sw", Severity::kError, "choices are drawn without their plates"},
    {"sys_sw2", Severity::kError, "the chosen choice is not highlighted"},
    {"sys_tw1", Severity::kWarning, "the player's window colour is not applied"},
    {"sys_clickw", Severity::kWarning, "no click-wait mark"},
    {"sys_gaiji", Severity::kWarning, "the image glyph is blank"},
    {"sys_qbtn", Severity::kWarning, "no quick buttons"},
    {"sys_qbtn2", Severity::kWarning, "no hide-window button"},
    {"sys_autobar", Severity::kWarning, "no auto bar"},
    {"sys_auto", Severity::kWarning, "the auto bar shows no speed"},
    {"sys_bl_bar", Severity::kWarning, "the backlog has no scroll bar"},
    {"sys_bl_cur", Severity::kWarning, "the backlog has no scroll thumb"},
    {"sys_blVR", Severity::kWarning, "the backlog shows no voice buttons"},
    {"sys_blVR2", Severity::kWarning, "the backlog's voice buttons do not light up"},
};
// Looked for only when SELECT_EXPAND is not 0.
constexpr SystemPicture kWidePlates[] = {
    {"sys_sww", Severity::kError, "SELECT_EXPAND is set: wide choices are drawn without plates"},
    {"sys_sww2", Severity::kError, "SELECT_EXPAND is set: the chosen wide choice is not lit"},
};

// Entries the engine reads as definitions, not as story scripts.
constexpr const char* kDefinitionEntries[] = {"_CONFIG", "_SPRSET", "VIEW",  "SYS_FLASHBAK",
                                              "SELTREE", "MAPCTRL", "SROLL", "ENDROLL",
                                              "EFFECT",  "MAP"};

std::string Upper(std::string_view s) {
  return UpperSjis(s);
}

// Splits at NUL bytes. A last line without a NUL still counts, and a NUL at the very end adds no
// empty line. The views point into `text`, which must outlive them.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  for (size_t pos = 0; pos < text.size();) {
    size_t end = text.find('\0', pos);
    if (end == std::string_view::npos) end = text.size();
    lines.push_back(text.substr(pos, end - pos));
    pos = end + 1;
  }
  return lines;
}

// Every line of `_config`, as the engine reads it: unknown keys are silently ignored there, and
// a bad value stops start-up at the first one; here each line is told.
void CheckConfig(const ScriptText& config, std::vector<Finding>& out, GameConfig& read) {
  int lineNo = 0;
  std::string accepted;  // the lines that read cleanly, for the record the other checks use
  for (std::string_view line : Lines(config.text)) {
    // Counted before any line is skipped, so that empty lines and comments do not shift the
    // reported numbers.
    ++lineNo;
    if (line == "END") break;
    if (line.empty() || line[0] == ';' || line[0] == '*') continue;
    const size_t colon = line.find(':');
    auto finding = [&](size_t offset, Severity severity, const std::string& reason) {
      out.push_back({config.shownPath, lineNo, Cp932CharacterColumn(line, offset), severity,
                     Cp932ToPrintableUtf8(reason)});
    };
    if (colon == std::string_view::npos) {
      finding(0, Severity::kWarning, "a line without \":\" is ignored");
      continue;
    }
    const std::string key = Upper(line.substr(0, colon));
    if (!IsConfigKey(key)) {
      finding(0, Severity::kError, UnknownConfigKeyFault(line.substr(0, colon)));
      continue;
    }
    try {
      // Each line is read alone just to see whether it throws, so one bad value does not hide
      // those after it. The result is dropped.
      ReadGameConfig(line);
      accepted += line;
      // `line` does not include its NUL, and without one the accepted lines would run together.
      accepted += '\0';
    } catch (const ConfigError& e) {
      finding(colon + 1, Severity::kError, key + ": " + e.reason() + " (start-up stops here)");
    }
  }
  // The clean lines are read together, so that `read` holds all their values and a bad line takes
  // no part.
  read = ReadGameConfig(accepted);
}

// The composite sprites "_sprset" defines: its ":NAME" lines.
NameSet CompositeSprites(const ScriptText& sprset) {
  std::vector<std::string> list;
  for (std::string_view line : Lines(sprset.text)) {
    // A false return ends the definitions, and later lines are not read.
    if (!AddSpriteSetLine(list, line)) break;
  }
  NameSet names;
  for (const std::string& entry : list) {
    // The name is stored without its colon, so ":ABC" gives "ABC". A lone ":" names nothing, and
    // ":END" is not taken as a sprite.
    if (entry.size() > 1 && entry[0] == ':' && entry != ":END") names.insert(entry.substr(1));
  }
  return names;
}

}  // namespace

std::vector<Finding> CheckGame(const GameContents& game) {
  std::vector<Finding> out = game.findings;
  std::map<std::string, const ScriptText*> byName;
  // When two names differ only in case, emplace keeps the first script. The map holds pointers
  // into game.scripts, which stays unchanged during the check.
  for (const ScriptText& s : game.scripts) byName.emplace(Upper(s.name), &s);
  auto find = [&](std::string_view name) -> const ScriptText* {
    auto it = byName.find(Upper(name));
    return it == byName.end() ? nullptr : it->second;
  };
  auto whole = [&](Severity severity, const std::string& message) {
    out.push_back({game.scriptFolder, 0, 0, severity, message});
  };

  if (!game.scriptArchive) whole(Severity::kError, "the game has no scripts: start-up stops");
  if (!game.pictureArchive) {
    whole(Severity::kError, "the game has no picture archive (gra/): start-up stops");
  }
  // With no script archive at all, "main" and "_config" are not reported as well: their absence
  // follows from the first finding.
  if (game.scriptArchive && !find("main")) {
    whole(Severity::kError, "no script \"main\": the game has nothing to play");
  }
  // Keeps its default values when there is no "_config", so the checks below can still run.
  GameConfig config;
  if (const ScriptText* c = find("_config")) {
    CheckConfig(*c, out, config);
  } else if (game.scriptArchive) {
    whole(Severity::kError, MissingConfigFault());
  }
  if (game.pictureArchive) {
    auto picture = [&](const SystemPicture& p) {
      if (game.pictures.count(Upper(p.name))) return;
      out.push_back({game.scriptFolder, 0, 0, p.severity,
                     std::string("no system picture \"") + p.name + "\": " + p.without});
    };
    for (const SystemPicture& p : kSystemPictures) picture(p);
    if (config.SELECT_EXPAND != 0) {
      for (const SystemPicture& p : kWidePlates) picture(p);
    }
  }

  // Label indexes, built the first time a jump asks for a script's labels.
  std::map<const ScriptText*, std::unique_ptr<LabelIndex>> labels;
  // Pairs of script and label. The search for unused labels looks them up in upper case, so they
  // have to be stored that way.
  std::set<std::pair<std::string, std::string>> jumpedTo;
  NameSet composites;
  // Without "_sprset" the context gets a null pointer and not an empty set, which keeps a missing
  // entry apart from one that defines no sprites.
  const ScriptText* sprset = find("_sprset");
  if (sprset) composites = CompositeSprites(*sprset);
  // The functions in the context capture locals of this call by reference, so the context must not
  // be kept after it returns.
  ScriptCheckContext ctx{
      game,
      [&](std::string_view name) { return find(name) != nullptr; },
      [&](std::string_view script, std::string_view label) {
        const ScriptText* s = find(script);
        // An unknown script gives the same answer as a script without the label.
        if (!s) return false;
        // The reference goes to the slot in the map, so an index built here is found again by the
        // next jump into the same script.
        std::unique_ptr<LabelIndex>& index = labels[s];
        if (!index) {
          index = std::make_unique<LabelIndex>();
          index->Build(s->text);
        }
        return index->Find(s->text, label) >= 0;
      },
      config.TACHI_TYPE == 1,
      sprset ? &composites : nullptr,
      &jumpedTo,
  };

  // Story scripts: everything but the definition entries and the credits scripts `roll` names.
  NameSet definitions(std::begin(kDefinitionEntries), std::end(kDefinitionEntries));
  // This pass runs over the scripts before any of them is checked, because a `roll` in a later
  // script can name an earlier one.
  for (const ScriptText& s : game.scripts) {
    for (std::string_view line : Lines(s.text)) {
      const auto match = MatchCommand(line);
      if (match && match->command == Command::kRoll) {
        std::string name(line.substr(match->argument_offset));
        // Trailing blanks are cut, as they would keep the name from matching. If the argument is
        // all blanks, the search gives npos, and npos + 1 wraps to 0, which leaves an empty name.
        definitions.insert(Upper(name.substr(0, name.find_last_not_of(" \t") + 1)));
      }
    }
  }
  std::vector<const ScriptText*> story;
  for (const ScriptText& s : game.scripts) {
    if (!definitions.count(Upper(s.name))) story.push_back(&s);
  }
  for (const ScriptText* s : story) CheckScript(*s, ctx, out);

  // Labels nothing jumps to. A definition entry may name "script:label" in any line, so the
  // texts after a colon there count as jumps too.
  NameSet mentioned;
  for (const ScriptText& s : game.scripts) {
    if (!definitions.count(Upper(s.name))) continue;
    for (std::string_view line : Lines(s.text)) {
      // The rest of the line is taken after each colon in turn: "a:b:c" adds "B:C" and "C". A
      // label is thus recognised only when it runs to the end of its line.
      for (size_t c = line.find(':'); c != std::string_view::npos; c = line.find(':', c + 1)) {
        mentioned.insert(Upper(line.substr(c + 1)));
      }
    }
  }
  for (const ScriptText* s : story) {
    int lineNo = 0;
    const std::string upperName = Upper(s->name);
    for (std::string_view line : Lines(s->text)) {
      ++lineNo;
      if (ClassifyLine(line) != LineClass::kLabel) continue;
      const std::string label = Upper(line.substr(1));
      // A jump counts only for the script it names. A mention carries no script name that is
      // checked, so it clears the label in whichever story script has it.
      if (jumpedTo.count({upperName, label}) || mentioned.count(label)) continue;
      out.push_back({s->shownPath, lineNo, 1, Severity::kWarning,
                     "label \"" + Cp932ToPrintableUtf8(line.substr(1)) + "\" is never jumped to"});
    }
  }
  // The findings that came with the game keep their place at the front. The stable sort leaves
  // findings at the same position in the order in which they were made.
  std::stable_sort(out.begin() + static_cast<std::ptrdiff_t>(game.findings.size()), out.end(),
                   [](const Finding& a, const Finding& b) {
                     return std::tie(a.file, a.line, a.column) < std::tie(b.file, b.line, b.column);
                   });
  return out;
}

}  // namespace qe
