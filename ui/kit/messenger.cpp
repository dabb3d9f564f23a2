#include "ui/kit/messenger.h"

#include "config/qt_text.h"

#include <QScopedValueRollback>

namespace norvel {

Messenger::Messenger(const WindowSettings& settings, std::unique_ptr<Prompter> prompter)
    : settings_(settings), prompter_(std::move(prompter)) {}

QString Messenger::text(TextId id) const {
    const int language = textLanguage();
    if (language == 0)
        return {};
    return qtText(id, language);
}

void Messenger::inform(const QString& text, PromptIcon icon) {
    QScopedValueRollback guard(showing_, true);
    prompter_->inform(this->text(TextId::gstrMsgTitle), text, icon);
}

void Messenger::inform(TextId id, const QString& informative, PromptIcon icon) {
    QScopedValueRollback guard(showing_, true);
    prompter_->informWithDetail(text(TextId::gstrMsgTitle), text(id), informative, icon);
}

bool Messenger::ask(const QString& text, PromptIcon icon) {
    QScopedValueRollback guard(showing_, true);
    return prompter_->askYesNo(this->text(TextId::gstrMsgTitle), text, icon);
}

} // namespace norvel
