/*
 * Turns the text of a view definition into a ViewDefinition, and the gallery and scene views into
 * the unlock lists. LineCursor cuts the text into cleaned, numbered lines and finds block headers;
 * ReadBody feeds the key lines of one block to a callback. ViewReader takes the common block
 * first, then the named view's header, then the page blocks that follow it, whose number and
 * meaning the header has set. The first definition error ends the read, while entries out of range
 * are noted and skipped. ReadUnlockLists walks the same page blocks but gathers names and flags
 * from them.
 */
#include "modes/cg_viewer/view_definition.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "data/game_config.h"
#include "platform/cp932_text.h"
#include "script/script_store.h"

namespace qe {

namespace {

bool IsDigit(char c) {
  // A plain comparison also works for Shift-JIS bytes, which are negative where char is signed and
  // must not be passed to std::isdigit.
  return c >= '0' && c <= '9';
}

// The number a key starting with a digit names ("12" for "12", also "012"); saturates far
// above every limit of the format.
int KeyNumber(std::string_view key) {
  int n = 0;
  // The cap is applied at each digit, so n * 10 cannot overflow: "1234567" reaches 123456, is cut
  // to 100000, then 1000007 is cut to 100000 again.
  for (size_t i = 0; i < key.size() && IsDigit(key[i]); ++i)
    n = std::min(n * 10 + (key[i] - '0'), 100000);
  return n;
}

// The entry's lines one after another, upper-cased, with trailing blanks and carriage returns
// removed (authors' editors leave them), and their numbers from 1.
class LineCursor {
 public:
  explicit LineCursor(std::string_view entry) : entry_(entry) {}
  bool AtEnd() const { return static_cast<size_t>(pos_) >= entry_.size(); }
  std::string Next() {
    std::string line = ReadLineAt(entry_, &pos_);
    ++number_;
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r')) {
      line.pop_back();
    }
    // Names and captions are upper-cased along with the keys. It has to be a Shift-JIS routine,
    // since the second byte of a two-byte character can look like a lower-case ASCII letter.
    UpperSjisInPlace(line);
    return line;
  }
  int number() const { return number_; }
  // Moves to the line after the header ":NAME"; false when there is none.
  bool FindBlock(std::string_view name) {
    // Each search starts again from the top, so blocks can be looked up in any order and line
    // numbers stay those of the entry. The name must be in upper case to match the upper-cased
    // lines.
    pos_ = 0;
    number_ = 0;
    const std::string header = ":" + std::string(name);
    while (!AtEnd()) {
      if (Next() == header) return true;
    }
    return false;
  }

 private:
  std::string_view entry_;
  int32_t pos_ = 0;
  int number_ = 0;
};

// Reads one block body: its lines up to and including "}" (at most `maxLines` lines when
// maxLines > 0), handing each "KEY:value" line to `take`. Empty lines and "{" are skipped.
template <typename Take>
void ReadBody(LineCursor& cursor, int maxLines, Take&& take) {
  // Empty lines and "{" count towards maxLines too. A block that runs to the limit without "}"
  // ends there, and the next ReadBody goes on from that line.
  for (int read = 0; !cursor.AtEnd() && (maxLines <= 0 || read < maxLines); ++read) {
    const std::string line = cursor.Next();
    if (line == "}") return;
    if (line.empty() || line == "{") continue;
    if (line.find(':') == std::string::npos) continue;
    if (!take(SplitViewLine(line))) return;
  }
}

// Reads one view: the common block's buttons, the header, the page blocks.
class ViewReader {
 public:
  ViewReader(std::string_view entry, std::string_view name) : cursor_(entry) {
    view_.name = std::string(name);
  }

