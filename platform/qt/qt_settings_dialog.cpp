/*
 * Builds and runs the modal settings window. Page builders ask SettingsForm for controls, and the
 * form files each setting's widget under its name together with a function that puts a value into
 * it. A user's change goes through Change to the engine, then Refresh reads the engine's view back
 * into all registered controls, so what is shown is what the engine accepted. The refreshing_ flag
 * stops those programmatic updates from being reported as new changes. ShowModal places the pages
 * in the dialog first, refreshes once, and then blocks until the window is closed.
 */
#include "platform/qt/qt_settings_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/cp932.h"
#include "platform/qt/qt_dialog_parts.h"

namespace qe {

namespace {

// For the UTF-8 literals in this source. Names that come from the engine are CP932 and go through
// Cp932ToUtf8 instead.
QString U(const char* utf8) {
  return QString::fromUtf8(utf8);
}

// The dialog's controls, each showing the engine's view again after every change.
class SettingsForm {
 public:
  explicit SettingsForm(SettingsDialogActions& actions) : actions_(actions) {}

  // A radio group of `items` for the setting `name`; `columns` items per row.
  QGroupBox* Radio(const char* name, const char* caption, std::vector<const char*> items,
                   int columns = 1) {
    // Made without a parent: the layout that takes the box in gives it one, and the button group
    // is the box's child and goes with it.
    auto* box = new QGroupBox(U(caption));
    auto* grid = new QGridLayout(box);
    auto* group = new QButtonGroup(box);
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
      auto* button = new QRadioButton(U(items[i]));
      // The button's id is its index, and that id is the value sent to the engine, so the order of
      // `items` is part of the setting's meaning.
      group->addButton(button, i);
      // Fills row by row: with 3 columns item 2 lands in row 0, column 2, and with 1 column in row
      // 2, column 0.
      grid->addWidget(button, i / columns, i % columns);
    }
    // The handler keeps the bare `name` pointer, so callers must pass a string that outlives the
    // form, such as a literal. idClicked comes from a user's click and not from setChecked.
    QObject::connect(group, &QButtonGroup::idClicked, [this, name](int id) { Change(name, id); });
    Show(name, box, [group](int32_t v) {
      // A value with no matching button leaves the current choice as it was.
      if (QAbstractButton* b = group->button(v)) b->setChecked(true);
    });
    return box;
  }

  QCheckBox* Check(const char* name, const char* caption) {
    auto* box = new QCheckBox(U(caption));
    // clicked, unlike toggled, is not emitted by setChecked, so showing the view's value does not
    // report a change.
    QObject::connect(box, &QCheckBox::clicked, [this, name](bool on) { Change(name, on ? 1 : 0); });
    Show(name, box, [box](int32_t v) { box->setChecked(v != 0); });
    return box;
  }

  // A slider whose position is the setting's value, or minus it (`negated`, the colour
  // sliders: -255 at the top, 0 at the bottom).
  QWidget* Slider(const char* name, const char* caption, Qt::Orientation orientation,
                  bool negated) {
    const SettingsControl* control = FindSettingsControl(name);
    auto* holder = new QWidget;
    auto* layout =
        orientation == Qt::Horizontal ? static_cast<QBoxLayout*>(new QHBoxLayout) : new QVBoxLayout;
    holder->setLayout(layout);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(U(caption));
    auto* slider = new QSlider(orientation);
    slider->setAccessibleName(U(caption));
    slider->setObjectName(QString::fromLatin1(name));
    if (negated) {
      // Negating swaps the ends of the range: 0 to 255 becomes -255 to 0. The inverted appearance
      // then puts the minimum at the top of a vertical slider.
      slider->setRange(-control->max, -control->min);
      slider->setInvertedAppearance(true);
    } else {
      slider->setRange(control->min, control->max);
    }
    slider->setPageStep(negated ? 16 : 100);
    label->setBuddy(slider);
    // The horizontal sliders start at one line, whatever their captions' widths.
    if (orientation == Qt::Horizontal)
      label->setMinimumWidth(label->fontMetrics().horizontalAdvance(U("全体音量")) + 8);
    layout->addWidget(label);
    layout->addWidget(slider, 1);
    // valueChanged also fires for setValue, hence the test of refreshing_. A negated slider at
    // -200 reports 200.
    QObject::connect(slider, &QSlider::valueChanged, [this, name, negated](int position) {
      if (!refreshing_) Change(name, negated ? -position : position);
    });
    // The reverse mapping of the handler above; both must negate alike or the slider would jump
    // after each change. The holder is registered so that the caption is hidden along with the
    // slider.
    Show(name, holder, [slider, negated](int32_t v) { slider->setValue(negated ? -v : v); });
    return holder;
  }

