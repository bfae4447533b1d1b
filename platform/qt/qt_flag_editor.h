// The flag editor of the Qt host (TForm4, "変数エディタ"): the "View" and "Page" groups,
// "refresh", the grid picture the engine's lines are drawn on (white on blue, one fixed-pitch
// cell of 8 x 16 pixels a byte, so a two-byte mark is 16 pixels wide), the value field with
// "Enter" and the status label. Not modal; the pointer on the grid and every control reach the
// engine as DeveloperInput through `toEngine`.
#pragma once
#include <QWidget>
#include <functional>

#include "platform/developer_views.h"
#include "platform/engine_events.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qe {

// The grid picture (Image1).
class FlagGridPicture : public QWidget {
  Q_OBJECT
 public:
  explicit FlagGridPicture(QWidget* parent);
  void SetLines(std::vector<FlagEditorModel::Line> lines);
  std::function<void(const DeveloperInput&)> onPointer;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  std::vector<FlagEditorModel::Line> lines_;
};

class TForm4 : public QWidget, public FlagEditorView {
  Q_OBJECT
 public:
  TForm4();

  void ShowEditor(const FlagEditorModel& model) override;
  void UpdateEditor(const FlagEditorModel& model) override;

  std::function<void(const std::function<void(EngineEvents&)>&)> toEngine;
  FlagGridPicture* grid() const { return Image1; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Send(const DeveloperInput& input);

  QButtonGroup* RadioGroup2;  // "View"
  QButtonGroup* RadioGroup1;  // "Page"
  QPushButton* Button1;       // "refresh"
  FlagGridPicture* Image1;
  QLineEdit* Edit1;
  QPushButton* Button2;  // "Enter"
  QLabel* Label2;
  QLabel* message;
  bool updating_ = false;
};

}  // namespace qe
