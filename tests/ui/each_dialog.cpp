#include "each_dialog.h"

#include "sample_chirp_list.h"

#include <QDir>

namespace norvel::test {

QStringList openEachDialog(UiWindow& ui, const std::function<void(QDialog&)>& look) {
    ui.commit(QStringLiteral("455"), QStringLiteral("460"));
    const QString data = QDir(ui.home()).filePath(QStringLiteral("fleet.dat"));
    ui.files().answers = {data};
    ui.trigger("mnuFileSaveAs");
    ui.commit(QStringLiteral("451"), QStringLiteral("452"));
    const QString list = QDir(ui.home()).filePath(QStringLiteral("list.csv"));
    writeTextFile(list, kSampleChirpList);

    const struct {
        const char* command;
        QString file; // the answer of the file dialog before it
    } openings[] = {{"mnuCommunicate", {}},  {"mnuReadFre", {}},       {"mnuWriteSeveral", {}},
                    {"mnuAboutSoft", {}},    {"mnuCompareFile", data}, {"mnuImport", list},
                    {"mnuPrintPreview", {}}, {"mnuInsertSet", {}},     {"mnuCheckProgramming", {}},
                    {"mnuSetSelected", {}}};
    QStringList missing;
    for (const auto& opening : openings) {
        ui.dialogs().shown.clear();
        ui.dialogs().steps = {[&look](QDialog& dialog) {
            dialog.show();
            look(dialog);
            dialog.reject();
        }};
        if (!opening.file.isEmpty())
            ui.files().answers = {opening.file};
        ui.trigger(opening.command);
        if (ui.dialogs().shown.size() != 1)
            missing << QString::fromLatin1(opening.command);
    }
    return missing;
}

void openLanguageDialog(const std::function<void(QDialog&)>& look) {
    UiWindow ui({.configText = testModelSection()});
    // The first start above answered it unseen; the next start asks again.
    writeTextFile(ui.configFile(), testModelSection().toUtf8());
    ui.dialogs().steps = {[&look](QDialog& dialog) {
        dialog.show();
        look(dialog);
    }};
    ui.restart();
}

} // namespace norvel::test
