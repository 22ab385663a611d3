#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWindow>

#include <cstdio>
#include <unistd.h>

// Ends the process the moment a top-level window is first exposed: the
// start-up benchmark times a program from its start to its main window on
// screen, and its peak memory up to then. Both programs measured use it, so
// neither pays for tearing down.
class ExitWhenShown : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose) {
            auto *window = qobject_cast<QWindow *>(watched);
            if (window && window->isTopLevel() && window->isExposed()) {
                std::fflush(stdout);
                ::_exit(0);
            }
        }
        return false;
    }
};
