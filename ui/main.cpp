// The window program: arithmetic mode and decimal separator first, then the
// application and its one main window, then the event loop.
#include <QApplication>
#include <QIcon>
#include <QStyleFactory>

#include "UmrUnit.h"
#include "fpu_mode.h"
#include "number_text.h"
#include "ui_fonts.h"

int main(int argc, char** argv) {
  umr::SetEngineArithmeticMode();
  umr::RefreshNumberSettings();

  // Only the program's name reaches Qt: the program takes no command line,
  // not even the toolkit's own options.
  int qt_argc = argc > 0 ? 1 : 0;
  QApplication app(qt_argc, argv);
  QApplication::setApplicationName(QStringLiteral("Umrechnungsprogramm"));
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/mainicon.ico")));
  umr::ui::LoadUiFonts();

  umr::ui::TUmrForm form;
  form.show();
  return app.exec();
}
