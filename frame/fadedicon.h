#pragma once

#include <QIcon>

// The toolbar's images with a disabled look of their own: the image in grey,
// faded into whatever lies behind it, so a disabled button stands back from
// the enabled ones on a light bar and on a dark one alike. Qt's own disabled
// look maps an image's greys onto black, the window's colour and white:
// under a dark palette a white page stays white and reads as enabled.
//
// Every other mode, size and state is drawn by `icon` itself, as it is.
QIcon fadedWhenDisabled(const QIcon &icon);
