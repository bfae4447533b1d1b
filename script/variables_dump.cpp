/*
 * Copies a VariableState into JSON: number banks as whole arrays, flag banks as whatever SetBits
 * gives, and names as text.
 */
#include "script/variables_dump.h"

#include "platform/cp932.h"

namespace qe {

namespace {

nlohmann::json StoreRange(const VariableState& vars, int base, int count) {
  return nlohmann::json(
      std::vector<int32_t>(vars.store.begin() + base, vars.store.begin() + base + count));
}

}  // namespace

void DumpVariables(const VariableState& vars, nlohmann::json& dump) {
  // Store entries 1000-1999 belong to none of these three banks, so they do not appear in the
  // dump.
  dump["V"] = StoreRange(vars, VariableState::kGeneralBase, VariableState::kGeneralCount);
  dump["S"] = StoreRange(vars, VariableState::kSystemBase, VariableState::kSystemCount);
  dump["G"] = StoreRange(vars, VariableState::kGlobalBase, VariableState::kGlobalCount);
  dump["E"] = vars.flagsE.SetBits();
  dump["F"] = vars.flagsF.SetBits();
  dump["T"] = vars.flagsT.SetBits();
  dump["cgSeen"] = vars.cgSeen.SetBits();
  dump["recollection"] = vars.recollection.SetBits();
  dump["readMarks"] = vars.readMarks.SetBits();
  nlohmann::json names = nlohmann::json::array();
  // JSON strings have to be UTF-8, and nlohmann's serializer by default throws on other bytes.
  for (const std::string& name : vars.names) names.push_back(Cp932ToUtf8(name));
  dump["names"] = std::move(names);
}

}  // namespace qe
