#include "ui/seams/file_chooser.h"

#include <QFileDialog>
#include <QRegularExpression>

namespace norvel {
namespace {

// A name typed without a suffix takes the one of the file type chosen in the dialog, not
// always the first type's.
void suffixFollowsFileType(QFileDialog& dialog) {
    QObject::connect(
        &dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
            static const QRegularExpression firstPattern(QStringLiteral(R"(\*\.(\w+))"));
            const QRegularExpressionMatch match = firstPattern.match(filter);
            if (match.hasMatch())
                dialog.setDefaultSuffix(match.captured(1));
        });
}

QString runFileDialog(QWidget* parent, const FileDialogRequest& request,
                      QFileDialog::AcceptMode mode) {
    QFileDialog dialog(parent, QString(), request.initialPath, request.filter);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (!request.defaultSuffix.isEmpty())
        suffixFollowsFileType(dialog);
#ifndef Q_OS_WIN
    // Qt's own dialog matches "*.Dat" whatever the letter case; the desktop dialogs here
    // would hide "radio.dat".
    dialog.setOption(QFileDialog::DontUseNativeDialog);
#endif
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}

} // namespace

QString QtFileChooser::chooseFileToOpen(const FileDialogRequest& request) {
    return runFileDialog(parent_, request, QFileDialog::AcceptOpen);
}

QString QtFileChooser::chooseFileToSave(const FileDialogRequest& request) {
    return runFileDialog(parent_, request, QFileDialog::AcceptSave);
}

} // namespace norvel
