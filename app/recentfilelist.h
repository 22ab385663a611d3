#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class CmdUI;
class QAction;
class QSettings;

// The list of the most recently opened saved games, newest first.
//
// Positions are numbered from 1. Paths the program adds are full paths and
// fill the list from position 1 without gaps; paths read from the settings
// store are kept exactly as stored, gaps included. The list is read once at
// start-up and written once at exit; it never touches the store in between.
class CRecentFileList
{
public:
    static constexpr int kSize = 4;
    static constexpr int kMaxDisplayLength = 30;

    CRecentFileList();

    int GetSize() const { return kSize; }
    // The path at position `n` (1 to 4), or empty text.
    QString operator[](int n) const;

    // Replaces the list with the values of the store's section; a missing
    // value, or a store that cannot be read, gives an empty position.
    void ReadList(QSettings &store);
    // Replaces the store's section with the list's entries: the section is
    // removed, then each non-empty position is written. No entries, no section.
    void WriteList(QSettings &store) const;

    // Puts `path` (made a full path) at position 1. An entry naming the same
    // file (their paths equal with links resolved, letter case counting)
    // moves up from where it was; otherwise the oldest entry drops out.
    void Add(const QString &path);
    // Empties position `n`; the entries after it move up one position.
    void Remove(int n);

    // The name shown in the menu for position `n`: the file's name alone
    // when it lies in `currentFolder`, otherwise its folder and name shortened
    // to at most kMaxDisplayLength characters.
    QString GetDisplayName(int n, const QString &currentFolder) const;

    // The availability of the placeholder item of position 1, `ui`, as the
    // command route brings its menu up to date: renders the list into
    // `ui.menu()` at that item (whose first text is remembered as the
    // placeholder text). `entryAction` gives the item of each later
    // position. While position 1 is empty the placeholder shows its text,
    // disabled, and no entries are shown. The route sets what `ui` says.
    void UpdateMenu(CmdUI &ui, const std::function<QAction *(int)> &entryAction, const QString &currentFolder);

private:
    QString m_placeholderText;
    QStringList m_names;
};

// Shortens `path` to at most `maxLength` characters: the root stays at the
// front, the file's name at the end, and "/..." stands for the folders left
// out between them. When even "/.../" and the name do not fit, the name alone.
QString AbbreviateName(const QString &path, int maxLength);
