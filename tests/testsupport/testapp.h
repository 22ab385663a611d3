#pragma once

// For the tests that link the whole program (kvapp): the kit's library links
// the save stack only, so this piece is all in this header.

#include "app/karvatheditapp.h"
#include "frame/csaveopen.h"

#include <QDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QList>
#include <QMessageBox>
#include <QPushButton>
#include <QString>
#include <QStringList>

#include <functional>

// The caption as the desktop shows it: where the title holds "[*]", Qt
// puts the mark of unsaved changes (an asterisk) while the window is
// marked modified, and nothing otherwise.
inline QString shownCaption(const QWidget *window)
{
    QString caption = window->windowTitle();
    return caption.replace(QStringLiteral("[*]"), window->isWindowModified() ? QStringLiteral("*") : QString());
}

// The application with its one seam answered by the test: every message box
// is recorded with its text format, and every modal dialog, message boxes
// included, is answered by `onModal`, or without one by answerByDefault().
// Nothing is shown.
class TestApp : public CKarvathEditApp
{
public:
    using CKarvathEditApp::CKarvathEditApp;

    struct Box {
        QString text;
        Qt::TextFormat format;
    };
    QList<Box> boxes;
    std::function<int(QDialog &)> onModal;

    // The texts of the message boxes shown, in order.
    QStringList messages() const
    {
        QStringList out;
        for (const Box &b : boxes)
            out.append(b.text);
        return out;
    }

    // A message box gets its default answer, any other dialog is cancelled.
    static int answerByDefault(QDialog &dialog)
    {
        if (auto *box = qobject_cast<QMessageBox *>(&dialog))
            return box->defaultButton() ? box->standardButton(box->defaultButton()) : int(QMessageBox::Ok);
        return QDialog::Rejected;
    }

    // An answer for onModal: in the Open dialog, `path` is picked as a
    // person does, its name typed into the name box in its folder, then
    // confirmed; any other dialog gets its default answer.
    static std::function<int(QDialog &)> choose(const QString &path)
    {
        return [path](QDialog &dialog) {
            auto *open = qobject_cast<CSaveOpen *>(&dialog);
            if (!open)
                return answerByDefault(dialog);
            open->setDirectory(QFileInfo(path).absolutePath());
            open->open();
            open->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(QFileInfo(path).fileName());
            open->accept();
            const int result = open->result();
            open->reject();
            return result;
        };
    }

protected:
    int DoModal(QDialog &dialog) override
    {
        if (auto *box = qobject_cast<QMessageBox *>(&dialog))
            boxes.append({box->text(), box->textFormat()});
        return onModal ? onModal(dialog) : answerByDefault(dialog);
    }
};
