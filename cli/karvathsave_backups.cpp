// The backup commands of karvath-save: `backups` lists what the backup store
// holds for a saved game, `restore` puts one back through the document.
#include "karvathsave.h"

#include "app/settings.h"
#include "savegame/attributenames.h"
#include "commandlinehost.h"
#include "console.h"

#include "framework/fileresult.h"
#include "framework/sysio.h"
#include "res/resource.h"
#include "res/strings.h"
#include "savegame/backupstore.h"
#include "savegame/karvatheditdoc.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cerrno>

using cli::padded;
using cli::rightAligned;

int KarvathSave::backupsKept()
{
    // The window's settings, named by the program's title as the window names them.
    return Settings(res::loadString(res::AFX_IDS_APP_TITLE)).backupsKept();
}

int KarvathSave::listBackups(const QStringList &args)
{
    const Command &self = *findCommand(QStringLiteral("backups"));
    QStringList options, files;
    int status = Success;
    if (!splitOptions(self, args, {QStringLiteral("--json")}, &options, &files, &status))
        return status;
    if (files.isEmpty())
        return usageError(&self, tr("backups: FILE is missing"));
    if (files.size() > 1)
        return usageError(&self, tr("backups: only one FILE is taken"));
    if (files.first().isEmpty())
        return usageError(&self, tr("backups: FILE is empty"));

    // The saved game is not opened: its backups can be looked at while the
    // window holds it. A FILE that is not there is most likely mistyped.
    QString path;
    if (!findVarsFile(files.first(), &path))
        return FileError;
    struct stat st;
    if (sysio::stat(QFile::encodeName(path).constData(), &st) != 0) {
        m_host->report(fileErrorText(causeFromErrno(errno), path));
        return FileError;
    }
    QList<backups::Info> list;
    if (const FileResult r = backups::Store().list(path, &list); !r) {
        m_host->report(fileErrorText(r));
        return FileError;
    }

    if (options.contains(QLatin1String("--json"))) {
        QJsonArray all;
        for (const backups::Info &info : list) {
            // A damaged backup says nothing that is believed: its id and why.
            if (info.isDamaged()) {
                all.append(QJsonObject{{QStringLiteral("id"), info.id.toLongLong()},
                                       {QStringLiteral("time"), QJsonValue()},
                                       {QStringLiteral("name"), QJsonValue()},
                                       {QStringLiteral("attributes"), QJsonValue()},
                                       {QStringLiteral("length"), QJsonValue()},
                                       {QStringLiteral("treeLength"), QJsonValue()},
                                       {QStringLiteral("damaged"), true},
                                       {QStringLiteral("damage"), info.damage}});
                continue;
            }
            QJsonObject values;
            for (int row = 0; row < savegame::kAttributeCount; ++row)
                values.insert(QLatin1String(savegame::kAttributeNames[size_t(row)].key), int(info.values[size_t(row)]));
            all.append(QJsonObject{{QStringLiteral("id"), info.id.toLongLong()},
                                   {QStringLiteral("time"), info.time.toString(Qt::ISODateWithMs)},
                                   {QStringLiteral("name"), savegame::decodeName(info.name)},
                                   {QStringLiteral("attributes"), values},
                                   {QStringLiteral("length"), info.varsLength},
                                   {QStringLiteral("treeLength"),
                                    info.hasTree() ? QJsonValue(info.treeLength) : QJsonValue()},
                                   {QStringLiteral("damaged"), false},
                                   {QStringLiteral("damage"), QJsonValue()}});
        }
        const QJsonObject top{{QStringLiteral("file"), path}, {QStringLiteral("backups"), all}};
        m_console.out(QString::fromUtf8(QJsonDocument(top).toJson(QJsonDocument::Indented)));
        return Success;
    }

    if (list.isEmpty()) {
        // Said on standard error, so that a script reads an empty list.
        m_host->report(tr("There are no backups of %1.").arg(path));
        return Success;
    }
    const QString idHead = tr("Id"), timeHead = tr("Time"), nameHead = tr("Name");
    qsizetype idWidth = idHead.size();
    for (const backups::Info &info : list)
        idWidth = std::max(idWidth, info.id.size());
    const QString timeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");
    const qsizetype timeWidth = std::max<qsizetype>(timeHead.size(), timeFormat.size());
    std::array<qsizetype, savegame::kAttributeCount> valueWidths;
    QString text = rightAligned(idHead, idWidth) + QStringLiteral("  ") + padded(timeHead, timeWidth);
    for (int row = 0; row < savegame::kAttributeCount; ++row) {
        const QString head = savegame::attributeAbbreviation(row);
        valueWidths[size_t(row)] = std::max<qsizetype>(head.size(), 3);
        text += QLatin1Char(' ') + rightAligned(head, valueWidths[size_t(row)]);
    }
    text += QStringLiteral("  ") + nameHead + QLatin1Char('\n');
    for (const backups::Info &info : list) {
        text += rightAligned(info.id, idWidth) + QStringLiteral("  ");
        if (info.isDamaged()) {
            text += tr("damaged: %1").arg(info.damage) + QLatin1Char('\n');
            continue;
        }
        text += padded(info.time.toLocalTime().toString(timeFormat), timeWidth);
        for (int row = 0; row < savegame::kAttributeCount; ++row)
            text += QLatin1Char(' ') + rightAligned(QString::number(info.values[size_t(row)]), valueWidths[size_t(row)]);
        text += QStringLiteral("  ") + cli::printable(savegame::decodeName(info.name)) + QLatin1Char('\n');
    }
    m_console.out(text);
    return Success;
}

