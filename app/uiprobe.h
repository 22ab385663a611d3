#pragma once

#include <QFile>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>

class QAbstractItemView;
class MessageBar;
class QAbstractButton;
class QWidget;

// A read-out of what the program shows, for the tests that drive the real
// program with real X input: they cannot reach into the process, so the
// program writes down what a person would see, one line at a time, to the
// file named by KARVATH_EDIT_UI_LOG. Nothing is written, and nothing
// watched, without that variable; with it, the program behaves the same,
// since the probe only looks at events and never takes one.
//
// Texts are written as they are painted, so a line says what was on the
// screen, not what was set and replaced before anyone could see it:
//
//   pane: <text>                    the status bar's message pane
//   tooltip: <text>, tooltip-hidden a tooltip shown or changed, and gone
//   field <name>: <text>            a field of the form
//   focus: <name>                   the widget with the keyboard focus
//   window <title>: <text>          a window shown (a message box's text)
//   window-closed <title>
//   bar: <text>                     the message bar above the form, as shown
//   bar-buttons: <name>, ...        its buttons, in order, its close button last
//   bar-hidden                      the bar gone
//   folder <title>: <path>          the folder a file dialog shows as it
//                                   is shown
//   at <place>: <x> <y>             where a person would point, in screen
//                                   pixels, written when the window is
//                                   painted after it was shown, moved or
//                                   resized: main/title <menu>,
//                                   main/button <name>, main/field <name>,
//                                   menu/<menu>/<item> (separators are
//                                   "separator <n>"), dialog/button <text>,
//                                   list/<list> row <n> (the row's first
//                                   cell), list/<list> header <title>,
//                                   main/bar <button> (also written when
//                                   the bar shows)
//   label <name>: <text>            a named label of a dialog (not a box);
//                                   empty once hidden
//   button <name>: enabled|disabled a dialog's button, when painted
//   list <name> rows: <n>           a named list or table: how many rows
//   list <name> row <n>: <cells>    it shows, and each row as shown (sorted
//                                   and filtered), its cells joined by
//                                   " | ", then "(<description>)" when the
//                                   row's first cell is described to screen
//                                   readers (the open saved game's row)
//   list <name> current: <n>        the list's current row (-1: none)
//
// Names drop the "&" that marks a key and anything after a tab.
class UiProbe : public QObject
{
    Q_OBJECT

public:
    static constexpr const char *kVariable = "KARVATH_EDIT_UI_LOG";

    // Starts the probe on the application when the variable names a file
    // that can be opened for appending; otherwise does nothing.
    static void installFromEnvironment();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit UiProbe(QObject *parent);

    void write(const QString &line);
    void writeText(const QString &key, const QString &text);
    void writePlaces(QWidget *window);
    void writeList(QAbstractItemView *view);
    void writePlace(const QString &place, const QWidget *widget, const QRect &rect);
    void writeBar(const MessageBar *bar);
    // The bar's text buttons and its close button, and the name each is read by.
    static QList<QAbstractButton *> barButtons(const MessageBar *bar);
    static QString buttonName(const QAbstractButton *button);

    QFile m_file;
    // The text last written under each key, so a repaint writes nothing.
    QHash<QString, QString> m_written;
    // Top-level windows shown, moved or resized since they last said where
    // their parts are.
    QSet<QWidget *> m_placesDue;
};