  // The size box: any number may be typed; the engine clamps it when typing ends.
  QWidget* SizeBox(const char* name, const char* caption) {
    auto* holder = new QWidget;
    auto* layout = new QHBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(U(caption));
    auto* box = new QSpinBox;
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(0, 99);
    // Without this, typing 24 would report 2 first, and the refresh that follows would rewrite the
    // field in mid-entry.
    box->setKeyboardTracking(false);
    label->setBuddy(box);
    layout->addWidget(label);
    layout->addWidget(box);
    layout->addStretch(1);
    QObject::connect(box, &QSpinBox::valueChanged, [this, name](int v) {
      if (!refreshing_) Change(name, v);
    });
    Show(name, holder, [box](int32_t v) { box->setValue(v); });
    return holder;
  }

  // The font list is read from the view once, when the page is built. Each item shows the name as
  // UTF-8 but carries the engine's own CP932 bytes, so a choice goes back without a conversion.
  QComboBox* FontList() {
    auto* list = new QComboBox;
    list->setObjectName(QString::fromLatin1(kFontNameControl));
    for (const std::string& name : actions_.View().fonts) {
      list->addItem(QString::fromStdString(Cp932ToUtf8(name)), QByteArray::fromStdString(name));
    }
    QObject::connect(list, &QComboBox::activated, [this, list](int index) {
      if (refreshing_ || index < 0) return;
      actions_.ChooseFont(list->itemData(index).toByteArray().toStdString());
      Refresh();
    });
    // Kept apart from controls_, whose setters take integers; Refresh fills the list by name.
    fontList_ = list;
    return list;
  }

  QFrame* Swatch() {
    swatch_ = new QFrame;
    swatch_->setObjectName(QStringLiteral("swatch"));
    swatch_->setFrameShape(QFrame::Box);
    swatch_->setMinimumSize(48, 48);
    // Needed for the palette's Window colour, which Refresh sets, to be painted.
    swatch_->setAutoFillBackground(true);
    return swatch_;
  }

  QPushButton* Button(const char* caption, std::function<void()> press) {
    auto* button = new QPushButton(U(caption));
    // A dialog's push buttons are auto-default, so Enter would press the focused one; this leaves
    // Enter to the default button.
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, [this, press] {
      press();
      // A press may alter settings, so the controls are read again after it.
      Refresh();
    });
    return button;
  }

  SettingsDialogActions& actions() { return actions_; }

  // Every control from the engine's view; a control the view leaves out is hidden.
  void Refresh() {
    refreshing_ = true;
    const SettingsDialogView& view = actions_.View();
    for (auto& [name, shown] : controls_) {
      const std::optional<int32_t> value = view.Value(name);
      // Showing a widget that has no parent would open it as a window of its own, so Refresh must
      // not run before the pages are in the dialog.
      shown.widget->setVisible(value.has_value());
      if (value) shown.set(*value);
    }
    if (fontList_ != nullptr) {
      const QString name = QString::fromStdString(Cp932ToUtf8(view.fontName));
      const int index = fontList_->findText(name);
      if (index >= 0) {
        fontList_->setCurrentIndex(index);
      } else {
        // A name the list lacks is shown as it is.
        fontList_->setEditable(true);
        fontList_->setEditText(name);
      }
    }
    if (swatch_ != nullptr) {
      QPalette palette = swatch_->palette();
      palette.setColor(QPalette::Window, QColor(view.swatch.r, view.swatch.g, view.swatch.b));
      swatch_->setPalette(palette);
    }
    refreshing_ = false;
  }

 private:
  // The widget to show or hide, which may be a holder with a caption, and the function that puts a
  // value into the control inside it.
  struct Shown {
    QWidget* widget;
    std::function<void(int32_t)> set;
  };

  // Registering a name a second time replaces the first entry, so one name serves one control.
  void Show(const char* name, QWidget* widget, std::function<void(int32_t)> set) {
    controls_[name] = Shown{widget, std::move(set)};
  }

  // Refreshes all the controls, not just the changed one, since the engine may adjust the value or
  // others that depend on it.
  void Change(const char* name, int32_t value) {
    if (refreshing_) return;
    actions_.Change(name, value);
    Refresh();
  }

