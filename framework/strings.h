#pragma once

#include <QString>

// The framework's own texts: what its document flow, file errors and form
// exchange tell the user. They are numbered as the platform numbers them, so
// that every identifier traces by value, and translated in the context
// "Framework". The program's texts live in the program's own string table;
// the framework gets them only through what the program passes in.
namespace framework {

enum StringId : unsigned {
    AFX_IDS_UNTITLED = 61443,
    IDS_INTERNAL_FAILURE = 61704,
    IDS_PARSE_UINT_RANGE = 61714,
    IDS_PARSE_UINT = 61719,
    IDS_FILE_ERROR_BASE = 61856,  // + cause, 0 to 14
    IDS_FAILED_TO_OPEN_DOC = 62000,
    IDS_FAILED_TO_SAVE_DOC = 62001,
    IDS_ASK_TO_SAVE = 62002,
    IDS_OUT_OF_MEMORY = 62006,
    IDS_NAME_NOT_UTF8 = 62020,
    IDS_FOREIGN_LINK = 62021,
};

// The text stored under `id`, passed through the translator, or a null
// QString when the framework has no text with that id.
QString loadString(unsigned id);

// Test seam: pretend the text `id` is missing (0 clears it).
void setMissingStringForTest(unsigned id);

} // namespace framework
