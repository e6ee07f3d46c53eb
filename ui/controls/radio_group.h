// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// TRadioGroup: a frame of mutually exclusive radio items in columns, without
// a caption. ItemIndex is the selected item (-1: none); setting it from the
// program selects quietly, as building the window must.
#pragma once

#include <QStringList>
#include <QWidget>
#include <vector>

class QRadioButton;
class QButtonGroup;

namespace umr::ui {

class TRadioGroup : public QWidget {
  Q_OBJECT

 public:
  explicit TRadioGroup(QWidget* parent = nullptr);

  void SetItems(const QStringList& captions);
  int ItemCount() const { return static_cast<int>(items_.size()); }
  QRadioButton* Item(int index) const { return items_.at(static_cast<std::size_t>(index)); }

  void SetColumns(int columns);  // held between 1 and 16

  int ItemIndex() const { return item_index_; }
  void SetItemIndex(int index);

 signals:
  // The selection has moved to another item by the user's doing.
  void Clicked();
  // SetItems has made the items anew; the earlier ones are gone.
  void ItemsChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void ArrangeItems();
  void ItemToggled(int id, bool checked);

  std::vector<QRadioButton*> items_;
  QButtonGroup* exclusive_;
  int columns_ = 1;
  int item_index_ = -1;
};

}  // namespace umr::ui
