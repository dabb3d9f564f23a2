#include "ui/channel_grid_widget.h"

#include "ui/widget_helpers.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

namespace norvel {
namespace {

constexpr char kChannelProperty[] = "gridChannel";
constexpr int kVisibleFields = 5;

struct Heading {
    const char* name;
    int field; // -1: a group heading that is never shown
};

constexpr std::array<Heading, 10> kHeadings = {{
    {"lblReceFreDis", ReceFre},
    {"lblTransFreDis", TransFre},
    {"lblQTDQTDecodeDis", ReceQT},
    {"lblQTDQTEncodeDis", TransQT},
    {"lblForbidDis", ForbidTrans},
    {"lblShiftDis", Shift},
    {"lblTransPowerDis", 6},
    {"lblScanDis", 7},
    {"lblFreDis", -1},
    {"lblQTDQTDis", -1},
}};

// Frequencies need a little more room than tones and Yes/No.
int minimumCellWidth(int field) {
    return field <= TransFre ? 86 : 78;
}

} // namespace

ChannelGridWidget::ChannelGridWidget(QWidget* parent) : QWidget(parent) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(0);
    addHeadings();
    addRows();
    for (int column = 1; column <= kVisibleFields; ++column)
        grid->setColumnStretch(column, 1);
}

void ChannelGridWidget::addHeadings() {
    auto* grid = static_cast<QGridLayout*>(layout());
    for (const Heading& heading : kHeadings) {
        auto* label = new QLabel(this);
        label->setObjectName(heading.name);
        label->setAlignment(Qt::AlignCenter);
        if (heading.field >= 0 && heading.field < kVisibleFields)
            grid->addWidget(label, 0, heading.field + 1);
        else
            label->hide();
    }
}

void ChannelGridWidget::addRows() {
    auto* grid = static_cast<QGridLayout*>(layout());
    for (int channel = 0; channel < kChannelCount; ++channel) {
        auto* rowLabel = new QLabel(QString::number(channel + 1), this);
        rowLabel->setObjectName(QStringLiteral("lblChannel(%1)").arg(channel));
        rowLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        rowLabel->setContentsMargins(0, 0, 6, 0);
        grid->addWidget(rowLabel, channel + 1, 0);
        for (int field = 0; field < kFieldCount; ++field) {
            auto* cell = new QLineEdit(this);
            cell->setObjectName(QStringLiteral("txtChannel(%1)").arg(cellIndex(field, channel)));
            cell->setReadOnly(true);
            cell->setAlignment(Qt::AlignCenter);
            cell->setContextMenuPolicy(Qt::NoContextMenu);
            cell->setProperty(kChannelProperty, channel);
            cell->setMinimumWidth(minimumCellWidth(field));
            cell->installEventFilter(this);
            cells_[field][channel] = cell;
            if (field < kVisibleFields)
                grid->addWidget(cell, channel + 1, field + 1);
            else
                cell->hide();
        }
    }
}

QString ChannelGridWidget::cellText(int field, int channel) const {
    return cell(field, channel)->text();
}

void ChannelGridWidget::setCellText(int field, int channel, const QString& text) {
    QLineEdit* target = cell(field, channel);
    target->setText(text);
    target->setCursorPosition(0);
}

void ChannelGridWidget::setCellBackground(int field, int channel, const QColor& colour) {
    setPaletteColour(cell(field, channel), QPalette::Base, colour);
}

void ChannelGridWidget::setCellTextColour(int field, int channel, const QColor& colour) {
    setPaletteColour(cell(field, channel), QPalette::Text, colour);
}

void ChannelGridWidget::setRowBackground(int channel, const QColor& colour) {
    for (int field = 0; field < kFieldCount; ++field)
        setCellBackground(field, channel, colour);
}

bool ChannelGridWidget::eventFilter(QObject* watched, QEvent* event) {
    const QVariant channel = watched->property(kChannelProperty);
    if (!channel.isValid())
        return false;
    if (event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::RightButton) {
            emit cellRightPressed(static_cast<QLineEdit*>(watched), channel.toInt(),
                                  mouse->globalPosition().toPoint());
            return true;
        }
    } else if (event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        auto* cellWidget = static_cast<QWidget*>(watched);
        if (mouse->button() == Qt::LeftButton &&
            cellWidget->rect().contains(mouse->position().toPoint()))
            emit cellClicked(channel.toInt());
    }
    return false;
}

} // namespace norvel
