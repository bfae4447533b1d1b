// The developer windows of the Qt host on a real X display (Xvfb), in a developer
// configuration: the panel stands beside the main window, never over the scene view; a watch
// typed into it and added reaches the engine; its "Flag Editor" button opens the flag editor,
// whose grid takes a click on a bit and which closes again. Without Xvfb the tests are skipped.
// With QE_DEVTOOLS_SHOTS naming a folder, the open windows are also saved there as PNG pictures
// (scripts/devtools-screenshots makes the documentation's pictures so).
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/qt_debug_panel.h"
#include "platform/qt/qt_flag_editor.h"
#include "platform/qt/qt_host.h"
#include "platform/qt/qt_window.h"
#include "shell/main.h"
#include "tests/shell/real_window_harness.h"
#include "tests/support/game_builder.h"
#include "tests/support/temp_dir.h"

namespace qe::testing {
namespace {

class RealWindowDeveloper : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { StartHostTestApplication("real_window_developer_test"); }
  static void TearDownTestSuite() { StopHostTestApplication(); }
  void SetUp() override {
    if (!OnXDisplay()) GTEST_SKIP() << "no X display";
  }

  // Runs the game in a developer configuration and gives the steps' input in turn; returns
  // what went wrong, or an empty text.
  std::string Play(bool developer, const std::vector<Step>& steps) {
    const std::string game =
        BuildGame(dir_, {{"_config", "GAME_ID:REALDEV\n"}, {"main", "!V001=7\n@sleep 0\n"}});
    host_ = std::make_unique<QtHost>(game, developer);
    return PlaySteps(*host_, steps);
  }

  static QPushButton* Button(QWidget& window, const char* caption) {
    QPushButton* button = FindButton(window, caption);
    if (!button) ADD_FAILURE() << "no button " << caption;
    return button;
  }

  // The window's picture into the folder QE_DEVTOOLS_SHOTS names, when it names one.
  static void KeepPicture(QWidget& window, const char* name) {
    const char* folder = std::getenv("QE_DEVTOOLS_SHOTS");
    if (!folder || !*folder) return;
    EXPECT_TRUE(window.grab().save(QString::fromUtf8(folder) + "/" + name, "PNG")) << name;
  }

  TempDir dir_;
  std::unique_ptr<QtHost> host_;
};

TEST_F(RealWindowDeveloper, PanelBesideThePictureAddsAWatchAndOpensTheFlagEditor) {
  const std::string failure = Play(
      true,
      {{"the panel beside the main window",
        [&] {
          return host_->window().isVisible() && host_->debugPanel().isVisible() &&
                 QTest::qWaitForWindowExposed(&host_->debugPanel(), 100);
        },
        [&] {
          // The panel is its own window, right of the main window's frame.
          EXPECT_NE(host_->debugPanel().window(), host_->window().window());
          EXPECT_GE(host_->debugPanel().frameGeometry().left(),
                    host_->window().frameGeometry().right());
          QLineEdit* field = host_->debugPanel().findChild<QLineEdit*>();
          ASSERT_TRUE(field);
          QTest::keyClicks(field, "v001");
          QTest::mouseClick(Button(host_->debugPanel(), "Add ->"), Qt::LeftButton);
        }},
       {"the watch in the engine", [&] { return host_->engine().debugPanel.watches.size() == 1; },
        [&] {
          EXPECT_EQ(host_->engine().debugPanel.watches[0].name, "V001");
          for (QCheckBox* box : host_->debugPanel().findChildren<QCheckBox*>()) {
            if (box->text() == "RealTime Watcher Enable") box->click();
          }
          QTest::mouseClick(Button(host_->debugPanel(), "Flag Editor"), Qt::LeftButton);
        }},
       {"the flag editor on the screen",
        [&] {
          return host_->flagEditor().isVisible() &&
                 QTest::qWaitForWindowExposed(&host_->flagEditor(), 100);
        },
        [&] {
          // Bit 3 of the F grid.
          QTest::mouseClick(host_->flagEditor().grid(), Qt::LeftButton, {},
                            QPoint(32 + 3 * 16 + 5, 45));
        }},
       {"the bit set and the watch refreshed",
        [&] {
          return host_->engine().vars.flagsF.Test(3) &&
                 host_->engine().debugPanel.watches[0].value == "7";
        },
        [&] {
          KeepPicture(host_->debugPanel(), "devtools-panel.png");
          KeepPicture(host_->flagEditor(), "devtools-flag-editor.png");
          host_->flagEditor().close();
        }},
       {"the flag editor closed", [&] { return !host_->engine().flagEditor.shown; }, [] {}}});
  EXPECT_EQ(failure, "");
}

TEST_F(RealWindowDeveloper, APlayersRunShowsNoPanel) {
  const std::string failure =
      Play(false, {{"the main window", [&] { return host_->window().isVisible(); },
                    [&] {
                      EXPECT_FALSE(host_->engine().IsDeveloperConfiguration());
                      EXPECT_FALSE(host_->debugPanel().isVisible());
                    }}});
  EXPECT_EQ(failure, "");
}

}  // namespace
}  // namespace qe::testing
