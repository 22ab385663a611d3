#pragma once

// The state of the three lock keys, as the keyboard's indicators show it.
namespace lockkeys {

enum Key : unsigned {
    CapsLock = 1,
    NumLock = 2,
    ScrollLock = 4,
};

// The keys that are on now, read from the X server's keyboard extension
// (indicator state). Where the display server offers no such state (no X11
// connection, or libX11 not loadable) every key reads as off.
unsigned readX11();

} // namespace lockkeys
