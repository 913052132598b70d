// The watch of the program's modal windows, whoever runs them: our dialogs
// and message boxes, the questions Qt's own dialogs ask inside them, or a
// window run by its own exec(). Each modal window that closes or is only
// hidden closes the popups it leaves open, before the window manager's
// activation of the window beneath can be handled in Qt's popup mode; and
// one that closes over another waits until the window manager has handed
// the activation on. The application object keeps one for its whole life.
#pragma once

#include <QObject>

class QCoreApplication;
class QWidget;

namespace platform::ui {

class ModalWindowWatch : public QObject {
 public:
  // Watches every window of `application`, which must outlive the watch.
  explicit ModalWindowWatch(QCoreApplication& application);
  ~ModalWindowWatch() override;
  ModalWindowWatch(const ModalWindowWatch&) = delete;
  ModalWindowWatch& operator=(const ModalWindowWatch&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  static void Closed(QWidget& window);

  QCoreApplication& application_;
};

}  // namespace platform::ui
