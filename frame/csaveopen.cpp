#include "csaveopen.h"

#include "framework/paths.h"

#include <QChildEvent>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QMessageBox>

CSaveOpen::CSaveOpen(bool openFileDialog, const QString &defaultExtension, const QString &fileName, quint32 flags,
                     const QString &filter, QWidget *parent)
    : QFileDialog(parent)
    , m_flags(flags)
{
    setOption(QFileDialog::DontUseNativeDialog);
    setAcceptMode(openFileDialog ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    setFileMode((flags & OFN_FILEMUSTEXIST) ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    setOption(QFileDialog::DontConfirmOverwrite, !(flags & OFN_OVERWRITEPROMPT));
    setDefaultSuffix(defaultExtension);

    // The filters go first: in save mode a newly chosen filter rewrites the
    // extension of the name already typed.
    const QStringList filters = NameFilters(filter);
    if (!filters.isEmpty()) {
        setNameFilters(filters);
        const QStringList patterns = filter.split(QLatin1Char('|'));
        // "*.*" is the pattern for every file where the filter texts come
        // from; here it would hide names without a dot.
        if (patterns.size() > 1 && patterns[1] == QLatin1String("*.*")) {
            if (auto *model = findChild<QFileSystemModel *>())
                model->setNameFilters({QStringLiteral("*")});
        }
    }
    if (!fileName.isEmpty())
        proposeFile(fileName);
}

void CSaveOpen::proposeFile(const QString &fileName)
{
    const QFileInfo info(fileName);
    if (info.isAbsolute() && !info.absoluteDir().exists()) {
        // The dialog would stay in its current folder and show the whole
        // path relative to that folder's root. The folder that was there
        // last comes closest: start in its nearest existing ancestor, with
        // the bare file name to confirm or change.
        QDir folder = info.absoluteDir();
        while (!folder.exists() && !folder.isRoot())
            folder.setPath(QFileInfo(folder.path()).path());
        setDirectory(folder);
        selectFile(info.fileName());
        return;
    }
    selectFile(fileName);
}

QString CSaveOpen::GetPathName() const
{
    const QStringList files = selectedFiles();
    return files.isEmpty() ? QString() : files.first();
}

QStringList CSaveOpen::NameFilters(const QString &filter)
{
    QStringList out;
    const QStringList parts = filter.split(QLatin1Char('|'));
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString &text = parts[i];
        const QString &pattern = parts[i + 1];
        if (text.isEmpty())
            break;
        const QString bracketed = QLatin1Char('(') + pattern + QLatin1Char(')');
        out.append(text.endsWith(bracketed) ? text : text + QLatin1Char(' ') + bracketed);
    }
    return out;
}

void CSaveOpen::accept()
{
    const QString chosen = GetPathName();
    if (!chosen.isEmpty() && !QFileInfo(chosen).isDir()) {
        // Older games wrote "SAVEVARS.DAT": a typed "savevars" finds it.
        if (fileMode() == QFileDialog::ExistingFile) {
            const QString existing = paths::existingInAnyCase(chosen);
            if (existing != chosen)
                selectFile(existing);
        } else if ((m_flags & OFN_PATHMUSTEXIST) && !QFileInfo(chosen).absoluteDir().exists()) {
            QMessageBox::warning(this, windowTitle(),
                                 tr("%1\nPath does not exist.\nCheck the path and try again.")
                                     .arg(QDir::toNativeSeparators(chosen)));
            return;
        }
    }
    QFileDialog::accept();
}

bool CSaveOpen::event(QEvent *event)
{
    // The file dialog raises its own boxes (a file that already exists, one
    // that was not found) with the names in them read as markup; every box
    // with this dialog as its parent is readied here before it shows.
    if (event->type() == QEvent::ChildPolished) {
        if (auto *box = qobject_cast<QMessageBox *>(static_cast<QChildEvent *>(event)->child()))
            box->setTextFormat(Qt::PlainText);
    }
    return QFileDialog::event(event);
}

void CSaveOpen::done(int result)
{
    if (result == QDialog::Accepted && !(m_flags & OFN_NOCHANGEDIR)) {
        const QString path = GetPathName();
        if (!path.isEmpty())
            QDir::setCurrent(QFileInfo(path).absolutePath());
    }
    QFileDialog::done(result);
}
