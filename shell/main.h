// The engine object: owns all runtime state of a run and receives every event of the main
// window. Each subsystem keeps its state in a struct declared in its own folder and defines
// its operations as member functions in its own source files.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/archives.h"
#include "data/game_config.h"
#include "data/player_settings.h"
#include "data/unlock_lists.h"
#include "devtools/developer_settings.h"
#include "devtools/developer_state.h"
#include "devtools/error_log.h"
#include "devtools/script_tools_state.h"
#include "gfx/anim_bg_state.h"
#include "gfx/anim_movie_state.h"
#include "gfx/effects/effect_state.h"
#include "gfx/frames.h"
#include "gfx/gfx_state.h"
#include "gfx/movie/movie_state.h"
#include "gfx/objects_state.h"
#include "gfx/screen_mode.h"
#include "gfx/transition_kinds.h"
#include "gfx/window_layers.h"
#include "modes/cg_viewer/viewer_state.h"
#include "modes/recollection/recollection_state.h"
#include "platform/engine_events.h"
#include "platform/input.h"
#include "platform/menu_state_notifier.h"
#include "platform/platform.h"
#include "save/save_access.h"
#include "save/save_state.h"
#include "script/choice_state.h"
#include "script/command_registry.h"
#include "script/interpreter.h"
#include "script/quick_button_notifier.h"
#include "script/random.h"
#include "script/script_entry_watchers.h"
#include "script/script_store.h"
#include "script/system_box_state.h"
#include "script/variables.h"
#include "settings/config_screen/config_screen_state.h"
#include "settings/quick_button_state.h"
#include "settings/settings_dialog_state.h"
#include "shell/input_state.h"
#include "shell/run_state.h"
#include "shell/screen_table.h"
#include "shell/state_sections.h"
#include "sound/pcm_sound.h"
#include "sound/sound_state.h"
#include "text/backlog_store.h"
#include "text/glyph_state.h"
#include "text/message_page.h"
#include "text/page_history.h"
#include "text/page_layout.h"
#include "text/views_state.h"
#include "text/window_decorations.h"
#include "text/window_state.h"

namespace qe {

class TForm1 : public EngineEvents {
 public:
  explicit TForm1(const Platform& platform);
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  // --- window events (shell/) ---
  void FormCreate() override;
  // One idle tick. The host calls it whenever its event loop has nothing else to do.
  void AppIdle() override;
  // The 55 ms timer.
  void Timer1Timer() override;
  // The player asks to close the window; returns whether it may close.
  bool FormCloseQuery() override;
  void FormDestroy() override;
  // The scene view needs repainting: copies the current frame to the window surface.
  void PBPaint() override;
  void PBMouseDown(MouseButton button, int x, int y) override;
  void PBMouseUp(MouseButton button, int x, int y) override;
  void PBMouseMove(int x, int y) override;
  void FormMouseWheel(int delta, int x, int y) override;
  void FormKeyDown(int key) override;
  void FormKeyUp(int key) override;
  void FormKeyPress(char character) override;
  void ToolbarClick(ToolbarButton button) override;
  void MenuChosen(PopupMenuId menu, int id) override;
  void MenuClosed(PopupMenuId menu) override;

  // Recomputes which toolbar buttons and menu entries are enabled (from menuLock, S0, S28).
  void UpdateMenuState();
  // The menus as a return to the title leaves them (MenuStateNotifier::ReturnedToTitle).
  void ResetMenusForTitle();
  // How the folders below the shell ask for UpdateMenuState.
  MenuStateNotifier menuState;
  // Re-reads and applies the settings that take effect at once.
  void ApplySettings();
  // The configuration, as every caller opens it (the toolbar's and the story menu's "設定",
  // F1, the quick button and the `config` command): the settings dialog, or the in-game
  // config screen when CONFIG_MODE is 0 and the game has one (settings/settings_entry.cpp).
  void OpenSettings();
  // The settings dialog, modally; then ApplySettings, the menu again and the interpreter on.
  void ShowSettingsDialog();
  SettingsDialogState settingsDialogState;
  // Whether CFG_GRA names the in-game config screen's two pictures.
  bool GameHasConfigScreen() const;
  // The game window became the active window, or another one did.
  void FormActivate() override;
  void FormDeactivate() override;

  // The caption of the standard error display and of the application.
  const std::string& ApplicationTitle() const override { return applicationTitle_; }
  int ExitCode() const override { return exitCode_; }

  // Auto-advance speed 0 (off) to 16: system variable S26.
  int32_t& autoSpeed() { return vars.S(26); }

  // What the host handed the engine (the window surface, the clock, the boxes, ...).
  const Platform& platform() const { return platform_; }

