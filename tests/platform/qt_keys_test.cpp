// The Qt host's key table: every key the event script can name arrives from Qt with the same
// engine code, and only the toggle keys lose their repeated downs.
#include <gtest/gtest.h>

#include "platform/input.h"
#include "platform/qt/qt_input.h"

namespace qe {
namespace {

// Several Qt keys may share one engine code: Qt reports Shift+Tab as Key_Backtab and the keypad's
// Enter as Key_Enter, and both must act like the main key. The lower-case "q" shows that a
// letter's name works in either case.
TEST(QtKeys, EveryNamedKeyMapsToTheCodeOfItsName) {
  struct Case {
    int qt;
    const char* name;
  };
  const Case cases[] = {
      {Qt::Key_Backspace, "Backspace"},
      {Qt::Key_Tab, "Tab"},
      {Qt::Key_Backtab, "Tab"},
      {Qt::Key_Return, "Return"},
      {Qt::Key_Enter, "Return"},
      {Qt::Key_Shift, "Shift"},
      {Qt::Key_Control, "Ctrl"},
      {Qt::Key_Escape, "Escape"},
      {Qt::Key_Space, "Space"},
      {Qt::Key_PageUp, "PageUp"},
      {Qt::Key_PageDown, "PageDown"},
      {Qt::Key_End, "End"},
      {Qt::Key_Home, "Home"},
      {Qt::Key_Left, "Left"},
      {Qt::Key_Up, "Up"},
      {Qt::Key_Right, "Right"},
      {Qt::Key_Down, "Down"},
      {Qt::Key_Delete, "Delete"},
      {Qt::Key_F1, "F1"},
      {Qt::Key_F7, "F7"},
      {Qt::Key_F12, "F12"},
      {Qt::Key_A, "A"},
      {Qt::Key_Z, "Z"},
      {Qt::Key_Q, "q"},
      {Qt::Key_0, "0"},
      {Qt::Key_9, "9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this check a name the script does not know could yield -1 and match a Qt key that is
    // missing from the table as well.
    ASSERT_GE(KeyCodeFromName(c.name), 0);
    EXPECT_EQ(ToKeyCode(c.qt), KeyCodeFromName(c.name));
  }
  // Keys without an engine code give -1, which callers must tell apart from a real code.
  for (int unnamed : {Qt::Key_F13, Qt::Key_Alt, Qt::Key_Meta, Qt::Key_CapsLock, Qt::Key_Eacute}) {
    EXPECT_EQ(ToKeyCode(unnamed), -1) << unnamed;
  }
}

TEST(QtKeys, OnlyTheToggleKeysDropTheirRepeatedDowns) {
  // F1 and F12 stand for the ends of the function key range.
  for (const char* toggle : {"Shift", "Ctrl", "Tab", "F1", "F12"}) {
    EXPECT_FALSE(KeyDownRepeats(KeyCodeFromName(toggle))) << toggle;
  }
  for (const char* repeats : {"Up", "Down", "Left", "Right", "Return", "Space", "A", "5"}) {
    EXPECT_TRUE(KeyDownRepeats(KeyCodeFromName(repeats))) << repeats;
  }
}

}  // namespace
}  // namespace qe
