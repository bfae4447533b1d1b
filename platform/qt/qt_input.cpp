/*
 * Translates Qt's input vocabulary into the engine's and back: Qt key values become engine key
 * codes, those codes are split into ones that repeat while held and ones that do not, and engine
 * cursor numbers become Qt cursor shapes. The three functions are plain lookups without shared
 * state, and an input they do not know gets a fixed answer instead of an error.
 */
#include "platform/qt/qt_input.h"

#include "platform/input.h"

namespace qe {

int ToKeyCode(int qt_key) {
  // Letters, digits and function keys run in the same order on both sides, so the offset carries
  // over: Key_C lies 2 past Key_A and gives 'A' + 2 = 'C', and Key_F5 gives kF1 + 4.
  if (qt_key >= Qt::Key_A && qt_key <= Qt::Key_Z) return 'A' + (qt_key - Qt::Key_A);
  if (qt_key >= Qt::Key_0 && qt_key <= Qt::Key_9) return '0' + (qt_key - Qt::Key_0);
  if (qt_key >= Qt::Key_F1 && qt_key <= Qt::Key_F12) return key::kF1 + (qt_key - Qt::Key_F1);
  switch (qt_key) {
    case Qt::Key_Backspace:
      return key::kBack;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      return key::kTab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return key::kReturn;
    case Qt::Key_Shift:
      return key::kShift;
    case Qt::Key_Control:
      return key::kControl;
    case Qt::Key_Escape:
      return key::kEscape;
    case Qt::Key_Space:
      return key::kSpace;
    case Qt::Key_PageUp:
      return key::kPageUp;
    case Qt::Key_PageDown:
      return key::kPageDown;
    case Qt::Key_End:
      return key::kEnd;
    case Qt::Key_Home:
      return key::kHome;
    case Qt::Key_Left:
      return key::kLeft;
    case Qt::Key_Up:
      return key::kUp;
    case Qt::Key_Right:
      return key::kRight;
    case Qt::Key_Down:
      return key::kDown;
    case Qt::Key_Delete:
      return key::kDelete;
    default:
      return -1;
  }
}

bool KeyDownRepeats(int code) {
  // The upper bound is one past F12, which ToKeyCode maps to kF1 + 11.
  if (code >= key::kF1 && code < key::kF1 + 12) return false;
  return code != key::kShift && code != key::kControl && code != key::kTab;
}

Qt::CursorShape CursorShapeFor(int number) {
  struct Shape {
    int number;
    Qt::CursorShape shape;
  };
  static constexpr Shape kShapes[] = {
      {0, Qt::ArrowCursor},       {-1, Qt::BlankCursor},      {-2, Qt::ArrowCursor},
      {-3, Qt::CrossCursor},      {-4, Qt::IBeamCursor},      {-6, Qt::SizeBDiagCursor},
      {-7, Qt::SizeVerCursor},    {-8, Qt::SizeFDiagCursor},  {-9, Qt::SizeHorCursor},
      {-10, Qt::UpArrowCursor},   {-11, Qt::WaitCursor},      {-12, Qt::DragMoveCursor},
      {-13, Qt::ForbiddenCursor}, {-14, Qt::SplitHCursor},    {-15, Qt::SplitVCursor},
      {-16, Qt::DragCopyCursor},  {-17, Qt::WaitCursor},      {-18, Qt::ForbiddenCursor},
      {-19, Qt::BusyCursor},      {-20, Qt::WhatsThisCursor}, {-21, Qt::PointingHandCursor},
      {-22, Qt::SizeAllCursor},
  };
  for (const Shape& s : kShapes) {
    if (s.number == number) return s.shape;
  }
  // -5 has no row in the table, so it ends here, as a positive number does.
  return Qt::PointingHandCursor;
}

}  // namespace qe
