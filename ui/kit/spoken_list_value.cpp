#include "ui/kit/spoken_list_value.h"

#include "ui/kit/spoken_notice.h"

#include <QComboBox>
#include <QGuiApplication>

namespace norvel {
namespace {

void describeValue(QComboBox* list, const QString& value) {
    list->setAccessibleDescription(value.isEmpty() ? QString() : value + u'.');
}

} // namespace

void speakListValue(QComboBox* list) {
    if (QGuiApplication::platformName() == QLatin1String("windows"))
        return;
    describeValue(list, list->currentText());
    QObject::connect(list, &QComboBox::currentTextChanged, list,
                     [list](const QString& value) { describeValue(list, value); });
    QObject::connect(list, &QComboBox::activated, list, [list] {
        if (list->hasFocus())
            SpokenNotice::say(list->currentText());
    });
}

} // namespace norvel
