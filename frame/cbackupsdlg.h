#pragma once

#include "framework/backgroundwork.h"
#include "savegame/backupstore.h"

#include <QDialog>

#include <functional>
#include <memory>

class CKarvathEditDoc;
class QLabel;
class QPushButton;
class QTableView;
class BackupsModel;

// The backups of the loaded saved game, and the way to put one back.
//
// A modal dialog titled "Backups of <folder>" whose list shows, newest
// first, what is on disk this moment (the files read again through the
// document, not the form's values), then every backup the store holds: when
// it was made, the character's name and the eight values. A value or name
// that differs from what is on disk is shown in bold with a sign, so that it
// shows without colour, and a screen reader hears the value on disk in the
// cell's description. A damaged backup is listed with why, and cannot be
// restored.
//
// The list is read from the backups' headers, so it comes up at once however
// large the backups are; their variables bytes are then checked on a thread
// of its own, which never holds up the window, and a backup found damaged is
// marked as such. Restore still checks the backup whole, through the
// document's restore, which backs up what is on disk first.
//
// Restore asks first when the form holds unsaved changes. After it, the
// list is read again and `tellStatus` is given what happened, for the
// status bar. A restore that fails has been reported by the document and
// changed nothing; the dialog stays open. Close is the default button, so
// Return closes and never restores; Escape closes too.
class CBackupsDlg : public QDialog
{
    Q_OBJECT

public:
    // `settingsFile` is where the user turns backups on.
    CBackupsDlg(CKarvathEditDoc *doc, const QString &settingsFile, QWidget *parent = nullptr);
    // Stops the check of the backups' contents and waits for it.
    ~CBackupsDlg() override;

    // Given what a restore did, for the status bar.
    std::function<void(const QString &text)> tellStatus;

    QTableView *list() const { return m_list; }
    QPushButton *restoreButton() const { return m_restore; }
    QPushButton *closeButton() const { return m_close; }
    // The line under the list: what a restore does, that there are no
    // backups yet, or that backups are turned off and how to turn them on.
    QLabel *noteLine() const { return m_note; }
    // Whether the check of the backups' contents is still under way.
    bool isChecking() const { return m_checking; }

    // Reads what is on disk and the backups' headers again, and starts
    // checking their contents.
    void refresh();
    // Puts the selected backup back, as the Restore button does.
    void restoreSelected();

signals:
    // The check of the backups' contents ended (or was stopped for a refresh).
    void checkFinished();

private:
    void startCheck();
    void stopCheck();
    // A backup checked whole, and why it is damaged (empty when sound).
    struct Checked {
        QString id;
        QString damage;
    };
    using CheckWork = BackgroundWork<Checked>;
    void checked(const QList<Checked> &found);
    void updateButtons();
    QString noteText(bool anyBackups) const;

    CKarvathEditDoc *m_pDocument;
    QString m_strSettingsFile;
    BackupsModel *m_model = nullptr;
    QTableView *m_list = nullptr;
    QLabel *m_note = nullptr;
    QLabel *m_checkLine = nullptr;
    QPushButton *m_restore = nullptr;
    QPushButton *m_close = nullptr;

    CheckWork m_check;
    bool m_checking = false;
};
