/*
 * Keeps a process-wide list of stop callbacks, each keyed by its owner's address, that runs at
 * std::exit in reverse order of registration, and gives each SoundOutput one sound-server
 * connection that is opened again once the old one is no longer ready. Each SoundOutput registers
 * a stopper that drops its connection, and its destructor removes that stopper so the exit handler
 * never reaches a destroyed object.
 */
#include "sound/SoundOutput.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace sound {
namespace {

struct ExitStoppers {
    std::mutex mutex;
    std::vector<std::pair<const void*, std::function<void()>>> stoppers;
};

ExitStoppers& exitStoppers() {
    // The static initialiser runs once, so the list is made on first use and the exit handler is
    // registered exactly once with it.
    static ExitStoppers* stoppers = [] {
        // Never destroyed: it is used from the exit handler itself.
        auto* made = new ExitStoppers;
        std::atexit([] {
            ExitStoppers& all = exitStoppers();
            std::vector<std::pair<const void*, std::function<void()>>> taken;
            {
                std::lock_guard<std::mutex> lock(all.mutex);
                // The stoppers are swapped out under the lock and then run without it, so a
                // stopper that takes this non-recursive mutex again does not deadlock.
                taken.swap(all.stoppers);
            }
            // Last made, first stopped, as destructors would.
            for (auto it = taken.rbegin(); it != taken.rend(); ++it)
                it->second();
        });
        return made;
    }();
    return *stoppers;
}

} // namespace

void stopAtExit(const void* owner, std::function<void()> stop) {
    ExitStoppers& all = exitStoppers();
    std::lock_guard<std::mutex> lock(all.mutex);
    all.stoppers.emplace_back(owner, std::move(stop));
}

// Removes every entry for this owner; an owner that never registered leaves the list as it was.
void forgetAtExit(const void* owner) {
    ExitStoppers& all = exitStoppers();
    std::lock_guard<std::mutex> lock(all.mutex);
    all.stoppers.erase(std::remove_if(all.stoppers.begin(), all.stoppers.end(),
                                      [owner](const auto& entry) { return entry.first == owner; }),
                       all.stoppers.end());
}

SoundOutput::SoundOutput() {
    stopAtExit(this, [this] {
        std::lock_guard<std::mutex> lock(mutex_);
        server_.reset();
    });
}

SoundOutput::~SoundOutput() { forgetAtExit(this); }

std::shared_ptr<PulseConnection> SoundOutput::server() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (server_) {
        PulseConnection::Lock loopLock(*server_);
        if (server_->isReady())
            return server_;
    }
    // Streams still on a lost connection keep it until they go.
    server_ = PulseConnection::open("Telkiran");
    return server_;
}

} // namespace sound