  // The screen of each idle mode and the overlays (shell/screens.cpp registers them).
  ScreenTable screens;
  // Registers the screen of idle mode `mode` (0-9) or of an overlay, once per slot: its keys
  // of the state dump join the dump.
  void SetModeScreen(int mode, std::unique_ptr<Screen> screen);
  void SetOverlayScreen(Overlay overlay, std::unique_ptr<Screen> screen);
  void SetChoiceScreen(int choiceMode, std::unique_ptr<Screen> screen);

  RunState run;
  ArchiveState archives;
  GameConfig config;
  PlayerSettings settings;
  ScriptStore scripts;
  FrameSet frames;
  VariableState vars;
  RandomGenerator random;
  DeveloperErrorLog errorLog;
  MessagePage page;
  PageLayout pageLayout;
  BacklogStore backlog;
  PageHistory pageHistory;
  SoundState sound;

  // --- input and menus (shell/) ---
  InputState input;
  // The "終了" menu and the story menu, defined once at start-up.
  void DefineMenus();
  // A right click in the story, or the Tab key: by the RC_MODE setting, the story menu, the
  // hidden window, skipping, auto-advance or the panic screen.
  void RightClickAction();
  // The toolbar buttons "終了", "記録", "読込" and "設定".
  void SpeedButton1Click();
  void SpeedButton2Click();
  void SpeedButton3Click();
  void SpeedButton4Click();
  // The "終了" menu: "タイトルへ戻る", "ゲーム終了", "シーンスキップ", "シーン選択に戻る".
  void N6Click();
  void N7Click();
  void N1Click();
  void N2Click();
  // The story menu: "自動送り", "スキップ", "ログ", "ウィンドウ消去", "直前の音声を再生",
  // "クイックロード", "クイックセーブ", "ロード", "セーブ", "設定", "タイトルへ戻る", "終了".
  void SM01Click();
  void SM02Click();
  void N4Click();
  void SM04Click();
  void SM05Click();
  void N5Click();
  void N8Click();
  void N9Click();
  void N10Click();
  void N13Click();
  void N17Click();
  void N18Click();
  // The player's actions that clicks, keys and menus share (shell/input.cpp).
  // Ends the text stop the story waits at: a page end starts the next page.
  void EndTextStop();
  void StartSkipping();
  void EndSkipping();
  // Auto-advance on at `speed`, or off.
  void StartAutoAdvance(int32_t speed);
  void StopAutoAdvance();
  // Whether the player may save and load now (S0 and S28, save/save_access.h): the one gate
  // of every way the player saves or loads.
  SaveLoadAccess PlayerSaveLoadAccess();
  // "記録"/"セーブ" and "読込"/"ロード": the sound and the dialog, when the gate lets the player
  // and no effect runs.
  void OpenSaveDialog();
  void OpenLoadDialog();
  // The player's quick save (keys, menu): slot 99 when the gate lets the player save.
  void PlayerQuickSave();

  // --- confirmation box, notice band and return to title (script/) ---
  SystemBoxState systemBox;
  // Lays the dark band with `question` and the answers "はい" and "いいえ" across the scene;
  // the next click answers it. Kind 1 quick-loads on "はい", kind 3 returns to the title.
  void AskConfirmation(std::string_view question, int kind);
  // The mouse moved while the box is up: the answer under it is highlighted.
  void ConfirmationHover(int x, int y);
  // Any button press while the box is up closes it; a left or middle press on "はい" acts.
  // With keepCovered the band stays in the display frame.
  void ConfirmationClick(MouseButton button, bool keepCovered);
  // Fades a band with `text` in, holds it `milliseconds`, and fades it out again.
  void ShowNotice(std::string_view text, int milliseconds);
  // Ends the story and starts the title script "STITLE".
  void ReturnToTitle();

  // --- message window (text/) ---
  // Clears the page and opens the window for the next page of text.
  void NewPage();
  WindowState window;
  // The quick buttons as the window sees them (settings/ installs them).
  WindowDecorations windowDecorations;
  // The window pictures of the configured sizes (start-up).
  void CreateWindowFrames();
  // The name-plate pictures and the images "np01", "np02", ... up to the first missing one.
  void LoadNamePlates();
  // The skin "sys_tw" tinted through "sys_tw1" with the player's window colour and opacity.
  void BuildWindowSkin();
  // The click-wait strip "sys_clickw" and its cell.
  void LoadClickWaitImage();
  // The window background from the scene (novel mode: the dimmed frame), cached.
  void ComposeWindowBackground();
  // The window (or the dimmed frame) and the page text into the display frame.
  void ShowWindow();
  // Fade the window in and out ("win_open", "win_close").
  void OpenWindow();
  void CloseWindow();
  // Places one character (one or two CP932 bytes) and draws it.
  void PutCharacter(std::string_view bytes);
  // Reading aid over the next character, in small white text.
  void DrawRuby(std::string_view text);
  // The name plate and the whole page again.
  void RedrawPageText();
  // The speaker's colour becomes the default text colour; the plate shows the name.
  void DrawNamePlate(std::string_view name);
  // The "mode" command: novel mode on (n != 0 flips it when it differs) or off.
  void SetNovelMode(int32_t n);
  // The click-wait icon: the next frame on the timer, and its erase.
  void AnimateClickWait();
  void EraseClickWait();
  // The player's hide-window action and its end on a click or the "w" key.
  void HideWindow();
  void RestoreWindow();