  Result<ViewDefinition> Read() {
    if (cursor_.FindBlock("VIEW_0")) {
      // The common block may be missing, and nothing but its M keys is used. It is read first so
      // that an M key in the view's own header replaces the rectangle; a page range given here
      // stays unless that key has its own.
      ReadBody(cursor_, 0, [&](const ViewLine& l) {
        if (!l.key.empty() && l.key[0] == 'M') SwitchButton(l);
        return !failed();
      });
      if (failed()) return Error{*error_};
    }
    if (!cursor_.FindBlock(view_.name))
      return Error{"view " + view_.name + ": no block :" + view_.name};
    // The header must come before the pages: SET decides how many blocks are read, and TYPE how
    // PageLine reads their items.
    ReadBody(cursor_, 0, [&](const ViewLine& l) {
      HeaderKey(l);
      return !failed();
    });
    for (int p = 0; p < view_.pageCount && !failed(); ++p) {
      ReadBody(cursor_, kViewPageBlockLines, [&](const ViewLine& l) {
        PageLine(view_.pages[p], l);
        return !failed();
      });
    }
    if (failed()) return Error{*error_};
    // Moves the result out, so a reader is good for one Read.
    return std::move(view_);
  }

 private:
  bool failed() const { return error_.has_value(); }

  void Fail(const std::string& what) {
    // Keeps the first error; a line with several bad fields reports the leftmost one read.
    if (!error_)
      error_ = "view " + view_.name + ", line " + std::to_string(cursor_.number()) + ": " + what;
  }
  void Ignore(const std::string& what) {
    view_.ignored.push_back("line " + std::to_string(cursor_.number()) + ": " + what);
  }

  // A required number: an empty field or one that is not a number is a definition error.
  int Required(const ViewLine& l, size_t n) {
    const std::string field = l.Field(n);
    const std::optional<int32_t> v = ParseConfigInteger(field);
    if (!v) {
      Fail("field " + std::to_string(n + 1) + " of " + l.key + " is not a number (\"" + field +
           "\")");
      // The 0 lets the rest of the line be read without a check at each field; the callback's
      // failed() test then ends the block.
      return 0;
    }
    return *v;
  }
  // A number read leniently: text that is not a number reads as 0.
  static int Lenient(const ViewLine& l, size_t n) {
    return ParseConfigInteger(l.Field(n)).value_or(0);
  }

  // A position or size: a required number held to the coordinate limit, so sums of them
  // never overflow.
  int Coordinate(const ViewLine& l, size_t n) {
    return std::clamp(Required(l, n), -kViewCoordinateLimit, kViewCoordinateLimit);
  }
  static int LenientSize(const ViewLine& l, size_t n) {
    return std::clamp(Lenient(l, n), -kViewCoordinateLimit, kViewCoordinateLimit);
  }

  ViewRect Rect(const ViewLine& l) {
    ViewRect r;
    r.x1 = Coordinate(l, 0);
    r.y1 = Coordinate(l, 1);
    r.x2 = Coordinate(l, 2);
    r.y2 = Coordinate(l, 3);
    return r;
  }

  // "x1,y1,x2,y2[,first,last]": a button's rectangle and its pages.
  void ButtonPages(const ViewLine& l, ViewButton& b) {
    b.rect = Rect(l);
    // The page range is all or nothing: "10,10,50,50,2" has a first page but no last one and is an
    // error.
    if (!l.Field(4).empty()) {
      b.first = Required(l, 4);
      b.last = Required(l, 5);
    }
  }

  void SwitchButton(const ViewLine& l) {
    if (l.key.size() < 2 || !IsDigit(l.key[1])) {
      Ignore(l.key + " is not a view-switch button");
      return;
    }
    // One digit counts, so "M12" is button 1.
    ButtonPages(l, view_.switches[l.key[1] - '0']);
  }

