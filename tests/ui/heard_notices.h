#pragma once

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QStringList>
#include <QWidget>

namespace norvel::test {

// What the window says through a screen reader without moving the focus: each notification
// object as it comes into view, by its name. (Offscreen, Qt hands no accessibility event on,
// so the objects are caught as they are shown.) What is already on its way is left out.
class HeardNotices : public QObject {
  public:
    HeardNotices() {
        QCoreApplication::processEvents();
        qApp->installEventFilter(this);
    }

    const QStringList& texts() const { return texts_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(watched);
            if (shown && shown->role() == QAccessible::Notification &&
                static_cast<QWidget*>(watched)->isActiveWindow())
                texts_.append(shown->text(QAccessible::Name));
        }
        return false;
    }

  private:
    QStringList texts_;
};

} // namespace norvel::test
