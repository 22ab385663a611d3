// The list command of karvath-save: the saved games under a folder, as the
// window's Saved Games dialog lists them, found by the same scan.
#include "karvathsave.h"

#include "savegame/attributenames.h"
#include "commandlinehost.h"
#include "console.h"

#include "framework/fileresult.h"
#include "framework/paths.h"
#include "savegame/savedgamescan.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstdlib>

namespace {

QJsonValue orNull(const QString &text)
{
    return text.isEmpty() ? QJsonValue() : QJsonValue(text);
}

// `time` in local time with its offset from UTC, always written as +hh:mm
// or -hh:mm ("2026-12-01T14:03:12.345+01:00"): Qt writes a local time
// without it, which a reader elsewhere cannot place, and UTC as "Z".
QString localTimeWithOffset(const QDateTime &time)
{
    const QDateTime local = time.toLocalTime();
    const int offset = local.offsetFromUtc();
    const int minutes = std::abs(offset) / 60;
    return local.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz")) + QLatin1Char(offset < 0 ? '-' : '+')
           + QStringLiteral("%1:%2").arg(minutes / 60, 2, 10, QLatin1Char('0')).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

int KarvathSave::listSavedGames(const QStringList &args)
{
    const Command &self = *findCommand(QStringLiteral("list"));
    QStringList options, folders;
    int status = Success;
    if (!splitOptions(self, args, {QStringLiteral("--json")}, &options, &folders, &status))
        return status;
    if (folders.isEmpty())
        return usageError(&self, tr("list: FOLDER is missing"));
    if (folders.size() > 1)
        return usageError(&self, tr("list: only one FOLDER is taken"));
    if (folders.first().isEmpty())
        return usageError(&self, tr("list: FOLDER is empty"));
    const QString folder = paths::fullPath(folders.first());
    if (!nameDecodes(folder))
        return FileError;

    savegame::SavedGameScan scan(folder);
    QList<savegame::SavedGameRow> rows;
    if (!scan.run([&rows](const savegame::SavedGameRow &row) { rows.append(row); })) {
        m_host->report(fileErrorText(scan.failure()));
        return FileError;
    }
    // A link followed at the end of the walk is listed among the folders.
    std::stable_sort(rows.begin(), rows.end(), [](const auto &a, const auto &b) { return a.folder < b.folder; });
    const bool problems = std::any_of(rows.cbegin(), rows.cend(), [](const auto &row) { return row.hasProblem(); });
    const int found = problems ? Problems : Success;

    if (options.contains(QLatin1String("--json"))) {
        QJsonArray all;
        for (const savegame::SavedGameRow &row : std::as_const(rows)) {
            QJsonValue values;
            if (row.hasValues) {
                QJsonObject attributes;
                for (int i = 0; i < savegame::kAttributeCount; ++i)
                    attributes.insert(QLatin1String(savegame::kAttributeNames[size_t(i)].key), int(row.values[size_t(i)]));
                values = attributes;
            }
            all.append(QJsonObject{
                {QStringLiteral("folder"), row.folder},
                {QStringLiteral("file"), orNull(row.varsPath)},
                {QStringLiteral("name"), row.isSavedGame() ? QJsonValue(row.name) : QJsonValue()},
                {QStringLiteral("attributes"), values},
                {QStringLiteral("written"), row.lastWritten.isValid() ? QJsonValue(localTimeWithOffset(row.lastWritten))
                                                                      : QJsonValue()},
                {QStringLiteral("problems"), QJsonArray::fromStringList(row.problemKeys())},
                {QStringLiteral("note"), orNull(row.note())},
            });
        }
        const QJsonObject top{{QStringLiteral("folder"), folder}, {QStringLiteral("savedGames"), all}};
        m_console.out(QString::fromUtf8(QJsonDocument(top).toJson(QJsonDocument::Indented)));
        return found;
    }

    if (rows.isEmpty()) {
        // Said on standard error, so that a script reads an empty list.
        m_host->report(tr("There are no saved games in %1.").arg(folder));
        return Success;
    }
    const QString folderHead = tr("Folder"), nameHead = tr("Name"), writtenHead = tr("Written"), noteHead = tr("Note");
    const QString timeFormat = QStringLiteral("yyyy-MM-dd HH:mm");
    qsizetype folderWidth = folderHead.size(), nameWidth = nameHead.size();
    for (const savegame::SavedGameRow &row : std::as_const(rows)) {
        folderWidth = std::max(folderWidth, cli::printable(row.folder).size());
        nameWidth = std::max(nameWidth, cli::printable(row.name).size());
    }
    const qsizetype writtenWidth = std::max<qsizetype>(writtenHead.size(), timeFormat.size());
    std::array<qsizetype, savegame::kAttributeCount> valueWidths;
    QString text = cli::padded(folderHead, folderWidth) + QStringLiteral("  ") + cli::padded(nameHead, nameWidth);
    for (int i = 0; i < savegame::kAttributeCount; ++i) {
        const QString head = savegame::attributeAbbreviation(i);
        valueWidths[size_t(i)] = std::max<qsizetype>(head.size(), 3);
        text += QLatin1Char(' ') + cli::rightAligned(head, valueWidths[size_t(i)]);
    }
    text += QStringLiteral("  ") + cli::padded(writtenHead, writtenWidth) + QStringLiteral("  ") + noteHead + QLatin1Char('\n');
    for (const savegame::SavedGameRow &row : std::as_const(rows)) {
        QString line = cli::padded(cli::printable(row.folder), folderWidth) + QStringLiteral("  ")
                       + cli::padded(cli::printable(row.name), nameWidth);
        for (int i = 0; i < savegame::kAttributeCount; ++i)
            line += QLatin1Char(' ')
                    + cli::rightAligned(row.hasValues ? QString::number(row.values[size_t(i)]) : QStringLiteral("-"),
                                   valueWidths[size_t(i)]);
        const QString written = row.lastWritten.isValid() ? row.lastWritten.toLocalTime().toString(timeFormat)
                                                          : QStringLiteral("-");
        line += QStringLiteral("  ") + cli::padded(written, writtenWidth) + QStringLiteral("  ") + cli::printable(row.note());
        // No blanks at the end of a line without a note.
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
        text += line + QLatin1Char('\n');
    }
    m_console.out(text);
    return found;
}
