// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "start_up.h"

#include <QIcon>
#include <QStyleFactory>

#include "UmrUnit.h"
#include "accessibility.h"
#include "application.h"
#include "arithmetic_mode.h"
#include "gnome_formats.h"
#include "picture.h"
#include "qt_texts.h"
#include "screen_density.h"
#include "ui_fonts.h"
#include "window_place.h"

namespace umr::ui {

int RunUmrechnungsprogramm(int argc, char** argv) {
  umr::SetEngineArithmeticMode();
  // GNOME's Formats setting is first asked for when a number is first read
  // or written; only then GIO sets up its settings machinery and D-Bus
  // connection (about 2 MiB), and from then on a change of the setting is
  // followed.
  umr::platform::FollowDecimalSeparatorFromFirstUse();

  // Only the program's name reaches Qt: the program reads no command line,
  // not even the toolkit's own options.
  char program_name[] = "umrechnungsprogramm";
  char* qt_argv[] = {argc > 0 && argv[0] != nullptr ? argv[0] : program_name, nullptr};
  int qt_argc = 1;
  TakeOverQtScaling();  // the window scales itself, in device pixels
  UmrApplication app(qt_argc, qt_argv);
  QApplication::setApplicationName(QStringLiteral(UMR_PROGRAM_NAME));
  // Docks and task switchers find the menu entry, and so name and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral(UMR_DESKTOP_FILE_NAME));
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
  app.EndOnTerminationSignals();
  InstallGermanQtTexts();
  ScaleToolkitFontsByUserFactor();
  // Set before the window is made, so that it maps with its icon. It is
  // MAINICON's 32-pixel picture as PNG, which QtGui reads itself: no image
  // plugin is loaded for it.
  QApplication::setWindowIcon(
      QIcon(QPixmap::fromImage(ReadBuiltInImage(QStringLiteral(":/icons/mainicon.png")))));
  LoadUiFonts();
  InstallAccessibility();

  TUmrForm form;  // UmrForm, the main window
  PlaceOnItsMonitor(form, form.pos());
  form.show();
  return QApplication::exec();
}

}  // namespace umr::ui
