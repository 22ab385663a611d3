#include "res/mainframe.h"

#include <QtCore/qglobal.h>

// Q_INIT_RESOURCE declares the resource's initialiser in the enclosing
// namespace, so it is called from the global one.
static void initIconResource()
{
    Q_INIT_RESOURCE(icons);
}

void res::initIcons()
{
    initIconResource();
}
