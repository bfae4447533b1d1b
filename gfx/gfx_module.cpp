// The gfx folder's module: the layer commands and the layers' key of the state dump.
#include "platform/cp932.h"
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
}

}  // namespace qe
