/*
 * Keeps cursors registered by number in a map and turns any number into a QCursor, falling back to
 * Qt's standard shapes. SetGlobalCursor shows such a cursor over the whole program through Qt's
 * override-cursor stack. GlobalCursorId records which number is in force, and its crDefault value
 * means no override of ours is on that stack.
 */
#include "platform/ui/cursors.h"

#include <QGuiApplication>
#include <map>

namespace platform::ui {
namespace {

// A function-local static, built on first use.
std::map<TCursor, QCursor>& Registered() {
  static std::map<TCursor, QCursor> cursors;
  return cursors;
}

TCursor& GlobalCursorId() {
  static TCursor id = crDefault;
  return id;
}

Qt::CursorShape StandardShape(TCursor id) {
  switch (id) {
    case crNone: return Qt::BlankCursor;
    case crCross: return Qt::CrossCursor;
    case crIBeam: return Qt::IBeamCursor;
    case crSizeNESW: return Qt::SizeBDiagCursor;
    case crSizeNS: return Qt::SizeVerCursor;
    case crSizeNWSE: return Qt::SizeFDiagCursor;
    case crSizeWE: return Qt::SizeHorCursor;
    case crUpArrow: return Qt::UpArrowCursor;
    case crHourGlass: return Qt::WaitCursor;
    case crDrag: case crMultiDrag: return Qt::DragMoveCursor;
    case crNoDrop: case crNo: return Qt::ForbiddenCursor;
    case crHSplit: return Qt::SplitHCursor;
    case crVSplit: return Qt::SplitVCursor;
    case crAppStart: return Qt::BusyCursor;
    case crHelp: return Qt::WhatsThisCursor;
    case crHandPoint: return Qt::PointingHandCursor;
    case crSizeAll: return Qt::SizeAllCursor;
    default: return Qt::ArrowCursor;
  }
}

}  // namespace

void SetScreenCursor(TCursor id, const QCursor& cursor) { Registered()[id] = cursor; }

// A registered cursor takes precedence over the standard shape, even when registered under a
// standard negative number.
QCursor ScreenCursor(TCursor id) {
  const auto found = Registered().find(id);
  if (found != Registered().end()) return found->second;
  return QCursor(StandardShape(id));
}

TCursor GlobalCursor() { return GlobalCursorId(); }

// Switching from crDefault to crHourGlass pushes one override. A later crCross changes it in
// place, and going back to crDefault pops it once.
void SetGlobalCursor(TCursor id) {
  // One override of our own at most, so that overrides others set stay.
  const bool overriding = GlobalCursorId() != crDefault;
  GlobalCursorId() = id;
  if (id == crDefault) {
    if (overriding) QGuiApplication::restoreOverrideCursor();
  } else if (overriding) {
    QGuiApplication::changeOverrideCursor(ScreenCursor(id));
  } else {
    QGuiApplication::setOverrideCursor(ScreenCursor(id));
  }
}

}  // namespace platform::ui
