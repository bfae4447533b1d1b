/*
 * Builds the developer panel's controls and carries data both ways between them and the engine. A
 * control's signal becomes a DeveloperInput, which Send wraps in a call on EngineEvents and hands
 * to toEngine. The engine's state comes back as a whole model through ShowPanel, which writes it
 * into the controls. Both directions share updating_: while ShowPanel runs it is set, and Send
 * drops what the controls emit. Until the host has set toEngine, actions are dropped as well.
 */
#include "platform/qt/qt_debug_panel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace qe {

namespace {

QString Text(const std::string& utf8) {
  return QString::fromStdString(utf8);
}

}  // namespace

QtDebugPanel::QtDebugPanel() {
  setWindowTitle(QString::fromUtf8("Developer"));
  setObjectName("developerPanel");
  auto* grid = new QGridLayout(this);
  // The controls are children of this widget, so Qt deletes them with it and the raw pointers need
  // no clean-up.
  Button1 = new QPushButton(QString::fromUtf8("Script Editor"), this);
  Button2 = new QPushButton(QString::fromUtf8("Flag Editor"), this);
  Button3 = new QPushButton(QString::fromUtf8("Script Selector"), this);
  CheckBox3 = new QCheckBox(QString::fromUtf8("編集有効"), this);
  ListView1 = new QTreeWidget(this);
  ListView1->setHeaderLabels({"Name", "Value", "Condition"});
  ListView1->setRootIsDecorated(false);
  ListView1->setMinimumSize(300, 240);
  Edit1 = new QLineEdit(this);
  Edit1->setPlaceholderText("V000");
  Button4 = new QPushButton(QString::fromUtf8("Add ->"), this);
  Button5 = new QPushButton(QString::fromUtf8("Del"), this);
  CheckBox1 = new QCheckBox(QString::fromUtf8("RealTime Watcher Enable"), this);
  CheckBox2 = new QCheckBox(QString::fromUtf8("Trace Mode"), this);
  auto* errorCaption = new QLabel(QString::fromUtf8("エラー表示"), this);
  errorBox = new QLabel(this);
  errorBox->setWordWrap(true);
  errorBox->setMinimumHeight(48);
  errorBox->setFrameShape(QFrame::StyledPanel);
  errorBox->setTextInteractionFlags(Qt::TextSelectableByMouse);

  grid->addWidget(Button1, 0, 0);
  grid->addWidget(CheckBox3, 0, 1);
  grid->addWidget(Button2, 1, 0);
  grid->addWidget(Button3, 2, 0);
  grid->addWidget(Edit1, 3, 0);
  grid->addWidget(Button4, 3, 1);
  grid->addWidget(ListView1, 4, 0, 1, 2);
  grid->addWidget(Button5, 5, 1);
  grid->addWidget(CheckBox1, 6, 0, 1, 2);
  grid->addWidget(CheckBox2, 7, 0, 1, 2);
  grid->addWidget(errorCaption, 8, 0, 1, 2);
  grid->addWidget(errorBox, 9, 0, 1, 2);

  using B = DeveloperInput::Button;
  auto press = [this](B button) {
    DeveloperInput in;
    in.kind = DeveloperInput::Kind::kPress;
    in.button = button;
    Send(in);
  };
  connect(Button1, &QPushButton::clicked, this, [press] { press(B::kEditor); });
  connect(Button2, &QPushButton::clicked, this, [press] { press(B::kFlags); });
  connect(Button3, &QPushButton::clicked, this, [press] { press(B::kSelector); });
  connect(Button4, &QPushButton::clicked, this, [this] {
    DeveloperInput in;
    in.kind = DeveloperInput::Kind::kAddWatch;
    in.text = Edit1->text().toStdString();
    Send(in);
  });
  // Return in the name field goes through the button's click, so both ways of adding a watch share
  // one handler.
  connect(Edit1, &QLineEdit::returnPressed, Button4, &QPushButton::click);
  connect(Button5, &QPushButton::clicked, this, [this] {
    DeveloperInput in;
    in.kind = DeveloperInput::Kind::kDeleteWatch;
    // indexOfTopLevelItem gives -1 when no row is current, and the check below then sends nothing.
    in.index = ListView1->indexOfTopLevelItem(ListView1->currentItem());
    if (in.index >= 0) Send(in);
  });
  using X = DeveloperInput::Box;
  // toggled also fires when setChecked changes the state from code, not just on a click. Without
  // updating_, each change ShowPanel makes to a box would go back to the engine as an input.
  connect(CheckBox1, &QCheckBox::toggled, this, [this](bool on) { Check(X::kRealtime, on); });
  connect(CheckBox2, &QCheckBox::toggled, this, [this](bool on) { Check(X::kTrace, on); });
  connect(CheckBox3, &QCheckBox::toggled, this, [this](bool on) { Check(X::kEdit, on); });
}

void QtDebugPanel::Send(const DeveloperInput& input) {
  if (updating_ || !toEngine) return;
  // The lambda holds its own copy of the input, so it does not depend on the caller's local
  // variable if the call is run later.
  toEngine([input](EngineEvents& e) { e.DeveloperAction(input); });
}

void QtDebugPanel::Check(DeveloperInput::Box box, bool on) {
  DeveloperInput in;
  in.kind = DeveloperInput::Kind::kCheck;
  in.box = box;
  in.on = on;
  Send(in);
}

void QtDebugPanel::ShowPanel(const DebugPanelModel& model) {
  // The engine's content is set without being sent back as the author's actions.
  updating_ = true;
  CheckBox1->setChecked(model.realtime);
  CheckBox2->setChecked(model.trace);
  CheckBox3->setChecked(model.editEnabled);
  // Ticking the box does not enable this button by itself; that happens when a model with
  // editEnabled set arrives.
  Button1->setEnabled(model.editEnabled);
  // The row number is read before the list can be cleared, because clear() deletes the items and
  // the selection goes with them.
  const int current = ListView1->indexOfTopLevelItem(ListView1->currentItem());
  // Rows are rebuilt only when their number changes; otherwise their texts are replaced in place,
  // which keeps the selection and the scroll position.
  if (ListView1->topLevelItemCount() != static_cast<int>(model.watches.size())) {
    ListView1->clear();
    for (const DebugPanelModel::Watch& w : model.watches) {
      ListView1->addTopLevelItem(new QTreeWidgetItem({Text(w.name), Text(w.value), {}}));
    }
    // The selection returns by position, not by name. With row 2 current and three watches cut to
    // two, 2 is out of range and no row is selected again.
    if (current >= 0 && current < ListView1->topLevelItemCount()) {
      ListView1->setCurrentItem(ListView1->topLevelItem(current));
    }
  } else {
    for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
      ListView1->topLevelItem(i)->setText(0, Text(model.watches[i].name));
      ListView1->topLevelItem(i)->setText(1, Text(model.watches[i].value));
    }
  }
  errorBox->setText(Text(model.message));
  // This has to be reached on every path: a return before it would leave Send dropping all later
  // actions.
  updating_ = false;
}

void QtDebugPanel::PlaceBeside(const QWidget& main) {
  // QRect::right() is the last column inside the frame, left + width - 1. A frame at 100 that is
  // 800 wide gives 899, so the panel starts at 907 and seven columns stay free between them.
  const QRect frame = main.frameGeometry();
  move(frame.right() + 8, frame.top());
}

}  // namespace qe