  // --- backlog view, scene rewind and boss screen (text/) ---
  ViewsState views;
  // The backlog over the darkened scene (only while saving is allowed, S28); modal until
  // CloseBacklog.
  void OpenBacklog();
  void CloseBacklog();
  void DrawBacklog();
  void BacklogMouseDown(MouseButton button, int x, int y);
  void BacklogMouseMove(int x, int y);
  void BacklogMouseUp();
  // A positive delta shows older lines.
  void BacklogWheel(int delta);
  // Mode 9: stored pages redrawn in yellow with their first voice; the wheel and the Left
  // and Right keys step, a right click or a step past the newest page ends it.
  void StartRewind();
  // direction > 0 goes one page back, otherwise one forward.
  void RewindStep(int direction);
  void EndRewind();
  void ShowRewindSnapshot(int slot);
  // The picture "panic.bmp" of the game folder in place of the screen, silent until the next
  // click.
  void ShowBossScreen();
  void HideBossScreen();

  // --- glyphs (text/) ---
  GlyphState glyphs;
  // At start-up, after "sys_gaiji" is loaded into glyphs.imageGlyph: the game font from the
  // settings, the cache, and the colour cell filled with the default colour.
  void InitGlyphRenderer();
  // Empties the cache, adds the image glyph and renders the kana, digits and punctuation.
  void RebuildGlyphCache();
  // Makes glyphs.current the character of one code (lead x 256 + trail), rendered and cached
  // when the cache does not hold it yet.
  void RenderGlyph(uint16_t code);
  // The same for the character at the start of `bytes` (one or two bytes).
  void RenderGlyphBytes(std::string_view bytes);
  // Blends the current shadow and glyph into `frame` with the cell's top-left at (x, y).
  void DrawGlyph(Bitmap& frame, int x, int y);
  // DrawGlyph into the display frame, then shows the 32 x 36 cell at (x, y) on the window.
  void DrawGlyphToScreen(int x, int y);
  // Colour index 0 (the default colour) to 7, taken modulo 8.
  void SetTextColour(int index);
  // Character i (1-based index of its first byte) at (x0 + i x TX_PITCH_X, y) into `frame`.
  void DrawString(std::string_view text, int x0, Bitmap& frame, int colourIndex, int y);
  // The same shifted left by half the text's width (its length in bytes x the pitch / 2).
  void DrawStringCentred(std::string_view text, int x0, Bitmap& frame, int colourIndex, int y);
  void DrawStringCentredPitch(std::string_view text, int x0, int pitch, Bitmap& frame,
                              int colourIndex, int y);
  // Plain text (ruby) in the game font's face, regular weight, anti-aliased, with the top of
  // its `cellHeight`-pixel cell at (x, y); the background stays.
  void DrawPlainText(Bitmap& frame, int x, int y, std::string_view text, int cellHeight,
                     TextRgb colour);
  // DrawPlainText through the backlog's kept rows: each text rendered once, painted after.
  void DrawKeptText(Bitmap& frame, int x, int y, std::string_view text, int cellHeight,
                    TextRgb colour);
  // Forgets every text kept rendered. Call it when a setting that changes how text looks
  // (font, size, weight, anti-aliasing, the window colour) has changed.
  void InvalidateRenderedText();

  // --- script store (script/) ---
  // Loads a script by name into the main (1) or auxiliary (2) buffer; 1 when loaded.
  int LoadScript(const std::string& name, int target);
  // Told of every script LoadScript enters (recollection mode unlocks its scenes by them).
  ScriptEntryWatchers scriptEntryWatchers;

