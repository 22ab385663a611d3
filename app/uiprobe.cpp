/*
 * Watches every event of the application through an event filter and appends lines describing
 * visible texts, focus, windows and click positions to a log file, flushing after each line.
 * installFromEnvironment creates the probe and opens the file, and only on success installs the
 * filter and the focusChanged connection. On Paint, texts go through writeText, which writes
 * nothing when a key's text is unchanged in m_written. Show, Move and Resize mark windows in
 * m_placesDue, and the next Paint inside such a window writes their click positions. Hide forgets
 * keys so that the same text shown again is logged again.
 */
#include "uiprobe.h"

#include "framework/gui/menuitemaccessible.h"
#include "framework/gui/messagebar.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QHeaderView>
#include <QTreeView>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QToolBar>
#include <QPushButton>
#include <QToolButton>

namespace {

QString oneLine(QString text)
{
    // Newlines become the two characters backslash and n, so each logged text stays on one line of
    // the file.
    return text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
}

QString nameOf(const QObject *object)
{
    // focusChanged can pass a null widget; it is logged as "none".
    if (!object)
        return QStringLiteral("none");
    return object->objectName().isEmpty() ? QString::fromLatin1(object->metaObject()->className())
                                           : object->objectName();
}

bool isTooltip(const QObject *object)
{
    // Tooltip windows and labels are recognised only by this object name.
    return object->objectName() == QLatin1String("qtooltip_label");
}

} // namespace

void UiProbe::installFromEnvironment()
{
    const QString path = qEnvironmentVariable(kVariable);
    if (path.isEmpty() || !qApp)
        return;
    // Parented to qApp, the probe is deleted together with the application.
    auto *probe = new UiProbe(qApp);
    probe->m_file.setFileName(path);
    if (!probe->m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        // When the file cannot be opened, the probe is deleted before any filter or connection
        // exists, and the program runs unwatched.
        delete probe;
        return;
    }
    qApp->installEventFilter(probe);
    connect(qApp, &QApplication::focusChanged, probe,
            [probe](QWidget *, QWidget *now) { probe->write(QStringLiteral("focus: ") + nameOf(now)); });
}

UiProbe::UiProbe(QObject *parent)
    : QObject(parent)
{
}

void UiProbe::write(const QString &line)
{
    m_file.write(line.toUtf8() + '\n');
    // Flushing each line makes it readable at once by the process reading the log.
    m_file.flush();
}

void UiProbe::writeText(const QString &key, const QString &text)
{
    const auto at = m_written.constFind(key);
    // An unchanged text under the same key writes nothing, so repeated paints log once.
    if (at != m_written.cend() && *at == text)
        return;
    m_written.insert(key, text);
    write(key + QStringLiteral(": ") + oneLine(text));
}

