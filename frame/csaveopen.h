#pragma once

#include <QFileDialog>

// The program's file dialog: the Open dialog for saved games, and the Save As
// dialog the document falls back to.
//
// It is set up like the common file dialog it stands for: open or save mode,
// a default extension appended to a typed name without one, a proposed file
// name, option flags, and a filter of "text|pattern|...||" pairs. Patterns
// match names in any letter case; "*.*" matches every file. It is always
// this program's own dialog, never the desktop's, so that these rules hold
// everywhere.
//
// A proposed file name with a folder starts the dialog in that folder; when
// the folder no longer exists, in its nearest existing ancestor, and the
// name box holds the file name alone.
//
// Confirming a file makes its folder the current folder (unless
// OFN_NOCHANGEDIR is given); cancelling changes nothing. Every message box
// the dialog raises shows its text as plain text, names and all.
class CSaveOpen : public QFileDialog
{
    Q_OBJECT

public:
    enum Flag : quint32 {
        OFN_OVERWRITEPROMPT = 0x2,    // ask before replacing an existing file
        OFN_HIDEREADONLY = 0x4,       // no read-only box (this dialog has none)
        OFN_NOCHANGEDIR = 0x8,        // keep the current folder
        OFN_PATHMUSTEXIST = 0x800,    // only names in an existing folder
        OFN_FILEMUSTEXIST = 0x1000,   // only existing files (and so folders)
        OFN_NONETWORKBUTTON = 0x20000,
        OFN_EXPLORER = 0x80000,
    };

    CSaveOpen(bool openFileDialog, const QString &defaultExtension, const QString &fileName, quint32 flags,
              const QString &filter, QWidget *parent = nullptr);

    // The confirmed file's full path.
    QString GetPathName() const;

    // "text|pattern|text|pattern||" as Qt's "text (pattern)" name filters;
    // a text that already ends with its pattern in brackets is kept as it is.
    static QStringList NameFilters(const QString &filter);

public slots:
    void accept() override;
    void done(int result) override;

protected:
    bool event(QEvent *event) override;

private:
    void proposeFile(const QString &fileName);

    quint32 m_flags;
};
