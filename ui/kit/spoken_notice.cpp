#include "ui/kit/spoken_notice.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace norvel {
namespace {

const QString kSpeakerName = QStringLiteral("spokenNotice");
// Orca 43 took about 0.8 s to work through a read's changes on a busy machine.
constexpr int kOutcomePauseMs = 1500;

QAccessibleInterface* notificationRole(const QString&, QObject* object) {
    if (!object->isWidgetType() || object->objectName() != kSpeakerName)
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
}

QPointer<QWidget>& speaker() {
    static QPointer<QWidget> widget;
    return widget;
}

QWidget* activeWindow() {
    QWidget* window = QApplication::activeWindow();
    return window && window->isVisible() ? window : nullptr;
}

QWidget* speakerIn(QWidget* window) {
    QPointer<QWidget>& widget = speaker();
    if (!widget) {
        static const bool installed = (QAccessible::installFactory(notificationRole), true);
        (void)installed;
        widget = new QWidget(window);
        widget->setObjectName(kSpeakerName);
    }
    if (widget->window() != window)
        widget->setParent(window);
    widget->setGeometry(0, 0, 1, 1);
    return widget;
}

// Hidden first, so that the reader sees it come into view with its new text.
void showIn(QWidget* window, const QString& text) {
    QWidget* widget = speakerIn(window);
    widget->hide();
    widget->setAccessibleName(text);
    widget->show();
}

// Queued after a window's activation, so that the reader has announced the window first.
void showWhenActive(const QString& text) {
    if (QWidget* window = activeWindow()) {
        showIn(window, text);
        return;
    }
    auto* connection = new QMetaObject::Connection;
    *connection = QObject::connect(qApp, &QApplication::focusChanged, qApp, [connection, text] {
        if (!activeWindow())
            return;
        QObject::disconnect(*connection);
        delete connection;
        QTimer::singleShot(0, qApp, [text] {
            if (QWidget* window = activeWindow())
                showIn(window, text);
        });
    });
}

void sayAfter(int pauseMs, const QString& text) {
    if (!text.isEmpty())
        QTimer::singleShot(pauseMs, qApp, [text] { showWhenActive(text); });
}

} // namespace

void SpokenNotice::say(const QString& text) {
    sayAfter(0, text);
}

void SpokenNotice::sayOutcome(const QString& text) {
    sayAfter(kOutcomePauseMs, text);
}

} // namespace norvel
