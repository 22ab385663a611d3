#include "strings.h"

#include "resource.h"

#include <QCoreApplication>

#include <algorithm>
#include <iterator>

namespace res {
namespace {

struct Entry {
    unsigned id;
    const char *text;
};

// Kept sorted by id. Command strings hold "prompt\ntooltip". Texts are
// marked for the translation tools and translated when loaded.
constexpr Entry kStrings[] = {
    {IDS_DOCUMENT_STRING, QT_TRANSLATE_NOOP("StringTable", "Karvath Editor\n\nKarvathEdit\n\n\nKarvathEdit.Document\nKarvathEdit Document")},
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
    {AFX_IDS_UNTITLED, QT_TRANSLATE_NOOP("StringTable", "Untitled")},
    {AFX_IDS_HIDE, QT_TRANSLATE_NOOP("StringTable", "&Hide")},
    {AFX_IDP_FAILED_TO_CREATE_DOC, QT_TRANSLATE_NOOP("StringTable", "Failed to create empty document.")},
    {IDS_INTERNAL_FAILURE, QT_TRANSLATE_NOOP("StringTable", "Internal application error.")},
    {IDS_PARSE_UINT_RANGE, QT_TRANSLATE_NOOP("StringTable", "Please enter an integer between %1 and %2.")},
    {IDS_PARSE_UINT, QT_TRANSLATE_NOOP("StringTable", "Please enter a positive integer.")},
    {IDS_FILE_ERROR_BASE + 0, QT_TRANSLATE_NOOP("StringTable", "No error occurred.")},
    {IDS_FILE_ERROR_BASE + 1, QT_TRANSLATE_NOOP("StringTable", "An unknown error occurred while accessing %1.")},
    {IDS_FILE_ERROR_BASE + 2, QT_TRANSLATE_NOOP("StringTable", "%1 was not found.")},
    {IDS_FILE_ERROR_BASE + 3, QT_TRANSLATE_NOOP("StringTable", "%1 contains an invalid path.")},
    {IDS_FILE_ERROR_BASE + 4, QT_TRANSLATE_NOOP("StringTable", "%1 could not be opened because there are too many open files.")},
    {IDS_FILE_ERROR_BASE + 5, QT_TRANSLATE_NOOP("StringTable", "Access to %1 was denied.")},
    {IDS_FILE_ERROR_BASE + 6, QT_TRANSLATE_NOOP("StringTable", "An invalid file handle was associated with %1.")},
    {IDS_FILE_ERROR_BASE + 7, QT_TRANSLATE_NOOP("StringTable", "%1 could not be removed because it is the current directory.")},
    {IDS_FILE_ERROR_BASE + 8, QT_TRANSLATE_NOOP("StringTable", "%1 could not be created because the directory is full.")},
    {IDS_FILE_ERROR_BASE + 9, QT_TRANSLATE_NOOP("StringTable", "Seek failed on %1")},
    {IDS_FILE_ERROR_BASE + 10, QT_TRANSLATE_NOOP("StringTable", "A hardware I/O error was reported while accessing %1.")},
    {IDS_FILE_ERROR_BASE + 11, QT_TRANSLATE_NOOP("StringTable", "A sharing violation occurred while accessing %1.")},
    {IDS_FILE_ERROR_BASE + 12, QT_TRANSLATE_NOOP("StringTable", "A locking violation occurred while accessing %1.")},
    {IDS_FILE_ERROR_BASE + 13, QT_TRANSLATE_NOOP("StringTable", "Disk full while accessing %1.")},
    {IDS_FILE_ERROR_BASE + 14, QT_TRANSLATE_NOOP("StringTable", "An attempt was made to access %1 past its end.")},
    {IDS_FAILED_TO_OPEN_DOC, QT_TRANSLATE_NOOP("StringTable", "Failed to open document.")},
    {IDS_FAILED_TO_SAVE_DOC, QT_TRANSLATE_NOOP("StringTable", "Failed to save document.")},
    {IDS_ASK_TO_SAVE, QT_TRANSLATE_NOOP("StringTable", "Save changes to %1?")},
    {IDS_UNREGISTER_DONE, QT_TRANSLATE_NOOP("StringTable", "System registry entries have been removed and the INI file (if any) was deleted.")},
    {IDS_CHANGED_ON_DISK, QT_TRANSLATE_NOOP("StringTable", "%1 has been changed by another program since it was opened.\nOverwrite it with the values shown here?")},
    {IDS_OUT_OF_MEMORY, QT_TRANSLATE_NOOP("StringTable", "Out of memory.")},
    {IDS_OTHER_SAVED_GAME, QT_TRANSLATE_NOOP("StringTable", "%1 belongs to another saved game.\nIts tree file will keep its own values, so the two files there will not match.\nSave anyway?")},
    {IDS_NOT_PUT_BACK, QT_TRANSLATE_NOOP("StringTable", "%1 could not be put back as it was before this save, so it no longer matches %2.")},
    {IDS_INTERRUPTED_SAVE_FINISHED, QT_TRANSLATE_NOOP("StringTable", "The last save of %1 was interrupted before it was complete.\nIt has now been completed: both files of the saved game hold the saved values.")},
    {IDS_CHANGED_AFTER_INTERRUPTED_SAVE, QT_TRANSLATE_NOOP("StringTable", "The last save of %1 was interrupted, and another program changed its files after that.\nNothing was written: the files are as that program left them.")},
};

static_assert(std::is_sorted(std::begin(kStrings), std::end(kStrings),
                             [](const Entry &a, const Entry &b) { return a.id < b.id; }),
              "the string table must stay sorted by id");

unsigned g_missingForTest = 0;

const Entry *find(unsigned id)
{
    if (id == g_missingForTest && id != 0)
        return nullptr;
    const auto it = std::lower_bound(std::begin(kStrings), std::end(kStrings), id,
                                     [](const Entry &e, unsigned v) { return e.id < v; });
    return (it != std::end(kStrings) && it->id == id) ? it : nullptr;
}

} // namespace

QString loadString(unsigned id)
{
    const Entry *e = find(id);
    return e ? QCoreApplication::translate("StringTable", e->text) : QString();
}

bool hasString(unsigned id)
{
    return find(id) != nullptr;
}

void setMissingStringForTest(unsigned id)
{
    g_missingForTest = id;
}

} // namespace res
