// The gfx folder's module: the layer commands, the layers' key of the state dump and the play
// counter the sprite displays count.
#include "platform/cp932.h"
#include "save/global_flags.h"
#include "shell/main.h"

namespace qe {

namespace {

// The layers by their names: background, sprite layout, overlay and the layout positions.
void WriteLayers(const TForm1& engine, nlohmann::json& out) {
  const LayerState& layers = engine.gfx.layers;
  nlohmann::json positions = nlohmann::json::array();
  for (const std::string& name : layers.layout.names) positions.push_back(Cp932ToUtf8(name));
  out["layers"] = {{"background", Cp932ToUtf8(layers.backgroundName)},
                   {"layout", Cp932ToUtf8(layers.layout.text)},
                   {"overlay", Cp932ToUtf8(layers.overlayName)},
                   {"positions", positions}};
}

}  // namespace

void TForm1::RegisterGfxModule() {
  RegisterGfxCommands();
  stateSections.Add({{"layers"}, [this](nlohmann::json& out) { WriteLayers(*this, out); }});
  stateSections.Add({{"playCounter"}, [this](nlohmann::json& out) {
                       out["playCounter"] = PlayCounter(vars.cgSeen);
                     }});
}

}  // namespace qe
