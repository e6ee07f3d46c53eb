// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The application object: the one place where a failure that escapes an
// event handler is caught. It is shown in a box of the toolkit titled with
// the program's name, and the program goes on with the next event.
#pragma once

#include <QApplication>

namespace umr::ui {

class UmrApplication : public QApplication {
  Q_OBJECT

 public:
  UmrApplication(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;

  // Ends the event loop, with exit status 0, when the process is asked to
  // terminate (SIGTERM, SIGHUP, SIGINT): the end of the desktop session
  // ends the program without a question.
  void EndOnTerminationSignals();

 private:
  void ShowFailure(const QString& message);
};

}  // namespace umr::ui