  // --- pictures (gfx/) ---
  // Decodes the picture `name` (any letter case) into `bitmap`, which takes its size: the JPEG
  // archive first, then the packed-image archives from the last. False, the bitmap untouched,
  // when no archive holds the name; a picture found but unreadable throws (the error display).
  bool LoadImage(std::string_view name, Bitmap& bitmap);
  // LoadImage for a picture a script line names: a name no archive holds goes to the
  // developer error log with the line's place.
  bool LoadPictureOrTell(std::string_view name, Bitmap& bitmap);
  // True when LoadImage would find `name`.
  bool ImageExists(std::string_view name);

  // --- layers, compositor and transitions (gfx/) ---
  GfxState gfx;
  // What the compositor draws over the scene (text/ adds the message window).
  WindowLayers windowLayers;
  // The transitions' tables, allocated once with the engine.
  std::unique_ptr<TransitionScratch> transitionTables = std::make_unique<TransitionScratch>();
  // Reads a sprite layout and loads its missing sprites; returns its transition number.
  int SetSpriteLayout(std::string_view text);
  // A layout text longer than its field (the 59 bytes a slot keeps) is cut: a developer error
  // line tells the authors, since the sprites a load rebuilds from the cut text differ.
  void NoteLayoutCut(std::string_view full);
  // Recomposes the layers and shows the new frame with transition `t` (0: no update).
  void UpdateScreen(int t);
  void ComposeScene();
  void ApplySceneFilter();
  // The display frame from the scene and the message window.
  void ComposeFrameWithWindow();
  void DrawCompositeSprite(const std::string& name, int x, int y);
  void LoadSpriteSets();
  // Animates from the previous frame to the display frame; ends with the display frame on the
  // window (kind 0 and kinds above 22 draw nothing).
  void RunTransition(int kind);
  void CrossfadeTransition(int step, int period);
  // A crossfade at a preset pace: type 1 fast, 3 slow, 4 slowest, any other the usual one.
  void CrossfadePreset(int type);
  void StartFrameClock();
  // Pumps, then sleeps to the next frame boundary; returns the periods that passed.
  int WaitFrame(int period);
  // Sleeps until the clock reaches `tick`, then pumps.
  void WaitUntil(int64_t tick);
  // Copies an 800x600 picture to the window and presents it.
  void ShowFrame(const Bitmap& frame);
  // The scene changed: the message window must rebuild its background from it.
  void MarkSceneChanged();

  // --- screen modes (gfx/) ---
  ScreenModeState screenMode;
  // Switches to the screen mode of "SMode" (full screen, or the borderless window at the
  // desktop's corner); nothing while full screen is on or with "SMode" 0 (the window).
  void EnterFullScreen();
  // Back to the window with its saved place and size; nothing unless full screen is on.
  void LeaveFullScreen();
  // After the player chose a screen mode ("SMode" in settings): when it differs from the
  // full-screen state, leaves and enters full screen with modalActive set and 100 ms pauses
  // with the window's messages run, then writes "SMode".
  void ApplyScreenModeChange();

  // --- screen effects (gfx/effects/) ---
  EffectState effects;
  // The section `name` of the definition entry "effect": flashes, negatives and window
  // offsets, then the display frame again and the window at its place.
  void PlayEffectScript(std::string_view name);
  // The damped shake of the main window: type 0 vertical, 1 horizontal, 2 random directions.
  void ShakeWindow(int32_t type, int32_t amplitude, int32_t period);
  // "efxanim name[,period[,numbers...]]": the pictures name_000... blended over the frame.
  void PlayEffectAnimation(std::string_view argument);
  // "manpu name[,mode[,x,y]]": the comic symbol at (S32, S33).
  void ShowSymbol(std::string_view argument);
  // The symbol's step of every timer tick (mode 2 blinks), and its removal from the window.
  void SymbolTick();
  void EndSymbol();
  // "sprmv name,x,y,steps[,...]" moves up to four sprites; "sprmv INIT" resets S80-S99.
  void MoveSprites(std::string_view argument);
  void ResetSpritePositions();
  // "scroll name,direction,period,transition": idle mode 7, a pan over a large picture.
  void ScrollPicture(std::string_view argument);
  // The scene turned sepia and faded in.
  void SepiaFlashback();
  // The "special" command's effects by its first character.
  void SpecialEffect(std::string_view argument);

