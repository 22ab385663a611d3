// The list command of karvath-save: the saved games under a folder, or in
// every place that holds saved games, as the window's Saved Games dialog
// lists them, found by the same scan.
#include "karvathsave.h"

#include "savegame/attributenames.h"
#include "commandlinehost.h"
#include "console.h"

#include "framework/fileresult.h"
#include "framework/paths.h"
#include "savegame/savedgameplaces.h"
#include "savegame/savedgamescan.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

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

namespace {

// A row of the list, and the place's folder it was found in when the list
// is of every place (empty when it is of a FOLDER).
struct Listed {
    savegame::SavedGameRow row;
    QString place;
};

// The row's folder as the text shows it: relative to the FOLDER listed, or
// in full for a place's.
QString shownFolder(const Listed &listed)
{
    if (listed.place.isEmpty())
        return listed.row.folder;
    return listed.place + (listed.place.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) + listed.row.folder;
}

QJsonArray rowsAsJson(const QList<Listed> &rows)
{
    QJsonArray all;
    for (const Listed &listed : rows) {
        const savegame::SavedGameRow &row = listed.row;
        QJsonValue values;
        if (row.hasValues) {
            QJsonObject attributes;
            for (int i = 0; i < savegame::kAttributeCount; ++i)
                attributes.insert(QLatin1String(savegame::kAttributeNames[size_t(i)].key), int(row.values[size_t(i)]));
            values = attributes;
        }
        QJsonObject object{
            {QStringLiteral("folder"), row.folder},
            {QStringLiteral("file"), orNull(row.varsPath)},
            {QStringLiteral("name"), row.isSavedGame() ? QJsonValue(row.name) : QJsonValue()},
            {QStringLiteral("attributes"), values},
            {QStringLiteral("written"), row.lastWritten.isValid() ? QJsonValue(localTimeWithOffset(row.lastWritten))
                                                                  : QJsonValue()},
            {QStringLiteral("problems"), QJsonArray::fromStringList(row.problemKeys())},
            {QStringLiteral("note"), orNull(row.note())},
        };
        if (!listed.place.isEmpty())
            object.insert(QStringLiteral("place"), listed.place);
        all.append(object);
    }
    return all;
}

// The rows for a person: a head, then a line each.
QString rowsAsText(const QList<Listed> &rows)
{
    const QString folderHead = KarvathSave::tr("Folder"), nameHead = KarvathSave::tr("Name"),
                  writtenHead = KarvathSave::tr("Written"), noteHead = KarvathSave::tr("Note");
    const QString timeFormat = QStringLiteral("yyyy-MM-dd HH:mm");
    qsizetype folderWidth = folderHead.size(), nameWidth = nameHead.size();
    for (const Listed &listed : rows) {
        folderWidth = std::max(folderWidth, cli::printable(shownFolder(listed)).size());
        nameWidth = std::max(nameWidth, cli::printable(listed.row.name).size());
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
    for (const Listed &listed : rows) {
        const savegame::SavedGameRow &row = listed.row;
        QString line = cli::padded(cli::printable(shownFolder(listed)), folderWidth) + QStringLiteral("  ")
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
    return text;
}

bool anyProblem(const QList<Listed> &rows)
{
    return std::any_of(rows.cbegin(), rows.cend(), [](const Listed &listed) { return listed.row.hasProblem(); });
}

} // namespace

int KarvathSave::listSavedGames(const QStringList &args)
{
    const Command &self = *findCommand(QStringLiteral("list"));
    QStringList options, folders;
    int status = Success;
    if (!splitOptions(self, args, {QStringLiteral("--json")}, &options, &folders, &status))
        return status;
    const bool json = options.contains(QLatin1String("--json"));
    if (folders.isEmpty())
        return listEveryPlace(json);
    if (folders.size() > 1)
        return usageError(&self, tr("list: only one FOLDER is taken"));
    if (folders.first().isEmpty())
        return usageError(&self, tr("list: FOLDER is empty"));
    const QString folder = paths::fullPath(folders.first());
    if (!nameDecodes(folder))
        return FileError;

    savegame::SavedGameScan scan(folder);
    QList<Listed> rows;
    if (!scan.run([&rows](const savegame::SavedGameRow &row) { rows.append({row, QString()}); })) {
        m_host->report(fileErrorText(scan.failure()));
        return FileError;
    }
    // A link followed at the end of the walk is listed among the folders.
    std::stable_sort(rows.begin(), rows.end(), [](const Listed &a, const Listed &b) { return a.row.folder < b.row.folder; });
    const int found = anyProblem(rows) ? Problems : Success;

    if (json) {
        const QJsonObject top{{QStringLiteral("folder"), folder}, {QStringLiteral("savedGames"), rowsAsJson(rows)}};
        m_console.out(QString::fromUtf8(QJsonDocument(top).toJson(QJsonDocument::Indented)));
        return found;
    }
    if (rows.isEmpty()) {
        // Said on standard error, so that a script reads an empty list.
        m_host->report(tr("There are no saved games in %1.").arg(folder));
        return Success;
    }
    m_console.out(rowsAsText(rows));
    return found;
}

int KarvathSave::listEveryPlace(bool json)
{
    // Each place's folder scanned as `list FOLDER` scans it, the places in
    // the order found. Only the saved games a place holds itself are its
    // own: one deeper down is another place's, and one reached by two ways
    // is listed once, at the first, as the places count them.
    QList<Listed> rows;
    QSet<QString> seen;
    bool unreadable = false;
    for (const savegame::SavedGamePlace &place : findPlaces()) {
        if (place.savedGames == 0)
            continue;
        savegame::SavedGameScan scan(place.folder);
        QList<Listed> own;
        const bool ran = scan.run([&](const savegame::SavedGameRow &row) {
            if (row.folder == QLatin1String(".") || row.folder.contains(QLatin1Char('/')))
                return;
            Listed listed{row, place.folder};
            if (!seen.contains(shownFolder(listed)))
                own.append(listed);
        });
        if (!ran) {
            // Gone or changed since it was found: the others are listed still.
            m_host->report(fileErrorText(scan.failure()));
            unreadable = true;
            continue;
        }
        std::stable_sort(own.begin(), own.end(), [](const Listed &a, const Listed &b) { return a.row.folder < b.row.folder; });
        for (const Listed &listed : std::as_const(own))
            seen.insert(shownFolder(listed));
        rows += own;
    }
    const int found = unreadable ? FileError : anyProblem(rows) ? Problems : Success;

    if (json) {
        // The object `list FOLDER` prints, of no one folder; each saved game
        // names its place.
        const QJsonObject top{{QStringLiteral("folder"), QJsonValue()}, {QStringLiteral("savedGames"), rowsAsJson(rows)}};
        m_console.out(QString::fromUtf8(QJsonDocument(top).toJson(QJsonDocument::Indented)));
        return found;
    }
    if (rows.isEmpty()) {
        if (!unreadable)
            m_host->report(tr("No saved games were found in the places looked in (see 'karvath-save help places')."));
        return found;
    }
    m_console.out(rowsAsText(rows));
    return found;
}