  SettingsDialogActions& actions_;
  std::map<std::string, Shown> controls_;
  // Null until the text page is built; Refresh skips both until then.
  QComboBox* fontList_ = nullptr;
  QFrame* swatch_ = nullptr;
  bool refreshing_ = false;
};

// The right-click group spans rows 1 and 2 beside the wheel and Ctrl/Shift groups; the check boxes
// run across row 3.
QWidget* SystemPage(SettingsForm& f) {
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  grid->addWidget(f.Radio("SMode", "スクリーンモード", {"ウィンドウ", "全画面"}), 0, 0);
  grid->addWidget(f.Radio("GMode", "グラフィック表示", {"通常", "高速"}), 0, 1);
  grid->addWidget(f.Radio("Delay", "文字表示速度", {"通常", "高速"}), 0, 2);
  grid->addWidget(f.Radio("RC_MODE", "右クリック割り当て",
                          {"メニュー", "枠消し", "スキップ", "オート", "パニック"}),
                  1, 0, 2, 1);
  grid->addWidget(f.Radio("WHEEL_MODE", "ホイール割り当て", {"シーン巻き戻し", "バックログ"}, 2), 1,
                  1, 1, 2);
  grid->addWidget(f.Radio("CS_SWAP", "Ctrl Shift",
                          {"Ctrl-スキップ Shift-オート", "Ctrl-オート Shift-スキップ"}),
                  2, 1, 1, 2);
  auto* checks = new QVBoxLayout;
  checks->addWidget(f.Check("Seen", "未読でスキップ等を止める"));
  checks->addWidget(f.Check("BreakonSelect", "選択時にスキップ等を解除"));
  checks->addWidget(f.Check("MemorySaveMode", "メモリ使用を節約する（推奨しません）"));
  checks->addWidget(f.Check("EFX_CUT", "スキップ時、揺らし等を抑制"));
  checks->addWidget(f.Check("CONFIG_MODE", "簡易設定を使わない"));
  grid->addLayout(checks, 3, 0, 1, 3);
  // The empty row 4 takes the spare height, keeping the groups together at the top.
  grid->setRowStretch(4, 1);
  return page;
}

QWidget* SoundPage(SettingsForm& f) {
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  auto* switches = new QVBoxLayout;
  switches->addWidget(f.Check("BGM_ENA", "BGM"));
  switches->addWidget(f.Check("CV1", "ボイス"));
  switches->addWidget(f.Check("SE_ENA", "効果音"));
  switches->addWidget(f.Check("CV2", "男声"));
  switches->addStretch(1);
  grid->addLayout(switches, 0, 0);
  auto* effects = new QGroupBox(U("効果音詳細設定"));
  auto* effectChecks = new QVBoxLayout(effects);
  // The handlers keep these pointers after the arrays are gone, which works because they point to
  // string literals.
  const char* const names[] = {"SE0", "SE1", "SE2", "SE3", "SE4"};
  const char* const captions[] = {"効果音0", "効果音1", "効果音2", "効果音3", "効果音4"};
  for (int i = 0; i < 5; ++i) effectChecks->addWidget(f.Check(names[i], captions[i]));
  grid->addWidget(effects, 0, 1);
  auto* volumes = new QVBoxLayout;
  volumes->addWidget(f.Slider("master", "全体音量", Qt::Horizontal, false));
  volumes->addWidget(f.Slider("Vol3", "BGM", Qt::Horizontal, false));
  volumes->addWidget(f.Slider("Vol1", "ボイス", Qt::Horizontal, false));
  volumes->addWidget(f.Slider("Vol2", "その他", Qt::Horizontal, false));
  grid->addLayout(volumes, 1, 0, 1, 2);
  auto* voice = new QHBoxLayout;
  // Captures the form by reference, so the form has to live as long as the button can be clicked.
  voice->addWidget(f.Button("ボイス", [&f] { f.actions().PressVoiceTest(); }));
  voice->addWidget(f.Check("CV_THROUGH", "クリックで音声再生を止めない"));
  voice->addStretch(1);
  grid->addLayout(voice, 2, 0, 1, 2);
  grid->setRowStretch(3, 1);
  return page;
}

