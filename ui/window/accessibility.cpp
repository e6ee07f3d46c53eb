// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "UmrUnit.h"
#include "bevel.h"
#include "label.h"
#include "radio_group.h"

namespace umr::ui {
namespace {

class LabelAccessible : public QAccessibleWidget {
 public:
  explicit LabelAccessible(TLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return static_cast<TLabel*>(widget())->accessibleName();
    return QAccessibleWidget::text(t);
  }
};

// Qt asks once for each class along the object's meta-object chain, most
// derived first; a match by type answers at the first ask.
QAccessibleInterface* Factory(const QString&, QObject* object) {
  // The main window is a frame: positions inside it are counted from it.
  if (auto* form = qobject_cast<TUmrForm*>(object)) {
    return new QAccessibleWidget(form, QAccessible::Window);
  }
  if (auto* label = qobject_cast<TLabel*>(object)) return new LabelAccessible(label);
  if (auto* bevel = qobject_cast<TBevel*>(object)) {
    return new QAccessibleWidget(bevel, QAccessible::Separator);
  }
  if (auto* group = qobject_cast<TRadioGroup*>(object)) {
    return new QAccessibleWidget(group, QAccessible::Grouping);
  }
  return nullptr;
}

}  // namespace

void InstallAccessibility() {
  QAccessible::installFactory(Factory);
}

}  // namespace umr::ui
