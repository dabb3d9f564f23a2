#pragma once

#include <QAccessible>
#include <QStringList>

namespace norvel::test {

// What the window says through a screen reader without moving the focus, caught as Qt hands
// it on: the name of each notification object as it comes into view.
class HeardNotices {
  public:
    HeardNotices() {
        said().clear();
        previous_ = QAccessible::installUpdateHandler(record);
        QAccessible::setActive(true);
    }
    ~HeardNotices() { QAccessible::installUpdateHandler(previous_); }
    HeardNotices(const HeardNotices&) = delete;
    HeardNotices& operator=(const HeardNotices&) = delete;

    const QStringList& texts() const { return said(); }

  private:
    static QStringList& said() {
        static QStringList texts;
        return texts;
    }
    static void record(QAccessibleEvent* event) {
        if (event->type() != QAccessible::ObjectShow)
            return;
        const QAccessibleInterface* shown = event->accessibleInterface();
        if (shown && shown->role() == QAccessible::Notification)
            said().append(shown->text(QAccessible::Name));
    }

    QAccessible::UpdateHandler previous_ = nullptr;
};

} // namespace norvel::test