QWidget* TextPage(SettingsForm& f) {
  auto* page = new QWidget;
  auto* grid = new QGridLayout(page);
  auto* fontLabel = new QLabel(U("フォント指定(※)"));
  QComboBox* fonts = f.FontList();
  fontLabel->setBuddy(fonts);
  grid->addWidget(fontLabel, 0, 0);
  grid->addWidget(fonts, 0, 1);
  grid->addWidget(f.Check("FONTBold", "太字"), 1, 0);
  grid->addWidget(f.SizeBox("FONTSIZE", "フォントサイズ"), 1, 1);
  grid->addWidget(f.Radio("FONTAA", "フォント描画方法", {"アンチ処理あり（※）", "アンチ処理なし"}),
                  2, 0, 1, 2);
  grid->addWidget(new QLabel(U("※. 問題が生ずる場合、readme.txt をご確認ください。")), 3, 0, 1, 2);
  auto* background = new QGroupBox(U("テキスト背景"));
  auto* sliders = new QHBoxLayout(background);
  sliders->addWidget(f.Slider("TXBG_R", "R", Qt::Vertical, true));
  sliders->addWidget(f.Slider("TXBG_G", "G", Qt::Vertical, true));
  sliders->addWidget(f.Slider("TXBG_B", "B", Qt::Vertical, true));
  sliders->addWidget(f.Slider("TXBG_A", "透過", Qt::Vertical, true));
  auto* side = new QVBoxLayout;
  side->addWidget(f.Swatch());
  side->addWidget(f.Button("Default", [&f] { f.actions().PressDefault(); }));
  side->addStretch(1);
  sliders->addLayout(side);
  sliders->addWidget(f.Slider("TXBG_A2", "ノベルモード透過", Qt::Vertical, true));
  // Spans rows 0 to 4, to the right of the font controls, so its vertical sliders get the page's
  // full height.
  grid->addWidget(background, 0, 2, 5, 1);
  grid->setRowStretch(4, 1);
  return page;
}

// One group per setting, its three choices side by side with the values 0, 1 and 2.
QWidget* VariantPage(SettingsForm& f) {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  const char* const names[] = {"V200", "V201", "V202"};
  const char* const captions[] = {"シーン1", "シーン2", "シーン3"};
  for (int i = 0; i < 3; ++i) {
    layout->addWidget(
        f.Radio(names[i], captions[i], {"選択肢を表示", "パターンA", "パターンB"}, 3));
  }
  layout->addStretch(1);
  return page;
}

// Takes no form, as nothing here is a setting to report or refresh.
QWidget* CreditsPage() {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(new QLabel(U("本製品は以下の技術及び著作物を利用しております")));
  auto* text = new QPlainTextEdit(U(kLibraryCredits));
  text->setReadOnly(true);
  layout->addWidget(text, 1);
  return page;
}

}  // namespace

// Builds the window anew on each call. The result of exec is ignored because changes have already
// reached the engine when the window closes.
void TForm11::ShowModal(SettingsDialogActions& actions) {
  if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
    // Nobody could answer an offscreen dialog: it closes at once.
    std::fprintf(stderr, "settings dialog closed: offscreen\n");
    return;
  }
  // A hidden main window is not used as the parent; the dialog then stands alone and is not
  // centred.
  QDialog dialog(parent_ != nullptr && parent_->isVisible() ? parent_ : nullptr);
  dialog.setWindowTitle(U("設定"));
  // The controls' handlers point to this object, so it must stay in scope until exec returns.
  SettingsForm form(actions);
  auto* tabs = new QTabWidget;
  tabs->addTab(SystemPage(form), U("システム設定"));
  tabs->addTab(SoundPage(form), U("音設定"));
  tabs->addTab(TextPage(form), U("テキスト設定"));
  tabs->addTab(VariantPage(form), U("シーン設定"));
  tabs->addTab(CreditsPage(), U("著作権表示"));
  auto* close = new QPushButton(U("閉じる"));
  close->setDefault(true);
  QObject::connect(close, &QPushButton::clicked, &dialog, &QDialog::accept);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(tabs, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(close);
  layout->addLayout(buttons);
  // Sized for its contents, never below the classic 407 x 336, and not resizable.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  dialog.setMinimumSize(407, 336);
  // Comes after the pages have been placed and before the size is taken, so that controls the view
  // leaves out are hidden and take no room.
  form.Refresh();
  dialog.adjustSize();
  if (dialog.parentWidget() != nullptr) CentreOn(dialog, *dialog.parentWidget());
  dialog.exec();
}

}  // namespace qe
