// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "bevel.h"
#include "label.h"
#include "radio_group.h"

namespace umr::ui {
namespace {

// Tells assistive technologies the roles and names of the window's own widget classes.
// InstallAccessibility registers Factory, which Qt calls with a class name and the object when it
// needs an interface. Factory compares the full qualified name and answers with a role, or for
// labels with LabelAccessible.
class LabelAccessible : public QAccessibleWidget {
 public:
  explicit LabelAccessible(TLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}
  QString text(QAccessible::Text t) const override {
    // Returned as it is, even when empty; other kinds of text come from the base class.
    if (t == QAccessible::Name) return static_cast<TLabel*>(widget())->accessibleName();
    return QAccessibleWidget::text(t);
  }
};

QAccessibleInterface* Factory(const QString& class_name, QObject* object) {
  // The main window is a frame: positions inside it are counted from it.
  if (class_name == QLatin1String("umr::ui::TUmrForm")) {
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
  }
  if (class_name == QLatin1String("umr::ui::TLabel")) {
    return new LabelAccessible(static_cast<TLabel*>(object));
  }
  if (class_name == QLatin1String("umr::ui::TBevel")) {
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Separator);
  }
  if (class_name == QLatin1String("umr::ui::TRadioGroup")) {
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Grouping);
  }
  // Null lets Qt try its other factories and the base class names.
  return nullptr;
}

}  // namespace

void InstallAccessibility() { QAccessible::installFactory(Factory); }

}  // namespace umr::ui
