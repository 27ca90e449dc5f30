#include "handler_runner.h"

#include <QScopedValueRollback>
#include <QtGlobal>
#include <algorithm>
#include <utility>

namespace quorndel::framework {
namespace {

[[noreturn]] void stopOnFailure(std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        qFatal("A handler failed: %s", error.what());
    } catch (...) {
        qFatal("A handler failed");
    }
}

} // namespace

HandlerRunner::HandlerRunner() : failureHook_(&stopOnFailure) {}

void HandlerRunner::runHandlerOf(const void* owner, const std::function<void()>& handler) {
    if (!isUnloading(owner)) {
        runHandler(handler);
    }
}

void HandlerRunner::runHandler(const std::function<void()>& handler) {
    if (handlerDepth_ > 0 && pendingFailure_) {
        return; // a handler of the game has failed: nothing more runs until it is answered
    }
    std::exception_ptr failure;
    {
        const QScopedValueRollback running(handlerDepth_, handlerDepth_ + 1);
        try {
            handler();
        } catch (...) {
            failure = std::current_exception();
        }
    }
    if (handlerDepth_ > 0) {
        // Nested: the toolkit may stand between this handler and the one it runs inside of, and
        // no error may unwind through it. The outer handler raises it once the toolkit returns.
        if (failure && !pendingFailure_) {
            pendingFailure_ = failure;
        }
        return;
    }
    // Outermost. A nested failure that no framework call raised again is still this handler's.
    std::exception_ptr pending = std::exchange(pendingFailure_, nullptr);
    if (!failure) {
        failure = pending;
    }
    if (failure) {
        failureHook_(failure);
    }
}

void HandlerRunner::raisePendingFailure() {
    if (handlerDepth_ > 0 && pendingFailure_) {
        std::rethrow_exception(std::exchange(pendingFailure_, nullptr));
    }
}

HandlerRunner::Unload::Unload(HandlerRunner& runner, const void* owner)
    : runner_(runner), owner_(owner) {
    runner_.unloading_.push_back(owner_);
}

HandlerRunner::Unload::~Unload() {
    const auto found = std::find(runner_.unloading_.begin(), runner_.unloading_.end(), owner_);
    if (found != runner_.unloading_.end()) {
        runner_.unloading_.erase(found);
    }
}

bool HandlerRunner::isUnloading(const void* owner) const {
    return std::find(unloading_.begin(), unloading_.end(), owner) != unloading_.end();
}

} // namespace quorndel::framework
