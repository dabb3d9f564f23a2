#pragma once

#include <QString>
#include <QWidget>

namespace norvel {

// A new child widget of `parent` carrying its control name as objectName.
template <typename Widget> Widget* namedWidget(const char* name, QWidget* parent) {
    auto* widget = new Widget(parent);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

// A label's text without its access-key marker, to name the control it labels.
inline QString withoutAccessKey(QString text) {
    return text.remove(QLatin1Char('&'));
}

} // namespace norvel
