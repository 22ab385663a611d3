#pragma once

#include <QObject>

// Window messages between the program's objects. A posted message is queued
// and delivered after the current work has finished; a sent message is
// handled before the call returns.
using WPARAM = quintptr;
using LPARAM = qintptr;
using LRESULT = qintptr;

constexpr unsigned WM_USER = 0x0400;

class MessageTarget
{
public:
    virtual ~MessageTarget() = default;
    virtual LRESULT WindowProc(unsigned message, WPARAM wParam, LPARAM lParam) = 0;

    // Queued messages are dropped when their target is destroyed before delivery.
    QObject *queueGuard() { return &m_queueGuard; }

private:
    QObject m_queueGuard;
};

LRESULT SendMessage(MessageTarget *target, unsigned message, WPARAM wParam, LPARAM lParam);
void PostMessage(MessageTarget *target, unsigned message, WPARAM wParam, LPARAM lParam);
