#pragma once

// Resource and command identifiers. The values are fixed: every table in the
// program (menus, toolbar, string table, controls) is keyed by them.

namespace res {

enum ResourceId : unsigned {
    IDD_ABOUTBOX = 100,
    IDR_MAINFRAME = 128,
    IDD_CHARACTER_FORM = 130,
};

enum ControlId : int {
    IDC_STATIC = -1,
    IDOK = 1,
    IDC_NAME = 1000,
    IDC_STRENGTH = 1001,
    IDC_ENDURANCE = 1002,
    IDC_PERSONALITY = 1003,
    IDC_INTEGRITY = 1004,
    IDC_WILLPOWER = 1005,
    IDC_AGILITY = 1006,
    IDC_SPEED = 1007,
    IDC_LUCK = 1008,
    IDC_NAME_LABEL = 1009,
    IDC_STRENGTH_LABEL = 1010,
    IDC_INTEGRITY_LABEL = 1011,
    IDC_WILLPOWER_LABEL = 1012,
    IDC_AGILITY_LABEL = 1013,
    IDC_ENDURANCE_LABEL = 1014,
    IDC_PERSONALITY_LABEL = 1015,
    IDC_SPEED_LABEL = 1016,
    IDC_LUCK_LABEL = 1017,
};

enum CommandId : unsigned {
    ID_SEPARATOR = 0,
    ID_FILE_NEW = 57600,
    ID_FILE_OPEN = 57601,
    ID_FILE_SAVE = 57603,
    ID_FILE_PRINT = 57607,
    ID_FILE_PRINT_DIRECT = 57608,
    ID_FILE_MRU_FILE1 = 57616,
    ID_FILE_MRU_FILE16 = 57631,
    ID_EDIT_COPY = 57634,
    ID_EDIT_CUT = 57635,
    ID_EDIT_PASTE = 57637,
    ID_EDIT_UNDO = 57643,
    ID_APP_ABOUT = 57664,
    ID_APP_EXIT = 57665,
    ID_NEXT_PANE = 57680,
    ID_PREV_PANE = 57681,
    ID_INDICATOR_CAPS = 59137,
    ID_INDICATOR_NUM = 59138,
    ID_INDICATOR_SCRL = 59139,
    ID_VIEW_TOOLBAR = 59392,
    ID_VIEW_STATUS_BAR = 59393,
    // The program's own commands, from the first id the framework leaves free.
    ID_FILE_BACKUPS = 32771,
    ID_FILE_SAVED_GAMES = 32772,
};

// Strings that are not command prompts.
enum StringId : unsigned {
    IDS_DOCUMENT_STRING = IDR_MAINFRAME,
    AFX_IDS_APP_TITLE = 57344,
    AFX_IDS_IDLEMESSAGE = 57345,
    AFX_IDP_FAILED_TO_CREATE_DOC = 61700,
    IDS_UNREGISTER_DONE = 62003,
};

} // namespace res
