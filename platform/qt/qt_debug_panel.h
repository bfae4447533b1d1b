// The developer panel of the Qt host: a window of its own beside the main window (never part of
// the 800x600 scene view, so no picture of the scene shows it), made only in a developer
// configuration. Its controls: "Script Editor", "Flag Editor", "Script Selector", "編集有効",
// the watch list (columns "Name", "Value", "Condition") with its name field, "Add ->" and
// "Del", "RealTime Watcher Enable", "Trace Mode" and the error box. Each action reaches the
// engine as DeveloperInput through `toEngine`.
#pragma once
#include <QWidget>
#include <functional>

#include "platform/developer_views.h"
#include "platform/engine_events.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace qe {

class QtDebugPanel : public QWidget, public DebugPanelView {
  Q_OBJECT
 public:
  QtDebugPanel();

  // Brings the controls up to date; the host shows the window beside the main window.
  void ShowPanel(const DebugPanelModel& model) override;
  // Puts the panel to the right of `main`'s frame, its top level with main's.
  void PlaceBeside(const QWidget& main);

  std::function<void(const std::function<void(EngineEvents&)>&)> toEngine;

 private:
  void Send(const DeveloperInput& input);
  void Check(DeveloperInput::Box box, bool on);

  QPushButton* Button1;  // "Script Editor"
  QPushButton* Button2;  // "Flag Editor"
  QPushButton* Button3;  // "Script Selector"
  QCheckBox* CheckBox3;  // "編集有効"
  QTreeWidget* ListView1;
  QLineEdit* Edit1;
  QPushButton* Button4;  // "Add ->"
  QPushButton* Button5;  // "Del"
  QCheckBox* CheckBox1;  // "RealTime Watcher Enable"
  QCheckBox* CheckBox2;  // "Trace Mode"
  QLabel* errorBox;      // "エラー表示"
  bool updating_ = false;
};

}  // namespace qe
