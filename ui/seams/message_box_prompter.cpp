#include "ui/seams/message_box_prompter.h"

#include <QMessageBox>

namespace norvel {
namespace {

QMessageBox::Icon messageBoxIcon(PromptIcon icon) {
    switch (icon) {
    case PromptIcon::Question:
        return QMessageBox::Question;
    case PromptIcon::Information:
        return QMessageBox::Information;
    case PromptIcon::Exclamation:
        return QMessageBox::Warning;
    case PromptIcon::Critical:
        return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

} // namespace

void MessageBoxPrompter::inform(const QString& title, const QString& text, PromptIcon icon) {
    QMessageBox box(messageBoxIcon(icon), title, text, QMessageBox::Ok, parent_());
    box.exec();
}

void MessageBoxPrompter::informWithDetail(const QString& title, const QString& text,
                                          const QString& informative, PromptIcon icon) {
    QMessageBox box(messageBoxIcon(icon), title, text, QMessageBox::Ok, parent_());
    box.setInformativeText(informative);
    box.exec();
}

bool MessageBoxPrompter::askYesNo(const QString& title, const QString& text, PromptIcon icon) {
    QMessageBox box(messageBoxIcon(icon), title, text, QMessageBox::Yes | QMessageBox::No,
                    parent_());
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

} // namespace norvel
