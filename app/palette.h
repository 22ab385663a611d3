#pragma once

#include <QByteArray>
#include <QPalette>

// A dark colour scheme on request, for desktops that give Qt programs no
// dark palette of their own (and for testing that the program reads well
// under one): started with KARVATH_EDIT_PALETTE=dark in its environment, the
// program replaces the desktop's palette with darkPalette(). Use it with
// Qt's own `-style Fusion` argument, a style that draws everything from the
// palette. Any other value, or none, leaves the desktop's palette alone.
namespace palette {

inline constexpr const char *kEnvironmentVariable = "KARVATH_EDIT_PALETTE";

// Text and background roles keep a contrast of at least 4.5:1 in every
// colour group, disabled text included.
QPalette darkPalette();

// Whether `value` (the environment variable's) asks for the dark palette.
bool wantsDark(const QByteArray &value);

// Sets the application's palette from the environment; call once the
// application object exists.
void applyFromEnvironment();

} // namespace palette