int KarvathSave::restoreBackup(const QStringList &args)
{
    const Command &self = *findCommand(QStringLiteral("restore"));
    QStringList options, operands;
    int status = Success;
    if (!splitOptions(self, args, {QStringLiteral("--force")}, &options, &operands, &status))
        return status;
    if (operands.isEmpty())
        return usageError(&self, tr("restore: FILE is missing"));
    if (operands.first().isEmpty())
        return usageError(&self, tr("restore: FILE is empty"));
    if (operands.size() > 2)
        return usageError(&self, tr("restore: only one ID is taken"));
    const QString id = operands.value(1);
    // An id is a backup's number as 'backups' lists it; anything else is a
    // mistake in the command, not a backup that is missing.
    if (operands.size() == 2 && !backups::isBackupId(id))
        return usageError(&self, tr("restore: '%1' is not a backup's ID: give the number 'backups' lists").arg(cli::printable(id)));

    QString vars;
    if (!findVarsFile(operands.first(), &vars))
        return FileError;
    if (!mayChange(vars, options))
        return Problems;
    // A variables file that no longer opens as a saved game because of its
    // bytes (too short) is opened all the same: a backup is what mends it.
    if (!openSavedGame(vars, true, true))
        return FileError;
    // The backup is checked once before anything is written, so that a
    // backup that is not there is told apart, in the message, from one that
    // cannot be read or is damaged; the newest sound one is then put back by
    // its id. A backup that is not there is a file not found, as for diff.
    const QString path = m_doc->GetPathName();
    QString chosen;
    {
        backups::BackupFile backup;
        if (const FileResult r = backups::Store().open(path, id, &backup); !r) {
            if (r.cause != FileCause::FileNotFound || !r.text.isEmpty()) {
                m_host->report(fileErrorText(r));
                return FileError;
            }
            m_host->report(id.isEmpty() ? tr("There are no backups of %1.").arg(path)
                                        : tr("There is no backup %1 of %2.").arg(id, path));
            return FileError;
        }
        chosen = backup.info.id;
    }
    m_doc->SetBackupsKept(backupsKept());
    if (beforeSave)
        beforeSave();
    // Asked before the restore, which gives the document the restored length.
    const bool skipsBackup = m_doc->GetBackupsKept() > 0 && m_doc->IsTooShortToBackUp();
    if (!m_doc->RestoreBackup(chosen))
        return FileError;
    if (skipsBackup)
        m_console.out(tr("%1 was too short to be a saved game, so it was not backed up before the restore.\n")
                          .arg(path));
    return Success;
}
