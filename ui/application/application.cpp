// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "application.h"

#include <fcntl.h>
#include <unistd.h>

#include <QMessageBox>
#include <QSocketNotifier>
#include <csignal>
#include <exception>

namespace umr::ui {
namespace {

// Keeps the event loop going past exceptions and turns termination signals into an ordinary exit.
// notify wraps event delivery and hands what it catches to ShowFailure. For signals,
// OnTerminationSignal writes a byte to this pipe, and the notifier made in EndOnTerminationSignals
// then drains it and ends the loop.
int g_signal_pipe[2] = {-1, -1};

// Only async-signal-safe work here: the event loop reads the pipe.
void OnTerminationSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(g_signal_pipe[1], &byte, 1);
}

}  // namespace

UmrApplication::UmrApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool UmrApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& failure) {
    ShowFailure(QString::fromLocal8Bit(failure.what()));
  } catch (...) {
    ShowFailure(QStringLiteral("Unbekannter Fehler"));
  }
  return false;
}

void UmrApplication::ShowFailure(const QString& message) {
  QMessageBox box(QMessageBox::Critical, QStringLiteral(UMR_PROGRAM_NAME), message, QMessageBox::Ok,
                  activeWindow());
  // Runs a nested event loop, so events pass through notify again while the box is open.
  box.exec();
}

void UmrApplication::EndOnTerminationSignals() {
  // Non-blocking, so a full pipe cannot stall the handler and the draining read ends once the pipe
  // is empty.
  if (::pipe2(g_signal_pipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  auto* notifier = new QSocketNotifier(g_signal_pipe[0], QSocketNotifier::Read, this);
  connect(notifier, &QSocketNotifier::activated, this, [] {
    char byte;
    while (::read(g_signal_pipe[0], &byte, 1) > 0) {
    }
    QApplication::exit(0);
  });
  // Handlers go in last, when the pipe they write to exists.
  struct sigaction action = {};
  action.sa_handler = OnTerminationSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal_number : {SIGTERM, SIGHUP, SIGINT})
    sigaction(signal_number, &action, nullptr);
}

}  // namespace umr::ui
