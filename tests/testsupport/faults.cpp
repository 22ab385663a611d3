/*
 * Injectors over the file layer: one lets every call run while listing it, the other fails a
 * single numbered call.
 */
#include "faults.h"

namespace faults {

QList<Call> callsOf(const std::function<void()> &action)
{
    QList<Call> calls;
    {
        const Injecting listing([&](sysio::Op op, const char *path) {
            calls.append({op, QString::fromLocal8Bit(path)});
            return 0;
        });
        action();
    }
    return calls;
}

FailingCall::FailingCall(qsizetype n, int error)
{
    sysio::setInjector([this, n, error](sysio::Op op, const char *) {
        // The count goes on past n, so only that one call fails.
        if (m_index++ != n)
            return 0;
        m_failed = op;
        return error;
    });
}

FailingCall::~FailingCall()
{
    sysio::setInjector({});
}

} // namespace faults
