#pragma once

#include <QFrame>
#include <QList>
#include <QStringList>

class QLabel;
class QPushButton;
class QToolButton;

// A bar inside a window that tells the user something without stopping
// them, as desktop editors tell of a file changed on disk: a sentence, the
// buttons that answer it, and a close button. It is never a modal box.
//
// It never takes the keyboard from where the user is typing: showing it
// moves no focus, and its buttons take the focus by Tab only (a click
// presses them and leaves the focus where it was); each text button is
// also pressed by its mnemonic (Alt and the letter after "&"). Screen
// readers know it as an alert and are sent an alert each time it shows a
// text. One message at a time: a newer one replaces the text and buttons
// of the one shown. Its colours are the palette's tooltip colours.
class MessageBar : public QFrame
{
    Q_OBJECT

public:
    explicit MessageBar(QWidget *parent = nullptr);

    // Shows `text` (plain text) with a button for each of `buttons`
    // ("&Reload"), in that order, and the close button.
    void showMessage(const QString &text, const QStringList &buttons = {});
    QString text() const;
    // The text buttons shown, in order.
    QList<QPushButton *> buttons() const { return m_buttons; }
    QToolButton *closeButton() const { return m_close; }
    // Puts the bar's buttons, then its close button, right after `field` in
    // the order Tab goes.
    void followInTabOrder(QWidget *field);

signals:
    // The text button at `index` was pressed; the bar stays until hidden.
    void buttonClicked(int index);
    // The close button was pressed; the bar hides itself once this returns.
    void closed();

private:
    QLabel *m_text;
    QToolButton *m_close;
    QWidget *m_buttonRow;
    QList<QPushButton *> m_buttons;
};
