// Runs the window system's pending work from inside an engine operation that blocks (an
// effect, a notice band): input events and the 55 ms timer reach the engine's handlers
// re-entrantly. The idle handler is never re-entered from here.
#pragma once

namespace qe {

class EventPump {
 public:
  virtual ~EventPump() = default;
  virtual void Pump() = 0;
};

}  // namespace qe
