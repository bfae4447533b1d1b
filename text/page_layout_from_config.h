// The message page's geometry as the game's configuration block gives it.
#pragma once
#include "data/game_config.h"
#include "text/page_layout.h"

namespace qe {

inline PageLayout PageLayoutFromConfig(const GameConfig& c) {
  PageLayout l;
  l.TXW_OFS_X = c.TXW_OFS_X;
  l.TXW_OFS_Y = c.TXW_OFS_Y;
  l.TX_OFS_X = c.TX_OFS_X;
  l.TX_OFS_Y = c.TX_OFS_Y;
  l.TX_PITCH_X = c.TX_PITCH_X;
  l.TX_PITCH_Y = c.TX_PITCH_Y;
  l.MOJI_MAX_X = c.MOJI_MAX_X;
  l.MOJI_MAX_Y = c.MOJI_MAX_Y;
  l.TX2_OFS_X = c.TX2_OFS_X;
  l.TX2_OFS_Y = c.TX2_OFS_Y;
  l.TX2_PITCH_X = c.TX2_PITCH_X;
  l.TX2_PITCH_Y = c.TX2_PITCH_Y;
  l.MOJI_MAX2_X = c.MOJI_MAX2_X;
  l.MOJI_MAX2_Y = c.MOJI_MAX2_Y;
  return l;
}

}  // namespace qe
