// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "radio_group.h"

#include <QButtonGroup>
#include <QEvent>
#include <QPainter>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <algorithm>

#include "caption_text.h"
#include "line_height.h"
#include "radio_arrangement.h"
#include "system_colours.h"

namespace umr::ui {
namespace {

// A radio item answers to the mouse in its whole cell, not only on its
// circle and caption.
//
// It draws itself as the style's CE_RadioButton does, but with the caption
// where Qt 6.4 and 6.8 put it: the contents begin right after the whole
// indicator (its left edge plus its width) and the label spacing. Qt 6.11's
// QCommonStyle begins them at the indicator's right() plus the spacing, one
// pixel further left. CE_RadioButton asks its own subElementRect, not the
// proxy's, so a QProxyStyle could not move it.
class RadioItem : public QRadioButton {
 public:
  using QRadioButton::QRadioButton;

 protected:
  bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QStyle* s = style();
    QStyleOptionButton indicator = option;
    indicator.rect = s->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
    s->drawPrimitive(QStyle::PE_IndicatorRadioButton, &indicator, &painter, this);

    const int spacing = s->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &option, this);
    const int left = indicator.rect.left() + indicator.rect.width() + spacing;
    const QRect contents(left, 0, width() - indicator.rect.width() - spacing, height());
    // Centred as drawItemText centres one line: half the free height above
    // the line box of ascent plus descent, fractional; DrawCaption rounds
    // the baseline (an odd pixel goes above).
    const QFontMetricsF line(font());
    const QPointF top_left(
        contents.left(), contents.top() + (contents.height() - line.ascent() - line.descent()) / 2);
    DrawCaption(painter, top_left, text(), option.palette, isEnabled(), QPalette::WindowText, s);

    if (option.state & QStyle::State_HasFocus) {
      QStyleOptionFocusRect focus;
      focus.QStyleOption::operator=(option);
      const QRect text_rect = s->itemTextRect(
          fontMetrics(), contents, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
          isEnabled(), text());
      focus.rect = text_rect.adjusted(-3, -2, 3, 2).intersected(rect());
      s->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
  }
};

}  // namespace

TRadioGroup::TRadioGroup(QWidget* parent) : QWidget(parent), exclusive_(new QButtonGroup(this)) {
  exclusive_->setExclusive(true);
  connect(exclusive_, &QButtonGroup::idToggled, this, &TRadioGroup::ItemToggled);
}

void TRadioGroup::ItemToggled(int id, bool checked) {
  if (!checked || id == item_index_) return;
  item_index_ = id;
  emit Clicked();
}

void TRadioGroup::SetItems(const QStringList& captions) {
  for (QRadioButton* item : items_) delete item;
  items_.clear();
  for (const QString& caption : captions) {
    auto* item = new RadioItem(caption, this);
    exclusive_->addButton(item, static_cast<int>(items_.size()));
    items_.push_back(item);
  }
  item_index_ = -1;
  ArrangeItems();
  emit ItemsChanged();
}

void TRadioGroup::SetColumns(int columns) {
  columns = std::clamp(columns, 1, 16);
  if (columns == columns_) return;
  columns_ = columns;
  ArrangeItems();
}

void TRadioGroup::SetItemIndex(int index) {
  if (index < -1 || index >= ItemCount()) return;
  item_index_ = index;
  if (index >= 0) {
    items_[static_cast<std::size_t>(index)]->setChecked(true);
  } else if (QAbstractButton* checked = exclusive_->checkedButton()) {
    exclusive_->setExclusive(false);
    checked->setChecked(false);
    exclusive_->setExclusive(true);
  }
}

void TRadioGroup::ArrangeItems() {
  const std::vector<QRect> cells =
      ArrangeRadioItems(ItemCount(), columns_, size(), LineHeight(font()));
  for (std::size_t i = 0; i < items_.size(); ++i) items_[i]->setGeometry(cells[i]);
}

// An etched frame: a line in the shadow colour with one in the highlight
// colour a pixel right of and below it; the top edge at half the line
// height, unbroken, as there is no caption.
void TRadioGroup::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const int top = LineHeight(font()) / 2;
  const QRect highlight(QPoint(1, top), QPoint(width() - 1, height() - 1));
  const QRect shadow(QPoint(0, top - 1), QPoint(width() - 2, height() - 2));
  painter.setBrush(Qt::NoBrush);
  painter.setPen(BtnHighlight(palette()));
  painter.drawRect(highlight.adjusted(0, 0, -1, -1));  // drawRect adds one pixel right and below
  painter.setPen(BtnShadow(palette()));
  painter.drawRect(shadow.adjusted(0, 0, -1, -1));
}

void TRadioGroup::resizeEvent(QResizeEvent*) {
  ArrangeItems();
}

void TRadioGroup::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange) ArrangeItems();
  QWidget::changeEvent(event);
}

}  // namespace umr::ui
