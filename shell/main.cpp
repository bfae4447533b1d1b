// Start-up of the engine object: creation, the start-up sequence and the first script tick.
#include "shell/main.h"

#include <algorithm>

#include "data/disc_probe.h"
#include "gfx/blend_dispatch.h"
#include "platform/cp932.h"
#include "platform/os.h"
#include "script/script_faults.h"
#include "script/system_variables.h"
#include "text/page_layout_from_config.h"

namespace qe {

namespace {

constexpr int kClientWidth = 800;
constexpr int kClientHeight = 624;  // toolbar strip and scene view
constexpr int kWindowWidth = 808;   // outer width with the frame of the window system

// Archive problems from entry `from` on go to the developer error log.
void LogArchiveProblems(const ArchiveState& archives, size_t from, DeveloperErrorLog& log) {
  for (size_t i = from; i < archives.problems.size(); ++i) {
    log.Add(Utf8ToPrintableCp932(archives.problems[i]));
  }
}

}  // namespace

TForm1::TForm1(const Platform& platform) : platform_(platform) {
  RegisterModules();
  RegisterScreens();
}

// One line per folder. The commands are registered in this order, the state sections' order
// does not show in the dump (its keys are sorted).
void TForm1::RegisterModules() {
  RegisterShellModule();
  RegisterTextModule();
  RegisterGfxModule();
  RegisterEffectsModule();
  RegisterAnimationModule();
  RegisterObjectsModule();
  RegisterSoundModule();
  RegisterScriptModule();
  RegisterSaveModule();
  RegisterSettingsModule();
  RegisterCgViewerModule();
  RegisterDevtoolsModule();
}

void TForm1::ShowErrorBox(const std::string& text) {
  platform_.boxes.Show(text, ApplicationTitle(), BoxIcon::kError, BoxButtons::kOk);
}

void TForm1::FormCreate() {
  run.quitRequested = 0;
  EngineInit();
  // The host installs AppIdle as its idle handler once this returns.
}

void TForm1::ShowStartupDataError(const std::string& reason) {
  std::string text = Sjis("ゲームデータを読み込めません。");
  if (!reason.empty()) text += "\n" + Utf8ToPrintableCp932(reason);
  platform_.boxes.Show(text, "Error!", BoxIcon::kError, BoxButtons::kOk);
  run.quitRequested = 1;
}

// The start-up sequence. Steps whose subsystem is not part of the engine yet are named in
// place so the order stays readable; they are filled in as those subsystems arrive.
void TForm1::LoadGameConfig() {
  if (!LoadScript("_config", kAuxScript)) {
    config = GameConfig{};
    // Script archives that hold nothing are already told (they are damaged or missing).
    const bool anyScripts = std::any_of(archives.scripts.begin(), archives.scripts.end(),
                                        [](const ArchiveIndex& a) { return a.count() > 0; });
    if (anyScripts) errorLog.Add(MissingConfigFault());
    return;
  }
  std::vector<UnknownConfigKey> unknown;
  config = ReadGameConfig(scripts.aux.Loaded(), &unknown);
  for (const UnknownConfigKey& u : unknown) {
    errorLog.Add(UnknownConfigKeyFault(u.key) + " (_config, line " + std::to_string(u.line) + ")");
  }
}

void TForm1::EngineInit() {
  // 1. Blend path: the fastest loops this processor runs; every path gives the same bytes.
  SelectBlendPath(BestBlendPath());
  // 2.
  random.Seed(static_cast<uint32_t>(platform_.clock.WallSeconds()));
  // 3.
  vars.ClearSavedSystemVariables();
  // 4. The game folder is platform_.gameDir; files are opened relative to it (no chdir, so
  //    the process's working directory stays the user's).
  // 5.
  sound.waveOutput = platform_.audio.available();
  // 6. The script archive must exist.
  if (!platform_.files.IsFile(JoinPath(platform_.gameDir, "qe_data.qrb"))) ShowStartupDataError();
  // 7. The two script buffers are part of `scripts`.
  // 8. A damaged "qe_data.qrb" is told like a missing one, with what is wrong; any damaged
  //    archive stays empty and goes to the developer error log. A configuration value that
  //    is not a number or outside its range ends start-up through the error display.
  if (Status opened = OpenScriptArchiveIndex(archives, platform_.files, platform_.gameDir);
      !opened) {
    ShowStartupDataError(opened.error());
  }
  LogArchiveProblems(archives, 0, errorLog);
  LoadGameConfig();
  // 9. Size the window; its pop-up menus.
  platform_.window.SetClientSize(kClientWidth, kClientHeight);
  DefineMenus();
  // 10.
  ReadSettingsAndPlaceWindow();
  // 11. The game font's face and weight; the glyph renderer creates it at step 16. The scene
  //     view starts black.
  glyphs.faceName = settings.FontName;
  glyphs.bold = settings.FONTBold != 0;
  std::fill_n(platform_.window.Surface(), kSceneStride * kSceneHeight, uint8_t{0});
  // 12. Off-screen frames (BlackFrame among them), the sprite cache, the layer state and the
  //     message-window frames.
  frames.Create();
  gfx.Reset();
  CreateWindowFrames();
  // 13. The first image archive missing or damaged is told as at step 6 and 8.
  {
    std::string disc_dir = DiscDirectoryFromSetting(settings.CDDir);
    DiscFallback disc{disc_dir,       platform_.files.IsOnOpticalDisc(disc_dir),
                      config.QED_GRA, config.QED_GJP,
                      config.QED_WAV, config.QED_SE,
                      config.QED_OGG, config.QED_ANIM};
    const size_t logged = archives.problems.size();
    Status opened = OpenMediaArchives(archives, platform_.files, platform_.gameDir, disc);
    if (!opened) {
      ShowStartupDataError(opened.error());
    } else if (archives.images[0].path.empty()) {
      ShowStartupDataError();
    }
    LogArchiveProblems(archives, logged, errorLog);
  }
  // 14.
  LoadNamePlates();
  // 15.
  BuildWindowSkin();
  // 16. System images (the others arrive with their screens); "sys_gaiji" is the image glyph.
  LoadChoicePlates();
  LoadImage("sys_gaiji", glyphs.imageGlyph);
  InitGlyphRenderer();
  LoadQuickButtonImages();
  LoadClickWaitImage();
  // 17.
  ResetInterpreterWait();
  // 18.
  vars.flagsE.ClearAll();
  vars.flagsF.ClearAll();
  vars.cgSeen.ClearAll();
  vars.recollection.ClearAll();
  vars.ClearGeneralVariables();
  vars.S(sysvar::kClearCount) = settings.Clear;
  // 19.
  ReadRecollectionFile();
  SyncGlobalData(true);
  // 20.
  ClearBacklog(backlog);
  // 21.
  SetStartupSystemVariables();
  // 22. The sprite positions of "INIT".
  ResetSpritePositions();
  CloseWindowState(page);
  pageHistory.counter = 0;
  run.systemBoxOpen = 0;
  run.logViewOpen = 0;
  run.effectBusy = 0;
  run.interruptRequest = 0;
  // 23.
  for (int n = 0; n < VariableState::kNameCount; ++n) vars.SetName(n, "");
  vars.SetName(0, settings.PlayerName);
  vars.SetName(1, settings.PlayerName2);
  // 24.
  run.startPending = 1;
  // 25. The script objects; the CG and scene lists; the recollection list; then the sprite
  //    sets; then the screens read their definitions (the choice trees, the title-unique
  //    screens).
  objects.Reset();
  BuildUnlockLists();
  LoadRecollectionList();
  LoadSpriteSets();
  screens.StartUp();
  // The developer panel, in a developer configuration.
  StartDeveloperPanel();
}

void TForm1::ReadSettingsAndPlaceWindow() {
  Size screen = platform_.window.ScreenSize();
  settings = ReadPlayerSettings(platform_.settings, config,
                                {screen.width, screen.height, kWindowWidth, kClientHeight});
  for (const SystemVariableValue& v : SystemVariablesFromSettings(settings)) {
    vars.S(v.number) = v.value;
  }
  for (int n = 0; n < VariableState::kGlobalCount; ++n) vars.G(n) = settings.GV[n];
  applicationTitle_ = config.TITLE.empty() ? std::string("qengine") : config.TITLE;
  platform_.window.SetCaption(applicationTitle_);
  platform_.window.Move(settings.Left, settings.Top);
  pageLayout = PageLayoutFromConfig(config);
  interp.charByChar = settings.charByChar;
  interp.seenOnly = settings.Seen != 0;
}

void TForm1::SetStartupSystemVariables() {
  vars.S(0) = 3;  // saving and loading not allowed yet
  vars.S(5) = 0;
  vars.S(8) = 8;
  vars.S(20) = 250;
  vars.S(21) = 550;
  vars.S(27) = 5;
  vars.S(32) = 520;
  vars.S(33) = 30;
  vars.S(37) = 16777215;  // white text
  vars.S(150) = 0;
  vars.S(151) = vars.S(152) = vars.S(153) = 0;
  vars.S(31) = 0;
  UpdateMenuState();
  SetTextColour(0);
}

void TForm1::StartFirstScript() {
  if (run.quitRequested) {
    CloseMainWindow();
    return;
  }
  std::fill_n(platform_.window.Surface(), kSceneStride * kSceneHeight, uint8_t{0});
  frames.display.Fill(0, 0, 0);
  platform_.window.Present();
  // Full screen and the text drawing state arrive with the screen modes and the glyphs.
  scripts.currentName = "main";
  if (!LoadScript("main", kMainScript)) errorLog.Add(MissingScriptFault("main"));
  InitSound();
}

void TForm1::ResetInterpreterWait() {
  ResetTextPacing(interp);
  run.waitKind = 0;
  run.waitTicks = 0;
  run.choiceMode = 0;
  page.column = 0;
  page.line = 0;
}

void TForm1::CloseMainWindow() {
  platform_.window.Close();
}

}  // namespace qe
