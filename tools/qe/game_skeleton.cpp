/*
 * Builds a new game's source tree on disk: settings, two scripts, a README and the PNG pictures.
 * WriteGameSkeleton first refuses a target that is in use, then makes the folders, derives a
 * caption and a plain identifier from the folder's name, and writes the files one by one. The text
 * builders only return strings. The first step that fails ends the run with an Error naming the
 * path, and what was written before it stays.
 */
#include "tools/qe/game_skeleton.h"

#include <cctype>
#include <filesystem>
#include <system_error>

#include "platform/file_io.h"
#include "platform/headless/png_writer.h"
#include "tools/qe/skeleton_pictures.h"

namespace qe {
namespace fs = std::filesystem;
namespace {

// The settings location and section must stay plain: letters, digits, "_" and "-" of the
// folder's name, or "Game" when none is left.
std::string PlainName(const std::string& name) {
  std::string out;
  for (char c : name) {
    // The cast matters: isalnum is undefined for a negative char, which bytes of a UTF-8 name can
    // be. "My Game-2" becomes "MyGame-2".
    if (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-') out += c;
  }
  return out.empty() ? "Game" : out;
}

// `title` goes in as it stands, while `id` has passed PlainName, because it forms part of a
// settings path. The layout numbers belong together with the drawn pictures, on an 800x600 scene:
// the window's 410 + 190 ends at row 600, and six text rows of 28 from offset 8 end at 176 of its
// 190. Changing a size here means changing the picture too.
std::string ConfigText(const std::string& title, const std::string& id) {
  return "; The game's configuration: KEY:value, one a line (docs/authoring/configuration.md).\n"
         "TITLE:" +
         title +
         "\n"
         "MAKER_REG:Software\\qengine\\" +
         id +
         "\n"
         "GAME_ID:" +
         id +
         "\n"
         "DEFAULT_NAME:山田\n"
         "DEFAULT_NAME2:花子\n"
         "\n"
         "; The message window: the lower 190 rows of the scene (pictures sys_tw, sys_tw1).\n"
         "TXW_OFS_X:0\nTXW_OFS_Y:410\nTXW_SIZE_X:800\nTXW_SIZE_Y:190\n"
         "TXW_COLOR_R:0\nTXW_COLOR_G:0\nTXW_COLOR_B:48\nTXW_ALPHA:160\nTXW_ALPHA2:192\n"
         "\n"
         "; Text: 50 half-width columns of 11 pixels, the name row and 5 rows of 28 pixels.\n"
         "FONT_NAME:IPAGothic\nFONT_SIZE:20\n"
         "TX_OFS_X:60\nTX_OFS_Y:8\nTX_PITCH_X:11\nTX_PITCH_Y:28\nMOJI_MAX_X:50\nMOJI_MAX_Y:6\n"
         "; Novel mode (@mode 1): the text fills the scene.\n"
         "TX2_OFS_X:60\nTX2_OFS_Y:40\nTX2_PITCH_X:11\nTX2_PITCH_Y:30\n"
         "MOJI_MAX2_X:60\nMOJI_MAX2_Y:17\n"
         "\n"
         "; The speaker's name plate, at the top left of the window.\n"
         "NP_OFS_X:24\nNP_OFS_Y:416\nNP_SZ_X:200\nNP_SZ_Y:28\n"
         "\n"
         "; Choices (pictures sys_sw, sys_sw2; texts of 20 bytes or more: sys_sww, sys_sww2).\n"
         "SELECT_Y_POS:220\nSELECT_Y_PITCH:60\nSELECT_EXPAND:10\n"
         "\n"
         "; The click-wait mark (picture sys_clickw): 8 frames of 24x24.\n"
         "CLICK_WAIT_OFS_X:760\nCLICK_WAIT_OFS_Y:566\nCLICK_WAIT_SIZE_X:24\n"
         "CLICK_WAIT_SIZE_Y:24\nCLICK_WAIT_PAT:8\nCLICK_WAIT_TIMING:1\n"
         "\n"
         "; Default volumes in hundredths of a decibel: voices, effects, music, other.\n"
         "VOLUME1:0\nVOLUME2:-500\nVOLUME3:-1000\nVOLUME4:0\n"
         "\n"
         "; Sprites hold picture and mask side by side.\n"
         "TACHI_TYPE:1\n"
         "\n"
         "; Speaker names and their colours (red, green, blue: one hex digit each, G is full).\n"
         "NAME:1,案内,GGA\n";
}

// The first choice sets V001 to 1, so the @if goes to `again`; the second sets it to 0 and runs on
// to the ending. The @exitgame before the label keeps the ending from running into it.
constexpr const char* kMainScript =
    "; The first script: the engine plays \"main\" when the game starts.\n"
    "; Reference of every line and command: docs/authoring/script-reference.md.\n"
    "@gra ABG01,1\n"
    "; Saving and loading are open during the story.\n"
    "!S000=0;S028=1\n"
    ">案内\n"
    "ようこそ。これは qe new が作ったゲームです。\n"
    "scripts/main.s を書き換えて、あなたの物語にしてください。\n"
    "\\\n"
    ">案内\n"
    "選んでみましょう。\n"
    "@select\n"
    "{もう一度聞く\n"
    "!V001=1\n"
    "{先へ進む\n"
    "!V001=0\n"
    "}\n"
    "@if (V001=1) again\n"
    ">案内\n"
    "おしまいです。お疲れさまでした。\n"
    "\\\n"
    "@exitgame\n"
    ":again\n"
    ">案内\n"
    "もう一度どうぞ。V001 は[? V001]です。\n"
    "\\\n"
    "@exitgame\n";

// Takes the path as the author typed it, not the bare folder name, so the commands can be copied:
// for `games/demo` the pack line reads `qe pack games/demo games/demo-game`.
std::string ReadmeText(const std::string& dir) {
  return "# " + dir +
         "\n\n"
         "A qengine game, made by `qe new`. The tree:\n\n"
         "- `scripts/main.s`: the first script the engine plays; `scripts/_config.s`: the\n"
         "  window, text and choice layout and the game's caption.\n"
         "- `gra/`: the pictures (PNG). `sys_tw`, `sys_tw1`: the message window;\n"
         "  `sys_clickw`: the click-wait mark; `sys_sw`, `sys_sw2`, `sys_sww`, `sys_sww2`: the\n"
         "  choice plates; `ABG01`: the first background. Replace them with your own.\n"
         "- Add `bgm/` (music `M01.wav`, ...), `se0/` (sound effects), `ogg1/` (voices) as the\n"
         "  story needs them.\n\n"
         "Build and try it (from the qengine build folder, where `qe` is):\n\n"
         "```sh\n"
         "qe check " +
         dir +
         "                 # every mistake, with file and line\n"
         "qe pack " +
         dir + " " + dir +
         "-game     # the game folder\n"
         "qe play " +
         dir +
         "-game             # play it in a window\n"
         "qe pack --with-engine " +
         dir + " " + dir + "-release --archive " + dir +
         ".tar.gz   # ready to ship\n"
         "```\n\n"
         "The authors' guide is docs/authoring/ in the qengine tree: a tutorial, the script\n"
         "reference, the configuration keys and the picture and sound rules.\n";
}

Status WriteText(const fs::path& path, const std::string& text) {
  Status written = WriteFileAtomically(path.string(), text);
  // The path goes in front so that the author sees which of the files failed.
  if (!written) return Error{path.string() + ": cannot write: " + written.error()};
  return Ok{};
}

}  // namespace

Status WriteGameSkeleton(const std::string& dir) {
  const fs::path root(dir);
  std::error_code ec;
  // symlink_status does not follow links, so a link counts as present and is not a folder: even
  // one that leads to an empty folder is refused below.
  const fs::file_status st = fs::symlink_status(root, ec);
  if (fs::exists(st)) {
    if (!fs::is_directory(st)) return Error{dir + ": is there and is not a folder"};
    // is_empty returns false on an error, so a folder that cannot be read is refused too.
    if (!fs::is_empty(root, ec) || ec) {
      return Error{dir + ": the folder is not empty; give a new folder or an empty one"};
    }
  }
  for (const char* sub : {"scripts", "gra"}) {
    fs::create_directories(root / sub, ec);
    // Tests `ec` rather than the return value, which is also false when the folder is already
    // there. The first pass creates `root` and its missing parents as well.
    if (ec) return Error{(root / sub).string() + ": cannot create the folder: " + ec.message()};
  }
  fs::path name = fs::absolute(root, ec).lexically_normal();
  // A path such as "." or "demo/" ends in a separator once normalized and has an empty filename;
  // its parent path then gives the real name. For the root folder the name stays empty, and the
  // title falls back to "Game".
  if (name.filename().empty()) name = name.parent_path();
  const std::string title = name.filename().string().empty() ? "Game" : name.filename().string();
  const std::string id = PlainName(title);

  // Declares the encoding of the scripts written next, which hold Japanese text; the two must stay
  // in step.
  if (Status s = WriteText(root / "qe-source.ini",
                           "# Settings of this source tree for `qe pack`.\n"
                           "encoding = utf-8\n");
      !s) {
    return s;
  }
  if (Status s = WriteText(root / "scripts" / "_config.s", ConfigText(title, id)); !s) return s;
  if (Status s = WriteText(root / "scripts" / "main.s", kMainScript); !s) return s;
  if (Status s = WriteText(root / "README.md", ReadmeText(dir)); !s) return s;
  for (const SkeletonPicture& p : DrawSkeletonPictures()) {
    const fs::path path = root / "gra" / (p.name + ".png");
    // The rows are packed without padding, so the stride is three bytes a pixel: 576 for the 192
    // pixels of sys_clickw.
    if (Status s = WritePngFromBgr(path.string(), p.bgr.data(), p.width, p.height, p.width * 3);
        !s) {
      return Error{path.string() + ": cannot write: " + s.error()};
    }
  }
  return Ok{};
}

}  // namespace qe
