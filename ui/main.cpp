// The window program. Start-up order: the arithmetic mode and the decimal
// separator first, then the application, then the main window, shown and
// focused, then the event loop. Every ordinary end returns 0.
#include <QIcon>
#include <QStyleFactory>
#include <QTimer>

#include "UmrUnit.h"
#include "accessibility.h"
#include "application.h"
#include "arithmetic_mode.h"
#include "gnome_formats.h"
#include "ui_fonts.h"
#include "window_system_choice.h"

int main(int argc, char** argv) {
  umr::platform::ChooseWindowSystem();  // before Qt reads QT_QPA_PLATFORM
  umr::SetEngineArithmeticMode();
  // Follows GNOME's Formats setting from here on; the field texts stay as
  // they are when it changes.
  umr::platform::FollowDecimalSeparator();

  // Only the program's name reaches Qt: the program reads no command line,
  // not even the toolkit's own options.
  char program_name[] = "umrechnungsprogramm";
  char* qt_argv[] = {argc > 0 && argv[0] != nullptr ? argv[0] : program_name, nullptr};
  int qt_argc = 1;
  umr::ui::UmrApplication app(qt_argc, qt_argv);
  QApplication::setApplicationName(QStringLiteral("Umrechnungsprogramm"));
  // Docks and task switchers find the menu entry, and so name and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral(UMR_DESKTOP_FILE_NAME));
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
  app.EndOnTerminationSignals();
  umr::ui::LoadUiFonts();
  umr::ui::InstallAccessibility();

  umr::ui::TUmrForm form;  // UmrForm, the main window
  form.show();
  // Reading the icon loads an image plugin: done once the window is up, so
  // that it does not delay the window's first appearance.
  QTimer::singleShot(0, [] { QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/mainicon.ico"))); });
  return QApplication::exec();
}
