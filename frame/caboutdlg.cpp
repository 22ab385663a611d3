#include "caboutdlg.h"

#include "framework/gui/dialogunits.h"
#include "res/aboutbox.h"
#include "res/strings.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

CAboutDlg::CAboutDlg(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowCloseButtonHint)
{
    using namespace res::aboutbox;
    const Template &t = res::kAboutBox;

    setObjectName(QStringLiteral("IDD_ABOUTBOX"));
    setWindowTitle(QCoreApplication::translate("AboutBox", t.caption));
    QFont dialogFont = font();
    dialogFont.setPointSize(t.pointSize);
    setFont(dialogFont);
    const DialogUnits units = DialogUnits::fromFont(dialogFont);
    setFixedSize(units.toPixels(QSize(t.cx, t.cy)));

    for (std::size_t i = 0; i < t.count; ++i) {
        const Control &c = t.controls[i];
        const QRect place = units.toPixels(QRect(c.x, c.y, c.cx, c.cy));
        const QString text = c.text ? QCoreApplication::translate("AboutBox", c.text) : res::loadString(c.stringId);
        QWidget *widget = nullptr;
        switch (c.kind) {
        case Kind::Icon: {
            // An icon control takes the size of a large icon at its place.
            auto *label = new QLabel(this);
            const QSize iconSize(32, 32);
            label->setPixmap(windowIcon().pixmap(iconSize));
            label->setGeometry(QRect(place.topLeft(), iconSize));
            widget = label;
            break;
        }
        case Kind::Text: {
            auto *label = new QLabel(this);
            label->setTextFormat(Qt::PlainText);
            label->setText(text);
            label->setGeometry(place);
            widget = label;
            break;
        }
        case Kind::DefPushButton: {
            auto *button = new QPushButton(text, this);
            button->setDefault(true);
            button->setGeometry(place);
            if (c.id == res::IDOK)
                connect(button, &QPushButton::clicked, this, &QDialog::accept);
            widget = button;
            break;
        }
        }
        widget->setObjectName(QStringLiteral("control%1").arg(i + 1));
    }
}
