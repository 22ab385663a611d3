/*
 * Maps the framework's numbered texts to translated strings. A constant table sorted by id is
 * searched by binary search, and the text found goes through the translator in the "Framework"
 * context. A test can make one id look missing.
 */
#include "strings.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

namespace framework {
namespace {

// One text of the table: its id and its untranslated source text, marked with QT_TRANSLATE_NOOP so
// translation tools collect it while the table stays a constant.
struct Entry {
    unsigned id;
    const char *text;
};

// Kept sorted by id.
constexpr Entry kStrings[] = {
    {AFX_IDS_UNTITLED, QT_TRANSLATE_NOOP("Framework", "Untitled")},
    {IDS_INTERNAL_FAILURE, QT_TRANSLATE_NOOP("Framework", "Internal application error.")},
    {IDS_PARSE_UINT_RANGE, QT_TRANSLATE_NOOP("Framework", "Please enter an integer between %1 and %2.")},
    {IDS_PARSE_UINT, QT_TRANSLATE_NOOP("Framework", "Please enter a positive integer.")},
    {IDS_FILE_ERROR_BASE + 0, QT_TRANSLATE_NOOP("Framework", "No error occurred.")},
    {IDS_FILE_ERROR_BASE + 1, QT_TRANSLATE_NOOP("Framework", "An unknown error occurred while accessing %1.")},
    {IDS_FILE_ERROR_BASE + 2, QT_TRANSLATE_NOOP("Framework", "%1 was not found.")},
    {IDS_FILE_ERROR_BASE + 3, QT_TRANSLATE_NOOP("Framework", "%1 contains an invalid path.")},
    {IDS_FILE_ERROR_BASE + 4, QT_TRANSLATE_NOOP("Framework", "%1 could not be opened because there are too many open files.")},
    {IDS_FILE_ERROR_BASE + 5, QT_TRANSLATE_NOOP("Framework", "Access to %1 was denied.")},
    {IDS_FILE_ERROR_BASE + 6, QT_TRANSLATE_NOOP("Framework", "An invalid file handle was associated with %1.")},
    {IDS_FILE_ERROR_BASE + 7, QT_TRANSLATE_NOOP("Framework", "%1 could not be removed because it is the current directory.")},
    {IDS_FILE_ERROR_BASE + 8, QT_TRANSLATE_NOOP("Framework", "%1 could not be created because the directory is full.")},
    {IDS_FILE_ERROR_BASE + 9, QT_TRANSLATE_NOOP("Framework", "Seek failed on %1")},
    {IDS_FILE_ERROR_BASE + 10, QT_TRANSLATE_NOOP("Framework", "A hardware I/O error was reported while accessing %1.")},
    {IDS_FILE_ERROR_BASE + 11, QT_TRANSLATE_NOOP("Framework", "A sharing violation occurred while accessing %1.")},
    {IDS_FILE_ERROR_BASE + 12, QT_TRANSLATE_NOOP("Framework", "A locking violation occurred while accessing %1.")},
    {IDS_FILE_ERROR_BASE + 13, QT_TRANSLATE_NOOP("Framework", "Disk full while accessing %1.")},
    {IDS_FILE_ERROR_BASE + 14, QT_TRANSLATE_NOOP("Framework", "An attempt was made to access %1 past its end.")},
    {IDS_FAILED_TO_OPEN_DOC, QT_TRANSLATE_NOOP("Framework", "Failed to open document.")},
    {IDS_FAILED_TO_SAVE_DOC, QT_TRANSLATE_NOOP("Framework", "Failed to save document.")},
    {IDS_ASK_TO_SAVE, QT_TRANSLATE_NOOP("Framework", "Save changes to %1?")},
    {IDS_OUT_OF_MEMORY, QT_TRANSLATE_NOOP("Framework", "Out of memory.")},
    {IDS_NAME_NOT_UTF8, QT_TRANSLATE_NOOP("Framework", "The name of %1 is not valid UTF-8 text, so it cannot be opened. Rename the folder.")},
    {IDS_FOREIGN_LINK, QT_TRANSLATE_NOOP("Framework", "%1 is a symbolic link that belongs to another user (%2), so it is not followed: a link someone else made could lead to any file, one of yours too.")},
};

// The table is ordered by numeric id, not by name: IDS_PARSE_UINT_RANGE (61714) comes before
// IDS_PARSE_UINT (61719). An entry out of order stops the build here, since the lookup relies on
// the order.
static_assert(std::is_sorted(std::begin(kStrings), std::end(kStrings),
                             [](const Entry &a, const Entry &b) { return a.id < b.id; }),
              "the framework's texts must stay sorted by id");

// 0 makes no text missing: loadString ignores it.
unsigned g_missingForTest = 0;

} // namespace

QString loadString(unsigned id)
{
    if (id == g_missingForTest && id != 0)
        return QString();
    // Finds the first entry whose id is not below `id`; for IDS_FILE_ERROR_BASE + 13 (61869) that
    // is the disk-full text.
    const auto it = std::lower_bound(std::begin(kStrings), std::end(kStrings), id,
                                     [](const Entry &e, unsigned v) { return e.id < v; });
    // An id that falls between two entries, or above the last one, lands on an entry with another
    // id or on the end; both give a null QString.
    if (it == std::end(kStrings) || it->id != id)
        return QString();
    // The translation is looked up at each call, so a translator installed after startup takes
    // effect.
    return QCoreApplication::translate("Framework", it->text);
}

void setMissingStringForTest(unsigned id)
{
    g_missingForTest = id;
}

} // namespace framework
