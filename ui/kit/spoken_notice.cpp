#include "ui/kit/spoken_notice.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <utility>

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
        widget->setAttribute(Qt::WA_TransparentForMouseEvents);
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

// Texts that wait for a window to become active; said, queued, once one is, so that the
// reader has announced the window first.
QStringList& waiting() {
    static QStringList texts;
    return texts;
}

void sayWaiting() {
    if (waiting().isEmpty() || !activeWindow())
        return;
    QTimer::singleShot(0, qApp, [texts = std::exchange(waiting(), {})] {
        for (const QString& text : texts)
            if (QWidget* window = activeWindow())
                showIn(window, text);
    });
}

void showWhenActive(const QString& text) {
    if (QWidget* window = activeWindow()) {
        showIn(window, text);
        return;
    }
    static const QMetaObject::Connection watch =
        QObject::connect(qApp, &QApplication::focusChanged, qApp, sayWaiting);
    (void)watch;
    waiting().append(text);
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