  void PageJumpButton(const ViewLine& l) {
    if (l.key.size() < 2 || !IsDigit(l.key[1])) {
      Ignore(l.key + " is not a page-jump button");
      return;
    }
    int n = l.key[1] - '0';
    // Takes at most two digits: "P7" and "P07" are both button 7, "P123" is button 12.
    if (l.key.size() >= 3 && IsDigit(l.key[2])) n = n * 10 + (l.key[2] - '0');
    if (n >= kViewPageJumps) {
      Ignore("page-jump button " + std::to_string(n) + " is beyond P17");
      return;
    }
    ViewButton& b = view_.pageJumps[n];
    ButtonPages(l, b);
    // A button jumps to the page of its own number unless a seventh field names another.
    b.target = n;
    if (!l.Field(6).empty()) {
      const int target = Required(l, 6);
      if (target >= 0 && target < kViewMaxPages) {
        b.target = target;
      } else if (!failed()) {
        Ignore("page-jump target " + std::to_string(target) + " is not a page");
      }
    }
  }

  void HeaderKey(const ViewLine& l) {
    const std::string& key = l.key;
    if (key.empty()) return;
    if (IsDigit(key[0])) {
      const int k = KeyNumber(key);
      if (k >= kViewThumbPositions) {
        Ignore("thumbnail " + std::to_string(k) + " is beyond 79");
        return;
      }
      view_.thumbs[k] = {Coordinate(l, 0), Coordinate(l, 1)};
    } else if (key == "TYPE") {
      const int kind = Required(l, 0);
      // A failed number comes back as 0, which is a valid kind, so failure is checked before the
      // value is used.
      if (failed()) return;
      if (kind < 0 || kind > 3) {
        Fail("TYPE " + std::to_string(kind) + " is not a kind of view (0 to 3)");
        return;
      }
      view_.kind = static_cast<ViewKind>(kind);
    } else if (key == "GRA") {
      // A GRA line in the first page block is read later and replaces this one.
      view_.pages[0].gra = {l.Field(0), l.Field(1)};
    } else if (key == "PLATE2") {
      view_.plate2 = l.Field(0);
    } else if (key == "PLATE") {
      view_.plate = l.Field(0);
    } else if (key == "SET") {
      const int set = Lenient(l, 0);
      if (set > kViewMaxPages) Ignore("SET " + std::to_string(set) + " is beyond 18 pages");
      // "SET:25" is noted and gives 18 pages; a negative number or text that is not a number gives
      // none.
      view_.pageCount = std::clamp(set, 0, kViewMaxPages);
    } else if (key == "MUSIC") {
      view_.music = Lenient(l, 0);
    } else if (key == "THM_SIZE") {
      view_.thumbWidth = LenientSize(l, 0);
      view_.thumbHeight = LenientSize(l, 1);
    } else if (key == "NEXT") {
      view_.next = Rect(l);
    } else if (key == "PREV") {
      view_.prev = Rect(l);
    } else if (key == "EXIT") {
      view_.exit = Rect(l);
    } else if (key == "CAPTION") {
      view_.caption = Rect(l);
    } else if (key == "PER_NUM") {
      view_.perNum = l.Field(0);
    } else if (key == "PER_POS") {
      view_.perPos = {Coordinate(l, 0), Coordinate(l, 1)};
    } else if (key[0] == 'P') {
      // Must stay below the named keys: PLATE, PREV and PER_POS also begin with P and would
      // otherwise be taken for page jumps, as MUSIC would for a switch button below.
      PageJumpButton(l);
    } else if (key[0] == 'M') {
      SwitchButton(l);
    }
  }

