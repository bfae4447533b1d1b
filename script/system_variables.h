// The system variables (S numbers) the engine itself reads or writes, named by what they mean
// to it. Scripts see them as plain S variables; these names keep the numbers in one place.
#pragma once

namespace qe::sysvar {

constexpr int kSaveAccess = 0;              // 0 save and load, 1 load only, 2 or 3 neither
constexpr int kRequestedTrack = 3;          // the music track asked for last
constexpr int kPlayingTrack = 5;            // the music track started last (0: none)
constexpr int kNamesChosen = 6;             // the player has entered names of their own
constexpr int kBacktoLine = 10;             // line start that `backto` returns to
constexpr int kNovelBackground = 9;         // novel mode: 1 a changed background first, 2 always
constexpr int kSceneFilter = 11;            // 1 darken, 2 sepia, 3 grey, 4 turned by 180 degrees
constexpr int kDarkenLevel = 13;            // the darkening filter's level, in sixteenths
constexpr int kPartsPair = 15;              // the parts loader took two pictures
constexpr int kTransitionSpeed = 16;        // the next transition's row of the speed table
constexpr int kTransitionInterrupted = 19;  // the last transition was cut short by a click
constexpr int kOverlayOrder = 20;           // 0 below the sprites, 1 above, other not drawn
constexpr int kOverlayX = 21;
constexpr int kOverlayY = 22;
constexpr int kOverlayOpacity = 23;   // 0 the overlay's own mask, 1-256 constant opacity
constexpr int kSpriteOrderSwap = 24;  // the two- and four-position layouts drawn swapped
constexpr int kOverlayShown = 35;
constexpr int kDefaultTextColour = 37;  // 0x00BBGGRR of colour index 0
constexpr int kSavingAllowed = 28;
constexpr int kLastAutoSpeed = 27;       // the auto-advance speed to turn on again
constexpr int kSpecialClick = 56;        // 56, 57 or 66: the next click does something else
constexpr int kPressedQuickButton = 63;  // S63-S65: a quick button is held down
constexpr int kProvisionalPage = 39;     // the page history's newest entry is provisional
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
