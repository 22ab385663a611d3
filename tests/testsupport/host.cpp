/*
 * Records each message box and Save As request, then answers from the front of its script; an
 * empty script gives the default answer or a cancel.
 */
#include "host.h"

int FakeHost::DoMessageBox(const QString &text, Buttons buttons, Answer defaultAnswer)
{
    boxes.append({text, buttons, defaultAnswer});
    // The hook runs after the box is recorded, so it sees it.
    if (onMessageBox)
        onMessageBox();
    return answers.isEmpty() ? defaultAnswer : answers.takeFirst();
}

QString FakeHost::DoSaveAsDialog(const QString &proposedName)
{
    saveAsProposals.append(proposedName);
    return saveAsAnswers.isEmpty() ? QString() : saveAsAnswers.takeFirst();
}

QStringList FakeHost::texts() const
{
    QStringList out;
    for (const Box &b : boxes)
        out.append(b.text);
    return out;
}
