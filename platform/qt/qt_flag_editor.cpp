/*
 * Shows the engine's flag grid and sends the author's clicks, choices and typing back to it.
 * FlagGridPicture paints the lines it was last given and reports the pointer in its own pixels
 * through onPointer, which TForm4 joins to Send. The engine answers with a FlagEditorModel, and
 * UpdateEditor copies it into the controls with updating_ set, so that nothing emitted meanwhile
 * is sent back. The window keeps no flag values of its own; what it shows comes from the latest
 * model and the text being typed.
 */
#include "platform/qt/qt_flag_editor.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qe {

namespace {

constexpr int kByteWidth = 8;  // a single-byte character's cell; two-byte ones take two
constexpr int kPictureWidth = 848;
constexpr int kPictureHeight = 456;

// Any button other than the left one, the middle one included, counts as the right.
MouseButton ButtonOf(Qt::MouseButton button) {
  return button == Qt::LeftButton ? MouseButton::kLeft : MouseButton::kRight;
}

}  // namespace

FlagGridPicture::FlagGridPicture(QWidget* parent) : QWidget(parent) {
  setFixedSize(kPictureWidth, kPictureHeight);
  // Without tracking, Qt delivers move events only while a button is held, and the engine would
  // not hear of plain hovering.
  setMouseTracking(true);
  setObjectName("Image1");
}

// The new lines replace the old ones whole. update() only schedules a repaint, so several calls in
// a row can end in one painting.
void FlagGridPicture::SetLines(std::vector<FlagEditorModel::Line> lines) {
  lines_ = std::move(lines);
  update();
}

void FlagGridPicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(0, 0, 255));
  QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  font.setPixelSize(14);
  painter.setFont(font);
  painter.setPen(Qt::white);
  for (const FlagEditorModel::Line& line : lines_) {
    // Each character in its own cell, so the columns stand where the engine counts them.
    const QString text = QString::fromStdString(line.text);
    int column = 0;
    for (int i = 0; i < text.size(); ++i) {
      const QChar c = text[i];
      // A character below 0x80 takes one cell and any other takes two. In "A○B" the characters
      // start at columns 0, 1 and 3, which is x = 0, 8 and 24.
      const int cells = c.unicode() < 0x80 ? 1 : 2;
      if (c != QLatin1Char(' ')) {
        painter.drawText(QRect(column * kByteWidth, line.y, cells * kByteWidth, 16),
                         Qt::AlignCenter, QString(c));
      }
      column += cells;
    }
  }
}

void FlagGridPicture::mousePressEvent(QMouseEvent* event) {
  DeveloperInput in;
  in.kind = DeveloperInput::Kind::kFlagMouseDown;
  in.mouse = ButtonOf(event->button());
  in.x = event->position().toPoint().x();
  in.y = event->position().toPoint().y();
  if (onPointer) onPointer(in);
}

// Neither a move nor a release sets in.mouse; the button is given with the press alone.
void FlagGridPicture::mouseMoveEvent(QMouseEvent* event) {
  DeveloperInput in;
  in.kind = DeveloperInput::Kind::kFlagMouseMove;
  in.x = event->position().toPoint().x();
  in.y = event->position().toPoint().y();
  if (onPointer) onPointer(in);
}

void FlagGridPicture::mouseReleaseEvent(QMouseEvent* event) {
  DeveloperInput in;
  in.kind = DeveloperInput::Kind::kFlagMouseUp;
  in.x = event->position().toPoint().x();
  in.y = event->position().toPoint().y();
  if (onPointer) onPointer(in);
}

