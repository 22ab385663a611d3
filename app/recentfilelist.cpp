/*
 * Keeps kSize paths in m_names, index 0 newest, with empty strings for unused positions, so the
 * list always holds exactly kSize strings. Public positions run from 1, and index n-1 holds
 * position n. ReadList and WriteList map the list to the entries File1 onwards of one QSettings
 * group. Add and Remove shift entries inside the fixed-size list. UpdateMenu renders the list into
 * a menu through the placeholder action of position 1 and caller-supplied actions for later
 * positions, using GetDisplayName and AbbreviateName for their text.
 */
#include "recentfilelist.h"

#include "settings.h"

#include "framework/gui/commandroute.h"
#include "framework/paths.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

namespace {

const QString kSection = QLatin1String(Settings::kRecentFileListSection);

QString entryName(int n)
{
    return QStringLiteral("File%1").arg(n);
}

} // namespace

CRecentFileList::CRecentFileList()
{
    // Filling to kSize here makes every index from 0 to kSize-1 valid for the other methods
    // without bounds checks.
    for (int n = 0; n < kSize; ++n)
        m_names.append(QString());
}

QString CRecentFileList::operator[](int n) const
{
    return n >= 1 && n <= kSize ? m_names[n - 1] : QString();
}

void CRecentFileList::ReadList(QSettings &store)
{
    store.beginGroup(kSection);
    for (int n = 1; n <= kSize; ++n)
        m_names[n - 1] = store.value(entryName(n)).toString();
    store.endGroup();
}

void CRecentFileList::WriteList(QSettings &store) const
{
    // Removing the whole section first drops FileN entries whose positions are now empty, so they
    // are not read back at the next start.
    store.remove(kSection);
    store.beginGroup(kSection);
    for (int n = 1; n <= kSize; ++n) {
        if (!m_names[n - 1].isEmpty())
            store.setValue(entryName(n), m_names[n - 1]);
    }
    store.endGroup();
}

void CRecentFileList::Add(const QString &path)
{
    const QString full = paths::fullPath(path);
    // Entries compare with their links resolved; one whose file is gone
    // compares by its full path.
    const QString wanted = paths::resolved(full);
    // With no match, from is the last index, so the shift drops the oldest entry. Example:
    // [A,B,C,D] with Add(C) finds from=2, shifts to [A,A,B,D], then sets [C,A,B,D].
    int from = kSize - 1;
    for (int i = 0; i < kSize; ++i) {
        if (!m_names[i].isEmpty() && paths::resolved(m_names[i]) == wanted) {
            from = i;
            break;
        }
    }
    for (int i = from; i > 0; --i)
        m_names[i] = m_names[i - 1];
    m_names[0] = full;
}

void CRecentFileList::Remove(int n)
{
    if (n < 1 || n > kSize)
        return;
    // removeAt plus append keeps the size at kSize: [A,B,C,D] with Remove(2) gives [A,C,D,empty].
    m_names.removeAt(n - 1);
    m_names.append(QString());
}

QString CRecentFileList::GetDisplayName(int n, const QString &currentFolder) const
{
    const QString entry = (*this)[n];
    if (entry.isEmpty())
        return QString();
    const QFileInfo info(paths::fullPath(entry));
    // cleanPath drops a trailing slash, so a folder given as "/games/" matches the absolutePath
    // "/games".
    if (info.absolutePath() == QDir::cleanPath(currentFolder))
        return info.fileName();
    return AbbreviateName(info.absoluteFilePath(), kMaxDisplayLength);
}

void CRecentFileList::UpdateMenu(CmdUI &ui, const std::function<QAction *(int)> &entryAction,
                                 const QString &currentFolder)
{
    QMenu *menu = ui.menu();
    QAction *placeholder = ui.action();
    // The first text is kept only once, because SetText below overwrites the placeholder with
    // entry 1 on every later rendering.
    if (m_placeholderText.isNull())
        m_placeholderText = placeholder->text();

    // Items of earlier renderings go first, wherever they are.
    for (int n = 2; n <= kSize; ++n)
        menu->removeAction(entryAction(n));

    if (m_names[0].isEmpty()) {
        ui.SetText(m_placeholderText);
        ui.Enable(false);
        return;
    }

    const QList<QAction *> items = menu->actions();
    const qsizetype at = items.indexOf(placeholder);
    // Later entries go before the item after the placeholder, or at the menu's end when it is
    // last. Inserting each one before that same item keeps them in order.
    QAction *before = at >= 0 && at + 1 < items.size() ? items[at + 1] : nullptr;
    for (int n = 1; n <= kSize && !m_names[n - 1].isEmpty(); ++n) {
        QString name = GetDisplayName(n, currentFolder);
        // A doubled '&' shows as a literal ampersand instead of marking a shortcut key.
        name.replace(QLatin1Char('&'), QLatin1String("&&"));
        const QString text = QStringLiteral("&%1 ").arg(n % 10) + name;
        if (n == 1) {
            ui.SetText(text);
            continue;
        }
        // The route brings each inserted entry up to date in turn.
        QAction *item = entryAction(n);
        item->setText(text);
        menu->insertAction(before, item);
    }
    ui.Enable(true);
}

QString AbbreviateName(const QString &path, int maxLength)
{
    if (path.size() <= maxLength)
        return path;
    const QString name = path.section(QLatin1Char('/'), -1);
    const QString dots = QStringLiteral("/...");
    if (dots.size() + 1 + name.size() > maxLength)
        return name;
    // "/..." stands for the root and the folders left out; the rest keeps
    // the folders nearest the file, as many as fit.
    QString rest = path.startsWith(QLatin1Char('/')) ? path : QLatin1Char('/') + path;
    // Example with maxLength 30: "/home/user/games/save1/savevars.dat" (35) loses "/home", then
    // "/user", giving "/.../games/save1/savevars.dat" (29). The check above guarantees the loop
    // ends by "/name", so indexOf always finds a later slash.
    while (dots.size() + rest.size() > maxLength)
        rest = rest.mid(rest.indexOf(QLatin1Char('/'), 1));
    return dots + rest;
}
