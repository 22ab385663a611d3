/*
 * Delivers messages to a target's WindowProc: SendMessage calls it at once and returns its result,
 * while PostMessage queues the call for later.
 */
#include "message.h"

LRESULT SendMessage(MessageTarget *target, unsigned message, WPARAM wParam, LPARAM lParam)
{
    return target ? target->WindowProc(message, wParam, lParam) : 0;
}

void PostMessage(MessageTarget *target, unsigned message, WPARAM wParam, LPARAM lParam)
{
    if (!target)
        return;
    // Queued against the target's guard object, so Qt drops the call when the target is destroyed
    // before delivery.
    QMetaObject::invokeMethod(
        target->queueGuard(), [target, message, wParam, lParam] { target->WindowProc(message, wParam, lParam); },
        Qt::QueuedConnection);
}
