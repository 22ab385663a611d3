#pragma once

#include <QString>

// Where the tool's words go: what was asked for on standard output, messages
// on standard error. Tests read both without a process of their own.
class Console
{
public:
    virtual ~Console() = default;
    virtual void out(const QString &text) = 0;
    virtual void err(const QString &text) = 0;
    // Pushes standard output out. False, with errno set, when it could not
    // all be written (a full disk, a closed pipe).
    virtual bool flush() { return true; }
};

// The process's own standard output and standard error.
class StdConsole : public Console
{
public:
    void out(const QString &text) override;
    void err(const QString &text) override;
    bool flush() override;
};
