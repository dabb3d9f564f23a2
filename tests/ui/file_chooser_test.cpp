#include "ui/seams/file_chooser.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace norvel;

class FileChooserTest : public QObject {
    Q_OBJECT

  private slots:
    // Picking the second file type and typing a bare name saves under that type's suffix.
    void typedNameTakesTheChosenTypesSuffix() {
        QTemporaryDir folder;
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            types->setCurrentIndex(1);
            emit types->activated(1);
            emit types->textActivated(types->currentText());
            dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
                ->setText(QStringLiteral("list"));
            QMetaObject::invokeMethod(dialog, "accept");
        });
        QtFileChooser chooser(nullptr);
        const QString path =
            chooser.chooseFileToSave({QStringLiteral("Lists (*.csv);;Tables (*.json)"),
                                      folder.path(), QStringLiteral("csv")});
        QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("list.json"));
    }
};

QTEST_MAIN(FileChooserTest)
#include "file_chooser_test.moc"
