// The `diff` command of karvath-save: two saved games, or a saved game and
// one of its backups, side by side, and an exit status that says whether
// they hold the same character, as diff and cmp say it of files.
#include "karvathsave.h"

#include "savegame/attributenames.h"
#include "commandlinehost.h"
#include "console.h"
#include "savedgamefacts.h"

#include "framework/fileresult.h"
#include "savegame/backupstore.h"
#include "savegame/karvatheditdoc.h"
#include "savegame/savejournal.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <array>

using cli::padded;

namespace {

// One side of a comparison, as it is shown.
struct Side {
    QString head;        // the head of its column
    QString about;       // what it is, escaped: a path, or when a backup was made
    SavedGameFacts facts;
    QJsonValue backup;   // the backup's id, time and file; null for a saved game on disk
};

// The JSON keys of what differs between the sides: "name", then the
// attributes' keys in file order.
QStringList differences(const SavedGameFacts &a, const SavedGameFacts &b)
{
    QStringList keys;
    if (a.name != b.name)
        keys << QStringLiteral("name");
    for (int row = 0; row < savegame::kAttributeCount; ++row)
        if (a.value(row) != b.value(row))
            keys << QLatin1String(savegame::kAttributeNames[size_t(row)].key);
    return keys;
}

} // namespace

bool KarvathSave::readFacts(const QString &file, SavedGameFacts *out)
{
    QString vars;
    if (!findVarsFile(file, &vars) || !openSavedGame(vars, false))
        return false;
    // What is shown beside a save under way may change as it ends.
    if (savegame::interruptedSavePending(vars))
        m_host->report(cli::printable(file) + QStringLiteral(": ") + tr("an interrupted save is pending"));
    *out = gatherFacts(*m_doc);
    return true;
}

