#pragma once

#include <QString>

// Outcome of a file operation: a cause from the fixed list the user's messages
// are keyed on, the system error behind it, and the file concerned.
enum class FileCause : int {
    None = 0,
    Generic = 1,
    FileNotFound = 2,
    BadPath = 3,
    TooManyOpenFiles = 4,
    AccessDenied = 5,
    InvalidFile = 6,
    RemoveCurrentDir = 7,
    DirectoryFull = 8,
    BadSeek = 9,
    HardIO = 10,
    SharingViolation = 11,
    LockViolation = 12,
    DiskFull = 13,
    EndOfFile = 14,
};

struct FileResult {
    FileCause cause = FileCause::None;
    int sysError = 0;   // errno, 0 when the cause is not a system error
    QString path;       // the file concerned; may be empty
    // The whole message for the user, naming the file, when the cause's own
    // text would not say what is wrong; empty otherwise.
    QString text = {};

    static FileResult success() { return {}; }
    static FileResult fromErrno(int err, const QString &path);
    static FileResult failure(FileCause cause, const QString &path) { return {cause, 0, path}; }
    static FileResult withText(FileCause cause, const QString &path, const QString &text)
    {
        return {cause, 0, path, text};
    }

    bool ok() const { return cause == FileCause::None; }
    explicit operator bool() const { return ok(); }
};

// Maps an errno value to the cause the user is told about.
FileCause causeFromErrno(int err);

// The user's text for `cause`, "%1" replaced with `path`.
QString fileErrorText(FileCause cause, const QString &path);
// The user's text for a failure: its own text when it has one, else its cause's.
QString fileErrorText(const FileResult &result);
