// The game's ordered list: shared objects in insertion order.
//
// Walks survive changes made while they run, which the game relies on: an
// effect removes itself from its list during the list's update walk, a modal
// window opened mid-walk walks the same list again, and objects appended during
// a walk are visited by it. Removal during a walk leaves a hole that the walk
// skips; the holes are closed when the outermost walk ends.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {

template <class T>
class TList {
public:
    using Ptr = std::shared_ptr<T>;

    void addLast(Ptr item) {
        if (!item) return;
        items_.push_back(std::move(item));
        ++live_;
    }
    void addFirst(Ptr item) {
        if (!item) return;
        compactIfIdle();
        if (walkers_ > 0) {
            // Shifting would make running walks visit an element twice; such inserts
            // are rare, so the element is put at the front once every walk has ended.
            pendingFront_.push_back(std::move(item));
            ++live_;
            return;
        }
        items_.insert(items_.begin(), std::move(item));
        ++live_;
    }

    // Removes the first occurrence; false when the object is not in the list.
    bool remove(const T* item) {
        if (!item) return false;
        // Elements put in front during a walk come first in list order, newest first.
        for (size_t i = pendingFront_.size(); i-- > 0;) {
            if (pendingFront_[i].get() == item) {
                pendingFront_.erase(pendingFront_.begin() + static_cast<std::ptrdiff_t>(i));
                --live_;
                return true;
            }
        }
        for (size_t i = 0; i < items_.size(); ++i) {
            if (items_[i].get() == item) {
                dropAt(i);
                return true;
            }
        }
        return false;
    }
    bool remove(const Ptr& item) { return remove(item.get()); }

    Ptr removeFirst() {
        Ptr f = first();
        if (f) remove(f.get());
        return f;
    }
    Ptr first() const {
        if (!pendingFront_.empty()) return pendingFront_.back();
        for (const auto& p : items_)
            if (p) return p;
        return nullptr;
    }
    Ptr last() const {
        for (auto it = items_.rbegin(); it != items_.rend(); ++it)
            if (*it) return *it;
        if (!pendingFront_.empty()) return pendingFront_.front();
        return nullptr;
    }
    // The k-th element counted from 1, null when out of range.
    Ptr at(int k) const {
        if (k < 1) return nullptr;
        int n = 0;
        for (auto it = pendingFront_.rbegin(); it != pendingFront_.rend(); ++it)
            if (++n == k) return *it;
        for (const auto& p : items_)
            if (p && ++n == k) return p;
        return nullptr;
    }
    int count() const { return static_cast<int>(live_); }
    bool empty() const { return live_ == 0; }
    bool contains(const T* item) const {
        if (!item) return false;
        for (const auto& p : items_)
            if (p.get() == item) return true;
        for (const auto& p : pendingFront_)
            if (p.get() == item) return true;
        return false;
    }
    bool contains(const Ptr& item) const { return contains(item.get()); }

    void clear() {
        if (walkers_ > 0) {
            for (auto& p : items_) p = nullptr;
        } else {
            items_.clear();
        }
        pendingFront_.clear();
        live_ = 0;
    }

    // Stable sort by a "less" predicate on two elements.
    template <class Less>
    void sort(Less less) {
        compactIfIdle();
        if (!pendingFront_.empty()) {
            // Sorting during a walk: the front elements take part like any other.
            items_.insert(items_.begin(), pendingFront_.rbegin(), pendingFront_.rend());
            pendingFront_.clear();
        }
        std::stable_sort(items_.begin(), items_.end(), [&](const Ptr& a, const Ptr& b) {
            if (!a || !b) return static_cast<bool>(a) && !b;
            return less(a, b);
        });
    }

    // Visits every element in order, including those appended during the walk.
    // The callback may return void, or bool where false stops the walk.
    template <class F>
    void forEach(F&& f) {
        Walk guard(*this);
        for (size_t i = 0; i < items_.size(); ++i) {
            Ptr p = items_[i];  // keeps the object alive while it is visited
            if (!p) continue;
            if constexpr (std::is_same_v<decltype(f(p)), bool>) {
                if (!f(p)) break;
            } else {
                f(p);
            }
        }
    }

    // A snapshot of the live elements, for callers that need indexes.
    std::vector<Ptr> toVector() const {
        std::vector<Ptr> out(pendingFront_.rbegin(), pendingFront_.rend());
        for (const auto& p : items_)
            if (p) out.push_back(p);
        return out;
    }

private:
    struct Walk {
        explicit Walk(TList& l) : list(l) {
            list.compactIfIdle();
            ++list.walkers_;
        }
        ~Walk() {
            --list.walkers_;
            list.compactIfIdle();
        }
        TList& list;
    };

    void dropAt(size_t i) {
        if (walkers_ > 0) {
            items_[i] = nullptr;
        } else {
            items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
        }
        --live_;
    }
    void compactIfIdle() {
        if (walkers_ > 0) return;
        items_.erase(std::remove(items_.begin(), items_.end(), nullptr), items_.end());
        if (!pendingFront_.empty()) {
            items_.insert(items_.begin(), pendingFront_.rbegin(), pendingFront_.rend());
            pendingFront_.clear();
        }
    }

    std::vector<Ptr> items_;
    std::vector<Ptr> pendingFront_;  // addFirst during a walk, newest last
    size_t live_ = 0;
    int walkers_ = 0;
};

}  // namespace platform
