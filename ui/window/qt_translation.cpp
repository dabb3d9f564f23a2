#include "ui/window/qt_translation.h"

#include "core/interface_texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace norvel {
namespace {

std::unique_ptr<QTranslator> loadChinese() {
    auto translator = std::make_unique<QTranslator>();
    const QString name = QStringLiteral("qtbase_zh_CN");
    for (const QString& folder :
         {QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
          QLibraryInfo::path(QLibraryInfo::TranslationsPath)}) {
        if (translator->load(name, folder))
            return translator;
    }
    return nullptr;
}

} // namespace

void useQtTranslation(int language) {
    static std::unique_ptr<QTranslator> installed;
    if (installed)
        QCoreApplication::removeTranslator(installed.get());
    installed = language == kChinese ? loadChinese() : nullptr;
    if (installed)
        QCoreApplication::installTranslator(installed.get());
}

} // namespace norvel
