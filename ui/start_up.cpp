#include "start_up.h"

#include <QIcon>
#include <QStyleFactory>
#include <QTimer>

#include "UmrUnit.h"
#include "accessibility.h"
#include "application.h"
#include "fpu_mode.h"
#include "gnome_formats.h"
#include "number_text.h"
#include "ui_fonts.h"

namespace umr::ui {

int RunUmrechnungsprogramm(int argc, char** argv) {
  umr::SetEngineArithmeticMode();
  umr::platform::UseGnomeFormatsSetting();
  umr::RefreshNumberSettings();

  // Only the program's name reaches Qt: the program reads no command line,
  // not even the toolkit's own options.
  char program_name[] = "umrechnungsprogramm";
  char* qt_argv[] = {argc > 0 && argv[0] != nullptr ? argv[0] : program_name, nullptr};
  int qt_argc = 1;
  UmrApplication app(qt_argc, qt_argv);
  QApplication::setApplicationName(QStringLiteral("Umrechnungsprogramm"));
  // Docks and task switchers find the menu entry, and so name and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral(UMR_DESKTOP_FILE_NAME));
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
  app.EndOnTerminationSignals();
  LoadUiFonts();
  InstallAccessibility();

  // A change of the desktop's formats setting announces changed settings:
  // the separator is read anew first; the field texts stay as they are.
  umr::platform::WatchGnomeFormats([] { umr::RefreshNumberSettings(); });

  TUmrForm form;  // UmrForm, the main window
  form.show();
  // Reading the icon loads an image plugin: done once the window is up, so
  // that it does not delay the window's first appearance.
  QTimer::singleShot(0, [] { QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/mainicon.ico"))); });
  return QApplication::exec();
}

}  // namespace umr::ui
