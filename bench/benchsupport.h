#pragma once

// What the save benchmarks share: the editor's round, as the program saves,
// and the figures they print.
#include "testsupport.h"

#include <QString>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace bench {

// Opens the saved game in `dir`, commits every attribute as `value` and
// saves it, keeping `backupsKept` backups; true when it saved without a
// message. Any message goes to standard error.
inline bool editorRound(const QString &dir, uint8_t value, int backupsKept = 0)
{
    CommittingDocument editor(value);
    editor.doc.SetBackupsKept(backupsKept);
    const bool saved =
        editor.doc.OpenDocumentFile(dir + QStringLiteral("/savevars.dat")) && editor.doc.DoFileSave();
    for (const QString &text : editor.host.texts())
        std::fprintf(stderr, "message: %s\n", qPrintable(text));
    return saved && editor.host.boxes.isEmpty();
}

inline double seconds(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

inline double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace bench