int KarvathSave::diff(const QStringList &args)
{
    const Command &self = *findCommand(QStringLiteral("diff"));
    // --backup takes a value, so it is taken out before the other options
    // are split from the operands; after "--" it is an operand like any word.
    const QString backupOption = QStringLiteral("--backup");
    QStringList rest;
    std::optional<QString> id;
    for (qsizetype i = 0, end = args.indexOf(QLatin1String("--")); i < args.size(); ++i) {
        const QString &arg = args.at(i);
        const bool isBackup = (end < 0 || i < end)
                              && (arg == backupOption || arg.startsWith(backupOption + QLatin1Char('=')));
        if (!isBackup) {
            rest << arg;
            continue;
        }
        if (id)
            return usageError(&self, tr("diff: --backup is given more than once"));
        if (arg != backupOption)
            id = arg.mid(backupOption.size() + 1);
        else if (i + 1 < args.size())
            id = args.at(++i);
        else
            return usageError(&self, tr("diff: --backup needs an ID"));
    }
    QStringList options, operands;
    int status = Success;
    if (!splitOptions(self, rest, {QStringLiteral("--json")}, &options, &operands, &status))
        return status;
    if (operands.isEmpty())
        return usageError(&self, tr("diff: FILE is missing"));
    if (operands.first().isEmpty())
        return usageError(&self, tr("diff: FILE is empty"));
    if (id) {
        if (operands.size() > 1)
            return usageError(&self, tr("diff: give OTHER or --backup ID, not both"));
        if (!backups::isBackupId(*id))
            return usageError(&self, tr("diff: '%1' is not a backup's ID: give the number 'backups' lists").arg(cli::printable(*id)));
    } else {
        if (operands.size() == 1)
            return usageError(&self, tr("diff: OTHER or --backup ID is missing"));
        if (operands.size() > 2)
            return usageError(&self, tr("diff: only FILE and OTHER are taken"));
        if (operands.at(1).isEmpty())
            return usageError(&self, tr("diff: OTHER is empty"));
    }

    std::array<Side, 2> sides;
    // Both saved games are read, so that every one that cannot be is named.
    bool read = true;
    for (qsizetype i = 0; i < operands.size(); ++i) {
        if (!readFacts(operands.at(i), &sides[size_t(i)].facts)) {
            read = false;
            continue;
        }
        sides[size_t(i)].head = i == 0 ? tr("First") : tr("Second");
        sides[size_t(i)].about = cli::printable(sides[size_t(i)].facts.path);
    }
    if (!read)
        return FileError;
    // The values are still compared when a tree file cannot be read; only
    // its copies are missing.
    for (const Side &side : sides)
        if (side.facts.tree == SavedGameFacts::Tree::Unreadable)
            m_host->report(fileErrorText(side.facts.treeCause, side.facts.treeErrorPath));

    if (id) {
        sides[0].head = tr("On disk");
        const QString path = m_doc->GetPathName();
        backups::BackupFile backup;
        FileResult r = backups::Store().open(path, *id, &backup);
        if (!r && r.cause == FileCause::FileNotFound && r.text.isEmpty()) {
            m_host->report(tr("There is no backup %1 of %2.").arg(*id, path));
            return FileError;
        }
        if (!r && backup.info.isDamaged()) {
            // The store's words are a restore's; here the backup is only read.
            m_host->report(tr("%1 is damaged and cannot be read: %2.").arg(backup.path, backup.info.damage));
            return FileError;
        }
        if (r)
            r = gatherFacts(backup, &sides[1].facts);
        if (!r) {
            m_host->report(fileErrorText(r));
            return FileError;
        }
        sides[1].head = tr("Backup %1").arg(backup.info.id);
        sides[1].about = tr("made %1").arg(backup.info.time.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        sides[1].backup = QJsonObject{{QStringLiteral("id"), backup.info.id.toLongLong()},
                                      {QStringLiteral("time"), backup.info.time.toString(Qt::ISODateWithMs)},
                                      {QStringLiteral("file"), backup.path}};
    }

    const QStringList differ = differences(sides[0].facts, sides[1].facts);
    status = differ.isEmpty() ? Success : Different;
    if (options.contains(QLatin1String("--json"))) {
        QJsonObject all{{QStringLiteral("same"), differ.isEmpty()},
                        {QStringLiteral("differences"), QJsonArray::fromStringList(differ)}};
        for (size_t i = 0; i < sides.size(); ++i) {
            QJsonObject side = toJson(sides[i].facts);
            side.insert(QStringLiteral("backup"), sides[i].backup);
            all.insert(i == 0 ? QStringLiteral("first") : QStringLiteral("second"), side);
        }
        m_console.out(QString::fromUtf8(QJsonDocument(all).toJson(QJsonDocument::Indented)));
        return status;
    }

    // The table: a row for the name and one for each attribute; a value whose
    // copies disagree is marked, and so is a row whose sides differ.
    const QString disagreeMark = QStringLiteral("*");
    struct Row {
        QString label;
        std::array<QString, 2> cells;
        bool differs = false;
    };
    QList<Row> rows;
    rows.append({tr("Name"), {cli::printable(sides[0].facts.name), cli::printable(sides[1].facts.name)},
                 differ.contains(QLatin1String("name"))});
    bool anyDisagree = false;
    for (int row = 0; row < savegame::kAttributeCount; ++row) {
        Row r{savegame::attributeName(row), {}, differ.contains(QLatin1String(savegame::kAttributeNames[size_t(row)].key))};
        for (size_t i = 0; i < sides.size(); ++i) {
            const SavedGameFacts &f = sides[i].facts;
            r.cells[i] = QString::number(f.value(row)) + (f.agree(row) ? QString() : disagreeMark);
            anyDisagree = anyDisagree || !f.agree(row);
        }
        rows.append(r);
    }
    qsizetype headWidth = 0, labelWidth = 0;
    std::array<qsizetype, 2> widths{};
    for (size_t i = 0; i < sides.size(); ++i) {
        headWidth = std::max(headWidth, sides[i].head.size());
        widths[i] = sides[i].head.size();
    }
    for (const Row &r : rows) {
        labelWidth = std::max(labelWidth, r.label.size());
        for (size_t i = 0; i < sides.size(); ++i)
            widths[i] = std::max(widths[i], r.cells[i].size());
    }
    const auto line = [&](const QString &label, const std::array<QString, 2> &cells, bool differs) {
        // No blanks at a line's end, for a reader that compares lines.
        const QString text = padded(label, labelWidth + 2) + padded(cells[0], widths[0] + 2);
        return text + (differs ? padded(cells[1], widths[1] + 2) + tr("differs") : cells[1]) + QLatin1Char('\n');
    };

    QString text;
    for (const Side &side : sides)
        text += padded(side.head, headWidth + 2) + side.about + QLatin1Char('\n');
    text += QLatin1Char('\n');
    text += line(QString(), {sides[0].head, sides[1].head}, false);
    for (const Row &r : rows)
        text += line(r.label, r.cells, r.differs);
    if (anyDisagree)
        text += QLatin1Char('\n') + tr("%1 the copies of this value disagree; the first copy is shown").arg(disagreeMark)
                + QLatin1Char('\n');
    m_console.out(text);
    return status;
}