  // --- frame animations and script objects (gfx/) ---
  MovieAnimState movie;
  BgAnimState bgAnim;
  ObjectState objects;
  // "anim" and "animq" (quick: the double-size player): plays the named animation at (x, y)
  // to its end inside the command.
  void PlayMovieAnimation(std::string_view argument, bool quick);
  // "bg_anim": starts, stops ("END") or releases ("RELEASE") the background loop animation.
  void BackgroundAnimationCommand(std::string_view argument);
  // Every idle tick: the loop animation's next frame when its rate says so.
  void StepBackgroundAnimation();
  // Ends a running loop animation without touching the screen (the return to the title).
  void StopBackgroundAnimation();
  // The frame the window shows: the loop animation's current slot in script mode while one
  // runs, otherwise the display frame.
  const Bitmap& ShownFrame() const;
  // Copies a rectangle of the frame the window shows to the window and presents it.
  void PresentShownRect(int x, int y, int width, int height);
  // The message window on the loop animation's slots: each slot's window area from its clean
  // copy (before the window is drawn again), each slot's window background from its clean
  // copy, and the window background onto each slot.
  void RestoreAnimWindowAreas();
  void ComposeAnimWindowBackgrounds();
  void ShowWindowOnAnimFrames();
  // The "obj_" sub-commands.
  void ObjectCommand(std::string_view text);

  // --- movie files (gfx/movie/) ---
  MoviePanelState moviePanel;
  // "movie": the movie file the argument names in the game folder starts in the video panel;
  // false when none started (missing, refused or undecodable: nothing more happens).
  bool StartMovie(std::string_view argument);
  // The timer's movie step; true while a movie is up (nothing else of the tick runs then).
  bool MovieTimerStep();
  // A click on the video panel: at countdown 1 it ends the movie.
  void MoviePanelClick() override;
  // The scene view back, the player stopped and closed, the menus open again.
  void EndMovie();

  // --- sound channels (sound/) ---
  // Starts the sound system on the first script tick; without an audio output sound stays
  // unavailable and every operation below does nothing.
  void InitSound();
  // Plays a voice or an effect by name; nothing while skipping.
  void PlaySound(std::string_view name);
  // The same without the skip test.
  void PlaySoundDirect(std::string_view name);
  // Whether any voice, wave or effect archive holds `name`.
  bool SoundExists(std::string_view name) const;
  void StopVoice();
  void StopLoopEffect();
  void StopMusic();
  void StopAllChannels();
  bool IsVoiceOrEffectPlaying() const;
  // n > 0 plays track n, 0 stops the music, n < 0 fades it out by -n per timer tick.
  void PlayMusic(int32_t n);
  void RestartMusic();
  void ApplyVolumes();
  void MuteMaster();
  void UnmuteMaster();
  // The music streaming step of every timer tick.
  void StreamTick();
  // The timer step of a music request that waits for the window to become active.
  void AdvanceDeferredMusic();
  // Animation sounds: a one-shot entry of the animation archive, or one streamed like music
  // from its offset in the first animation archive.
  void PlayAnimSound(std::string_view entry);
  void StartAnimStream(uint64_t offset);
  // An animation container's sound track: bytes read whole ("WADY" byte-delta, or Ogg), or
  // `size` bytes at `offset` of an animation archive streamed like music.
  void PlayAnimSoundBytes(std::span<const uint8_t> bytes);
  void StartAnimStreamAt(const ArchiveIndex& archive, uint64_t offset, uint64_t size);
  void StopAnimSound();
  void StopAnimStream();

  // --- choices (script/) ---
  ChoiceState choice;
  // The commands "select", "clickmap" (a map of the definition entry "map") and "switch"
  // (among the cases of a block name, or the anonymous blocks that follow).
  void ShowSelect();
  void ShowClickMap(std::string_view mapName);
  void BranchSwitch(std::string_view name);
  // The pointer moved to scene point (x, y) while a choice is shown.
  void HoverChoice(int x, int y);
  // A button went down while a choice is shown and the click guard has passed.
  void TakeChoice(MouseButton button);
  // Once per timer tick while a choice is shown: a map's timed branch.
  void ChoiceTimerStep();
  // The script goes on at the hovered entry's block (entry 0: past the list).
  void JumpToChoice();
  // Ends skipping and auto-advance: before a choice unless the player keeps them through
  // choices (BreakonSelect off), and always when forced.
  void EndAutoAndSkip(bool forced);
  // The plate pictures and the frames of the choice displays (start-up).
  void LoadChoicePlates();

  // --- interpreter (script/) ---
  InterpreterState interp;
  // How the script's screens ask for RefreshQuickButtons (settings/ installs it).
  QuickButtonNotifier quickButtonNotifier;
  // The handlers of the commands each subsystem owns; installed when the engine is created.
  CommandRegistry commands;
  // The parts of the `qe run` state dump, each added by the folder that owns its state.
  StateSections stateSections;
  // One interpreter step: runs lines of the main script until one has to wait.
  void RunScriptStep();
  // A script is entered: the text pacing, the waits, the choice and the text cursor reset.
  void ResetInterpreterWait();
  // Runs command `index` of the keyword table on a whole command line; 0 go on, 1 end the
  // step, 2 run the rewritten line buffer again.
  int ExecuteCommand(int index, const std::string& line);
  friend class EngineInterpreterHost;

