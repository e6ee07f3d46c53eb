// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt_texts.h"

#include <QCoreApplication>
#include <QTranslator>

namespace umr::ui {

bool InstallGermanQtTexts() {
  auto* translator = new QTranslator(QCoreApplication::instance());
  // The resource is stored uncompressed (ui/CMakeLists.txt): QTranslator
  // then reads it in place, with no copy of its 213 KB on the heap, and only
  // the pages a lookup touches become resident.
  if (!translator->load(QStringLiteral(":/translations/qtbase_de.qm"))) {
    delete translator;
    return false;
  }
  return QCoreApplication::installTranslator(translator);
}

}  // namespace umr::ui
