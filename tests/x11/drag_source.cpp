// SPDX-FileCopyrightText: 2026 The Umrechnungsprogramm developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Another program's text to drag: a window titled "Ziehquelle" at (700,
// 500), 120 x 60, that starts dragging TEXT as plain text when the left
// button is pressed on it, and prints what the drop target did with it:
// "copy" (taken) or "ignore" (refused).
// Usage: drag_source TEXT
#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QTextStream>
#include <QWidget>

namespace {

class DragSource : public QWidget {
 public:
  explicit DragSource(QString text) : text_(std::move(text)) {}

 protected:
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) return;
    auto* drag = new QDrag(this);
    auto* dragged = new QMimeData;
    dragged->setText(text_);
    drag->setMimeData(dragged);
    const Qt::DropAction done = drag->exec(Qt::CopyAction);
    QTextStream(stdout) << (done == Qt::CopyAction ? "copy" : "ignore") << Qt::endl;
  }

 private:
  QString text_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2) return 2;
  DragSource source(QString::fromUtf8(argv[1]));
  source.setWindowTitle("Ziehquelle");
  source.setGeometry(700, 500, 120, 60);
  source.show();
  return QApplication::exec();
}
