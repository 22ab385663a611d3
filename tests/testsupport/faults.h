#pragma once

#include "framework/sysio.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// Failures of the file layer's calls, made in this process through sysio's
// injector, as storage engines are tested: a clean run lists the calls an
// action makes, then the action runs once for each call with that call
// failing, and the test checks what each run left behind.
namespace faults {

// One call of the file layer as the injector is told of it.
struct Call {
    sysio::Op op;
    QString path;  // empty for a call that takes no path
};

// While it lives, `injector` answers every call of the file layer; after,
// every call runs again.
class Injecting
{
public:
    explicit Injecting(sysio::Injector injector) { sysio::setInjector(std::move(injector)); }
    ~Injecting() { sysio::setInjector({}); }
    Injecting(const Injecting &) = delete;
    Injecting &operator=(const Injecting &) = delete;
};

// The calls of the file layer `action` makes, in order; none fails.
QList<Call> callsOf(const std::function<void()> &action);

// While it lives, the call of the file layer numbered `n` (from 0) fails
// with `error`, an errno value or sysio::ShortWrite; every other call runs.
class FailingCall
{
public:
    FailingCall(qsizetype n, int error);
    ~FailingCall();
    FailingCall(const FailingCall &) = delete;
    FailingCall &operator=(const FailingCall &) = delete;

    // The call that failed, once the action reached it.
    std::optional<sysio::Op> failed() const { return m_failed; }

private:
    qsizetype m_index = 0;
    std::optional<sysio::Op> m_failed;
};

} // namespace faults
