#pragma once

#include <cstddef>
#include <vector>

#include "base/scope_exit.h"

namespace tarnwick {

/// A list, in order of joining, of objects that live elsewhere. Members may join and leave while it
/// is walked: one that has left is not visited, one that has just joined waits for the next walk.
/// Joining and leaving take constant time, and a walk allocates nothing.
template <class T>
class Roster {
public:
    /// A member's place, kept by the member. Whichever of seat and roster ends first frees the
    /// other.
    class Seat {
    public:
        Seat() = default;
        Seat(const Seat&) = delete;
        Seat& operator=(const Seat&) = delete;
        ~Seat() { Leave(); }

        bool IsTaken() const { return roster != nullptr; }

        void Leave() {
            if (!roster) return;
            roster->entries[index] = {};
            ++roster->gaps;
            roster = nullptr;
        }

    private:
        friend Roster;
        Roster* roster = nullptr;
        std::size_t index = 0;
    };

    Roster() = default;
    Roster(const Roster&) = delete;
    Roster& operator=(const Roster&) = delete;

    ~Roster() {
        for (const Entry& entry : entries) {
            if (entry.seat) entry.seat->roster = nullptr;
        }
    }

    /// Puts `member` last. The seat first leaves whichever roster it is in.
    void Join(T& member, Seat& seat) {
        seat.Leave();
        if (gaps > entries.size() / 2) CloseGaps();
        seat.roster = this;
        seat.index = entries.size();
        entries.push_back({&member, &seat});
    }

    std::size_t Size() const { return entries.size() - gaps; }
    bool IsEmpty() const { return Size() == 0; }

    template <class Visit>
    void ForEach(Visit&& visit) {
        CloseGaps();
        ++walks;
        const ScopeExit endWalk = [this] { --walks; };
        for (std::size_t i = 0, count = entries.size(); i < count; ++i) {
            if (T* member = entries[i].member) visit(*member);
        }
    }

    /// The first member that `accepts`, which must leave the roster as it is; or null.
    template <class Predicate>
    T* Find(Predicate&& accepts) const {
        for (const Entry& entry : entries) {
            if (entry.member && accepts(*entry.member)) return entry.member;
        }
        return nullptr;
    }

private:
    struct Entry {
        T* member = nullptr;
        Seat* seat = nullptr;
    };

    void CloseGaps() {
        if (gaps == 0 || walks > 0) return;
        std::erase_if(entries, [](const Entry& entry) { return !entry.member; });
        for (std::size_t i = 0; i < entries.size(); ++i) entries[i].seat->index = i;
        gaps = 0;
    }

    std::vector<Entry> entries;
    std::size_t gaps = 0;
    int walks = 0;
};

} // namespace tarnwick