  void PageLine(ViewPage& page, const ViewLine& l) {
    if (l.key == "GRA") {
      page.gra = {l.Field(0), l.Field(1)};
      return;
    }
    if (l.key.empty() || !IsDigit(l.key[0]) || view_.kind == ViewKind::kMusicPlayer) return;
    const int k = KeyNumber(l.key);
    if (k >= kViewItemCount) {
      Ignore("item " + std::to_string(k) + " is beyond 50");
      return;
    }
    ViewItem item;
    switch (view_.kind) {
      case ViewKind::kGallery: {
        int named = 0;
        for (const std::string& f : l.fields) {
          if (!f.empty() && ++named > kViewMaxEntriesPerItem) {
            Ignore("item " + std::to_string(k) + " has more than 50 pictures");
            break;
          }
          // Empty fields are kept but not counted. ShowViewCg treats one as the end of the list
          // and starts again at the first picture.
          item.cgs.push_back(f);
        }
        break;
      }
      case ViewKind::kSceneList:
        item.flag = Required(l, 0);
        item.script = l.Field(1);
        item.caption = l.Field(2);
        break;
      default:
        // The whole value, because a comma or colon in it belongs to the text here.
        item.text = l.value;
        break;
    }
    // A second line with the same number replaces the item.
    page.items[k] = std::move(item);
    page.present[k] = true;
  }

  LineCursor cursor_;
  ViewDefinition view_;
  std::optional<std::string> error_;
};

// SET of a view's header, then each line of its page blocks whose key begins with a digit.
template <typename Take>
void ForEachItemLine(LineCursor& cursor, std::string_view view, Take&& take) {
  if (!cursor.FindBlock(view)) return;
  int set = 0;
  // Reads SET with the same clamp as ViewReader, so both walk the same number of page blocks.
  // Other header keys are passed over, and their errors go unreported here.
  ReadBody(cursor, 0, [&](const ViewLine& l) {
    if (l.key == "SET")
      set = std::clamp(ParseConfigInteger(l.Field(0)).value_or(0), 0, kViewMaxPages);
    return true;
  });
  for (int p = 0; p < set; ++p) {
    ReadBody(cursor, kViewPageBlockLines, [&](const ViewLine& l) {
      if (!l.key.empty() && IsDigit(l.key[0])) take(l);
      return true;
    });
  }
}

}  // namespace

// The first colon ends the key; later colons separate fields just as commas do. "3:A,B:C" gives
// key "3", value "A,B:C" and fields A, B, C. "GRA:" gives one empty field, and a line without a
// colon a key and no fields.
ViewLine SplitViewLine(std::string_view line) {
  ViewLine out;
  const size_t colon = line.find(':');
  out.key = std::string(line.substr(0, colon));
  if (colon == std::string_view::npos) return out;
  std::string_view value = line.substr(colon + 1);
  out.value = std::string(value);
  for (;;) {
    const size_t sep = value.find_first_of(",:");
    out.fields.emplace_back(value.substr(0, sep));
    if (sep == std::string_view::npos) break;
    value.remove_prefix(sep + 1);
  }
  return out;
}

Result<ViewDefinition> ReadViewDefinition(std::string_view entry, std::string_view name) {
  return ViewReader(entry, name).Read();
}

UnlockListsRead ReadUnlockLists(std::string_view entry) {
  UnlockListsRead out;
  LineCursor cursor(entry);
  ForEachItemLine(cursor, "VIEW_1", [&](const ViewLine& l) {
    int named = 0;
    for (const std::string& f : l.fields) {
      // Unlike the gallery's own list, empty fields are dropped here; the limit on named pictures
      // is the same.
      if (f.empty()) continue;
      if (++named > kViewMaxEntriesPerItem) break;
      out.lists.AddCg(f);
    }
  });
  ForEachItemLine(cursor, "VIEW_2", [&](const ViewLine& l) {
    // A line without a script name is not a scene and is passed over before its flag is looked at.
    if (l.Field(1).empty()) return;
    const std::optional<int32_t> flag = ParseConfigInteger(l.Field(0));
    // A bad flag costs this one scene: it is reported and the remaining lines are still read.
    if (!flag) {
      out.problems.push_back("view VIEW_2, line " + std::to_string(cursor.number()) +
                             ": the E flag of scene " + l.Field(1) + " is not a number");
      return;
    }
    out.lists.AddScene({l.Field(1), *flag});
  });
  return out;
}

}  // namespace qe
