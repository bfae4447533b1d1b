// The system variables (S numbers) the engine itself reads or writes, named by what they mean
// to it. Scripts see them as plain S variables; these names keep the numbers in one place.
#pragma once

namespace qe::sysvar {

constexpr int kSaveAccess = 0;       // 0 save and load, 1 load only, 2 or 3 neither
constexpr int kRequestedTrack = 3;   // the music track asked for last
constexpr int kPlayingTrack = 5;     // the music track started last (0: none)
constexpr int kNamesChosen = 6;      // the player has entered names of their own
constexpr int kBacktoLine = 10;      // line start that `backto` returns to
constexpr int kOverlayOpacity = 23;  // 0 the overlay's own mask, 1-256 constant opacity
constexpr int kSavingAllowed = 28;
constexpr int kProvisionalPage = 39;  // the page history's newest entry is provisional
constexpr int kSkipState = 60;
constexpr int kAutoState = 61;
constexpr int kSpriteLayoutFirst = 80;  // S80-S89 sprite centre x, S90-S99 top y
constexpr int kClearCount = 100;
constexpr int kNovelMode = 150;
constexpr int kRecordState = 151;
constexpr int kRecordChoice = 152;
constexpr int kRecordCount = 153;
constexpr int kPlayOnce = 57;  // music: 0 loops, 1 plays once, 2 has passed its end
constexpr int kLineEnd = 154;  // cleared by the line-end inline tag

}  // namespace qe::sysvar
