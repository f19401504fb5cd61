/*
 * Tests platform::TList, a list of shared pointers, above all for changes made while forEach walks
 * it. fill and values build and read the lists. The tests expect the following: removing elements
 * during a walk neither skips nor repeats live ones, and a removed element stays alive until its
 * visit ends. Appended elements are visited in the same walk, while ones put in front are not. A
 * nested walk's removals are seen by the outer walk, and a callback returning false stops the
 * walk. The tests also cover clear, stable sort and accessors.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/List.h"

namespace {

// v identifies an element in the expectations; key is read only by the sort tests.
struct Item {
    int v = 0;
    int key = 0;
};
using List = platform::TList<Item>;
using Ptr = std::shared_ptr<Item>;

// Gives elements v = 1..n in order and returns the same pointers, so a test can remove a chosen
// element as items[v - 1].
std::vector<Ptr> fill(List& list, int n) {
    std::vector<Ptr> items;
    for (int i = 1; i <= n; ++i) {
        items.push_back(std::make_shared<Item>(Item{i, 0}));
        list.addLast(items.back());
    }
    return items;
}

// Reads the live order through toVector rather than forEach, so checks never open a walk of their
// own.
std::vector<int> values(const List& list) {
    std::vector<int> out;
    for (const auto& p : list.toVector()) out.push_back(p->v);
    return out;
}

}  // namespace

// Each even element is removed during its own visit, yet 3 and 5 are still visited, so dropping
// the current element does not carry the walk past its successor.
TEST(List, RemovingTheVisitedElementNeitherSkipsNorRepeats) {
    List list;
    fill(list, 6);
    std::vector<int> visited;
    list.forEach([&](const Ptr& p) {
        visited.push_back(p->v);
        if (p->v % 2 == 0) list.remove(p);
        EXPECT_EQ(p->v, visited.back());  // still alive inside its own visit
    });
    EXPECT_EQ(visited, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(values(list), (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(list.count(), 3);
}

// Once the inner scope ends, the list is the only owner. seen is read after remove, so the element
// must outlive its visit, and the expired weak_ptr shows it is freed once the walk is done.
TEST(List, VisitedElementOnlyHeldByTheListSurvivesItsVisit) {
    List list;
    std::weak_ptr<Item> watch;
    {
        auto only = std::make_shared<Item>(Item{42, 0});
        watch = only;
        list.addLast(only);
    }
    int seen = 0;
    list.forEach([&](const Ptr& p) {
        list.remove(p);
        seen = p->v;  // read after removal: must not be freed yet
    });
    EXPECT_EQ(seen, 42);
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(list.empty());
}

TEST(List, RemovingOthersDuringAWalk) {
    struct Case {
        int at;                       // removal made while visiting this value
        std::vector<int> remove;      // values removed then
        std::vector<int> visited;     // expected walk
        std::vector<int> after;       // expected list afterwards
    };
    // Worked example for the last row: at 2, removing 3, 1 and 4 leaves 2 and 5, so the walk
    // visits 1, 2 and 5 and the list ends as {2, 5}.
    const Case cases[] = {
        {2, {4}, {1, 2, 3, 5}, {1, 2, 3, 5}},           // one ahead is skipped
        {3, {1, 2}, {1, 2, 3, 4, 5}, {3, 4, 5}},        // behind: nothing else changes
        {1, {2, 3, 4, 5}, {1}, {1}},                    // everything ahead
        {5, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}, {}},      // everything, at the end
        {2, {3, 1, 4}, {1, 2, 5}, {2, 5}},              // mixed order
    };
    for (const Case& c : cases) {
        List list;
        auto items = fill(list, 5);
        std::vector<int> visited;
        list.forEach([&](const Ptr& p) {
            visited.push_back(p->v);
            if (p->v == c.at) {
                // Each remove must return true, which means every listed value is still present at
                // that point.
                for (int v : c.remove) EXPECT_TRUE(list.remove(items[v - 1]));
            }
        });
        EXPECT_EQ(visited, c.visited) << "at " << c.at;
        EXPECT_EQ(values(list), c.after) << "at " << c.at;
        EXPECT_EQ(list.count(), static_cast<int>(c.after.size()));
    }
}

// Visiting 1 and 2 appends 11 and 12, and visiting 11 appends 99, so appends are reached even when
// made by an appended element's own visit.
TEST(List, AppendsDuringAWalkAreVisited) {
    List list;
    fill(list, 3);
    std::vector<int> visited;
    list.forEach([&](const Ptr& p) {
        visited.push_back(p->v);
        if (p->v < 3) list.addLast(std::make_shared<Item>(Item{p->v + 10, 0}));
        if (p->v == 11) list.addLast(std::make_shared<Item>(Item{99, 0}));
    });
    EXPECT_EQ(visited, (std::vector<int>{1, 2, 3, 11, 12, 99}));
    EXPECT_EQ(list.count(), 6);
}

// The inner walk starts while the outer one stands on 2. It visits all five, including 2, and
// removes 2 and 3. The outer walk then goes on at 4. count, values and at reflect the removals at
// once, while the outer walk is still open.
TEST(List, NestedWalkRemovalIsSeenByTheOuterWalk) {
    List list;
    auto items = fill(list, 5);
    std::vector<int> outer, inner;
    list.forEach([&](const Ptr& p) {
        outer.push_back(p->v);
        if (p->v == 2) {
            // A modal loop opened mid-walk walks the same list and changes it.
            list.forEach([&](const Ptr& q) {
                inner.push_back(q->v);
                if (q->v == 3 || q->v == 2) list.remove(q);
            });
            EXPECT_EQ(list.count(), 3);
            EXPECT_EQ(values(list), (std::vector<int>{1, 4, 5}));
        }
    });
    EXPECT_EQ(inner, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(outer, (std::vector<int>{1, 2, 4, 5}));
    EXPECT_EQ(values(list), (std::vector<int>{1, 4, 5}));
    // at counts from 1: in {1, 4, 5}, position 2 holds 4.
    EXPECT_EQ(list.at(2)->v, 4);
}

TEST(List, WalkStopsWhenTheCallbackSaysSo) {
    List list;
    fill(list, 5);
    std::vector<int> visited;
    list.forEach([&](const Ptr& p) {
        visited.push_back(p->v);
        // Returning false stops the walk after this visit, so 3 is the last visited; other tests'
        // callbacks return nothing and are walked to the end.
        return p->v < 3;
    });
    EXPECT_EQ(visited, (std::vector<int>{1, 2, 3}));
    // The walk's end compacts; a later walk sees everything again.
    int n = 0;
    list.forEach([&](const Ptr&) { ++n; });
    EXPECT_EQ(n, 5);
}

TEST(List, ClearDuringAWalkEndsIt) {
    List list;
    fill(list, 4);
    std::vector<int> visited;
    list.forEach([&](const Ptr& p) {
        visited.push_back(p->v);
        // clear inside a visit ends the walk; 3 and 4 are never visited.
        if (p->v == 2) list.clear();
    });
    EXPECT_EQ(visited, (std::vector<int>{1, 2}));
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.first(), nullptr);
}

TEST(List, AddFirstDuringAWalkIsFirstAtOnceButNotVisited) {
    List list;
    auto items = fill(list, 3);
    std::vector<int> visited;
    list.forEach([&](const Ptr& p) {
        visited.push_back(p->v);
        // The new front elements show in first, at and count straight away, but the walk has
        // already passed the front, so 7 and 8 are never visited.
        if (p->v == 2) {
            list.addFirst(std::make_shared<Item>(Item{7, 0}));
            list.addFirst(std::make_shared<Item>(Item{8, 0}));
            EXPECT_EQ(list.first()->v, 8);
            EXPECT_EQ(list.at(2)->v, 7);
            EXPECT_EQ(list.at(3)->v, 1);
            EXPECT_EQ(list.count(), 5);
        }
    });
    EXPECT_EQ(visited, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(values(list), (std::vector<int>{8, 7, 1, 2, 3}));
}

TEST(List, RemoveTakesTheFirstOccurrenceInListOrder) {
    // The same object stands twice: once put in front during a walk, once at the end.
    List list;
    auto x = std::make_shared<Item>(Item{1, 0});
    auto a = std::make_shared<Item>(Item{2, 0});
    list.addLast(x);
    list.addLast(a);
    list.forEach([&](const Ptr& p) {
        if (p == x) {
            list.addFirst(a);
            // a now stands first and last; remove takes the one nearer the front, leaving {1, 2}.
            EXPECT_TRUE(list.remove(a));
            EXPECT_EQ(values(list), (std::vector<int>{1, 2}));
        }
    });
    EXPECT_EQ(values(list), (std::vector<int>{1, 2}));
}

TEST(List, SortIsStable) {
    List list;
    const int keys[] = {3, 1, 2, 1, 3, 2, 1};
    for (int i = 0; i < 7; ++i) list.addLast(std::make_shared<Item>(Item{i, keys[i]}));
    list.sort([](const Ptr& a, const Ptr& b) { return a->key < b->key; });
    // The keys 3, 1, 2, 1, 3, 2, 1 belong to v = 0..6. Key 1 gives 1, 3, 6, key 2 gives 2, 5 and
    // key 3 gives 0, 4, each group keeping its insertion order.
    EXPECT_EQ(values(list), (std::vector<int>{1, 3, 6, 2, 5, 0, 4}));
}

TEST(List, SortAfterRemovalsInAWalkKeepsOnlyLiveElements) {
    List list;
    const int keys[] = {5, 4, 3, 2, 1};
    for (int i = 0; i < 5; ++i) list.addLast(std::make_shared<Item>(Item{i, keys[i]}));
    list.forEach([&](const Ptr& p) {
        if (p->v == 1) list.remove(p);
        // Sorting mid-walk after v = 1 was removed. Keys 1, 2, 3 and 5 order the rest as 4, 3, 2,
        // 0, and the removed element does not come back.
        if (p->v == 3) list.sort([](const Ptr& a, const Ptr& b) { return a->key < b->key; });
    });
    EXPECT_EQ(values(list), (std::vector<int>{4, 3, 2, 0}));
    EXPECT_EQ(list.count(), 4);
}

TEST(List, AccessorsAndEdges) {
    List list;
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.first(), nullptr);
    EXPECT_EQ(list.last(), nullptr);
    EXPECT_EQ(list.removeFirst(), nullptr);
    // Null is not stored, so count stays 0.
    list.addLast(nullptr);  // ignored
    EXPECT_EQ(list.count(), 0);

    auto items = fill(list, 4);
    EXPECT_EQ(list.first()->v, 1);
    EXPECT_EQ(list.last()->v, 4);
    // Out-of-range positions 0, 5 and -1 give null, which the loop maps to 0.
    const int ks[] = {0, 1, 4, 5, -1};
    const int expect[] = {0, 1, 4, 0, 0};
    for (int i = 0; i < 5; ++i) {
        Ptr p = list.at(ks[i]);
        EXPECT_EQ(p ? p->v : 0, expect[i]) << "at(" << ks[i] << ")";
    }
    EXPECT_TRUE(list.contains(items[2]));
    auto stranger = std::make_shared<Item>(Item{9, 0});
    EXPECT_FALSE(list.contains(stranger));
    EXPECT_FALSE(list.remove(stranger));
    // Removing a null raw pointer reports false.
    EXPECT_FALSE(list.remove(static_cast<const Item*>(nullptr)));

    EXPECT_EQ(list.removeFirst()->v, 1);
    EXPECT_FALSE(list.contains(items[0]));
    EXPECT_EQ(list.count(), 3);
    list.addFirst(items[0]);
    EXPECT_EQ(values(list), (std::vector<int>{1, 2, 3, 4}));
    list.clear();
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.last(), nullptr);
}
