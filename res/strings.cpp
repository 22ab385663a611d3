/*
 * Holds the program's string table as a constexpr array sorted by id and looks up texts by binary
 * search. Each text is translated in the "StringTable" context every time it is loaded. Both
 * loadString and hasString go through find, so setMissingStringForTest can make one id look absent
 * to both without changing the table. The order of the table is checked at compile time, because
 * the search depends on it.
 */
#include "strings.h"

#include "resource.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

namespace res {
namespace {

// One table row: an id and its untranslated source text.
struct Entry {
    unsigned id;
    // A string literal that lives for the whole program. It is the source text handed to
    // QCoreApplication::translate.
    const char *text;
};

// Kept sorted by id. Command strings hold "prompt\ntooltip". Texts are
// marked for the translation tools and translated when loaded.
constexpr Entry kStrings[] = {
    {IDS_DOCUMENT_STRING, QT_TRANSLATE_NOOP("StringTable", "Karvath Editor\n\nKarvathEdit\n\n\nKarvathEdit.Document\nKarvathEdit Document")},
    {ID_FILE_BACKUPS, QT_TRANSLATE_NOOP("StringTable", "Show the backups of this saved game and put one back\nBackups")},
    {ID_FILE_SAVED_GAMES, QT_TRANSLATE_NOOP("StringTable", "List the saved games in a folder and open one\nSaved Games")},
    {AFX_IDS_APP_TITLE, QT_TRANSLATE_NOOP("StringTable", "Karvath Editor")},
    {AFX_IDS_IDLEMESSAGE, QT_TRANSLATE_NOOP("StringTable", "Ready")},
    {ID_FILE_NEW, QT_TRANSLATE_NOOP("StringTable", "Create a new document\nNew")},
    {ID_FILE_OPEN, QT_TRANSLATE_NOOP("StringTable", "Open an existing document\nOpen")},
    {ID_FILE_SAVE, QT_TRANSLATE_NOOP("StringTable", "Save the active document\nSave")},
    {57616, QT_TRANSLATE_NOOP("StringTable", "Open this document")},
    {57617, QT_TRANSLATE_NOOP("StringTable", "Open this document")},
    {57618, QT_TRANSLATE_NOOP("StringTable", "Open this document")},
    {57619, QT_TRANSLATE_NOOP("StringTable", "Open this document")},
    {57620, QT_TRANSLATE_NOOP("StringTable", "Open this document")},
    {57621, QT_TRANSLATE_NOOP("StringTable", "Open this document")},
    {57622, QT_TRANSLATE_NOOP("StringTable", "Open this document")},
    {57623, QT_TRANSLATE_NOOP("StringTable", "Open this document")},
    {57624, QT_TRANSLATE_NOOP("StringTable", "Open this document")},
    {57625, QT_TRANSLATE_NOOP("StringTable", "Open this document")},
    {57626, QT_TRANSLATE_NOOP("StringTable", "Open this document")},
    {57627, QT_TRANSLATE_NOOP("StringTable", "Open this document")},
    {57628, QT_TRANSLATE_NOOP("StringTable", "Open this document")},
    {57629, QT_TRANSLATE_NOOP("StringTable", "Open this document")},
    {57630, QT_TRANSLATE_NOOP("StringTable", "Open this document")},
    {57631, QT_TRANSLATE_NOOP("StringTable", "Open this document")},
    {ID_EDIT_COPY, QT_TRANSLATE_NOOP("StringTable", "Copy the selection and put it on the Clipboard\nCopy")},
    {ID_EDIT_CUT, QT_TRANSLATE_NOOP("StringTable", "Cut the selection and put it on the Clipboard\nCut")},
    {ID_EDIT_PASTE, QT_TRANSLATE_NOOP("StringTable", "Insert Clipboard contents\nPaste")},
    {ID_EDIT_UNDO, QT_TRANSLATE_NOOP("StringTable", "Undo the last action\nUndo")},
    {ID_APP_ABOUT, QT_TRANSLATE_NOOP("StringTable", "Display program information, version number and copyright\nAbout Karvath Editor")},
    {ID_APP_EXIT, QT_TRANSLATE_NOOP("StringTable", "Quit the application; prompts to save documents\nExit")},
    {ID_INDICATOR_CAPS, QT_TRANSLATE_NOOP("StringTable", "CAP")},
    {ID_INDICATOR_NUM, QT_TRANSLATE_NOOP("StringTable", "NUM")},
    {ID_INDICATOR_SCRL, QT_TRANSLATE_NOOP("StringTable", "SCRL")},
    {ID_VIEW_TOOLBAR, QT_TRANSLATE_NOOP("StringTable", "Show or hide the toolbar\nToggle ToolBar")},
    {ID_VIEW_STATUS_BAR, QT_TRANSLATE_NOOP("StringTable", "Show or hide the status bar\nToggle StatusBar")},
    {AFX_IDP_FAILED_TO_CREATE_DOC, QT_TRANSLATE_NOOP("StringTable", "Failed to create empty document.")},
    {IDS_UNREGISTER_DONE, QT_TRANSLATE_NOOP("StringTable", "System registry entries have been removed and the INI file (if any) was deleted.")},
};

// find's lower_bound needs ascending ids; an entry out of place could be missed without any error.
// Equal ids pass this check, and find then returns the first of them.
static_assert(std::is_sorted(std::begin(kStrings), std::end(kStrings),
                             [](const Entry &a, const Entry &b) { return a.id < b.id; }),
              "the string table must stay sorted by id");

// The id that find pretends is absent. 0 means none is hidden, so id 0 can never be hidden this
// way.
unsigned g_missingForTest = 0;

const Entry *find(unsigned id)
{
    // The hidden id is rejected before the table is searched. The id != 0 test keeps the cleared
    // state from affecting lookups of 0.
    if (id == g_missingForTest && id != 0)
        return nullptr;
    // Returns the first entry whose id is not below id. For 57617 that is its own row. For 57632,
    // which has no entry, it lands on ID_EDIT_COPY (57634), and the equality test below rejects
    // it.
    const auto it = std::lower_bound(std::begin(kStrings), std::end(kStrings), id,
                                     [](const Entry &e, unsigned v) { return e.id < v; });
    // Ids above the last entry, 62003, give end, and the end test turns that into nullptr.
    return (it != std::end(kStrings) && it->id == id) ? it : nullptr;
}

} // namespace

QString loadString(unsigned id)
{
    const Entry *e = find(id);
    // A missing id gives a null QString, so callers can use isNull to tell it from a present text.
    // Command strings come back whole, with their "\n" between prompt and tooltip.
    return e ? QCoreApplication::translate("StringTable", e->text) : QString();
}

bool hasString(unsigned id)
{
    // Also honours the test seam, so a hidden id reports false here as well.
    return find(id) != nullptr;
}

void setMissingStringForTest(unsigned id)
{
    // The id stays hidden until this is called again; pass 0 to restore normal lookups.
    g_missingForTest = id;
}

} // namespace res
