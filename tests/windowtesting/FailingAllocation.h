// Memory running short at a chosen moment, inside the program's own work:
// the window tests replace the program's allocation (operator new), and an
// armed failure makes one allocation throw std::bad_alloc, as it does when
// the system has no memory left to give.
#pragma once

#include <cstddef>
#include <functional>

namespace testing_support {

// While it exists, the `nth` allocation of at least `bytes` from now fails;
// or, given `when`, the first such allocation once `when` holds (it is
// asked at each, and may ask the window how far the work has got).
class FailingAllocation
{
public:
    FailingAllocation(std::size_t bytes, int nth);
    FailingAllocation(std::size_t bytes, std::function<bool()> when);
    ~FailingAllocation();
    FailingAllocation(const FailingAllocation&) = delete;
    FailingAllocation& operator=(const FailingAllocation&) = delete;

    // Whether the failure has happened.
    bool Happened() const;

private:
    std::function<bool()> m_when;
};

} // namespace testing_support
