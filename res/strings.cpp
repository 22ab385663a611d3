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

// Kept sorted by id. Command strings hold "prompt\ntooltip".
constexpr Entry kStrings[] = {
    {IDS_DOCUMENT_STRING, "Karvath Editor\n\nKarvathEdit\n\n\nKarvathEdit.Document\nKarvathEdit Document"},
    {AFX_IDS_APP_TITLE, "Karvath Editor"},
    {AFX_IDS_IDLEMESSAGE, "Ready"},
    {ID_FILE_NEW, "Create a new document\nNew"},
    {ID_FILE_OPEN, "Open an existing document\nOpen"},
    {ID_FILE_SAVE, "Save the active document\nSave"},
    {57616, "Open this document"},
    {57617, "Open this document"},
    {57618, "Open this document"},
    {57619, "Open this document"},
    {57620, "Open this document"},
    {57621, "Open this document"},
    {57622, "Open this document"},
    {57623, "Open this document"},
    {57624, "Open this document"},
    {57625, "Open this document"},
    {57626, "Open this document"},
    {57627, "Open this document"},
    {57628, "Open this document"},
    {57629, "Open this document"},
    {57630, "Open this document"},
    {57631, "Open this document"},
    {ID_EDIT_COPY, "Copy the selection and put it on the Clipboard\nCopy"},
    {ID_EDIT_CUT, "Cut the selection and put it on the Clipboard\nCut"},
    {ID_EDIT_PASTE, "Insert Clipboard contents\nPaste"},
    {ID_EDIT_UNDO, "Undo the last action\nUndo"},
    {ID_APP_ABOUT, "Display program information, version number and copyright\nAbout Karvath Editor"},
    {ID_APP_EXIT, "Quit the application; prompts to save documents\nExit"},
    {ID_INDICATOR_CAPS, "CAP"},
    {ID_INDICATOR_NUM, "NUM"},
    {ID_INDICATOR_SCRL, "SCRL"},
    {ID_VIEW_TOOLBAR, "Show or hide the toolbar\nToggle ToolBar"},
    {ID_VIEW_STATUS_BAR, "Show or hide the status bar\nToggle StatusBar"},
    {AFX_IDS_UNTITLED, "Untitled"},
    {AFX_IDS_HIDE, "&Hide"},
    {AFX_IDP_FAILED_TO_CREATE_DOC, "Failed to create empty document."},
    {IDS_INTERNAL_FAILURE, "Internal application error."},
    {IDS_PARSE_UINT_RANGE, "Please enter an integer between %1 and %2."},
    {IDS_PARSE_UINT, "Please enter a positive integer."},
    {IDS_FILE_ERROR_BASE + 0, "No error occurred."},
    {IDS_FILE_ERROR_BASE + 1, "An unknown error occurred while accessing %1."},
    {IDS_FILE_ERROR_BASE + 2, "%1 was not found."},
    {IDS_FILE_ERROR_BASE + 3, "%1 contains an invalid path."},
    {IDS_FILE_ERROR_BASE + 4, "%1 could not be opened because there are too many open files."},
    {IDS_FILE_ERROR_BASE + 5, "Access to %1 was denied."},
    {IDS_FILE_ERROR_BASE + 6, "An invalid file handle was associated with %1."},
    {IDS_FILE_ERROR_BASE + 7, "%1 could not be removed because it is the current directory."},
    {IDS_FILE_ERROR_BASE + 8, "%1 could not be created because the directory is full."},
    {IDS_FILE_ERROR_BASE + 9, "Seek failed on %1"},
    {IDS_FILE_ERROR_BASE + 10, "A hardware I/O error was reported while accessing %1."},
    {IDS_FILE_ERROR_BASE + 11, "A sharing violation occurred while accessing %1."},
    {IDS_FILE_ERROR_BASE + 12, "A locking violation occurred while accessing %1."},
    {IDS_FILE_ERROR_BASE + 13, "Disk full while accessing %1."},
    {IDS_FILE_ERROR_BASE + 14, "An attempt was made to access %1 past its end."},
    {IDS_FAILED_TO_OPEN_DOC, "Failed to open document."},
    {IDS_FAILED_TO_SAVE_DOC, "Failed to save document."},
    {IDS_ASK_TO_SAVE, "Save changes to %1?"},
    {IDS_UNREGISTER_DONE, "System registry entries have been removed and the INI file (if any) was deleted."},
    {IDS_CHANGED_ON_DISK, "%1 has been changed by another program since it was opened.\nOverwrite it with the values shown here?"},
    {IDS_OUT_OF_MEMORY, "Out of memory."},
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
