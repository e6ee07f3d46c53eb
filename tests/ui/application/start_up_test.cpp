// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program started as it starts: RunUmrechnungsprogramm runs until the
// main window closes. A watcher installed when the application is created
// looks at the window the moment it is first shown (just before its native
// window is mapped), then closes it.
#include "start_up.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QStringList>
#include <memory>

#include "UmrUnit.h"

namespace {

struct AtFirstShow {
  bool seen = false;
  bool app_icon_set = false;
  QList<QSize> window_icon_sizes;
  QImage window_icon;        // its 32-pixel picture
  QStringList context_menu;  // the edit field's menu entries, without "&" and key
};

AtFirstShow g_first_show;

class FirstShowWatcher : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Show || g_first_show.seen) return false;
    auto* form = qobject_cast<umr::ui::TUmrForm*>(watched);
    if (form == nullptr) return false;
    g_first_show.seen = true;
    g_first_show.app_icon_set = !QApplication::windowIcon().isNull();
    g_first_show.window_icon_sizes = form->windowIcon().availableSizes();
    g_first_show.window_icon = form->windowIcon().pixmap(QSize(32, 32)).toImage();
    if (auto* field = form->findChild<QLineEdit*>(QStringLiteral("ESource"))) {
      const std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
      for (const QAction* action : menu->actions()) {
        if (action->isSeparator()) continue;
        g_first_show.context_menu
            << action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
      }
    }
    QMetaObject::invokeMethod(form, &QWidget::close, Qt::QueuedConnection);
    return false;
  }
};

// Runs as the application object is created, before the program goes on.
void InstallWatcher() {
  qApp->installEventFilter(new FirstShowWatcher(qApp));
}
Q_COREAPP_STARTUP_FUNCTION(InstallWatcher)

class StartUp : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    char name[] = "umrechnungsprogramm";
    char* argv[] = {name, nullptr};
    status_ = umr::ui::RunUmrechnungsprogramm(1, argv);
  }
  static int status_;
};
int StartUp::status_ = -1;

TEST_F(StartUp, WindowIsShownAndClosingEndsWithStatusZero) {
  EXPECT_TRUE(g_first_show.seen);
  EXPECT_EQ(status_, 0);
}

// The title bar and the task switcher show the icon from the first frame on.
TEST_F(StartUp, IconIsThereWhenTheWindowIsFirstShown) {
  EXPECT_TRUE(g_first_show.app_icon_set);
  EXPECT_TRUE(g_first_show.window_icon_sizes.contains(QSize(32, 32)))
      << g_first_show.window_icon_sizes.size() << " sizes";
  // The picture is MAINICON's, pixel for pixel.
  const QImage mainicon =
      QImage(QStringLiteral(UMR_MAINICON_FILE)).convertToFormat(QImage::Format_ARGB32);
  ASSERT_FALSE(mainicon.isNull());
  EXPECT_EQ(g_first_show.window_icon.convertToFormat(QImage::Format_ARGB32), mainicon);
}

// Qt's own texts are German like the rest of the window, whatever the
// user's language.
TEST_F(StartUp, EditFieldContextMenuIsGerman) {
  const QStringList wanted = {QStringLiteral("Rückgängig"),     QStringLiteral("Wiederherstellen"),
                              QStringLiteral("Ausschneiden"),   QStringLiteral("Kopieren"),
                              QStringLiteral("Einfügen"),       QStringLiteral("Löschen"),
                              QStringLiteral("Alles auswählen")};
  EXPECT_EQ(g_first_show.context_menu.join(u'|').toStdString(), wanted.join(u'|').toStdString());
}

}  // namespace
