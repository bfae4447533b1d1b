/*
 * Maps a stored setting name to the integer in PlayerSettings that holds it, so that the settings
 * dialog can read and write settings by control name alone.
 */
#include "settings/setting_fields.h"

namespace qe {

int32_t* PlayerSettingField(PlayerSettings& s, std::string_view name) {
  struct Field {
    std::string_view name;
    int32_t* holder;
  };
  // Built on each call because the pointers lead into the caller's `s`; a result lasts only as
  // long as that object. SE names count from 0 and Vol names from 1, so "SE1" is SE[1] but "Vol1"
  // is Vol[0].
  const Field fields[] = {
      {"BGM_ENA", &s.BGM_ENA},
      {"SE_ENA", &s.SE_ENA},
      {"Delay", &s.Delay},
      {"GMode", &s.GMode},
      {"SMode", &s.SMode},
      {"Seen", &s.Seen},
      {"BreakonSelect", &s.BreakonSelect},
      {"MemorySaveMode", &s.MemorySaveMode},
      {"RC_MODE", &s.RC_MODE},
      {"WHEEL_MODE", &s.WHEEL_MODE},
      {"CS_SWAP", &s.CS_SWAP},
      {"EFX_CUT", &s.EFX_CUT},
      {"CONFIG_MODE", &s.CONFIG_MODE},
      {"CV_THROUGH", &s.CV_THROUGH},
      {"CV1", &s.CV1},
      {"CV2", &s.CV2},
      {"SE0", &s.SE[0]},
      {"SE1", &s.SE[1]},
      {"SE2", &s.SE[2]},
      {"SE3", &s.SE[3]},
      {"SE4", &s.SE[4]},
      {"Vol1", &s.Vol[0]},
      {"Vol2", &s.Vol[1]},
      {"Vol3", &s.Vol[2]},
      {"Vol4", &s.Vol[3]},
      {"FONTAA", &s.FONTAA},
      {"FONTSIZE", &s.FONTSIZE},
      {"FONTBold", &s.FONTBold},
      {"TXBG_R", &s.TXBG_R},
      {"TXBG_G", &s.TXBG_G},
      {"TXBG_B", &s.TXBG_B},
      {"TXBG_A", &s.TXBG_A},
      {"TXBG_A2", &s.TXBG_A2},
  };
  for (const Field& f : fields) {
    if (f.name == name) return f.holder;
  }
  // Callers must test for null: "master" and "V200", for example, end here.
  return nullptr;
}

}  // namespace qe