  // --- saved data (save/) ---
  SaveState saves;
  // Writes slot 1-99 ("save/save%02d.dat"); quiet: no sound and no notice. False when it could
  // not be written, which a message box has told the player.
  bool SaveGame(int slot, bool quiet);
  // Restores slot 1-99; quiet: no sound and no notice. A missing slot, or a file that is damaged
  // or holds an impossible state (told in the developer error log), changes nothing.
  bool LoadGame(int slot, bool quiet);
  // Slot 99 with the comment "Quick Save".
  void QuickSave();
  bool SlotExists(int slot);
  // The first 128 bytes of a slot (header and comment); nullopt for an empty slot.
  std::optional<SlotHead> ReadSlotHeader(int slot);
  // Merges "save0.dat" with the global flags in memory and writes it back, then GV00-GV09 and
  // "kaiso.dat". Start-up passes true.
  void SyncGlobalData(bool startUp);
  // Start-up: "kaiso.dat" into the recollection records; created empty when missing. A file
  // of another size gives what it holds and is kept as "kaiso.dat.bad"; one that cannot be
  // read or kept aside is not written this run.
  void ReadRecollectionFile();
  // Copies "kaiso.dat" at `path` to "kaiso.dat.bad"; false (told) when it cannot.
  bool KeepRecollectionFileAside(const std::string& path);
  // An error of a player file into the developer error log, once per run for each text.
  void LogPlayerFileError(const std::string& utf8);
  // The save (1) or load (0) list, modal; the interpreter waits while it is open.
  void ShowSaveLoadDialog(int mode);
  // The play as a slot's contents, with `comment`.
  std::unique_ptr<SaveData> CaptureSaveData(std::string_view comment);

  // --- gallery unlocks and the CG viewer (modes/cg_viewer/) ---
  // The gallery's CG names and replayable scenes, built at start-up from "view".
  UnlockLists unlocks;
  CgViewerState viewer;
  // BuildCgList and BuildSceneList: the lists from the views "VIEW_1" and "VIEW_2".
  void BuildUnlockLists();
  // The picture `name` is shown: a gallery CG gets its seen bit (gfx/).
  void MarkCgSeen(std::string_view name);
  // The command "viewer" and a view-switch button: opens the view `name` in mode 6, or tells
  // the developer error log why not and changes nothing.
  void OpenView(std::string_view name);
  void DrawViewPage();
  // Mode 6's input and idle step.
  void ViewMouseMove(int x, int y);
  void ViewMouseDown(MouseButton button);
  void ViewStep();
  // Ends a scene replayed from a scene list: back to the view's page.
  void ReturnToView();

  // --- the end of a replayed scene, for the viewer and recollection mode (shell/) ---
  // "vend", "exit" and "end" at call depth 0: by returnTarget, back to the view (1) or on
  // to recollection mode's next scene (2); nothing in the story (0).
  void EndReplayedScene();

  // --- recollection mode (modes/recollection/) ---
  RecollectionState recollection;
  // Start-up: the list of "sys_flashbak".
  void LoadRecollectionList();
  // The end of a replayed scene ("vend", "exit", "end" at depth 0, "シーンスキップ"): the
  // record's next scene, or back to the screen.
  void NextRecollectionScene();
  // "シーン選択に戻る" (returnTarget 2), and the end of a record: back to the screen.
  void ReturnToRecollection();
  friend class RecollectionMode;

  // --- developer configuration (devtools/) ---
  // Whether this run is a developer configuration: the developer panel beside the picture and
  // the authors' windows (`qe run`, `qengine --dev`, `qe play GAME --dev`).
  bool IsDeveloperConfiguration() const { return platform_.developer != nullptr; }
  // The run's "developer.ini"; in a player's run it reads the defaults and writes nothing.
  DeveloperSettings DeveloperSettingsFile() const;
  // The developer panel (devtools/debug_panel.cpp): shown at the end of start-up with the
  // stored switch and watch list; its actions; the watch refresh of every timer tick.
  DebugPanelState debugPanel;
  void StartDeveloperPanel();
  void DeveloperAction(const DeveloperInput& input) override;
  void AddWatch(std::string_view typedCp932);
  void DeleteWatch(int index);
  void ToggleEditEnabled(bool enabled);
  void RefreshWatches();
  // The flag editor (devtools/flag_editor.cpp), not modal.
  FlagEditorState flagEditor;
  void OpenFlagEditor();
  void FlagEditorAction(const DeveloperInput& input);
  // --- the authors' script tools (devtools/) ---
  ScriptToolsState scriptTools;
  // "Script Editor" of the developer panel: the running script's source in the editor, modal,
  // with the interpreter suspended; the script goes on from the read position it returns.
  void OpenScriptEditor();
  // "Script Selector" of the developer panel: the selector, modal; a script it returns becomes
  // the current script at call depth 0 and runs from its top.
  void OpenScriptSelector();
  // The stored (negated) bytes of a script the editor saved this run, read from its source;
  // nullopt for any other script, or when the source can no longer be read (then the packed
  // entry is used, and the developer error log says why).
  std::optional<std::string> ReadSavedScriptSource(const std::string& upperName);