TForm4::TForm4() {
  setWindowTitle(QString::fromUtf8("変数エディタ"));
  setObjectName("flagEditor");
  auto* top = new QHBoxLayout;
  auto* viewBox = new QGroupBox("View", this);
  auto* viewRow = new QHBoxLayout(viewBox);
  RadioGroup2 = new QButtonGroup(this);
  // kFlagViews ends with a zero, which stops the loop. The button's id is its index in that array,
  // and the click handler and UpdateEditor both rely on this to go between ids and view letters.
  for (int i = 0; kFlagViews[i] != 0; ++i) {
    auto* item = new QRadioButton(QString(QLatin1Char(kFlagViews[i])), viewBox);
    RadioGroup2->addButton(item, i);
    viewRow->addWidget(item);
  }
  auto* pageBox = new QGroupBox("Page", this);
  auto* pageRow = new QHBoxLayout(pageBox);
  RadioGroup1 = new QButtonGroup(this);
  for (int i = 0; i < 2; ++i) {
    auto* item = new QRadioButton(i == 0 ? "+0" : "+500", pageBox);
    RadioGroup1->addButton(item, i);
    pageRow->addWidget(item);
  }
  Button1 = new QPushButton("refresh", this);
  Edit1 = new QLineEdit(this);
  Edit1->setEnabled(false);
  Edit1->setMaximumWidth(120);
  Button2 = new QPushButton("Enter", this);
  Label2 = new QLabel(this);
  Label2->setMinimumWidth(120);
  top->addWidget(viewBox);
  top->addWidget(pageBox);
  top->addWidget(Button1);
  top->addWidget(Edit1);
  top->addWidget(Button2);
  top->addWidget(Label2);
  top->addStretch(1);
  Image1 = new FlagGridPicture(this);
  message = new QLabel(this);
  auto* column = new QVBoxLayout(this);
  column->addLayout(top);
  column->addWidget(Image1);
  column->addWidget(message);
  column->addStretch(1);

  using K = DeveloperInput::Kind;
  // idClicked comes from a click, not from setChecked, so choosing a button from the model does
  // not raise it.
  connect(RadioGroup2, &QButtonGroup::idClicked, this, [this](int id) {
    DeveloperInput in;
    in.kind = K::kFlagView;
    in.view = kFlagViews[id];
    Send(in);
  });
  connect(RadioGroup1, &QButtonGroup::idClicked, this, [this](int id) {
    DeveloperInput in;
    in.kind = K::kFlagPage;
    in.page = kFlagPages[id == 0 ? 0 : 1];
    Send(in);
  });
  connect(Button1, &QPushButton::clicked, this, [this] {
    DeveloperInput in;
    in.kind = K::kFlagRefresh;
    Send(in);
  });
  // textEdited reports typing only; textChanged would also fire for the setText in UpdateEditor.
  connect(Edit1, &QLineEdit::textEdited, this, [this](const QString& text) {
    DeveloperInput in;
    in.kind = K::kFlagEditText;
    in.text = text.toStdString();
    Send(in);
  });
  connect(Button2, &QPushButton::clicked, this, [this] {
    DeveloperInput in;
    in.kind = K::kFlagEnter;
    Send(in);
  });
  Image1->onPointer = [this](const DeveloperInput& in) { Send(in); };
}

void TForm4::Send(const DeveloperInput& input) {
  if (updating_ || !toEngine) return;
  toEngine([input](EngineEvents& e) { e.DeveloperAction(input); });
}

// The controls are filled before the window appears, so it does not open with old content. When it
// is already open, the last two calls bring it to the front.
void TForm4::ShowEditor(const FlagEditorModel& model) {
  UpdateEditor(model);
  move(0, 0);
  showMaximized();
  raise();
  activateWindow();
}

void TForm4::UpdateEditor(const FlagEditorModel& model) {
  updating_ = true;
  // The search leaves out the closing zero, for which there is no button. A view that is not in
  // the array gives null and the present choice stays; a match at index 2 checks the button with
  // id 2.
  const char* at = std::char_traits<char>::find(kFlagViews, sizeof kFlagViews - 1, model.view);
  if (at) RadioGroup2->button(static_cast<int>(at - kFlagViews))->setChecked(true);
  // Any page other than the first of kFlagPages is shown as "+500".
  RadioGroup1->button(model.page == kFlagPages[0] ? 0 : 1)->setChecked(true);
  Image1->SetLines(model.lines);
  Label2->setText(QString::fromStdString(model.label));
  Edit1->setEnabled(model.editEnabled);
  // What the author types comes back unchanged; a click's new value replaces the field.
  if (Edit1->text().toStdString() != model.editText) {
    Edit1->setText(QString::fromStdString(model.editText));
  }
  message->setText(QString::fromStdString(model.message));
  updating_ = false;
}

// The engine is told before the base class accepts the close. hide() does not come through here,
// so hiding the window from code sends no kFlagClosed.
void TForm4::closeEvent(QCloseEvent* event) {
  DeveloperInput in;
  in.kind = DeveloperInput::Kind::kFlagClosed;
  Send(in);
  QWidget::closeEvent(event);
}

}  // namespace qe
