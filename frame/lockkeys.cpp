#include "lockkeys.h"

#include <QGuiApplication>
#include <QLibrary>

#include <array>

#if QT_CONFIG(xcb)
#include <QtGui/qguiapplication_platform.h>
#endif

namespace lockkeys {
namespace {

#if QT_CONFIG(xcb)

// The few libX11 calls needed, resolved at run time so the program needs no
// X11 library to build or to run on another display server.
using Atom = unsigned long;
using InternAtomFn = Atom (*)(Display *, const char *, int onlyIfExists);
using GetNamedIndicatorFn = int (*)(Display *, Atom, int *index, int *state, void *map, int *real);
using GetIndicatorStateFn = int (*)(Display *, unsigned deviceSpec, unsigned *state);
constexpr unsigned kUseCoreKeyboard = 0x0100;
constexpr int kSuccess = 0;

struct IndicatorReader {
    Display *display = nullptr;
    GetIndicatorStateFn getState = nullptr;
    // Indicator index of each key in Key order, or -1 when the keyboard has none.
    std::array<int, 3> index{-1, -1, -1};

    IndicatorReader()
    {
        auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        if (!x11 || !x11->display())
            return;
        QLibrary lib(QStringLiteral("X11"), 6);
        const auto intern = reinterpret_cast<InternAtomFn>(lib.resolve("XInternAtom"));
        const auto named = reinterpret_cast<GetNamedIndicatorFn>(lib.resolve("XkbGetNamedIndicator"));
        getState = reinterpret_cast<GetIndicatorStateFn>(lib.resolve("XkbGetIndicatorState"));
        if (!intern || !named || !getState)
            return;
        display = x11->display();
        const char *const names[] = {"Caps Lock", "Num Lock", "Scroll Lock"};
        for (int i = 0; i < 3; ++i) {
            int ndx = -1;
            const Atom atom = intern(display, names[i], 1);
            if (atom && named(display, atom, &ndx, nullptr, nullptr, nullptr))
                index[i] = ndx;
        }
    }

    unsigned read() const
    {
        unsigned state = 0;
        if (!display || getState(display, kUseCoreKeyboard, &state) != kSuccess)
            return 0;
        unsigned keys = 0;
        const unsigned bits[] = {CapsLock, NumLock, ScrollLock};
        for (int i = 0; i < 3; ++i) {
            if (index[i] >= 0 && (state & (1u << index[i])))
                keys |= bits[i];
        }
        return keys;
    }
};

#endif

} // namespace

unsigned readX11()
{
#if QT_CONFIG(xcb)
    // The indicator indices are looked up once; the state is read each time.
    static const IndicatorReader reader;
    return reader.read();
#else
    return 0;
#endif
}

} // namespace lockkeys
