#include "ui/dialogs/frm_commun.h"

#include "config/qt_text.h"
#include "core/interface_texts.h"
#include "ui/dialogs/dialog_background.h"
#include "ui/kit/fonts.h"
#include "ui/kit/widget_helpers.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace norvel {

frmCommun::frmCommun(bool readFre, int language, std::uint32_t colorFull, QWidget* parent)
    : QDialog(parent), readFre_(readFre), language_(language) {
    setObjectName(QStringLiteral("frmCommun"));
    setModal(true);
    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("fraCommun"));
    prgCommunicate = new QProgressBar(frame);
    prgCommunicate->setObjectName(QStringLiteral("prgCommunicate"));
    prgCommunicate->setMinimum(0);
    prgCommunicate->setMinimumWidth(280);
    cmdRW = new QPushButton(frame);
    cmdRW->setObjectName(QStringLiteral("cmdRW"));
    cmdRW->setDefault(true);
    cmdRW->setMinimumWidth(96);
    connect(cmdRW, &QPushButton::clicked, this, &frmCommun::cmdRW_Clicked);
    lblCutWrite = new QLabel(this);
    lblCutWrite->setObjectName(QStringLiteral("lblCutWrite"));
    lblCutWrite->setWordWrap(true);
    lblCutWrite->hide();

    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(12, 14, 12, 14);
    row->setSpacing(12);
    row->addWidget(prgCommunicate, 1);
    row->addWidget(cmdRW);
    auto* column = new QVBoxLayout(this);
    column->addWidget(frame);
    column->addWidget(lblCutWrite);

    applyDialogBackground(this, colorFull, {this, frame, cmdRW});
    setWindowTitle(qtText(TextId::gstrCommunCaption, language));
    setInterfaceFont(this, language);
    cmdRW->setText(qtText(readFre ? TextId::gstrCmdRead : TextId::gstrCmdWrite, language));
    setFixedSize(sizeHint());
}

void frmCommun::showPartlyWritten(const QString& note) {
    lblCutWrite->setText(note);
    lblCutWrite->show();
    if (!readFre_)
        cmdRW->setText(qtText(TextId::gstrCmdWriteAgain, language_));
    setFixedSize(sizeHint());
}

void frmCommun::setProgressMaximum(int maximum) {
    prgCommunicate->setMaximum(maximum);
}

void frmCommun::setProgress(int value) {
    prgCommunicate->setValue(value);
}

void frmCommun::reject() {
    if (!sessionRunning_)
        QDialog::reject();
}

} // namespace norvel