bool UiProbe::eventFilter(QObject *watched, QEvent *event)
{
    // Only widgets are examined, and every path returns false, so each event still reaches its
    // target.
    if (!watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    switch (event->type()) {
    case QEvent::Paint:
        // Labels are tried in order: the status pane by name, a tooltip, a label inside a
        // MessageBar, then a named label of a dialog that is not a message box. Only the first
        // match is logged.
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            if (label->objectName() == QLatin1String("messagePane"))
                writeText(QStringLiteral("pane"), label->text());
            else if (isTooltip(label))
                writeText(QStringLiteral("tooltip"), label->text());
            else if (auto *bar = qobject_cast<MessageBar *>(label->parentWidget()))
                writeBar(bar);
            else if (!label->objectName().isEmpty() && qobject_cast<QDialog *>(label->window())
                     && !qobject_cast<QMessageBox *>(label->window()))
                writeText(QStringLiteral("label ") + label->objectName(), label->text());
        } else if (auto *edit = qobject_cast<QLineEdit *>(widget); edit && !edit->objectName().isEmpty()) {
            writeText(QStringLiteral("field ") + edit->objectName(), edit->text());
        }
        // A view is logged when its viewport paints, because item views draw through their
        // viewport. Only named views are logged, and dialog buttons are logged with their enabled
        // state.
        if (auto *view = qobject_cast<QAbstractItemView *>(widget->parentWidget());
            view && view->viewport() == widget && !view->objectName().isEmpty())
            writeList(view);
        else if (auto *button = qobject_cast<QAbstractButton *>(widget); button && !button->text().isEmpty()
                 && qobject_cast<QDialog *>(widget->window()) && !qobject_cast<QMessageBox *>(widget->window()))
            writeText(QStringLiteral("button ") + MenuItemAccessible::nameOf(button->text()),
                      button->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled"));
        // A mark is consumed by the first paint in that window after it was shown, moved or
        // resized, so later paints write no places.
        if (m_placesDue.contains(widget->window())) {
            m_placesDue.remove(widget->window());
            writePlaces(widget->window());
        }
        break;
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
        // Where the bar's buttons are, once it has been painted.
        if (qobject_cast<MessageBar *>(widget) || qobject_cast<MessageBar *>(widget->parentWidget()))
            m_placesDue.insert(widget->window());
        // Every top-level window is marked, menus included, so menu items get places. Only windows
        // that are neither menus nor tooltips log a "window" line on Show.
        if (widget->isWindow()) {
            m_placesDue.insert(widget);
            if (event->type() == QEvent::Show && !qobject_cast<QMenu *>(widget) && !isTooltip(widget)) {
                const auto *box = qobject_cast<QMessageBox *>(widget);
                // A message box adds its text with newlines escaped; any other window leaves the
                // part after the colon empty.
                write(QStringLiteral("window %1: %2").arg(widget->windowTitle(), box ? oneLine(box->text()) : QString()));
                if (const auto *dialog = qobject_cast<QFileDialog *>(widget))
                    write(QStringLiteral("folder %1: %2").arg(widget->windowTitle(), dialog->directory().absolutePath()));
            }
        }
        break;
    case QEvent::Hide:
        // A logged dialog label is written as empty when it hides, and that empty text becomes its
        // remembered value, so its text is written again when it shows.
        if (auto *label = qobject_cast<QLabel *>(widget); label && !label->objectName().isEmpty()
            && m_written.contains(QStringLiteral("label ") + label->objectName()))
            writeText(QStringLiteral("label ") + label->objectName(), QString());
        if (qobject_cast<MessageBar *>(widget)) {
            // Forgetting the bar keys makes the bar's text and buttons be written again when it
            // next shows, even if they are unchanged.
            m_written.remove(QStringLiteral("bar"));
            m_written.remove(QStringLiteral("bar-buttons"));
            write(QStringLiteral("bar-hidden"));
        }
        if (widget->isWindow()) {
            // A window hidden before it painted drops its pending places.
            m_placesDue.remove(widget);
            if (isTooltip(widget)) {
                // Forgetting the key lets the same tooltip text be logged again when a tooltip
                // reappears.
                m_written.remove(QStringLiteral("tooltip"));
                write(QStringLiteral("tooltip-hidden"));
            } else if (!qobject_cast<QMenu *>(widget)) {
                write(QStringLiteral("window-closed ") + widget->windowTitle());
            }
        }
        break;
    default:
        break;
    }
    return false;
}

void UiProbe::writePlaces(QWidget *window)
{
    if (auto *menu = qobject_cast<QMenu *>(window)) {
        const QString prefix = QStringLiteral("menu/") + MenuItemAccessible::nameOf(menu->title()) + QLatin1Char('/');
        int separators = 0;
        // Separators are numbered from 1 in menu order, so each gets its own place name.
        for (QAction *action : menu->actions()) {
            const QString name = action->isSeparator() ? QStringLiteral("separator %1").arg(++separators)
                                                       : MenuItemAccessible::nameOf(action->text());
            writePlace(prefix + name, menu, menu->actionGeometry(action));
        }
        return;
    }
    if (auto *main = qobject_cast<QMainWindow *>(window)) {
        if (QMenuBar *bar = main->menuBar()) {
            for (QAction *action : bar->actions())
                writePlace(QStringLiteral("main/title ") + MenuItemAccessible::nameOf(action->text()), bar, bar->actionGeometry(action));
        }
        for (auto *toolBar : main->findChildren<QToolBar *>()) {
            for (QAction *action : toolBar->actions()) {
                // Actions without a QToolButton of their own are skipped.
                if (auto *button = qobject_cast<QToolButton *>(toolBar->widgetForAction(action)))
                    writePlace(QStringLiteral("main/button ") + button->accessibleName(), button, button->rect());
            }
        }
        for (auto *edit : main->findChildren<QLineEdit *>()) {
            if (!edit->objectName().isEmpty() && edit->isVisible())
                writePlace(QStringLiteral("main/field ") + edit->objectName(), edit, edit->rect());
        }
        for (auto *bar : main->findChildren<MessageBar *>()) {
            if (!bar->isVisible())
                continue;
            for (QAbstractButton *button : barButtons(bar))
                writePlace(QStringLiteral("main/bar ") + buttonName(button), button, button->rect());
        }
        return;
    }
    if (qobject_cast<QDialog *>(window)) {
        // Buttons are found among all of the dialog's descendants, and only visible ones with text
        // are written.
        for (auto *button : window->findChildren<QAbstractButton *>()) {
            if (button->isVisible() && !button->text().isEmpty())
                writePlace(QStringLiteral("dialog/button ") + MenuItemAccessible::nameOf(button->text()), button, button->rect());
        }
    }
}

void UiProbe::writeList(QAbstractItemView *view)
{
    const QString list = QStringLiteral("list ") + view->objectName();
    const QString at = QStringLiteral("at list/") + view->objectName();
    const QAbstractItemModel *model = view->model();
    // A view without a model writes nothing, not even a row count.
    if (!model)
        return;
    const int rows = model->rowCount();
    writeText(list + QStringLiteral(" rows"), QString::number(rows));
    for (int row = 0; row < rows; ++row) {
        QStringList cells;
        // Example: cells "a" and "b" with the description "open" give "a | b | (open)".
        for (int column = 0; column < model->columnCount(); ++column)
            cells << model->index(row, column).data().toString();
        const QString description = model->index(row, 0).data(Qt::AccessibleDescriptionRole).toString();
        if (!description.isEmpty())
            cells << QLatin1Char('(') + description + QLatin1Char(')');
        writeText(list + QStringLiteral(" row %1").arg(row), cells.join(QStringLiteral(" | ")));
        const QRect rect = view->visualRect(model->index(row, 0));
        // Only rows whose first cell has its centre inside the viewport get a position, so rows
        // scrolled out of view get none.
        if (view->viewport()->rect().contains(rect.center())) {
            const QPoint centre = view->viewport()->mapToGlobal(rect.center());
            writeText(at + QStringLiteral(" row %1").arg(row), QStringLiteral("%1 %2").arg(centre.x()).arg(centre.y()));
        }
    }
    // The row of an invalid current index is -1, meaning no current row.
    writeText(list + QStringLiteral(" current"), QString::number(view->currentIndex().row()));
    if (auto *tree = qobject_cast<QTreeView *>(view)) {
        const QHeaderView *header = tree->header();
        for (int section = 0; section < header->count(); ++section) {
            // Each section's centre in screen pixels: its offset in the viewport plus half its
            // width, and half the header's height.
            const QPoint centre = header->viewport()->mapToGlobal(
                QPoint(header->sectionViewportPosition(section) + header->sectionSize(section) / 2, header->height() / 2));
            writeText(at + QStringLiteral(" header ") + model->headerData(section, Qt::Horizontal).toString(),
                      QStringLiteral("%1 %2").arg(centre.x()).arg(centre.y()));
        }
    }
}

QList<QAbstractButton *> UiProbe::barButtons(const MessageBar *bar)
{
    QList<QAbstractButton *> buttons;
    for (QPushButton *button : bar->buttons())
        buttons.append(button);
    // The close button comes last, after the text buttons in the bar's own order.
    buttons.append(bar->closeButton());
    return buttons;
}

QString UiProbe::buttonName(const QAbstractButton *button)
{
    // The accessible name is preferred, which names buttons that show no text.
    return MenuItemAccessible::nameOf(button->accessibleName().isEmpty() ? button->text() : button->accessibleName());
}

void UiProbe::writeBar(const MessageBar *bar)
{
    writeText(QStringLiteral("bar"), bar->text());
    QStringList names;
    for (const QAbstractButton *button : barButtons(bar))
        names.append(buttonName(button));
    writeText(QStringLiteral("bar-buttons"), names.join(QStringLiteral(", ")));
}

void UiProbe::writePlace(const QString &place, const QWidget *widget, const QRect &rect)
{
    // rect is in the widget's own coordinates, and mapToGlobal turns its centre into screen
    // pixels. write is used, so each marked paint writes every place again.
    const QPoint centre = widget->mapToGlobal(rect.center());
    write(QStringLiteral("at %1: %2 %3").arg(place).arg(centre.x()).arg(centre.y()));
}
