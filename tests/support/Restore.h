// Puts a program-wide variable back as it was when the guard goes out of
// scope, however the test leaves it (a failed ASSERT returns early):
//   Restore keep(options, &myOptions);  // options = &myOptions until the end
#pragma once

#include <functional>
#include <utility>

namespace testsupport {

template <typename T>
class Restore {
public:
    explicit Restore(T& var) : var_(var), saved_(var) {}
    template <typename U>
    Restore(T& var, U&& value) : var_(var), saved_(var) {
        var_ = std::forward<U>(value);
    }
    ~Restore() { var_ = std::move(saved_); }
    Restore(const Restore&) = delete;
    Restore& operator=(const Restore&) = delete;

private:
    T& var_;
    T saved_;
};

// Runs a step when it goes out of scope. Declared before the guards of what
// the step reads, it runs after they have put those back:
//   AtEnd refresh{[] { Paths::getPaths(); }};
//   Restore keepDocs{myDocsFolder};
class AtEnd {
public:
    explicit AtEnd(std::function<void()> step) : step_(std::move(step)) {}
    ~AtEnd() {
        if (step_) step_();
    }
    AtEnd(const AtEnd&) = delete;
    AtEnd& operator=(const AtEnd&) = delete;

private:
    std::function<void()> step_;
};

}  // namespace testsupport
