#include "messagebar.h"

#include <QAccessible>
#include <QAbstractScrollArea>
#include <QAccessibleWidget>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A widget that holds a bar beside its other children, as a scroll area
// holds one above its viewport. Qt's own interface for a scroll area lists
// only its viewport and scroll bars, so a screen reader walking the window
// would never come upon the bar; this one lists every child, the bar first,
// as it is read first on the screen.
class BarHolderAccessible : public QAccessibleWidget
{
public:
    explicit BarHolderAccessible(QWidget *holder)
        : QAccessibleWidget(holder, QAccessible::Client)
    {
    }

    int childCount() const override { return int(children().size()); }
    QAccessibleInterface *child(int index) const override { return children().value(index); }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return int(children().indexOf(const_cast<QAccessibleInterface *>(child)));
    }

private:
    QList<QAccessibleInterface *> children() const
    {
        QList<QAccessibleInterface *> list;
        for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
            QAccessibleInterface *child = QAccessibleWidget::child(i);
            if (!child)
                continue;
            if (qobject_cast<MessageBar *>(child->object()))
                list.prepend(child);
            else
                list.append(child);
        }
        return list;
    }
};

// Screen readers are told the bar is an alert, which Qt's own interface for
// a plain frame does not say; and they find it in the window.
QAccessibleInterface *messageBarFactory(const QString &key, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (key == QLatin1String("MessageBar"))
        return new QAccessibleWidget(widget, QAccessible::AlertMessage);
    if (qobject_cast<QAbstractScrollArea *>(object)
        && object->findChild<MessageBar *>(QString(), Qt::FindDirectChildrenOnly))
        return new BarHolderAccessible(widget);
    return nullptr;
}

} // namespace

MessageBar::MessageBar(QWidget *parent)
    : QFrame(parent)
    , m_text(new QLabel(this))
    , m_close(new QToolButton(this))
    , m_buttonRow(new QWidget(this))
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(&messageBarFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);

    setObjectName(QStringLiteral("messageBar"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::ToolTipBase);
    setForegroundRole(QPalette::ToolTipText);
    setFocusPolicy(Qt::NoFocus);

    m_text->setObjectName(QStringLiteral("messageBarText"));
    m_text->setTextFormat(Qt::PlainText);
    m_text->setWordWrap(true);
    m_text->setForegroundRole(QPalette::ToolTipText);

    m_close->setObjectName(QStringLiteral("messageBarClose"));
    m_close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton, nullptr, this));
    m_close->setAutoRaise(true);
    m_close->setFocusPolicy(Qt::TabFocus);
    m_close->setAccessibleName(tr("Close"));
    m_close->setToolTip(tr("Close"));
    connect(m_close, &QToolButton::clicked, this, [this] {
        // Told first, while the focus is still where it was.
        emit closed();
        hide();
    });

    auto *top = new QHBoxLayout;
    top->addWidget(m_text, 1);
    top->addWidget(m_close, 0, Qt::AlignTop);
    auto *row = new QHBoxLayout(m_buttonRow);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(m_buttonRow);
    hide();
}

void MessageBar::showMessage(const QString &text, const QStringList &buttons)
{
    m_text->setText(text);
    setAccessibleName(text);
    // A button may be replaced from its own click: it goes once that is over.
    for (QPushButton *button : std::as_const(m_buttons)) {
        button->hide();
        button->deleteLater();
    }
    m_buttons.clear();
    auto *row = static_cast<QHBoxLayout *>(m_buttonRow->layout());
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        auto *button = new QPushButton(buttons[i], m_buttonRow);
        button->setFocusPolicy(Qt::TabFocus);
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, i] { emit buttonClicked(int(i)); });
        row->addWidget(button);
        m_buttons.append(button);
    }
    m_buttonRow->setVisible(!m_buttons.isEmpty());
    show();
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void MessageBar::followInTabOrder(QWidget *field)
{
    QWidget *previous = field;
    for (QWidget *next : m_buttons) {
        setTabOrder(previous, next);
        previous = next;
    }
    setTabOrder(previous, m_close);
}

QString MessageBar::text() const
{
    return m_text->text();
}
