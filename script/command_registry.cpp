/*
 * Keeps one handler slot per command, indexed by the command's number, and falls back on the
 * table's result where a slot is empty.
 */
#include "script/command_registry.h"

namespace qe {

namespace {

size_t Slot(Command command) {
  return static_cast<size_t>(command);
}

}  // namespace

bool CommandRegistry::Register(Command command, CommandHandler handler) {
  CommandHandler& slot = handlers_[Slot(command)];
  // An empty handler is refused too, so it cannot pass for an owner.
  if (slot || !handler) return false;
  slot = std::move(handler);
  return true;
}

bool CommandRegistry::Has(Command command) const {
  return static_cast<bool>(handlers_[Slot(command)]);
}

int CommandRegistry::Run(const CommandCall& call) const {
  const CommandHandler& handler = handlers_[Slot(call.command)];
  if (handler) return handler(call);
  return kCommandTable[Slot(call.command)].result;
}

}  // namespace qe