  // --- quick buttons, auto and skip (settings/) ---
  QuickButtonState quick;
  // "sys_qbtn", "sys_qbtn2", "sys_autobar" and "sys_auto" (start-up).
  void LoadQuickButtonImages();
  // The window background under the column and the hide button, and the scene under the auto
  // bar, taken when the window composes its background.
  void SaveQuickButtonBackgrounds();
  // Target 0 draws into the display frame, 1 also onto the window and into the window
  // background, 2 into the window background only.
  void DrawQuickButtons(int target);
  // After a state change: DrawQuickButtons(1).
  void RefreshQuickButtons();
  // The pointer moved to (x, y); an action below 3 shows the hover highlight.
  void HoverQuickButton(int x, int y, int action);
  // Runs the hovered button's action; false when no button takes the click.
  bool ClickQuickButton();
  // Function key Fn, n = 1-12.
  void QuickKey(int n);
  void ToggleSkip();
  void ToggleAuto();
  // S60-S71: the state of button code 1-12.
  int32_t& QuickButtonStateOf(int code);

  // --- in-game config screen (settings/config_screen/) ---
  ConfigScreenState configScreen;
  // Opens the picture-based settings page over the scene (nothing when the configuration
  // names no CFG_GRA pictures), revealed with a squeeze; closing squeezes it away, stores
  // the changed settings and restores the frame it covered.
  void OpenConfigScreen();
  void CloseConfigScreen();
  // The pointer over the open screen: a drag in progress, or the hovered control.
  void ConfigMouseMove(int x, int y);
  // A press acts on the hovered control; the release ends a drag.
  void ConfigClick(int x);
  void ConfigMouseUp();
  // The close button and Escape: the story goes on and the screen closes.
  void LeaveConfigScreen();

  // --- name entry (settings/name_entry/) ---
  // "setname": the name dialog modally (auto and skip end first unless the player keeps them
  // through choices); the names it takes go into string variables 0 and 1 and the settings,
  // and S6 tells whether they differ from the game's defaults.
  void RunNameEntry();
  // The screen with every current choice lit and the knobs into the display frame.
  void DrawConfigScreen();

 private:
  // Each folder registers its module: its command handlers (its Register...Commands) and its
  // sections of the state dump. RegisterModules calls them all, once per engine.
  void RegisterModules();
  void RegisterShellModule();
  void RegisterDevtoolsModule();
  // The script tools' key of the state dump (devtools/script_tools.cpp).
  void RegisterScriptToolsModule();
  void RegisterScriptModule();
  void RegisterGfxModule();
  void RegisterEffectsModule();
  void RegisterTextModule();
  void RegisterSoundModule();
  void RegisterSaveModule();
  void RegisterSettingsModule();
  void RegisterNameEntryModule();
  void RegisterCgViewerModule();
  void RegisterAnimationModule();
  void RegisterObjectsModule();
  void RegisterMovieModule();
  // The screens of the idle modes and the overlays (shell/screens.cpp); the story's screen
  // drives the interpreter's tick and the start of the first script.
  void RegisterScreens();
  friend class StoryScreen;
  // Each subsystem installs its command handlers in its own Register... function.
  void RegisterShellCommands();
  void RegisterTextCommands();
  void RegisterGfxCommands();
  // The interfaces lower folders own that a folder above implements, installed once with its
  // module: the message window as a layer of the compositor (text/), and the quick buttons as
  // the window's decorations and the script's refresh (settings/).
  void InstallMessageWindowLayer();
  void InstallQuickButtons();
  // The width of `text` drawn with DrawPlainText in a `cellHeight` line, from its ink.
  int PlainTextWidth(std::string_view text, int cellHeight);
  // "はい" and "いいえ" of the open box onto the display frame and the view.
  void DrawConfirmationAnswers();
  // Copies a rectangle of the display frame to the window and presents it.
  void PresentDisplayRect(int x, int y, int width, int height);
  // Loads sprite `name` (and its mask) into cache slot `slot`.
  void LoadSpriteIntoSlot(const std::string& name, int slot);
  // gra, grb and bg on their argument (the layer change and its screen update).
  void LayerCommand(Command command, std::string_view argument);
  // A sprite layout was shown: the play counter of the global data counts it, unless skipping.
  void CountSpriteDisplay();
  // After gra's effect: a close asked for during it is answered now. 1 when one was pending.
  int SettleEffectInterrupt();
  // Effects (gfx/effects/): skipped while skipping with EFX_CUT on; the window at `home` plus
  // `offset`; a picture onto the window at (S32, S33).
  bool SkippingEffects() const;
  void MoveWindowFrom(Point home, Point offset);
  void PresentSymbolPicture(const Bitmap& picture);
  // Transition kinds 5 to 22 at the pace of the speed row (gfx/transitions.cpp).
  void RunEffectKind(int kind, int step, int period, int delay);
  // Presents the window; when the player interrupted, shows the display frame, sets S19
  // (except for kind 17) and returns true.
  bool EffectPicture(int kind);
  void RegisterSoundCommands();
  // Choices (script/).
  void RegisterChoiceCommands();
  bool ChoiceCondition(std::string_view text);
  void PlayChoiceClickSound();
  void FlashChosenPlate(int changes);
  void HoverMap(int x, int y);
  void EndChoice();
  void RegisterSaveCommands();
  void RegisterSettingsCommands();
  // The settings dialog (settings/settings_dialog.cpp): shown on the stored settings.
  void RunSettingsDialog();
  // A face that is not installed is told to the developer error log, once per name.
  void NoteMissingFont(const std::string& name);
  // The same against a list of the installed fonts the caller already has.
  void NoteMissingFont(const std::string& name, const std::vector<std::string>& installed);
  // The CG viewer (modes/cg_viewer/).
  friend class CgViewerScreen;
  bool ShowViewCg();
  void ShowViewCgWindow(int x, int y);
  void ReplayViewScene(int item);
  void LeaveView(bool toStory);
  void SetSaveLoadEntries(bool enabled);
  void SetReplayEntries(bool skipShown, bool backShown);
  bool ScriptExists(std::string_view name);
  // The script tools (devtools/): the editor shown on `given`, giving the read position the
  // script goes on from; the selector, giving the chosen script's name (empty for none).
  int32_t RunScriptEditor(int32_t given);
  std::string RunScriptSelector();
  // Quick buttons (settings/): one button's action, and its pressed look for 50 ms.
  bool RunQuickButton(int code);
  void PressQuickButton(int code);
  // Saved data helpers (save/).
  std::string SlotPath(int slot) const;
  // SaveGame with the comment to store in the slot.
  bool WriteSlot(int slot, bool quiet, std::string_view comment);
  // Rewrites the whole slot with a new comment; true when stored.
  bool StoreSlotComment(int slot, std::string_view comment);
  bool DeleteSlot(int slot);
  // Steps 5 to 7 of a load: the blocks into their places.
  void RestoreSaveData(const SaveData& data);
  // Steps 9 to 11: the scene, the script, the read-mark check, the looping effect.
  void ResumeLoadedPlay(const SaveData& data);
  // Background, overlay and sprites again from their names.
  void RebuildLayersFromNames();
  // The whole file at `path`, which must be `size` bytes long.
  Result<std::vector<uint8_t>> ReadFileOfSize(const std::string& path, uint64_t size);
  // A message box telling that a save could not be written, and why.
  void ShowSaveFailure(const std::string& reason);
  // The standard error display: a box with the text, captioned with the application title.
  void ShowErrorBox(const std::string& text);
  void EngineInit();
  // Reads "_config" into `config`; its absence and each line with an unknown key go to the
  // developer error log.
  void LoadGameConfig();
  void StartFirstScript();
  void CloseMainWindow();
  // "ゲームデータを読み込めません。", with `reason` (UTF-8) on a second line when given.
  void ShowStartupDataError(const std::string& reason = {});
  void SetStartupSystemVariables();
  void ReadSettingsAndPlaceWindow();
  // Sound helpers (sound/).
  void StartMusic(int32_t n);
  void StartStream(const ArchiveIndex& archive, uint32_t index);
  void StartStreamAt(const ArchiveIndex& archive, uint64_t offset, uint64_t size);
  bool StartChannel(int channel, const PcmSound& sound, int volume, bool loop);
  void ReleaseChannel(int channel);
  bool SoundWindowActive(std::string_view name) const;

  Platform platform_;
  std::string applicationTitle_ = "qengine";
  int exitCode_ = 0;
  // The missing-data box was shown (once per start-up).
  bool startupDataFailed_ = false;
};

}  // namespace qe
